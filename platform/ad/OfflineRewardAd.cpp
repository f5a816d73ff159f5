#include "platform/ad/OfflineRewardAd.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Deferred.h"

namespace platform::ad {

namespace {
constexpr const char* kOverlayLayout = "scenes/parts/AdVideoOverlay";
constexpr int kNoFillCode = 20001;
constexpr int kVideoErrorCode = 30001;
}  // namespace

OfflineRewardAd::OfflineRewardAd(RewardAdRequest request, AdStandIn script)
    : request_(std::move(request)), script_(std::move(script)) {}

OfflineRewardAd::~OfflineRewardAd() { CloseOverlay(); }

std::weak_ptr<OfflineRewardAd>& OfflineRewardAd::Playing() {
    static std::weak_ptr<OfflineRewardAd> playing;
    return playing;
}

void OfflineRewardAd::LoadAd() {
    if (disposed_ || stage_ != Stage::Created) return;
    stage_ = Stage::Loading;
    std::weak_ptr<OfflineRewardAd> self = weak_from_this();
    Deferred::Run(
        script_.answerMs,
        [self] {
            auto ad = self.lock();
            if (!ad || ad->disposed_) return;
            auto listener = ad->load_;
            if (ad->script_.loadErrorCode != 0 || !ad->script_.fill) {
                ad->stage_ = Stage::Failed;
                const int code = ad->script_.loadErrorCode != 0 ? ad->script_.loadErrorCode : kNoFillCode;
                if (listener) listener->OnError(code, ad->script_.loadErrorMessage);
                return;
            }
            ad->stage_ = Stage::Loaded;
            if (listener) listener->OnRewardVideoAdLoad(ad.get());
            // The video file lands a moment after the ad itself.
            Deferred::Run(0, [self] {
                auto again = self.lock();
                if (again && !again->disposed_ && again->load_) again->load_->OnRewardVideoAdCached(again.get());
            });
        },
        self);
}

void OfflineRewardAd::ShowRewardAd() {
    if (disposed_) return;
    std::weak_ptr<OfflineRewardAd> self = weak_from_this();
    if (stage_ != Stage::Loaded) {
        // Nothing to play: the video fails, and so does its reward.
        Deferred::Run(
            0,
            [self] {
                if (auto ad = self.lock(); ad && !ad->disposed_) ad->Finish(false, true);
            },
            self);
        return;
    }
    stage_ = Stage::Playing;
    Deferred::Run(
        0,
        [self] {
            auto ad = self.lock();
            if (!ad || ad->disposed_) return;
            Playing() = self;
            ad->OpenOverlay();
            if (ad->interaction_) ad->interaction_->OnAdShow(ad.get());
            if (ad->script_.video == "skip" || ad->script_.video == "error") {
                const bool error = ad->script_.video == "error";
                Deferred::Run(
                    ad->script_.answerMs,
                    [self, error] {
                        if (auto late = self.lock(); late && late->stage_ == Stage::Playing) late->Finish(false, error);
                    },
                    self);
            }
            ad->Tick(std::max(ad->script_.videoSeconds, 1));
        },
        self);
}

void OfflineRewardAd::Tick(int secondsLeft) {
    if (stage_ != Stage::Playing) return;
    if (secondsLeft <= 0) {
        Finish(true, false);
        return;
    }
    // The overlay went with its scene: the player never saw the end.
    if (overlay_.get() == nullptr && script_.video == "watch" && secondsLeft < std::max(script_.videoSeconds, 1)) {
        Finish(false, false);
        return;
    }
    ShowCountdown(secondsLeft);
    std::weak_ptr<OfflineRewardAd> self = weak_from_this();
    Deferred::Run(
        1000,
        [self, secondsLeft] {
            if (auto ad = self.lock()) ad->Tick(secondsLeft - 1);
        },
        self);
}

void OfflineRewardAd::Skip() {
    if (stage_ == Stage::Playing) Finish(false, false);
}

void OfflineRewardAd::Finish(bool completed, bool error) {
    stage_ = Stage::Done;
    CloseOverlay();
    if (Playing().lock().get() == this) Playing().reset();
    auto listener = interaction_;  // a listener may dispose this ad
    if (!listener) return;
    if (error) {
        listener->OnVideoError(this);
    } else if (completed) {
        listener->OnVideoComplete(this);
    } else {
        listener->OnSkippedVideo(this);
    }
    const bool verified = completed && script_.verify;
    listener->OnRewardVerify(this, verified, request_.rewardCount, request_.rewardName, verified ? 0 : kVideoErrorCode,
                             verified ? "" : (error ? "视频播放失败" : "未看完视频"));
    listener->OnAdClose(this);
}

void OfflineRewardAd::Dispose() {
    disposed_ = true;
    CloseOverlay();
    if (Playing().lock().get() == this) Playing().reset();
    load_.reset();
    interaction_.reset();
}

void OfflineRewardAd::OpenOverlay() {
    auto text = engine::Resources::Instance().ReadText(kOverlayLayout);
    if (!text) {
        engine::Log::Error(std::string("Ad overlay layout missing: ") + kOverlayLayout);
        return;
    }
    auto tree = engine::SceneLoader::Build(*text, "AdVideo", kOverlayLayout);
    if (!tree) return;
    engine::Node& placed = engine::SceneManager::Root().Adopt(std::move(tree));
    placed.AwakeTree();
    overlay_ = placed.ref();
    if (engine::Node* skip = placed.Find("AdSkipButton")) {
        if (auto* button = skip->GetComponent<engine::Button>()) {
            std::weak_ptr<OfflineRewardAd> self = weak_from_this();
            button->AddListener([self] {
                if (auto ad = self.lock()) ad->Skip();
            });
        }
    }
}

void OfflineRewardAd::ShowCountdown(int secondsLeft) {
    engine::Node* overlay = overlay_.get();
    engine::Node* label = overlay ? overlay->Find("AdCountdownText") : nullptr;
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) text->SetText(std::to_string(secondsLeft));
}

void OfflineRewardAd::CloseOverlay() {
    if (engine::Node* overlay = overlay_.get()) overlay->Destroy();
    overlay_.reset();
}

}  // namespace platform::ad
