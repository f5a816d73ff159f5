/*
 * Runs the hub's slot screen, where the player creates, overwrites, loads and deletes slots. The
 * three Trigger methods start the Overlay routine, which shows the loading overlay, runs
 * CreateSave, CoverSave or LoadSelected to its end and uses the returned bool to decide how long
 * the overlay stays. Saving goes through Write, which turns each SaveManger outcome into a toast,
 * while loading is left to LoadManger. The selection is a path shared by the overwrite, load and
 * delete steps, and the rows are rebuilt from disk after each save attempt or delete.
 */
#include "game/save/RenderSave.h"

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "game/save/SlotList.h"
#include "game/save/SlotNames.h"
#include "game/shell/SceneParts.h"

namespace Assets::Script::Save {

namespace {

// Puts the slot's name in place of the first {0}: for a slot named abc, 存档「{0}」 becomes 存档「abc」.
// The pattern must contain {0}; without it find returns npos and replace throws std::out_of_range.
std::string Fill(const char* pattern, const std::string& path) {
    std::string text = pattern;
    text.replace(text.find("{0}"), 3, SlotNames::NameOf(path));
    return text;
}

}  // namespace

void RenderSave::Start() { Refresh(); }

void RenderSave::OnEnable() {
    if (CreateSaveInputField) CreateSaveInputField->SetText("");
}

void RenderSave::OnDisable() {
    // Routines end with a hidden host; the overlay must not stay up with them.
    if (overlayUp_) HideLoading();
}

std::vector<std::string> RenderSave::ReadFile() { return SlotList::ReadFile(); }

void RenderSave::Refresh() {
    // The list is stored before the rows are built, because their handlers carry only an index and
    // look the path up in dataFiles_ when clicked.
    dataFiles_ = ReadFile();
    RenderSaveStrip(dataFiles_);
}

void RenderSave::RenderSaveStrip(const std::vector<std::string>& files) {
    auto rows = SlotList::RenderSaveStrip(SaveStrip.get(), SaveContent.get(), files);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        if (rows[i].select) rows[i].select->AddListener([this, index] { Select(index); });
        if (rows[i].remove) rows[i].remove->AddListener([this, index] { DeleteSave(index); });
    }
    SlotList::MarkSelected(SaveContent.get(), saveDataFilePath_ ? SlotList::IndexOf(files, *saveDataFilePath_) : -1);
}

void RenderSave::Select(int index) {
    // An index outside the list is ignored without a log, whereas DeleteSave reports it as an
    // error.
    if (index < 0 || static_cast<std::size_t>(index) >= dataFiles_.size()) return;
    saveDataFilePath_ = dataFiles_[static_cast<std::size_t>(index)];
    if (SelectedName) SelectedName->SetText(SlotNames::NameOf(*saveDataFilePath_));
    engine::NodeQuery::Show(SavePrompt, true);
    engine::NodeQuery::Show(CoveringArchiveTooltip, true);
    SlotList::MarkSelected(SaveContent.get(), index);
}

// Takes back what Select turned on: both prompts are hidden and no path is left, so CoverSave and
// LoadSelected return false until a row is selected again.
void RenderSave::ClearSelection() {
    saveDataFilePath_.reset();
    engine::NodeQuery::Show(SavePrompt, false);
    engine::NodeQuery::Show(CoveringArchiveTooltip, false);
    SlotList::MarkSelected(SaveContent.get(), -1);
}

void RenderSave::Toast(const char* pattern, const std::string& path) {
    if (LoadManger) LoadManger->Toast(Fill(pattern, path));
    else engine::Log::Warning("RenderSave: no slot loader to show \"" + Fill(pattern, path) + "\".");
}

bool RenderSave::Write(const std::string& path, bool newSlot) {
    // Starts as a failure, so that an exception out of SaveData, which leaves outcome unassigned,
    // still ends in the general failure toast below.
    SaveManger::Outcome outcome = SaveManger::Outcome::WriteFailed;
    try {
        outcome = saveManger_.SaveData(path);
    } catch (const std::exception& e) {
        // Out of memory or anything else: still a failed save the player hears of.
        engine::Log::Error("RenderSave: the save into \"" + path + "\" failed: " + e.what());
    }
    switch (outcome) {
        case SaveManger::Outcome::Saved: return true;
        case SaveManger::Outcome::NotFinite: Toast(kNotFinite, path); return false;
        // The same outcome needs two texts. For a new name, the unreadable file is an obstacle and
        // the player is told to choose another name; for an overwrite it is the selected slot
        // itself, which has to be deleted first.
        case SaveManger::Outcome::OldSlotUnreadable:
            Toast(newSlot ? kNameInTheWay : kUnreadableSlot, path);
            return false;
        // These two have no text of their own and break out of the switch to the general toast,
        // worded for a new or an existing slot.
        case SaveManger::Outcome::NoGame:
        case SaveManger::Outcome::WriteFailed: break;
    }
    Toast(newSlot ? kNewSaveFailed : kSaveFailed, path);
    return false;
}

bool RenderSave::CreateSave() {
    if (!CreateSaveInputField) {
        engine::Log::Error(game::shell::SceneParts::MissingText("RenderSave", "CreateSaveInputField"));
        return false;
    }
    engine::InputField& input = *CreateSaveInputField;
    const std::string name = input.text();
    std::vector<std::string> listed;
    // Read again from disk rather than taken from the last Refresh, so the name is checked against
    // the slots that exist now.
    dataFiles_ = ReadFile();
    for (const auto& file : dataFiles_) listed.push_back(SlotNames::NameOf(file));
    const auto verdict = SlotNames::Check(name, listed);
    if (verdict != SlotNames::Verdict::Fine) {
        // The reason is shown as the field's placeholder, which is why the typed text is cleared
        // as well: a placeholder is visible only in an empty field.
        input.placeholder = SlotNames::Message(verdict);
        input.SetText("");
        return false;
    }
    const std::string path = SlotNames::PathOf(name);
    if (SlotList::InTheWay(path)) {
        engine::Log::Error("RenderSave: \"" + path +
                           "\" is taken by something that is not a slot; nothing is written.");
        Toast(kNameInTheWay, path);
        return false;
    }
    const bool saved = Write(path, true);
    // Runs after a failed write too, so the rows follow what is on disk; the result is kept in
    // saved for Overlay.
    Refresh();
    return saved;
}

bool RenderSave::CoverSave() {
    if (!saveDataFilePath_) return false;
    const bool saved = Write(*saveDataFilePath_, false);
    Refresh();
    return saved;
}

bool RenderSave::LoadSelected() {
    if (!saveDataFilePath_) return false;
    if (!LoadManger) {
        engine::Log::Error(game::shell::SceneParts::MissingText("RenderSave", "LoadManger"));
        return false;
    }
    // LoadSaveData must succeed first: it installs the slot's state, and LoadComicPanel then draws
    // from that state. When it refuses the slot it has already shown the toast, so nothing more is
    // reported here.
    if (!LoadManger->LoadSaveData(*saveDataFilePath_)) return false;
    LoadManger->LoadComicPanel();
    return true;
}

void RenderSave::DeleteSave(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= dataFiles_.size()) {
        engine::Log::Error(SlotList::kInvalidIndex);
        return;
    }
    const std::string path = dataFiles_[static_cast<std::size_t>(index)];
    if (!engine::SaveStore::Delete(path)) Toast(SlotList::kDeleteFailed, path);
    // Another row's selection stays with its row.
    if (saveDataFilePath_ == path) ClearSelection();
    // Comes after ClearSelection, because rebuilding the rows marks whatever path is still
    // selected.
    Refresh();
}

void RenderSave::ShowLoading(const std::string& text) {
    engine::Node* overlay = Loading.get();
    // Without an overlay node the flag stays false, and the action in Overlay runs all the same.
    if (!overlay) return;
    overlay->SetActive(true);
    overlayUp_ = true;
    if (engine::Text* label = game::shell::SceneParts::FindText(*overlay)) label->SetText(text);
}

void RenderSave::HideLoading() {
    overlayUp_ = false;
    engine::NodeQuery::Show(Loading, false);
}

// Text and action are taken by value so that the coroutine frame owns them; the callers pass
// temporary objects that end with the StartRoutine statement.
engine::Routine RenderSave::Overlay(std::string text, std::function<bool()> action) {
    ShowLoading(text);
    // The action runs before the wait; the wait only keeps the overlay up.
    bool done = false;
    try {
        done = action();
    } catch (const std::exception& e) {
        // An exception leaves done false, so it is handled like a refused action: the wait is
        // skipped and HideLoading is still reached.
        engine::Log::Error(std::string("RenderSave: ") + e.what());
    }
    // With kOverlaySeconds at 3.0, a successful action keeps the overlay up for 3 seconds after it
    // finishes, on top of its own running time.
    if (done) co_await engine::Wait(kOverlaySeconds);
    HideLoading();
}

void RenderSave::TriggerCreateSaveLoadingAnimation(const std::string& text) {
    // No selection is needed here, unlike in the two methods below: the slot comes from the typed
    // name, which CreateSave checks itself.
    StartRoutine(Overlay(text, [this] { return CreateSave(); }));
}

void RenderSave::TriggerCoverSaveLoadingAnimation(const std::string& text) {
    // Nothing selected: nothing to overwrite, no overlay.
    if (!saveDataFilePath_) return;
    StartRoutine(Overlay(text, [this] { return CoverSave(); }));
}

void RenderSave::TriggerLoadingAnimation(const std::string& text) {
    if (!saveDataFilePath_) return;
    StartRoutine(Overlay(text, [this] { return LoadSelected(); }));
}

}  // namespace Assets::Script::Save

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Save::RenderSave, "RenderSave")
ENGINE_BUTTON_METHOD_TEXT_NAMED(Assets::Script::Save::RenderSave, TriggerCreateSaveLoadingAnimation,
                                "RenderSave.TriggerCreateSaveLoadingAnimation");
ENGINE_BUTTON_METHOD_TEXT_NAMED(Assets::Script::Save::RenderSave, TriggerCoverSaveLoadingAnimation,
                                "RenderSave.TriggerCoverSaveLoadingAnimation");
ENGINE_BUTTON_METHOD_TEXT_NAMED(Assets::Script::Save::RenderSave, TriggerLoadingAnimation,
                                "RenderSave.TriggerLoadingAnimation");
