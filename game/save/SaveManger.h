#pragma once
#include <string>

#include "engine/save/SaveStore.h"

namespace Assets::Script::Save {

// Writes the game state into a slot file. A save is one atomic write of the
// nine keys (keys of the old file that the game does not know stay), so a
// crash leaves the old slot or the new one, never a mix.
class SaveManger {
public:
    // OldSlotUnreadable: the file under that name does not read (malformed,
    // too large, not a file); it is kept as it is and nothing is written.
    enum class Outcome { Saved, NoGame, NotFinite, OldSlotUnreadable, WriteFailed };

    // dataPath is relative to the data folder ("save/data/abc.qsv").
    Outcome SaveData(const std::string& dataPath);

    // One key each, the file's other keys kept; SaveData writes them all at once.
    Outcome SaveGameData(const std::string& path);
    Outcome SaveCurrentComic(const std::string& path);
    Outcome SaveHistoryComic(const std::string& path);
    Outcome SaveWaitingSale(const std::string& path);
    Outcome SaveSaleDatas(const std::string& path);
    Outcome SaveScoreDatas(const std::string& path);

private:
    Outcome SaveKey(const std::string& path, const char* key);
};

}  // namespace Assets::Script::Save
