/*
 * Draws the production panel and passes work between Production, the phone and the dialogs.
 * RenderInit starts a fresh outline, RenderComicPanel starts its serial, and ResumeRestored and
 * ShowRestored take up a comic from a save. Production advances the comic and reports through tick
 * callbacks; the methods here turn those ticks into ring, label, counter and offer changes. Most
 * figures are read again from the comic in RuleState at each drawing, so the panel keeps no copy
 * of them.
 */
#include "game/production/RenderComicPanellization.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "game/production/ContractOfferBoard.h"
#include "game/production/PhoneAlert.h"
#include "game/production/Render_Comic_Knowledge_Point_Panel.h"
#include "game/production/Render_Knowledge_points_input.h"
#include "game/rules/RuleState.h"
#include "game/shell/ScreenRandom.h"
#include "game/shell/ScreenText.h"
#include "game/time/TimerManager.h"

ENGINE_REGISTER_COMPONENT(RenderComicPanellization)
ENGINE_BUTTON_METHOD(RenderComicPanellization, RenderEndComic);
// A ButtonTarget finds these two by text, so the names here and in the screen data must agree.
ENGINE_BUTTON_METHOD(RenderComicPanellization, RenderComicPanel);

using Assets::Script::CharacterStatus;

namespace {

// Counter(3, "章") gives "第3章".
std::string Counter(int value, const char* unit) { return "第" + std::to_string(value) + unit; }

}  // namespace

// production_ is built from *gameTimer, and members initialise in the order of their declaration,
// so gameTimer must be declared before it. The life token travels with each piece of work handed
// to the main thread.
RenderComicPanellization::RenderComicPanellization()
    : gameTimer(&TimerManager::Instance()),
      production_(game::shell::ScreenRandom::Following(), *gameTimer, [life = LifeToken()](std::function<void()> work) {
          // The production's ticks end with the panel.
          engine::ExecuteOnMainThread(std::move(work), life);
      }) {}

// The timer manager outlives this panel, so the production's timers are taken off it here.
void RenderComicPanellization::OnDestroy() { Production::RemoveAll(*gameTimer); }

void RenderComicPanellization::ExecuteOnMainThread(std::function<void()> action) {
    // Work a timer handed over before the panel went away finds nobody to do it.
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

engine::RingChart* RenderComicPanellization::Ring() const {
    engine::Node* events = courseEvents.get();
    if (!events) return nullptr;
    // Hidden nodes are searched too, so the ring is found while its part of the panel is closed.
    // The first ring in hierarchy order is the one used.
    auto rings = engine::NodeQuery::InOrder<engine::RingChart>(*events, engine::FindMode::IncludeHidden);
    return rings.empty() ? nullptr : rings.front();
}

engine::Text* RenderComicPanellization::StageLabel() const {
    engine::Node* events = courseEvents.get();
    return events ? engine::NodeQuery::Named<engine::Text>(*events, kStageLabel, engine::FindMode::IncludeHidden)
                  : nullptr;
}

void RenderComicPanellization::RenderInit() {
    // Every required part is checked before anything is drawn, so a throw leaves the panel as it
    // was. The start confirmation catches this type and keeps its form open.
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
    // Stays hidden until a chapter end reports that subscribers have opened.
    engine::NodeQuery::Show(numberSubscriber, false);
    // The last comic's marks belong to the last comic.
    for (const auto& mark : Finishs)
        if (mark && mark->node()) mark->node()->SetActive(false);
    label->SetText(kStageConceive);
    ring->SetValue(0);
    QuietPhone();
    // Started after the ring is back at 0, since the outline's ticks read the ring to choose the
    // stage label.
    CreateOutline();
    // Set last, so a panel that failed its check does not leave the player at work.
    RuleState::Player().characterStatus = CharacterStatus::Job;
}

void RenderComicPanellization::CreateOutline() {
    production_.StartOutline([this](const Production::WorkTick& tick) { DrawOutlineTick(tick); });
}

// Starts the outline and pauses it at once, so the tick callback is in place and the work waits.
// The label keeps `start` until progress reaches kDrawFrom, because RenderProcessProgress leaves
// it alone below that.
void RenderComicPanellization::RestCreateCreateOutline(const std::string& start) {
    if (engine::Text* label = StageLabel()) label->SetText(start);
    CreateOutline();
    Production::PauseOutline(*gameTimer);
}

const char* RenderComicPanellization::StageFor(float shown) {
    // kEditFrom is tested first, so a value past both limits reads as editing.
    return shown >= kEditFrom ? kStageEdit : shown >= kDrawFrom ? kStageDraw : kStageConceive;
}

void RenderComicPanellization::DrawOutlineTick(const Production::WorkTick& tick) {
    RenderProcessProgress(tick, Ring(), StageLabel());
}

void RenderComicPanellization::RenderProcessProgress(const Production::WorkTick& tick, engine::RingChart* ring,
                                                     engine::Text* label) {
    if (tick.piece == Production::PieceEnd::Working) {
        if (ring && label) {
            // Read before this tick's progress is written, so the label follows the value the ring
            // has shown since the last tick.
            const float shown = ring->Value();
            if (shown >= kDrawFrom) label->SetText(StageFor(shown));
        }
        if (ring) ring->SetValue(tick.progress);
        return;
    }
    // From here on the piece has ended. The label and the full ring are the same for every kind of
    // end; only AskInvestment also opens the investment input.
    if (label) label->SetText(kStagePublish);
    if (tick.piece == Production::PieceEnd::AskInvestment) {
        engine::NodeQuery::Show(ComicProcess, true);
        engine::NodeQuery::Show(ComicKnowledgePointsInput, true);
    }
    if (ring) ring->SetValue(100);
}

void RenderComicPanellization::RenderComicPanel() {
    // The order matters: the serial's ring and label are taken first, the serial is opened before
    // its audience is drawn, and the ticks start last, when everything they draw on is ready.
    TakeSerialParts();
    production_.OpenSerial(RuleState::Comic());
    DrawNewSerial();
    production_.StartSerial([this](const Production::WorkTick& tick) { DrawSerialTick(tick); },
                            [this](int change) { DrawAudienceTick(change); });
}

void RenderComicPanellization::ResumeRestored() {
    TakeSerialParts();
    // Production picks the stage from the record and gets all three callbacks, as the caller
    // cannot know which will be needed. Only a serial that is just beginning needs its opening
    // figures drawn.
    const auto stage = production_.ResumeRestored(
        RuleState::Comic(), [this](const Production::WorkTick& tick) { DrawOutlineTick(tick); },
        [this](const Production::WorkTick& tick) { DrawSerialTick(tick); },
        [this](int change) { DrawAudienceTick(change); });
    if (stage == Production::RestoredStage::NewSerial) DrawNewSerial();
}

// Serial ticks draw through these stored references, while outline ticks look the parts up each
// time. Either may be null; RenderProcessProgress then skips that part.
void RenderComicPanellization::TakeSerialParts() {
    serialRing_ = Ring();
    serialLabel_ = StageLabel();
}

void RenderComicPanellization::DrawNewSerial() {
    game::shell::ScreenText::Set(numberViewers, std::to_string(RuleState::Comic().e_Book.basicAudience));
    if (serialLabel_) serialLabel_->SetText(kStageConceive);
}

// IsEndComic is called for the marks it sets; its answer is not used here.
void RenderComicPanellization::DrawAudienceTick(int change) {
    RenderComicNumber(change);
    IsEndComic();  // the end marks follow the drifting score
}

void RenderComicPanellization::DrawSerialTick(const Production::WorkTick& tick) {
    RenderProcessProgress(tick, serialRing_.get(), serialLabel_.get());
    DrawChapterEnd(tick.chapter);
    RenderComicData();
}

// The three results are independent, so one chapter end can bring both offers and open the
// subscribers. The publisher is read only when there is one.
void RenderComicPanellization::DrawChapterEnd(const Production::ChapterEnd& end) {
    if (end.platformOffer) PlatformSingn_up();
    if (end.subscribersOpened) engine::NodeQuery::Show(numberSubscriber, true);
    if (end.publisherOffer) EntityContracting(*end.publisherOffer);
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
    // The second text in the group holds the number; the first is left untouched. With fewer than
    // two texts there is nothing to write to.
    return labels.size() >= 2 ? labels[1] : nullptr;
}

// The change is ignored because the totals are read from the record, so a missed tick cannot leave
// the figures wrong.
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
    // Looks for the board itself instead of through OfferBoard, which would log a lost offer when
    // there is none to lose.
    if (engine::Node* app = MessageApp.get())
        if (auto* board = app->GetComponent<ContractOfferBoard>()) board->ClearOffers();  // silences the phone too
    // Hidden here as well, so the dot goes even when there is no message list or board.
    if (MessageRedDot && MessageRedDot->node()) MessageRedDot->node()->SetActive(false);
}

ContractOfferBoard* RenderComicPanellization::OfferBoard() const {
    engine::Node* app = MessageApp.get();
    // A missing board is logged on every call, so call this only with an offer in hand.
    ContractOfferBoard* board = app ? app->GetComponent<ContractOfferBoard>() : nullptr;
    if (!board) engine::Log::Error("RenderComicPanellization: the phone's message list is missing; the offer is lost.");
    return board;
}

void RenderComicPanellization::PlatformSingn_up() {
    // The phone is raised first and the row posted in the same call. The row has to be in the list
    // by the next Update, where QuietPhone would otherwise stop the signals.
    AlertPhone();
    if (ContractOfferBoard* board = OfferBoard()) board->RenderTerraceMessageList(RuleState::Comic().e_Book.terrace);
}

void RenderComicPanellization::EntityContracting(const Assets::Script::Publishing_house::PublishingHouseType& house) {
    AlertPhone();
    if (ContractOfferBoard* board = OfferBoard()) board->RenderPublishingHouseMessageList(house);
}

// Tells whether the comic may be ended and sets the three marks on the way, so each call also
// redraws them. Missing marks do not change the answer.
bool RenderComicPanellization::IsEndComic() {
    const ComicType& comic = RuleState::Comic();
    // The order matches Finishs: physical book signing, score, e-book signing. The score must be
    // above 50; exactly 50 does not pass.
    const bool conditions[3] = {comic.agency.isSigningPhysicalBookAgency, comic.e_Book.score > 50,
                                comic.agency.isE_bookAgency};
    // Each mark tells whether its condition holds now: the score's goes off
    // again when the score falls back.
    for (std::size_t i = 0; i < 3; ++i)
        if (i < Finishs.size() && Finishs[i] && Finishs[i]->node()) Finishs[i]->node()->SetActive(conditions[i]);
    return conditions[0] && conditions[1] && conditions[2];
}

void RenderComicPanellization::ShowRestored() {
    // An empty name means no comic is in production, so only the dialogs are closed and the other
    // texts stay as they are.
    if (RuleState::Comic().name.empty()) {
        // The last game's knowledge-point panel, picker or settlement go with it.
        ShowStep(RestoredStep::None);
        return;
    }
    DrawRestoredComic();
}

void RenderComicPanellization::DrawRestoredComic() {
    const ComicType& comic = RuleState::Comic();
    const auto& book = comic.e_Book;
    game::shell::ScreenText::Set(name, comic.name);
    game::shell::ScreenText::Set(type, comic.type.name);
    game::shell::ScreenText::Set(theme, comic.theme.name);
    RenderComicData();
    // Zero viewers is taken as a comic without an audience yet: the placeholder is shown and the
    // subscriber group hidden. The score below treats zero the same way.
    game::shell::ScreenText::Set(numberViewers,
                                 book.numberViewers != 0 ? std::to_string(book.numberViewers) : std::string(kNone));
    engine::NodeQuery::Show(numberSubscriber, book.numberViewers != 0);
    if (book.numberViewers != 0)
        if (engine::Text* subscribers = SubscriberLabel()) subscribers->SetText(std::to_string(book.numberSubscribers));

    float shown = comic.Progress;
    if (engine::RingChart* ring = Ring()) {
        ring->SetValue(comic.Progress);
        // Read back from the ring, so the stage and the step are judged by what the player sees.
        // Without a ring the recorded progress is used.
        shown = ring->Value();
    }
    const bool pieceDone = shown >= Production::kPieceDone;
    IsEndComic();
    // Closes the dialogs the game before the restore may have left open; ShowStep then opens what
    // this comic needs.
    engine::NodeQuery::Show(EndComicRegion, false);
    engine::NodeQuery::Show(ConditionComicRegion, false);
    engine::NodeQuery::Show(Drawers, false);
    ShowStep(StepOf(comic, shown));
    if (engine::Text* stage = StageLabel()) stage->SetText(pieceDone ? kStagePublish : StageFor(shown));
    if (pieceDone)
        if (engine::Node* input = ComicKnowledgePointsInput.get())
            if (auto* title = input->GetComponent<Render_Comic_Knowledge_Point_Panel>()) title->ShowRestored();
    game::shell::ScreenText::Set(score,
                                 book.score != 0 ? engine::NumberText::F1(book.score) + "%" : std::string(kNone));
}

RenderComicPanellization::RestoredStep RenderComicPanellization::StepOf(const ComicType& comic, float shownProgress) {
    // Only an outline that has not been published yet waits at a piece's end:
    // for its investment, or, the investment paid, for its platform.
    if (shownProgress < Production::kPieceDone || comic.e_Book.score != 0 ||
        comic.comicStart != ComicStart::TreatPublish)
        return RestoredStep::None;
    // Points in the record mean the investment has been paid, so only the platform is left to
    // choose.
    return comic.KnowledgePoints > 0 ? RestoredStep::Platform : RestoredStep::Investment;
}

void RenderComicPanellization::ShowStep(RestoredStep step) {
    engine::Node* input = ComicKnowledgePointsInput.get();
    auto* investment = input ? input->GetComponent<Render_Knowledge_points_input>() : nullptr;
    // ComicProcess is shown for both steps, the input for Investment alone. The platform picker is
    // opened or closed through the input's component, which is told even when its own node is
    // hidden, so a picker from the last game does not stay.
    engine::NodeQuery::Show(ComicProcess, step != RestoredStep::None);
    engine::NodeQuery::Show(ComicKnowledgePointsInput, step == RestoredStep::Investment);
    if (investment)
        investment->ShowRestored(step == RestoredStep::Platform ? Render_Knowledge_points_input::Picker::Open
                                                                : Render_Knowledge_points_input::Picker::Closed);
}

void RenderComicPanellization::RenderEndComic() {
    // The conditions are tested again at the press, since the score can fall after the marks were
    // last drawn.
    if (IsEndComic()) {
        // The finished list takes the comic once, at settlement.
        engine::NodeQuery::Show(ComicProcess, true);
        engine::NodeQuery::Show(EndComicRegion, true);
        // This stops every timer of the shared manager and not just the production's, so nothing
        // moves on behind the settlement.
        gameTimer->StopAllTimers();
    } else {
        // The comic cannot end yet: the drawer with the conditions opens and production goes on.
        engine::NodeQuery::Show(Drawers, true);
        engine::NodeQuery::Show(ConditionComicRegion, true);
    }
}
