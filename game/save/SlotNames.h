#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/AtomicFile.h"
#include "game/save/SlotKeys.h"

namespace Assets::Script::Save {

// What may name a slot. A slot name is its file name without ".qsv", so it
// must be one plain file name on every system a player may copy slots to.
class SlotNames {
public:
    static constexpr const char* kEnterName = "请输入存档名字";
    static constexpr const char* kDuplicate = "存档名字重复，请重新输入";
    static constexpr std::size_t kMaxLength = 64;  // characters
    // Bytes: the slot file and its temp file while it is written must both
    // be names the file system takes.
    static constexpr std::size_t kMaxBytes = engine::AtomicFile::kFileNameBytes - engine::AtomicFile::kTempNameExtra -
                                             std::string_view(SlotKeys::kExtension).size();

    enum class Verdict { Fine, Refused, Duplicate };

    // Refused: empty, longer than 64 characters or kMaxBytes bytes, not UTF-8, a control
    // character or one of / \ : * ? " < > |, a leading dot (such files are
    // never listed), a leading or trailing space, a trailing dot. Duplicate:
    // a listed name equal to it when letter case is ignored.
    static Verdict Check(std::string_view name, const std::vector<std::string>& listedNames);
    static bool Valid(std::string_view name);
    // The message the name input shows for a verdict ("" for Fine).
    static const char* Message(Verdict verdict);

    // "abc" -> "save/data/abc.qsv", relative to the data folder.
    static std::string PathOf(std::string_view name);
    // "save/data/abc.qsv" -> "abc".
    static std::string NameOf(std::string_view relPath);
};

}  // namespace Assets::Script::Save
