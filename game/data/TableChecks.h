#pragma once
#include "game/state/JsonData.h"
#include "game/state/PublishingHouseData.h"

// The values the rules need from the tables the start-up pass has just read:
// finite numbers, multipliers of at least 1, shares, brokerages and
// capabilities within 0..1, ids that name a row of their table. A row that
// fails is logged by table, row and field and left out; a pairing row that
// fails takes its picker row with it, so the player never picks a choice the
// comic cannot be made from. A table that did not load (already logged) is
// not held against the rows that refer to it.
class TableChecks {
public:
    static void Run(JsonData& json, Assets::Script::Publishing_house::PublishingHouseData& houses);
};
