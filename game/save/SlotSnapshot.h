#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/save/SaveStore.h"
#include "game/save/GamerSaveData.h"
#include "game/save/GamerSaveTimerData.h"
#include "game/save/SlotKeys.h"
#include "game/state/ComicType.h"

namespace Assets::Script::Save {

// The nine values of a slot, in their writing order: what a save takes from
// the game state and what a restore puts back, as one whole.
struct SlotSnapshot {
    float Money = 0;
    float Konknowledge = 0;
    GamerSaveTimerData World_Timer;
    GamerSaveData GamerData;
    ComicType CurrentComic;
    std::vector<std::shared_ptr<ComicType>> HistoryComic;
    std::vector<std::shared_ptr<ComicType>> WaitingSale;
    std::array<int32_t, 5> SaleDatas{};
    std::array<float, 5> SaveScore{};

    // The slot's keys and values in writing order: the one list the writer,
    // the reader and the finiteness check walk.
    static constexpr auto Fields() {
        using engine::json::Field;
        using S = SlotSnapshot;
        return std::make_tuple(Field(SlotKeys::kMoney, &S::Money), Field(SlotKeys::kKnowledge, &S::Konknowledge),
                               Field(SlotKeys::kTimer, &S::World_Timer), Field(SlotKeys::kGamer, &S::GamerData),
                               Field(SlotKeys::kCurrentComic, &S::CurrentComic),
                               Field(SlotKeys::kHistoryComic, &S::HistoryComic),
                               Field(SlotKeys::kWaitingSale, &S::WaitingSale),
                               Field(SlotKeys::kSaleDatas, &S::SaleDatas), Field(SlotKeys::kSaveScore, &S::SaveScore));
    }

    // The state in memory; null when no game is running (no money, clock or stamina yet).
    static std::optional<SlotSnapshot> Capture();
    // The nine keys with their values, in writing order. No comic in
    // production (an empty name) is written with the name null.
    engine::SaveStore::Values ToValues() const;
    // Puts the values into the state singletons. Money, knowledge, the clock
    // and the stamina become new observable properties on the same
    // observables and keys, so their watchers stay but hear nothing.
    void Install() const;
    // Whether every number can be written faithfully.
    bool AllFinite() const;
};

}  // namespace Assets::Script::Save
