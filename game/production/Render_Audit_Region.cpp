/*
 * Runs the timed audit of the comic in production and ends it by drawing the rating panel.
 * RenderAuditRegion resets the bar, registers the step timer and stores the e-book score; each
 * Step then advances the bar, moves the figure and draws comments from that score, until EndAudit
 * takes over. A second, faster timer changes the figure's sprite between steps. The flag running_
 * is shared by all of this: it blocks a second start and makes ticks that arrive after the end do
 * nothing.
 */
#include "game/production/Render_Audit_Region.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "game/production/Render_Comic_Scores_Info.h"
#include "game/production/Render_comic_scores.h"
#include "game/rules/RuleState.h"
#include "game/shell/ScreenPicture.h"
#include "game/shell/ScreenRandom.h"
#include "game/shell/ScreenToast.h"
#include "game/state/ImageData.h"
#include "game/state/JsonData.h"
#include "game/state/RestoreNotice.h"
#include "game/time/TimerManager.h"

ENGINE_REGISTER_COMPONENT(Render_Audit_Region)
ENGINE_BUTTON_METHOD(Render_Audit_Region, RenderAuditRegion);
ENGINE_BUTTON_METHOD(Render_Audit_Region, RenderPhysicalAudit);

namespace {

// Kinds follow the order of the chances: 0 positive, 1 neutral, anything else negative. The
// pointer leads into the shared JsonData tables, so nothing is copied.
const std::vector<Comments>* CommentTable(int kind) {
    const auto& json = JsonData::Instance();
    if (kind == 0) return &json.ReviewComments_PositiveReviews;
    if (kind == 1) return &json.ReviewComments_NeutralEvaluation;
    return &json.ReviewComments_NegativeReviews;
}

}  // namespace

// The score rules and the comment draws take their numbers from the same screen generator, so a
// change in how many numbers one uses shifts the results of the other.
Render_Audit_Region::Render_Audit_Region()
    : gameTimer(&TimerManager::Instance()), e_BookScore(game::shell::ScreenRandom::Get()) {}

void Render_Audit_Region::Awake() {
    using game::state::RestoreNotice;
    RestoreNotice::Listen(RestoreNotice::Moment::BeforeInstall, LifeToken(), [this] { CancelAudit(); });
}

void Render_Audit_Region::OnDestroy() {
    if (!running_) return;
    gameTimer->UnregisterTimer(kProgressTimer);
    gameTimer->UnregisterTimer(kRunTimer);
}

void Render_Audit_Region::ExecuteOnMainThread(std::function<void()> action) {
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

// Lower bounds are inclusive and tested from the top, so the first match wins: 85 and 87 both give
// 0.6, 0.3, 0.1, while 84.9 drops to 0.1, 0.5, 0.4. The three chances add up to 1 in every band.
std::tuple<float, float, float> Render_Audit_Region::CreateAuditorsComments(float overallRating) {
    if (overallRating >= 90) return {0.8f, 0.2f, 0.0f};
    if (overallRating >= 85) return {0.6f, 0.3f, 0.1f};
    if (overallRating >= 60) return {0.1f, 0.5f, 0.4f};
    if (overallRating >= 40) return {0.0f, 0.4f, 0.6f};
    if (overallRating >= 20) return {0.0f, 0.2f, 0.8f};
    return {0.0f, 0.0f, 1.0f};
}

void Render_Audit_Region::RenderAuditRegion() {
    // A request made during an audit is dropped here; nothing is queued to start it later.
    if (running_) {
        engine::Log::Warning("Render_Audit_Region: an audit is already running; the new one waits for it.");
        return;
    }
    ComicType& comic = RuleState::Comic();
    for (const auto& cover : Covers) game::shell::ScreenPicture::Show(cover, comic.cover);
    engine::NodeQuery::Show(RatingPanel, false);
    engine::NodeQuery::Show(PlatformReview, true);
    gameTimer->StartAllTimers();
    RenderProgressBar();
    // Step reads the score back from the comic, not from a member of this class.
    comic.e_Book.score = static_cast<float>(e_BookScore.ScoreScoringCalculations());
}

std::string Render_Audit_Region::PhysicalAuditRefusal(const ComicType& comic) const {
    if (running_) return kAuditRunning;
    if (!comic.agency.isSigningPhysicalBookAgency) return kNoHouseContract;
    // This test also keeps vol - 1 at 1 or more, so the cast to an unsigned size below cannot
    // wrap.
    if (comic.vol < 2) return kTooEarly;
    // Ratings stand by volume from the second on: one is there for this volume.
    const auto rated = comic.signingPhysicalComicBook.scores.size();
    // Volume 2 may hold no rating yet and volume 3 at most one. With vol = 3, one rating passes (1
    // >= 2 is false) and two are refused.
    if (rated >= static_cast<std::size_t>(comic.vol - 1)) return "第" + std::to_string(comic.vol) + kAlreadyRated;
    return "";
}

void Render_Audit_Region::RenderPhysicalAudit() {
    ComicType& comic = RuleState::Comic();
    // Checked before anything is written, so a refused request leaves the comic's state as it was.
    const std::string refusal = PhysicalAuditRefusal(comic);
    if (!refusal.empty()) {
        game::shell::ScreenToast::Show(refusal);
        return;
    }
    // A signed house keeps its volumes on sale whatever offer was viewed since.
    comic.comicStart = ComicStart::Sale;
    RenderAuditRegion();
}

void Render_Audit_Region::CancelAudit() {
    // A rating still on screen belongs to the audit too.
    engine::NodeQuery::Show(RatingPanel, false);
    if (!running_) return;
    // Cleared first, so that a tick already on its way returns at once in Step and RunnerFrame.
    running_ = false;
    gameTimer->UnregisterTimer(kProgressTimer);
    gameTimer->UnregisterTimer(kRunTimer);
    engine::NodeQuery::Show(PlatformReview, false);
}

void Render_Audit_Region::RenderProgressBar() {
    running_ = true;
    steps_ = 0;
    progressBarNum = 0;
    frameIndex_ = 0;
    if (ProgressBar) ProgressBar->SetFillAmount(0);
    PlaceVillain(0);
    gameTimer->RegisterTimer(
        kProgressTimer, kStepMs, [this] { Step(); }, LifeToken());
}

void Render_Audit_Region::Step() {
    // A tick handed over before the end finds the audit over and does nothing.
    if (!running_) return;
    if (Villain && Villain->node()) Villain->node()->SetActive(true);
    steps_ += 1;
    // With ten steps, the third gives 0.3 and the tenth exactly 1.
    progressBarNum = static_cast<float>(steps_) / kSteps;
    const bool ended = steps_ >= kSteps;
    // EndAudit removes the run timer, so the last step may only place the figure;
    // RenderVillainRuns would register that timer again.
    if (ended) EndAudit();
    if (ProgressBar) ProgressBar->SetFillAmount(progressBarNum);
    if (!ended) RenderVillainRuns(progressBarNum);
    else PlaceVillain(progressBarNum);
    RanderAuditorsAppraise(RuleState::Comic().e_Book.score);
}

void Render_Audit_Region::EndAudit() {
    // The flag and both timers are settled before the panel is touched, so a missing panel or a
    // failed drawing still ends the audit. Both of those early returns leave the review card
    // showing.
    running_ = false;
    progressBarNum = 1;
    gameTimer->StopTimer(kProgressTimer);
    gameTimer->UnregisterTimer(kProgressTimer);
    gameTimer->StopTimer(kRunTimer);
    gameTimer->UnregisterTimer(kRunTimer);
    engine::Node* panel = RatingPanel.get();
    if (!panel) {
        engine::Log::Error("Render_Audit_Region: the rating panel is missing.");
        return;
    }
    try {
        if (auto* scores = panel->GetComponent<Render_comic_scores>()) scores->RenderComicScores();
        if (auto* info = panel->GetComponent<Render_Comic_Scores_Info>()) info->RenderComicScoresInfo();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Render_Audit_Region: the rating panel could not be drawn: ") + e.what());
        return;
    }
    engine::NodeQuery::Show(PlatformReview, false);
    panel->SetActive(true);
}

void Render_Audit_Region::RenderVillainRuns(float progress) {
    gameTimer->RegisterTimer(
        kRunTimer, kRunMs, [this] { RunnerFrame(); }, LifeToken());
    PlaceVillain(progress);
}

void Render_Audit_Region::RunnerFrame() {
    if (!running_ || !Villain) return;
    const auto& frames = ImageData::Instance().CharactersRun;
    if (frames.empty()) return;
    // The index moves before the sprite is set and wraps at the end: with four frames, 3 is
    // followed by 0. The empty check above keeps the modulo from dividing by zero.
    frameIndex_ = (frameIndex_ + 1) % static_cast<int>(frames.size());
    Villain->SetSprite(frames[static_cast<std::size_t>(frameIndex_)]);
}

void Render_Audit_Region::PlaceVillain(float progress) {
    if (!Villain || !Villain->node() || !ProgressBar || !ProgressBar->node()) return;
    engine::Node* figure = Villain->node();
    engine::Node* bar = ProgressBar->node();
    engine::Node* barParent = bar->parent();
    engine::Node* figureParent = figure->parent();
    if (!barParent || !figureParent) return;
    // Our layouts measure from the top left with y downward; the bar's frame
    // has its origin in the middle and y upward.
    const engine::Rect frame = barParent->WorldRect();
    // For a frame at x 100 and 800 wide, startX -377, a bar 700 wide and progress 0.5, x is 100 +
    // 400 - 377 + 350 = 473. This is the figure's centre in world coordinates.
    const float x = frame.x + frame.width / 2 + startX + bar->WorldRect().width * progress;
    // With y running downward, subtracting the height lifts the figure above the middle of the
    // frame.
    const float y = frame.y + frame.height / 2 - kFigureHeight;
    const engine::Rect own = figure->WorldRect();
    const engine::Rect parent = figureParent->WorldRect();
    engine::RectSpec placed;
    placed.anchorMin = placed.anchorMax = {0, 0};
    // Turns the world centre into a corner relative to the figure's parent. A figure 40 wide
    // centred on 473, in a parent at x 0, spans 453 to 493, so its size is kept.
    placed.offsetMin = {x - parent.x - own.width / 2, y - parent.y - own.height / 2};
    placed.offsetMax = {placed.offsetMin.x + own.width, placed.offsetMin.y + own.height};
    figure->SetRect(placed);
}

void Render_Audit_Region::RanderAuditorsAppraise(float overallRating) {
    const auto [p, n, q] = CreateAuditorsComments(overallRating);
    (void)q;
    engine::Rng& rng = game::shell::ScreenRandom::Get();
    auditorComments = {};
    for (auto& comment : auditorComments) {
        const float r = static_cast<float>(rng.NextDouble());
        // One roll decides the kind by stacking the chances. At score 70 (0.1, 0.5, 0.4) a roll of
        // 0.05 is positive, 0.3 neutral and 0.7 negative. The negative chance is simply what
        // remains, which is why q is not used.
        const int kind = p > r ? 0 : (p + n > r ? 1 : 2);
        const auto* table = CommentTable(kind);
        if (table->empty()) {
            engine::Log::Error("Render_Audit_Region: the review table for this score is empty.");
            // The slot stays empty because the array was cleared above, so no comment from the
            // previous step lingers.
            continue;
        }
        comment = (*table)[static_cast<std::size_t>(rng.Range(0, static_cast<int>(table->size())))].text;
    }
    DisplayComments();
}

void Render_Audit_Region::DisplayComments() {
    // Stops at the shorter of the two lists, so a layout may have fewer labels than there are
    // comments.
    for (std::size_t i = 0; i < auditorComments.size() && i < DiscussionContents.size(); ++i) {
        const auto& label = DiscussionContents[i];
        if (!label) continue;
        label->SetText(auditorComments[i]);
        if (label->node()) label->node()->SetActive(true);
    }
}
