/*
 * Checks the new-comic form and starts production when it is complete. IsValueActivation runs the
 * checks in order, stops at the first that fails, then creates the comic, names it and has the
 * panel on the same node draw it before the screens change. Update watches for a new record in
 * production and clears the inputs when that record has no name.
 */
#include "game/production/IsValue_Activation.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "game/production/ComicBookWithRendering.h"
#include "game/production/RenderComicPanellization.h"
#include "game/rules/InitComic.h"
#include "game/rules/RuleState.h"
#include "game/shell/Is_Input_Value.h"
#include "game/shell/ScreenToast.h"
#include "game/state/ComicData.h"

ENGINE_REGISTER_COMPONENT(IsValue_Activation)
ENGINE_BUTTON_METHOD(IsValue_Activation, IsValueActivation);

bool IsValue_Activation::PassesForbiddenWordCheck(engine::InputField& input) {
    if (!InitComic::IsForbiddenWord(input.text())) return true;
    input.SetText(InitComic::kForbiddenWordWarning);
    return false;
}

// Passing true leaves the preview out of it, so only the cover's path is judged.
bool IsValue_Activation::HasEveryPick() { return MissingPicks(true).empty(); }

// With type and scale unset and a cover shown, the answer is "类型、篇幅". The order of the array is
// the order the player reads.
std::string IsValue_Activation::MissingPicks(bool coverShown) {
    const ComicType& comic = RuleState::Comic();
    const std::pair<bool, const char*> picks[] = {
        {ComicBookWithRendering::IsUnset(comic.type), "类型"},
        {ComicBookWithRendering::IsUnset(comic.theme), "题材"},
        {ComicBookWithRendering::IsUnset(comic.manifestations), "表现形式"},
        {ComicBookWithRendering::IsUnset(comic.scale), "篇幅"},
        {!coverShown || comic.cover.empty(), "封面"},
    };
    std::string missing;
    for (const auto& [unset, what] : picks) {
        if (!unset) continue;
        if (!missing.empty()) missing += "、";
        missing += what;
    }
    return missing;
}

void IsValue_Activation::Update() {
    const std::shared_ptr<ComicType>& current = ComicData::Instance().currentComic;
    // Each record is handled once, when it first appears; without this the input would be emptied
    // every frame while the player types. A weak pointer remembers the record without keeping it
    // alive.
    if (seen_.lock() == current) return;
    seen_ = current;
    if (!current || !current->name.empty()) return;
    // From code: no end-of-edit event, so neither check hears of it.
    for (const auto& input : {ComicName, inputField})
        if (input && !input->text().empty()) input->SetText("");
}

// The listener holds `this`, so it must leave the input before this component is gone.
void IsValue_Activation::OnDestroy() {
    if (watched_) watched_->onEndEdit.RemoveListener(watch_);
    watched_.reset();
}

void IsValue_Activation::IsValueActivation() {
    if (!ComicName) {
        engine::Log::Error("IsValue_Activation: the comic name input is missing.");
        return;
    }
    // The first press attaches the end-of-edit check and the flag keeps later presses from adding
    // another. That first press is covered by the direct check below.
    if (!watching_) {
        watching_ = true;
        watched_ = ComicName;
        watch_ = ComicName->onEndEdit.AddListener([this](const std::string&) {
            if (watched_) PassesForbiddenWordCheck(*watched_);
        });
    }
    if (!PassesForbiddenWordCheck(*ComicName)) return;
    // The warning stands in the input until the player types a name of their own.
    if (ComicName->text() == InitComic::kForbiddenWordWarning) return;
    if (!inputField || !Assets::Script::Utility::Is_Input_Value::IsValue(*inputField)) {
        game::shell::ScreenToast::Show(kNoName);
        return;
    }
    const std::string missing = MissingPicks(book && book->sprite);
    if (!missing.empty()) {
        game::shell::ScreenToast::Show(kMissingPicks + missing);
        return;
    }
    // Only a start that passed every check makes a comic: a refused one
    // leaves nothing in production that a save could keep.
    if (!InitComic::Create()) {
        game::shell::ScreenToast::Show(kCannotCreate);
        return;
    }
    // The name has to be in the record before RenderInit, which draws it from there.
    RuleState::Comic().name = ComicName->text();
    auto* panel = node() ? node()->GetComponent<RenderComicPanellization>() : nullptr;
    if (!panel) return;
    try {
        // Throws a logic_error when the panel lacks a part; the form then stays open, because the
        // screens change only after this call succeeds.
        panel->RenderInit();
    } catch (const std::logic_error& e) {
        engine::Log::Error(e.what());
        return;
    }
    engine::NodeQuery::Show(DestinationPanel, true);
    engine::NodeQuery::Show(CurrentPanel, false);
    engine::NodeQuery::Show(AbandonPit, true);
}
