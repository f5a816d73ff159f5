/*
 * Lets the player pick one of four investment levels and pays for it from the world's knowledge
 * points. OnEnable holds the serial, writes the labels and binds the option buttons; a press only
 * stores an amount in knowledgePointInput. Confirmation checks the balance, charges it, records
 * the amount on the comic and then either resumes the serial or opens the platform picker. Labels
 * and charge both come from OptionAmount, so they agree for the same chapters and multiplier.
 */
#include "game/production/Render_Knowledge_points_input.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "game/rules/ComicProduction.h"
#include "game/rules/KnowledgePointManager.h"
#include "game/rules/RuleState.h"
#include "game/state/World_Data.h"
#include "game/time/TimerManager.h"

ENGINE_REGISTER_COMPONENT(Render_Knowledge_points_input)
ENGINE_BUTTON_METHOD(Render_Knowledge_points_input, DetermineKnowledgePointInputStart);

namespace {

// Indexed by option; slot 0 is the free option, which OptionAmount answers before reaching the
// table.
constexpr double kFactors[4] = {0, 0.5, 1, 1.5};

// Clamps to the int range, since the product is formed in long long and may not fit.
int Saturate(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

Render_Knowledge_points_input::Render_Knowledge_points_input() : gameTimer(&TimerManager::Instance()) {}

// The per-chapter price is cut to a whole number before it is multiplied by the chapters. With
// index 1, c = 15 and w = 3, 7.5 becomes 7 and the result is 21, not 22.
int Render_Knowledge_points_input::OptionAmount(int index, int w, int c) {
    if (index < 1 || index > 3) return 0;
    const long long perChapter = engine::TruncateToLong(static_cast<double>(c) * kFactors[index]);
    return Saturate(static_cast<long long>(w) * perChapter);
}

std::string Render_Knowledge_points_input::OptionText(int index, int w, int c) {
    if (index < 1 || index > 3) return kNoInvestment;
    // The label names what a press on the option will charge, to the point.
    return "需要知识点<color=#ff0000>" + std::to_string(OptionAmount(index, w, c)) + "</color>投入";
}

// Picks up the amount that OnDisable left in the static, so a choice outlives closing the panel.
// Old listeners go before new ones are added; otherwise one press could run the handler twice.
void Render_Knowledge_points_input::OnEnable() {
    knowledgePointInput = KnowledgePointManager::PersistentKnowledgePointInput;
    game::rules::ComicProduction::HoldSerial(*gameTimer);
    RenderTexts();
    options_.RemoveAll();
    for (std::size_t i = 0; i < SelectKnowledgePointInput.size(); ++i) {
        const int index = static_cast<int>(i);
        options_.Add(SelectKnowledgePointInput[i], [this, index] { SelectKnowledgePointInputValue(index); });
    }
}

// The listeners capture this, so they are removed here and again in OnDestroy.
void Render_Knowledge_points_input::OnDisable() {
    options_.RemoveAll();
    KnowledgePointManager::PersistentKnowledgePointInput = knowledgePointInput;
}

void Render_Knowledge_points_input::OnDestroy() { options_.RemoveAll(); }

void Render_Knowledge_points_input::RenderTexts() {
    const ComicType& comic = RuleState::Comic();
    for (std::size_t i = 0; i < TextList.size() && i < 4; ++i)
        if (TextList[i])
            TextList[i]->SetText(OptionText(static_cast<int>(i), comic.worldInput, comic.scalePairing.costMultiplier));
}

// Takes the amount for the chapters set at this moment and charges nothing yet. All highlights go
// off first, leaving at most the chosen one lit.
void Render_Knowledge_points_input::SelectKnowledgePointInputValue(int index) {
    const ComicType& comic = RuleState::Comic();
    knowledgePointInput = OptionAmount(index, comic.worldInput, comic.scalePairing.costMultiplier);
    for (const auto& highlight : SelectKnowledgePointContent) engine::NodeQuery::Show(highlight, false);
    if (index >= 0 && static_cast<std::size_t>(index) < SelectKnowledgePointContent.size())
        engine::NodeQuery::Show(SelectKnowledgePointContent[static_cast<std::size_t>(index)], true);
}

void Render_Knowledge_points_input::DetermineKnowledgePointInputStart() {
    auto& knowledge = Assets::Script::World::World_Data::Instance().knowledge;
    if (!knowledge) {
        engine::Log::Error("Render_Knowledge_points_input: there are no knowledge points yet.");
        return;
    }
    ComicType& comic = RuleState::Comic();
    // Spread over no chapters there is nothing to invest, whatever was remembered.
    const int amount = comic.worldInput > 0 ? knowledgePointInput : 0;
    // Spending the balance down to exactly zero is allowed: 21 points cover a cost of 21, while 20
    // leave -1 and are refused. A refusal returns before anything is charged or closed, so the
    // player can choose again.
    if (knowledge->Value() - static_cast<float>(amount) < 0) {
        if (engine::Node* tip = Tooltip.get()) {
            auto labels = engine::NodeQuery::InOrder<engine::Text>(*tip, engine::FindMode::IncludeHidden);
            if (!labels.empty()) labels.front()->SetText(kNotEnough);
            tip->SetActive(true);
        }
        return;
    }
    knowledge->Value(knowledge->Value() - static_cast<float>(amount));
    comic.KnowledgePoints = amount;
    engine::NodeQuery::Show(ComicKnowledgePointRegion, false);
    // A comic still at TreatPublish has to go through the platform picker first, so this branch
    // does not resume the serial; any other state resumes it at once.
    if (comic.comicStart != ComicStart::TreatPublish) {
        game::rules::ComicProduction::ResumeSerial(*gameTimer);
        engine::NodeQuery::Show(ComicProcess, false);
    } else {
        engine::NodeQuery::Show(ComicProcess, true);
        engine::NodeQuery::Show(PlatformPanel, true);
    }
}

void Render_Knowledge_points_input::ShowRestored(Picker picker) {
    engine::NodeQuery::Show(PlatformPanel, false);
    engine::NodeQuery::Show(PlatformPanel, picker == Picker::Open);
}
