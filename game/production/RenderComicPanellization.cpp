#include "game/production/RenderComicPanellization.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/production/ContractOfferBoard.h"
#include "game/production/PhoneAlert.h"
#include "engine/scene/NodeQuery.h"
#include "game/rules/PublicshingHouseCreate.h"
#include "game/rules/RuleState.h"
#include "game/time/TimerManager.h"
#include "game/shell/ScreenRandom.h"
#include "game/shell/ScreenText.h"

ENGINE_REGISTER_COMPONENT(RenderComicPanellization)
ENGINE_BUTTON_METHOD(RenderComicPanellization, RenderEndComic);
ENGINE_BUTTON_METHOD(RenderComicPanellization, RenderComicPanel);

using Assets::Script::CharacterStatus;

namespace {

std::string Counter(int value, const char* unit) { return "第" + std::to_string(value) + unit; }

float StaminaNow() {
    const auto& stamina = RuleState::Player().Physical;
    return stamina ? stamina->Value() : 0.0f;
}

}  // namespace

RenderComicPanellization::RenderComicPanellization()
    : gameTimer(&TimerManager::Instance()),
      physical(*gameTimer),
      audienceCountingSystem(game::shell::ScreenRandom::Get()),
      e_BookScore(game::shell::ScreenRandom::Get()) {}

void RenderComicPanellization::OnDestroy() {
    gameTimer->UnregisterTimer(kProcessTimer);
    gameTimer->UnregisterTimer(kComicNumberTimer);
    gameTimer->UnregisterTimer(kComicDataTimer);
}

void RenderComicPanellization::ExecuteOnMainThread(std::function<void()> action) {
    // Work a timer handed over before the panel went away finds nobody to do it.
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

engine::RingChart* RenderComicPanellization::Ring() const {
    engine::Node* events = courseEvents.get();
    if (!events) return nullptr;
    auto rings = engine::NodeQuery::InOrder<engine::RingChart>(*events, engine::FindMode::IncludeHidden);
    return rings.empty() ? nullptr : rings.front();
}

engine::Text* RenderComicPanellization::StageLabel() const {
    engine::Node* events = courseEvents.get();
    return events ? engine::NodeQuery::Named<engine::Text>(*events, kStageLabel, engine::FindMode::IncludeHidden) : nullptr;
}

void RenderComicPanellization::RenderInit() {
    if (!name || !type || !theme || !word || !vol || !score || !numberViewers || !courseEvents || !staminaBar ||
        !healthText)
        throw std::logic_error(kMissingParts);
    engine::RingChart* ring = Ring();
    engine::Text* label = StageLabel();
    if (!ring || !label) throw std::logic_error(kMissingParts);

    const ComicType& comic = RuleState::Comic();
    name->SetText(comic.name);
    type->SetText(comic.type.name);
    theme->SetText(comic.theme.name);
    RenderComicData();
    score->SetText(kNone);
    numberViewers->SetText(kNone);
    engine::NodeQuery::Show(numberSubscriber, false);
    // The last comic's marks belong to the last comic.
    for (const auto& mark : Finishs)
        if (mark && mark->node()) mark->node()->SetActive(false);
    label->SetText(kStageConceive);
    ring->SetValue(0);
    QuietPhone();
    CreateOutline(ring, label);
    RuleState::Player().characterStatus = CharacterStatus::Job;
}

void RenderComicPanellization::CreateOutline(engine::RingChart*, engine::Text*) {
    gameTimer->RegisterTimer(kProcessTimer, kProcessMs, [this] { OutlineTick(); }, LifeToken());
}

void RenderComicPanellization::RestCreateCreateOutline(const std::string& start) {
    if (engine::Text* label = StageLabel()) label->SetText(start);
    CreateOutline(Ring(), StageLabel());
    gameTimer->StopTimer(kProcessTimer);
}

ComicType* RenderComicPanellization::WorkStep() const {
    const auto& player = RuleState::Player();
    if (player.characterStatus != CharacterStatus::Job) return nullptr;
    if (player.Attributes.size() < 5) {
        engine::Log::Error("RenderComicPanellization: the player has no speed attribute.");
        return nullptr;
    }
    ComicType& comic = RuleState::Comic();
    comic.Progress += static_cast<float>(player.Attributes[4].value / 10);
    return &comic;
}

void RenderComicPanellization::OutlineTick() {
    ComicType* comic = WorkStep();
    if (!comic) return;
    RenderProcessProgress(comic->Progress, Ring(), StageLabel(), [this] { OutlineFinish(); });
    physical.DecreasedStamina();
    if (StaminaNow() == Physical::kWorkFloor) {
        gameTimer->StopTimer(kProcessTimer);
        physical.PhysicalRecovery();
        physical.AutomaticRecovery([this] { gameTimer->StartTimer(kProcessTimer); }, LifeToken());
    }
}

void RenderComicPanellization::OutlineFinish() {
    gameTimer->StopTimer(kProcessTimer);
    gameTimer->UnregisterTimer(kProcessTimer);
}

void RenderComicPanellization::RenderProcessProgress(float progress, engine::RingChart* ring, engine::Text* label,
                                                     const FinishAction& finish) {
    if (engine::TruncateToInt(progress) < 100) {
        if (ring && label) {
            const float shown = ring->Value();
            if (shown >= 66)
                label->SetText(kStageEdit);
            else if (shown >= 33)
                label->SetText(kStageDraw);
        }
        if (ring) ring->SetValue(progress);
        return;
    }
    if (label) label->SetText(kStagePublish);
    ComicType& comic = RuleState::Comic();
    if (comic.worldInput > 0) {
        comic.worldInput += 1;
    } else {
        engine::NodeQuery::Show(ComicProcess, true);
        engine::NodeQuery::Show(ComicKnowledgePointsInput, true);
    }
    if (finish) finish();
    if (ring) ring->SetValue(100);
}

void RenderComicPanellization::RenderComicPanel() {
    serialRing_ = Ring();
    serialLabel_ = StageLabel();
    ComicType& comic = RuleState::Comic();
    comic.e_Book.basicAudience = audienceCountingSystem.InitBasicAudience(comic.e_Book.score, comic.e_Book.terrace.Character);
    game::shell::ScreenText::Set(numberViewers, std::to_string(comic.e_Book.basicAudience));
    if (serialLabel_) serialLabel_->SetText(kStageConceive);
    RegisterSerialTimers();
}

void RenderComicPanellization::ResumeSerial() {
    serialRing_ = Ring();
    serialLabel_ = StageLabel();
    RegisterSerialTimers();
}

void RenderComicPanellization::RegisterSerialTimers() {
    gameTimer->RegisterTimer(kComicNumberTimer, kSerialMs, [this] { AudienceTick(); }, LifeToken());
    gameTimer->RegisterTimer(kComicDataTimer, kSerialMs, [this] { SerialTick(); }, LifeToken());
}

void RenderComicPanellization::AudienceTick() {
    ComicType& comic = RuleState::Comic();
    auto& book = comic.e_Book;
    const int change = audienceCountingSystem.AddAudienceCounting(book.terrace.Character, book.score);
    book.score = e_BookScore.IncreaseAndDecrease();
    book.numberViewers = AudienceCountingSystem::AddSaturated(book.numberViewers, change);
    if (comic.agency.isE_bookAgency)
        book.numberSubscribers = AudienceCountingSystem::AddSaturated(
            book.numberSubscribers, audienceCountingSystem.ResubscriptionReat(book.score, change));
    auto& player = RuleState::Player();
    player.Fans = AudienceCountingSystem::AddSaturated(player.Fans, audienceCountingSystem.PowderTransferRate(book.score, change));
    RenderComicNumber(change);
    IsEndComic();  // the end marks follow the drifting score
}

void RenderComicPanellization::SerialTick() {
    ComicType* comic = WorkStep();
    if (!comic) return;
    engine::Console::WriteLine("ComicData.Instance.currentComic.Progress：" + engine::NumberText::Float(comic->Progress));
    RenderProcessProgress(comic->Progress, serialRing_.get(), serialLabel_.get(), [this] { ChapterEnd(); });
    physical.DecreasedStamina();
    RenderComicData();
    if (StaminaNow() <= Physical::kWorkFloor) {
        RuleState::Player().characterStatus = CharacterStatus::Rest;
        gameTimer->StopTimer(kComicDataTimer);
        physical.AutomaticRecovery(
            [this] {
                RuleState::Player().characterStatus = CharacterStatus::Job;
                // Ended early by the work switch while the clock stands, the
                // serial waits for the clock like every other timer.
                if (gameTimer->AllTimersStarted()) gameTimer->StartTimer(kComicDataTimer);
            },
            LifeToken());
    }
}

void RenderComicPanellization::ChapterEnd() {
    ComicType& comic = RuleState::Comic();
    comic.word += 1;
    comic.Progress = 0;
    if (comic.word == kPlatformOfferChapter) PlatformSingn_up();
    if (comic.agency.isE_bookAgency) {
        comic.e_Book.numberSubscribers = audienceCountingSystem.ResubscriptionInit(comic.e_Book.score);
        engine::NodeQuery::Show(numberSubscriber, true);
    }
    if (comic.word == comic.scalePairing.costMultiplier) {
        comic.word = 1;
        comic.vol += 1;
    }
    if (comic.vol > 1 && comic.word == 1 && !comic.agency.isSigningPhysicalBookAgency) EntityContracting();
}

void RenderComicPanellization::RenderComicData() {
    const ComicType& comic = RuleState::Comic();
    game::shell::ScreenText::Set(word, Counter(comic.word, "章"));
    game::shell::ScreenText::Set(vol, Counter(comic.vol, "卷"));
}

engine::Text* RenderComicPanellization::SubscriberLabel() const {
    engine::Node* group = numberSubscriber.get();
    if (!group) return nullptr;
    auto labels = engine::NodeQuery::InOrder<engine::Text>(*group, engine::FindMode::IncludeHidden);
    return labels.size() >= 2 ? labels[1] : nullptr;
}

void RenderComicPanellization::RenderComicNumber(int) {
    const auto& book = RuleState::Comic().e_Book;
    game::shell::ScreenText::Set(score, engine::NumberText::F1(book.score) + "%");
    game::shell::ScreenText::Set(numberViewers, std::to_string(book.numberViewers));
    if (engine::Text* subscribers = SubscriberLabel()) subscribers->SetText(std::to_string(book.numberSubscribers));
}

void RenderComicPanellization::AlertPhone() {
    PhoneAlert::Raise(MobilePhone ? MobilePhone->node() : nullptr, MessageRedDot ? MessageRedDot->node() : nullptr);
}

void RenderComicPanellization::QuietPhone() {
    PhoneAlert::QuietWhenNoOffers(MobilePhone ? MobilePhone->node() : nullptr,
                                  MessageRedDot ? MessageRedDot->node() : nullptr, MessageApp.get());
}

// A signing takes the offer rows at the end of its frame; the phone stops
// calling on the next.
void RenderComicPanellization::Update() { QuietPhone(); }

void RenderComicPanellization::ClearOffers() {
    if (engine::Node* app = MessageApp.get())
        if (auto* board = app->GetComponent<ContractOfferBoard>()) board->ClearOffers();  // silences the phone too
    if (MessageRedDot && MessageRedDot->node()) MessageRedDot->node()->SetActive(false);
}

ContractOfferBoard* RenderComicPanellization::OfferBoard() const {
    engine::Node* app = MessageApp.get();
    ContractOfferBoard* board = app ? app->GetComponent<ContractOfferBoard>() : nullptr;
    if (!board) engine::Log::Error("RenderComicPanellization: the phone's message list is missing; the offer is lost.");
    return board;
}

void RenderComicPanellization::PlatformSingn_up() {
    AlertPhone();
    if (ContractOfferBoard* board = OfferBoard()) board->RenderTerraceMessageList(RuleState::Comic().e_Book.terrace);
}

void RenderComicPanellization::EntityContracting() {
    AlertPhone();
    ComicType& comic = RuleState::Comic();
    PublicshingHouseCreate create(game::shell::ScreenRandom::Get());
    const auto house = create.PublishingHouseMapping(comic.e_Book.score);
    comic.signingPhysicalComicBook.publishingHouse = house;
    if (ContractOfferBoard* board = OfferBoard()) board->RenderPublishingHouseMessageList(house);
}

bool RenderComicPanellization::IsEndComic() {
    const ComicType& comic = RuleState::Comic();
    const bool conditions[3] = {comic.agency.isSigningPhysicalBookAgency, comic.e_Book.score > 50,
                                comic.agency.isE_bookAgency};
    // Each mark tells whether its condition holds now: the score's goes off
    // again when the score falls back.
    for (std::size_t i = 0; i < 3; ++i)
        if (i < Finishs.size() && Finishs[i] && Finishs[i]->node()) Finishs[i]->node()->SetActive(conditions[i]);
    return conditions[0] && conditions[1] && conditions[2];
}

void RenderComicPanellization::ShowRestored() {
    IsEndComic();
    engine::NodeQuery::Show(EndComicRegion, false);
    engine::NodeQuery::Show(ConditionComicRegion, false);
    engine::NodeQuery::Show(Drawers, false);
}

void RenderComicPanellization::RenderEndComic() {
    if (IsEndComic()) {
        // The finished list takes the comic once, at settlement.
        engine::NodeQuery::Show(ComicProcess, true);
        engine::NodeQuery::Show(EndComicRegion, true);
        gameTimer->StopAllTimers();
    } else {
        engine::NodeQuery::Show(Drawers, true);
        engine::NodeQuery::Show(ConditionComicRegion, true);
    }
}
