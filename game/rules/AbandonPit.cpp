/*
 * Asks for confirmation before the comic in production is dropped, and carries out the loss when
 * the player agrees. Opening the prompt stops all timers and binds its two buttons; both answers
 * end in ClosePrompt, which hides the prompt and takes the listeners back so the next opening
 * binds afresh.
 */
#include "game/rules/AbandonPit.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Text.h"
#include "game/rules/ComicProduction.h"
#include "game/rules/ContractOffers.h"
#include "game/rules/RuleState.h"
#include "game/state/ComicData.h"
#include "game/time/TimerManager.h"

ENGINE_REGISTER_COMPONENT(AbandonPit)
ENGINE_BUTTON_METHOD(AbandonPit, RenderTooltip);

namespace {

// Buttons among the shown nodes below `node` (not its own).
int CountButtons(const engine::Node& node) {
    int count = 0;
    for (const engine::Button* button : engine::NodeQuery::InOrder<engine::Button>(node))
        count += button->node() != &node;
    return count;
}

// A missing button is logged and comes back null, which ButtonBindings::Add refuses, so the other
// button still gets its listener.
engine::Button* ButtonNamed(const engine::Node& tooltip, const char* name) {
    engine::Node* n = tooltip.Find(name);
    engine::Button* button = n ? n->GetComponent<engine::Button>() : nullptr;
    if (!button) engine::Log::Error(std::string("AbandonPit: the prompt has no button named ") + name + ".");
    return button;
}

}  // namespace

AbandonPit::AbandonPit() : timerManager(&TimerManager::Instance()) {}

// The listeners capture this, so they must not stay on the buttons after the component is gone.
void AbandonPit::OnDestroy() { bindings_.RemoveAll(); }

void AbandonPit::RenderTooltip() {
    engine::Node* tooltip = Tooltip.get();
    if (!tooltip) {
        engine::Log::Error("AbandonPit: no Tooltip prompt.");
        return;
    }
    tooltip->SetActive(true);
    engine::Node* labelNode = tooltip->Find(kPromptLabel);
    engine::Text* label = labelNode ? labelNode->GetComponent<engine::Text>() : nullptr;
    if (label) {
        label->SetText(kPromptText);
    } else {
        engine::Log::Error(std::string("AbandonPit: the prompt has no label named ") + kPromptLabel + ".");
    }
    timerManager->StopAllTimers();
    engine::Console::WriteLine(std::to_string(CountButtons(*tooltip)));
    // Binding again here would put two listeners on each button, and one click could then halve
    // the fans twice, from 1000 to 250.
    if (bindings_.Count() > 0) return;  // still bound from an earlier opening
    sure = ButtonNamed(*tooltip, kConfirmButton);
    cancel = ButtonNamed(*tooltip, kCancelButton);
    bindings_.Add(sure, [this] { Sure(); });
    bindings_.Add(cancel, [this] { Cancel(); });
}

int AbandonPit::FansAfterAbandon(int fans) {
    // The loss is rounded, not the remainder: 5 fans lose 2 (from 2.5) and keep 3, while 7 lose 4
    // (from 3.5) and also keep 3.
    return fans - engine::RoundHalfEvenToInt(static_cast<double>(fans) * 0.5);
}

void AbandonPit::Sure() {
    // The production ticks look up the current comic anew each time, so timers left registered
    // would go on working on the blank comic set below.
    game::rules::ComicProduction::RemoveAll(*timerManager);
    if (comics.size() >= 2) {
        if (comics[0]) comics[0]->SetActive(true);
        if (comics[1]) comics[1]->SetActive(false);
    } else {
        engine::Log::Error("AbandonPit: needs the no-comic panel and the production panel in comics.");
    }
    // A new object rather than a reset of the old one, so weak references to the abandoned comic
    // never come to mean its successor.
    ComicData::Instance().currentComic = std::make_shared<ComicType>();
    ContractOffers::DestroyOffers(messageContent.get());
    int& fans = RuleState::Player().Fans;
    fans = FansAfterAbandon(fans);
    ClosePrompt();
    if (node()) node()->SetActive(false);
}

void AbandonPit::Cancel() { ClosePrompt(); }

void AbandonPit::ClosePrompt() {
    if (Tooltip) Tooltip->SetActive(false);
    bindings_.RemoveAll();
}
