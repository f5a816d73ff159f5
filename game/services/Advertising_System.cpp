/*
 * Runs one rewarded-video request at a time, from loading to the reward event. A load request is
 * recorded in Core, which creates the ad at once or polls on frame callbacks until the SDK is
 * initialized. Playing needs the Loaded stage, and the SDK's listeners then bring the outcome to
 * Core::Verified, which frees the service for the next request before it notifies the reward
 * listeners.
 */
#include "game/services/Advertising_System.h"

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/services/AdListeners.h"

namespace Assets::Script::User_Permissions {

using platform::ad::PlazoAdSdk;

Advertising_System::Advertising_System() : core_(std::make_shared<Core>()) { core_->example = this; }

// Unlike DisposeUnshownAd, this disposes the ad even while it is being shown.
Advertising_System::~Advertising_System() {
    core_->StopWaiting();
    if (core_->_plazoRewardAd) core_->_plazoRewardAd->Dispose();
    core_->_plazoRewardAd.reset();
    core_->example = nullptr;
}

Advertising_System::ListenerHandle Advertising_System::AddRewardVerifiedListener(
    std::function<void(RewardInfo)> listener) {
    return core_->rewardVerifiedEvent.AddListener(std::move(listener));
}

bool Advertising_System::AddRewardVerifiedListener(const ListenerHandle& listener) {
    return core_->rewardVerifiedEvent.AddListener(listener);
}

void Advertising_System::RemoveRewardVerifiedListener(const ListenerHandle& listener) {
    core_->rewardVerifiedEvent.RemoveListener(listener);
}

void Advertising_System::RemoveAllRewardVerifiedListeners() { core_->rewardVerifiedEvent.RemoveAllListeners(); }

// Loaded and LoadFailed are not pending, so a new request may replace an ad that loaded but was
// never played.
bool Advertising_System::RequestPending() const {
    using S = Core::Stage;
    return core_->stage == S::WaitingForSdk || core_->stage == S::Loading || core_->stage == S::Shown;
}

void Advertising_System::DisposeUnshownAd() {
    if (core_->stage == Core::Stage::Shown) return;
    core_->StopWaiting();
    if (core_->_plazoRewardAd) core_->_plazoRewardAd->Dispose();
    core_->_plazoRewardAd.reset();
    // With no current ad, a late load answer for the dropped one fails IsCurrent and cannot change
    // this stage.
    core_->stage = Core::Stage::Idle;
}

bool Advertising_System::AdReady() const { return core_->stage == Core::Stage::Loaded; }

void Advertising_System::LoadDoubleRewardSplashAd(const std::string& rewardName, int rewardCount, int adIndex) {
    if (RequestPending()) {
        engine::Log::Warning("广告请求进行中，本次请求已忽略");
        return;
    }
    // Stored only after the pending check, since Verified would otherwise report the new name and
    // count for the ad already running.
    core_->rewardName = rewardName;
    core_->rewardCount = rewardCount;
    core_->adIndex = adIndex;
    if (PlazoAdSdk::Current().IsInitialized()) {
        core_->CreateAd();
        return;
    }
    // Set before the wait starts, because the second frame callback in WaitForSdk tests for this
    // stage.
    core_->stage = Core::Stage::WaitingForSdk;
    initPermissions.Init();
    core_->WaitForSdk();
}

bool Advertising_System::PlayDoubleRewardVideoAd() {
    if (!PlazoAdSdk::Current().IsInitialized()) {
        engine::Log::Info("PlazoAd 需要先初始化!");
        return false;
    }
    if (!core_->_plazoRewardAd) return false;
    // An ad plays once: after its verification the pointer is still set, but the stage is Idle and
    // a second play is refused here.
    if (core_->stage != Core::Stage::Loaded) {
        engine::Log::Info("激励视频还没有加载好，无法播放");
        return false;
    }
    engine::Log::Info("播放奖励视频");
    // The stage and the listener are set before ShowRewardAd, so an answer given during that call
    // is handled; with the stage still Loaded, Verified would discard it as a repeat.
    core_->stage = Core::Stage::Shown;
    core_->_plazoRewardAd->SetInteractionListener(
        std::make_shared<RewardVideoInteractionListener>(core_, core_->_plazoRewardAd.get()));
    core_->_plazoRewardAd->ShowRewardAd();
    return true;
}

// ---- the shared state the SDK's listeners reach -------------------------

void Advertising_System::Core::StopWaiting() {
    if (waitId != 0) engine::App::RemoveFrameCallback(waitId);
    // Cleared so that a second call does not remove the same id again.
    waitId = 0;
}

void Advertising_System::Core::WaitForSdk() {
    StopWaiting();
    // The timeout counts from here. With kInitTimeoutMs at 10000, a wait begun at 5000 gives up on
    // the first frame at 15000 or later, unless that frame finds the SDK initialized.
    waitStartMs = engine::NowMs();
    // Held weakly so that a registered callback does not keep Core alive after the service is
    // destroyed.
    std::weak_ptr<Core> weak = shared_from_this();
    waitId = engine::App::AddFrameCallback(
        [weak] {
            auto core = weak.lock();
            if (!core) return;
            if (PlazoAdSdk::Current().IsInitialized()) {
                core->StopWaiting();
                engine::Log::Info("初始化完毕");
                core->CreateAd();
            } else if (engine::NowMs() - core->waitStartMs >= kInitTimeoutMs) {
                core->StopWaiting();
                // Back to Idle so that a new request is accepted. The reward listeners are not
                // called for a request that timed out.
                core->stage = Stage::Idle;
                engine::Log::Warning("PlazoAd 初始化超时，本次广告请求已取消");
            }
        },
        [weak] {
            auto core = weak.lock();
            return core && core->stage == Stage::WaitingForSdk;
        });
}

void Advertising_System::Core::CreateAd() {
    // The ad found here may have failed to load, been played already, or been loaded and never
    // shown.
    if (_plazoRewardAd) {
        _plazoRewardAd->Dispose();
        _plazoRewardAd.reset();
    }
    platform::ad::RewardAdRequest request;
    request.spaceId = adIndex;
    request.extra = "{}";
    request.rewardName = rewardName;
    request.rewardCount = rewardCount;
    request.userId = "123";
    // Set before the SDK is called, because the load listener acts only in this stage; an answer
    // given inside LoadAd would otherwise be dropped.
    stage = Stage::Loading;
    _plazoRewardAd = PlazoAdSdk::Current().CreateRewardAd(request);
    if (!_plazoRewardAd) {
        stage = Stage::Idle;
        engine::Log::Error("PlazoAd 没有创建激励视频广告");
        return;
    }
    // Attached before LoadAd so that an early answer has a receiver.
    _plazoRewardAd->SetLoadListener(
        std::make_shared<RewardVideoAdLoadListener>(shared_from_this(), _plazoRewardAd.get()));
    _plazoRewardAd->LoadAd();
}

void Advertising_System::Core::Verified(bool rewardVerify, int rewardAmount, const std::string& reportedName) {
    if (stage != Stage::Shown) {
        engine::Log::Warning("重复的奖励验证已忽略：" + reportedName + " " + std::to_string(rewardAmount));
        return;
    }
    // Idle before the event is invoked, so a listener may request the next ad from inside its
    // callback; setting it afterwards would overwrite that request's stage.
    stage = Stage::Idle;
    // A mismatch is logged and nothing more. If 体力 30 was requested and 体力 50 is reported, the
    // listeners still receive 30.
    if (rewardVerify && (reportedName != rewardName || rewardAmount != rewardCount)) {
        engine::Log::Warning("奖励验证与请求不符（" + reportedName + " " + std::to_string(rewardAmount) +
                             "），按请求发放：" + rewardName + " " + std::to_string(rewardCount));
    }
    // The listeners get what was asked for, never what a verification claims.
    rewardVerifiedEvent.Invoke(RewardInfo{rewardVerify, rewardCount, rewardName});
}

}  // namespace Assets::Script::User_Permissions
