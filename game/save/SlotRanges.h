#pragma once
#include <string>

#include "game/save/SlotSnapshot.h"

namespace Assets::Script::Save {

// The ranges play can reach, which a slot's numbers must keep to: a value
// past them (an edited slot) would overflow a counter or show nonsense.
class SlotRanges {
public:
    // Money and knowledge: far more than a career earns, far less than
    // where a float stops counting whole units of a payout.
    static constexpr double kMoneyCeiling = 1e15;
    static constexpr double kKnowledgeCeiling = 1e9;
    // Chapters a volume may have (the scale tables) and volumes a comic may reach.
    static constexpr int kChaptersPerVolumeCeiling = 100000;
    static constexpr int kVolumeCeiling = 1000000;
    // Chapters an investment is spread over; it grows by one a chapter.
    static constexpr int kInvestedChaptersCeiling = 100000000;
    // A piece ends at 100; the last work step may go up to one step (10) past it.
    static constexpr float kProgressCeiling = 110;
    static constexpr float kScoreCeiling = 100;
    // A sale day's score is drawn from 20 below to 10 above the volume's rating.
    static constexpr float kSaleDayScoreFloor = -20;
    static constexpr float kSaleDayScoreCeiling = 110;
    static constexpr float kMaxPhysicalCeiling = 100;

    // False with the value named in `problem` when a number is out of range.
    static bool Check(const SlotSnapshot& slot, std::string& problem);
};

}  // namespace Assets::Script::Save
