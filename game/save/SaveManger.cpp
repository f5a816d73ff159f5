#include "game/save/SaveManger.h"

#include "engine/core/Log.h"
#include "game/save/SlotSnapshot.h"

namespace Assets::Script::Save {

SaveManger::Outcome SaveManger::SaveData(const std::string& dataPath) {
    auto snapshot = SlotSnapshot::Capture();
    if (!snapshot) {
        engine::Log::Error("SaveManger: there is no game to save into \"" + dataPath + "\".");
        return Outcome::NoGame;
    }
    if (!snapshot->AllFinite()) {
        // Such a number cannot be read back as it was; the old slot stays.
        engine::Log::Error("SaveManger: the game holds a number that is not finite; \"" + dataPath + "\" is not written.");
        return Outcome::NotFinite;
    }
    return engine::SaveStore::SaveAll(dataPath, snapshot->ToValues()) ? Outcome::Saved : Outcome::WriteFailed;
}

}  // namespace Assets::Script::Save
