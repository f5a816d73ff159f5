/*
 * Turns the running game into slot values and hands them to the save store, reporting the result
 * as an Outcome. Both routes, the whole slot in SaveData and a single key in SaveKey, first go
 * through Savable, which captures a snapshot and refuses it before the store is called.
 */
#include "game/save/SaveManger.h"

#include "engine/core/Log.h"
#include "game/save/SlotKeys.h"
#include "game/save/SlotSnapshot.h"

namespace Assets::Script::Save {

namespace {

// The state as a slot holds it, or why it cannot be saved (logged).
std::optional<SlotSnapshot> Savable(const std::string& path, SaveManger::Outcome& outcome) {
    // The outcome parameter is written only on refusal; on success the caller's initial value
    // stays.
    auto snapshot = SlotSnapshot::Capture();
    if (!snapshot) {
        engine::Log::Error("SaveManger: there is no game to save into \"" + path + "\".");
        outcome = SaveManger::Outcome::NoGame;
        return std::nullopt;
    }
    if (!snapshot->AllFinite()) {
        // Such a number cannot be read back as it was; the old slot stays.
        engine::Log::Error("SaveManger: the game holds a number that is not finite; \"" + path + "\" is not written.");
        outcome = SaveManger::Outcome::NotFinite;
        return std::nullopt;
    }
    return snapshot;
}

}  // namespace

SaveManger::Outcome SaveManger::SaveData(const std::string& dataPath) {
    Outcome outcome = Outcome::Saved;
    auto snapshot = Savable(dataPath, outcome);
    if (!snapshot) return outcome;
    engine::SaveStore::SaveFailure failure{};
    if (engine::SaveStore::SaveAll(dataPath, snapshot->ToValues(), &failure)) return Outcome::Saved;
    // Only an unreadable old file is told apart, since the player can act on it; every other store
    // failure becomes WriteFailed.
    return failure == engine::SaveStore::SaveFailure::OldFileUnreadable ? Outcome::OldSlotUnreadable
                                                                        : Outcome::WriteFailed;
}

SaveManger::Outcome SaveManger::SaveKey(const std::string& path, const char* key) {
    Outcome outcome = Outcome::Saved;
    // The whole state is captured and checked even for one key, so a non-finite number found under
    // another key refuses this save too.
    auto snapshot = Savable(path, outcome);
    if (!snapshot) return outcome;
    // Moving the value out is fine because the loop returns at the first match.
    for (auto& [name, value] : snapshot->ToValues())
        if (name == key)
            return engine::SaveStore::SaveJson(path, name, std::move(value)) ? Outcome::Saved : Outcome::WriteFailed;
    // Reached when no value carries the key; nothing has been written then.
    return Outcome::WriteFailed;
}

// This and the methods below differ only in the key. Each call takes its own snapshot and does its
// own write, so several in a row do not give the single atomic write of SaveData.
SaveManger::Outcome SaveManger::SaveGameData(const std::string& path) { return SaveKey(path, SlotKeys::kGamer); }
SaveManger::Outcome SaveManger::SaveCurrentComic(const std::string& path) {
    return SaveKey(path, SlotKeys::kCurrentComic);
}
SaveManger::Outcome SaveManger::SaveHistoryComic(const std::string& path) {
    return SaveKey(path, SlotKeys::kHistoryComic);
}
SaveManger::Outcome SaveManger::SaveWaitingSale(const std::string& path) {
    return SaveKey(path, SlotKeys::kWaitingSale);
}
SaveManger::Outcome SaveManger::SaveSaleDatas(const std::string& path) { return SaveKey(path, SlotKeys::kSaleDatas); }
SaveManger::Outcome SaveManger::SaveScoreDatas(const std::string& path) { return SaveKey(path, SlotKeys::kSaveScore); }

}  // namespace Assets::Script::Save
