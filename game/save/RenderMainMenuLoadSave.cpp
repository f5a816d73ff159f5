/*
 * Drives the main menu's slot list: rows built from the files on disk select or delete a slot, and
 * the load button passes the selected one to the hub. Row handlers carry an index into dataFiles_,
 * so Refresh replaces that list and then rebuilds the rows from it. The selection is kept as a
 * path, apart from the list. Loading takes two steps: the slot is read here as a test, then a
 * request is left in SaveData and the hub scene is opened to install it.
 */
#include "game/save/RenderMainMenuLoadSave.h"

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/save/LoadManger.h"
#include "game/save/SaveData.h"
#include "game/save/SlotList.h"
#include "game/save/SlotNames.h"
#include "game/save/SlotReader.h"

namespace Assets::Script::Save {

void RenderMainMenuLoadSave::OnEnable() { Refresh(); }

void RenderMainMenuLoadSave::Refresh() {
    dataFiles_ = SlotList::ReadFile();
    RenderSaveStrip(dataFiles_);
}

void RenderMainMenuLoadSave::RenderSaveStrip(const std::vector<std::string>& files) {
    auto rows = SlotList::RenderSaveStrip(SaveStrip.get(), LoadContent.get(), files);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        // Each row logs its own path: the log of a listing grows with the slots, not their square.
        engine::Log::Info(std::string(kPathsLog) + files[i]);
        if (rows[i].select) rows[i].select->AddListener([this, index] { Select(index); });
        if (rows[i].remove) rows[i].remove->AddListener([this, index] { DeleteSave(index); });
    }
    // The selection is looked up by path because indexes shift: if the list a, b, c becomes b, c,
    // a selected c moves from index 2 to 1. With nothing selected, -1 is passed.
    SlotList::MarkSelected(LoadContent.get(), saveDataFilePath_ ? SlotList::IndexOf(files, *saveDataFilePath_) : -1);
}

void RenderMainMenuLoadSave::Select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= dataFiles_.size()) return;
    saveDataFilePath_ = dataFiles_[static_cast<std::size_t>(index)];
    SlotList::MarkSelected(LoadContent.get(), index);
}

void RenderMainMenuLoadSave::Toast(const std::string& message) {
    if (Toasts) Toasts->AddMessage(message);
    else engine::Log::Warning("RenderMainMenuLoadSave: no toast list for \"" + message + "\".");
}

void RenderMainMenuLoadSave::DeleteSave(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= dataFiles_.size()) {
        engine::Log::Error(SlotList::kInvalidIndex);
        return;
    }
    const std::string path = dataFiles_[static_cast<std::size_t>(index)];
    if (!engine::SaveStore::Delete(path)) {
        std::string text = SlotList::kDeleteFailed;
        text.replace(text.find("{0}"), 3, SlotNames::NameOf(path));
        Toast(text);
    }
    // An empty selection compares unequal to every path, so no separate check is needed. This
    // comes before Refresh, which marks a row from this member.
    if (saveDataFilePath_ == path) saveDataFilePath_.reset();
    Refresh();
}

void RenderMainMenuLoadSave::LoadSave() {
    if (!saveDataFilePath_) return;
    // Only the verdict and the problem text are used; the snapshot is dropped. The hub's loader
    // reads the file again, so it can still refuse a slot that changed in between.
    auto read = SlotReader::Read(*saveDataFilePath_);
    if (!read) {
        engine::Log::Error("RenderMainMenuLoadSave: the slot \"" + *saveDataFilePath_ +
                           "\" is refused: " + read.problem + ".");
        Toast(LoadManger::LoadFailedText(*saveDataFilePath_));
        return;
    }
    // The request has to be complete before Load: the hub's scene check looks at IsLoadSave, and
    // LoadManger::TakeLoadRequest then clears the flag and returns DataPath, so one request is
    // served once.
    auto& request = SaveData::Instance();
    request.IsLoadSave = true;
    request.DataPath = *saveDataFilePath_;
    engine::SceneManager::Load(kHubScene);
}

}  // namespace Assets::Script::Save

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Save::RenderMainMenuLoadSave, "RenderMainMenuLoadSave")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Save::RenderMainMenuLoadSave, LoadSave, "RenderMainMenuLoadSave.LoadSave");
