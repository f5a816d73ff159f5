#pragma once
#include <string>

#include "engine/save/SaveStore.h"

namespace Assets::Script::Save {

// Writes the game state into a slot file. A save is one atomic write of the
// nine keys (keys of the old file that the game does not know stay), so a
// crash leaves the old slot or the new one, never a mix.
class SaveManger {
public:
    enum class Outcome { Saved, NoGame, NotFinite, WriteFailed };

    // dataPath is relative to the data folder ("save/data/abc.qsv").
    Outcome SaveData(const std::string& dataPath);
};

}  // namespace Assets::Script::Save
