#pragma once
#include <cstddef>

namespace Assets::Script::Save {

// Where slots live and the keys of a slot file, in writing order.
struct SlotKeys {
    static constexpr const char* kFolder = "save/data";
    static constexpr const char* kExtension = ".qsv";
    static constexpr const char* kMoney = "Money";
    static constexpr const char* kKnowledge = "Konknowledge";
    static constexpr const char* kTimer = "World_Timer";
    static constexpr const char* kGamer = "GamerData";
    static constexpr const char* kCurrentComic = "CurrentComic";
    static constexpr const char* kHistoryComic = "HistoryComic";
    static constexpr const char* kWaitingSale = "WaitingSale";
    static constexpr const char* kSaleDatas = "SaleDatas";
    static constexpr const char* kSaveScore = "SaveScore";
    static constexpr std::size_t kCount = 9;
};

}  // namespace Assets::Script::Save
