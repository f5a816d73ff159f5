#pragma once
#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/production/PlatformAuditStarter.h"
#include "game/rules/E_BookScore.h"
#include "game/time/GameTimers.h"

class TimerManager;
struct ComicType;

// The platform audit: ten one-second steps that fill the bar, move the
// running figure along it and draw four auditor comments by the comic's
// e-book score, then the rating panel.
class Render_Audit_Region : public engine::Component, public PlatformAuditStarter {
public:
    static constexpr const char* kProgressTimer = game::time::kAuditProgressTimer;
    static constexpr const char* kRunTimer = game::time::kAuditRunTimer;
    static constexpr int kStepMs = 1000;
    static constexpr int kRunMs = 100;
    static constexpr int kSteps = 10;
    static constexpr float kFigureHeight = 52;
    static constexpr const char* kAuditRunning = "审核正在进行，请等它结束";
    static constexpr const char* kNoHouseContract = "还没有和出版社签约，实体书不能送审";
    static constexpr const char* kTooEarly = "连载到第2卷才能送审实体书";
    static constexpr const char* kAlreadyRated = "卷实体书已经送审过了，等下一卷吧";

    engine::NodeRef PlatformReview;
    std::vector<engine::ComponentRef<engine::Image>> Covers;
    engine::ComponentRef<engine::Image> ProgressBar;
    engine::ComponentRef<engine::Image> Villain;
    std::vector<engine::ComponentRef<engine::Text>> DiscussionContents;
    engine::NodeRef RatingPanel;
    float startX = -377;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = Render_Audit_Region;
        return std::make_tuple(Field("PlatformReview", &T::PlatformReview), Field("Covers", &T::Covers),
                               Field("ProgressBar", &T::ProgressBar), Field("Villain", &T::Villain),
                               Field("DiscussionContents", &T::DiscussionContents),
                               Field("RatingPanel", &T::RatingPanel), Field("startX", &T::startX));
    }

    Render_Audit_Region();
    // Hears a restore coming (the audit it runs is of the comic replaced).
    void Awake() override;
    void OnDestroy() override;

    // Starts an audit of the comic in production (not while one runs).
    void RenderAuditRegion() override;
    // The physical-volume button: audits the current volume of a comic with
    // a house contract, once a volume; a refusal is told on a toast.
    void RenderPhysicalAudit();
    // Ends a running audit without a rating (a restore replaces its comic):
    // its timers go and the review card and any rating on screen hide.
    void CancelAudit();
    void ExecuteOnMainThread(std::function<void()> action);

    // (positive, neutral, negative) chances of a comment for a score.
    static std::tuple<float, float, float> CreateAuditorsComments(float overallRating);

    // Draws and shows the four comments of one step for the score.
    void RanderAuditorsAppraise(float overallRating);

    bool running() const { return running_; }
    int steps() const { return steps_; }
    float progress() const { return progressBarNum; }
    const std::array<std::string, 4>& comments() const { return auditorComments; }

private:
    // What keeps this comic's volume from a physical audit; "" when nothing.
    std::string PhysicalAuditRefusal(const ComicType& comic) const;
    void RenderProgressBar();
    void Step();
    void EndAudit();
    void RenderVillainRuns(float progress);
    void RunnerFrame();
    void PlaceVillain(float progress);
    void DisplayComments();

    TimerManager* gameTimer;
    E_BookScore e_BookScore;
    std::array<std::string, 4> auditorComments;
    float progressBarNum = 0;
    int steps_ = 0;  // whole steps, so ten of them are exactly the whole bar
    bool running_ = false;
    int frameIndex_ = 0;
};
