#pragma once
namespace Assets::Script::Save {

// Where slots live and how a slot file spells its keys (SlotSnapshot::Fields
// lists them in writing order).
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
};

}  // namespace Assets::Script::Save
