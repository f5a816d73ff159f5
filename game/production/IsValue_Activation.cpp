#include "game/production/IsValue_Activation.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/production/ComicBookWithRendering.h"
#include "game/production/ProductionLookup.h"
#include "game/production/RenderComicPanellization.h"
#include "game/rules/InitComic.h"
#include "game/rules/RuleState.h"
#include "game/shell/Is_Input_Value.h"
#include "game/state/ComicData.h"

ENGINE_REGISTER_COMPONENT(IsValue_Activation)
ENGINE_BUTTON_METHOD(IsValue_Activation, IsValueActivation);

bool IsValue_Activation::PassesForbiddenWordCheck(engine::InputField& input) {
    if (!InitComic::IsForbiddenWord(input.text())) return true;
    input.SetText(InitComic::kForbiddenWordWarning);
    return false;
}

bool IsValue_Activation::HasEveryPick() {
    const ComicType& comic = RuleState::Comic();
    return !ComicBookWithRendering::IsUnset(comic.type) && !ComicBookWithRendering::IsUnset(comic.theme) &&
           !ComicBookWithRendering::IsUnset(comic.manifestations) && !ComicBookWithRendering::IsUnset(comic.scale) &&
           !comic.cover.empty();
}

void IsValue_Activation::Update() {
    const std::shared_ptr<ComicType>& current = ComicData::Instance().currentComic;
    if (seen_.lock() == current) return;
    seen_ = current;
    if (!current || !current->name.empty()) return;
    // From code: no end-of-edit event, so neither check hears of it.
    for (const auto& input : {ComicName, inputField})
        if (input && !input->text().empty()) input->SetText("");
}

void IsValue_Activation::OnDestroy() {
    if (watched_) watched_->onEndEdit.RemoveListener(watch_);
    watched_.reset();
}

void IsValue_Activation::IsValueActivation() {
    if (!ComicName) {
        engine::Log::Error("IsValue_Activation: the comic name input is missing.");
        return;
    }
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
    if (!inputField || !Assets::Script::Utility::Is_Input_Value::IsValue(*inputField)) return;
    if (!book || !book->sprite) return;
    if (!HasEveryPick()) return;
    RuleState::Comic().name = ComicName->text();
    auto* panel = node() ? node()->GetComponent<RenderComicPanellization>() : nullptr;
    if (!panel) return;
    try {
        panel->RenderInit();
    } catch (const std::logic_error& e) {
        engine::Log::Error(e.what());
        return;
    }
    ProductionLookup::Show(DestinationPanel, true);
    ProductionLookup::Show(CurrentPanel, false);
    ProductionLookup::Show(AbandonPit, true);
}
