#include "game/save/LoadManger.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/NodeQuery.h"
#include "game/production/RenderSystem.h"
#include "game/production/Render_Audit_Region.h"
#include "game/production/Render_Comic_Knowledge_Point_Panel.h"
#include "game/production/Render_Knowledge_points_input.h"
#include "game/production/ReaderFeed.h"
#include "game/rules/SelectEffortLevel.h"
#include "game/rules/E_BookScore.h"
#include "game/rules/Physical.h"
#include "game/rules/RuleState.h"
#include "game/save/SaveData.h"
#include "game/save/SlotNames.h"
#include "game/save/SlotReader.h"
#include "game/shell/Rendar_Physical.h"
#include "game/shell/Rendar_World_Data.h"
#include "game/shell/Render_Toggle_stamina.h"
#include "game/shell/RenderMainInterface.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Timer.h"
#include "game/shell/GameTimer.h"
#include "game/time/TimerManager.h"
#include "game/time/GameTimers.h"

namespace Assets::Script::Save {

namespace {

using Panel = ::RenderComicPanellization;

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetText(const engine::ComponentRef<engine::Text>& label, const std::string& text) { SetText(label.get(), text); }

std::string Counter(int value, const char* unit) { return "第" + std::to_string(value) + unit; }

}  // namespace

LoadManger::LoadManger() : timerManager(&TimerManager::Instance()) {}

void LoadManger::ExecuteOnMainThread(std::function<void()> action) {
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

std::optional<std::string> LoadManger::TakeLoadRequest() {
    auto& request = SaveData::Instance();
    if (!request.IsLoadSave) return std::nullopt;
    request.IsLoadSave = false;
    return request.DataPath;
}

void LoadManger::LoadSubassembly(const std::string& dataPath) {
    if (LoadSaveData(dataPath)) LoadComicPanel();
}

std::string LoadManger::LoadFailedText(const std::string& dataPath) {
    std::string text = kLoadFailed;
    text.replace(text.find("{0}"), 3, SlotNames::NameOf(dataPath));
    return text;
}

void LoadManger::Toast(const std::string& message) {
    if (Toasts) Toasts->AddMessage(message);
    else engine::Log::Warning("LoadManger: no toast list for \"" + message + "\".");
}

bool LoadManger::LoadSaveData(const std::string& dataPath) {
    auto read = SlotReader::Read(dataPath);
    if (!read) {
        engine::Log::Error("LoadManger: the slot \"" + dataPath + "\" is refused: " + read.problem + ".");
        Toast(LoadFailedText(dataPath));
        return false;
    }
    StopRunningGame();
    read.snapshot->Install();
    RedrawHud();
    // The offers on the phone were made to the comic left behind.
    if (RenderComicPanellization) RenderComicPanellization->ClearOffers();
    return true;
}

void LoadManger::StopRunningGame() {
    // Nothing of the old game may tick into the restored one.
    for (const char* name : game::time::kComicTimers) {
        if (!timerManager->IsTimerExist(name)) continue;
        timerManager->StopTimer(name);
        timerManager->UnregisterTimer(name);
    }
    if (auto* audit = engine::SceneManager::FindComponent<Render_Audit_Region>()) audit->CancelAudit();
    if (auto* sales = engine::SceneManager::FindComponent<RenderSystem>()) sales->StopSale();
}

void LoadManger::RedrawHud() {
    if (auto* world = engine::SceneManager::FindComponent<Rendering::Rendar_World_Data>()) world->Redraw();
    const auto& stamina = GamerData::Instance().Game.Physical;
    if (auto* bar = engine::SceneManager::FindComponent<Rendering::Rendar_Physical>(); bar && stamina)
        bar->RenderStaminaBar(nullptr, bar->HealthText.get(), stamina->Value());
    if (auto* clock = engine::SceneManager::FindComponent<GameTimer>()) clock->UpdateUIText();
    if (auto* home = engine::SceneManager::FindComponent<Rendering::RenderMainInterface>()) home->ShowHomePicture();
    // The restore removed any recovery, so the switch shows work again.
    if (auto* toggle = engine::SceneManager::FindComponent<Rendering::Render_Toggle_stamina>()) toggle->ShowWorking();
    if (auto* effort = engine::SceneManager::FindComponent<SelectEffortLevel>()) effort->ShowRestored();
}

void LoadManger::LoadComicPanel() {
    const bool inProduction = !RuleState::Comic().name.empty();
    engine::NodeRef none = ComicPanel.size() > 0 ? ComicPanel[0] : engine::NodeRef();
    engine::NodeRef production = ComicPanel.size() > 1 ? ComicPanel[1] : engine::NodeRef();
    engine::NodeQuery::Show(none, !inProduction);
    engine::NodeQuery::Show(production, inProduction);
    engine::NodeQuery::Show(AbandonPit, inProduction);
    Panel* panel = RenderComicPanellization.get();
    if (!inProduction) {
        // The last game's knowledge-point panel, picker or settlement go with it.
        ShowStep(panel, Step::None);
    } else if (!panel) {
        engine::Log::Error("LoadManger: the production panel is missing; the restored comic is not shown.");
    } else {
        DrawComic(*panel);
        ExecuteOnMainThread([this] {
            if (RenderComicPanellization) RestartProduction(*RenderComicPanellization);
        });
    }
    if (auto* feed = engine::SceneManager::FindComponent<ReaderFeed>()) feed->ShowRestored();
    DrawSales();
}

LoadManger::Step LoadManger::StepOf(const ComicType& comic, float shownProgress) {
    // Only an outline that has not been published yet waits at a piece's end:
    // for its investment, or, the investment paid, for its platform.
    if (shownProgress < 100 || comic.e_Book.score != 0 || comic.comicStart != ComicStart::TreatPublish)
        return Step::None;
    return comic.KnowledgePoints > 0 ? Step::Platform : Step::Investment;
}

void LoadManger::ShowStep(Panel* panel, Step step) {
    engine::Node* input = ComicKnowledgePointsInput.get();
    auto* investment = input ? input->GetComponent<Render_Knowledge_points_input>() : nullptr;
    engine::NodeRef platforms = investment ? investment->PlatformPanel : engine::NodeRef();
    if (panel) engine::NodeQuery::Show(panel->ComicProcess, step != Step::None);
    engine::NodeQuery::Show(ComicKnowledgePointsInput, step == Step::Investment);
    // Hidden first, so a picker already open lists afresh for the restored comic.
    engine::NodeQuery::Show(platforms, false);
    engine::NodeQuery::Show(platforms, step == Step::Platform);
}

void LoadManger::DrawComic(Panel& panel) {
    const ComicType& comic = RuleState::Comic();
    const auto& book = comic.e_Book;
    SetText(panel.name, comic.name);
    SetText(panel.type, comic.type.name);
    SetText(panel.theme, comic.theme.name);
    SetText(panel.vol, Counter(comic.vol, "卷"));
    SetText(panel.word, Counter(comic.word, "章"));
    if (book.numberViewers != 0) {
        SetText(panel.numberViewers, std::to_string(book.numberViewers));
        E_BookScore().UpdateE_BookScore();
    } else {
        SetText(panel.numberViewers, Panel::kNone);
    }
    engine::NodeQuery::Show(panel.numberSubscriber, book.numberViewers != 0);
    if (book.numberViewers != 0) SetText(panel.SubscriberLabel(), std::to_string(book.numberSubscribers));

    engine::Text* stage = panel.StageLabel();
    float shown = comic.Progress;
    if (engine::RingChart* ring = panel.Ring()) {
        ring->SetValue(comic.Progress);
        shown = ring->Value();
    }
    const bool pieceDone = shown >= 100;
    panel.ShowRestored();
    ShowStep(&panel, StepOf(comic, shown));
    if (pieceDone) {
        SetText(stage, Panel::kStagePublish);
        if (engine::Node* input = ComicKnowledgePointsInput.get())
            if (auto* title = input->GetComponent<Render_Comic_Knowledge_Point_Panel>())
                SetText(title->ComicName, comic.name);
    } else {
        SetText(stage, shown >= 66 ? Panel::kStageEdit : shown >= 33 ? Panel::kStageDraw : kStageConceive);
    }

    if (const auto& stamina = RuleState::Player().Physical) {
        if (StaminaBar) StaminaBar->SetFillAmount(stamina->Value() / 100);
        SetText(StaminaValue, engine::NumberText::Float(stamina->Value()) + "%");
    }
    if (const auto& clock = World_Timer::Instance().Timer) SetText(Timer, clock->Value());
    SetText(panel.score, book.score != 0 ? engine::NumberText::F1(book.score) + "%" : Panel::kNone);
}

void LoadManger::RestartProduction(Panel& panel) {
    const ComicType& comic = RuleState::Comic();
    if (comic.e_Book.score != 0) {
        // Saved between its audit and its serial, it has no readers yet: it
        // gets them as a new serial does.
        if (comic.e_Book.basicAudience == 0)
            panel.RenderComicPanel();
        else
            panel.ResumeSerial();
        timerManager->StopTimer(Panel::kComicNumberTimer);
        timerManager->StopTimer(Panel::kComicDataTimer);
    } else if (engine::TruncateToInt(comic.Progress) < 100) {
        // A finished outline waits for its investment or platform, not for work.
        engine::Text* stage = panel.StageLabel();
        panel.RestCreateCreateOutline(stage ? stage->text() : std::string(kStageConceive));
    }
    // Restored under a running clock, the comic runs with it.
    if (!timerManager->AllTimersStarted()) return;
    for (const char* name : {Panel::kProcessTimer, Panel::kComicNumberTimer, Panel::kComicDataTimer})
        if (timerManager->IsTimerExist(name)) timerManager->StartTimer(name);
}

void LoadManger::DrawSales() {
    engine::BarChart* chart = barChart.get();
    if (!chart || !chart->node()) return;
    const auto& books = EntityBooksSystem::EntityBooksData::Instance();
    auto* sales = chart->node()->GetComponent<RenderSystem>();
    if (books.waitingSale.empty()) {
        // The old game's sale is over with it.
        chart->node()->SetActive(false);
        return;
    }
    if (sales) sales->FollowClock();
    if (!RuleState::Comic().agency.isSigningPhysicalBookAgency) return;
    chart->node()->SetActive(true);
    for (int i = 0; i < 5; ++i) {
        chart->SetValue(0, i, static_cast<double>(books.saleDatas[static_cast<std::size_t>(i)]));
        chart->SetValue(1, i, static_cast<double>(books.scoreDatas[static_cast<std::size_t>(i)]));
    }
}

}  // namespace Assets::Script::Save

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Save::LoadManger, "LoadManger")
