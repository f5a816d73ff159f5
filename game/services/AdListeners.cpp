/*
 * Turns the ad SDK's load and show callbacks into stage changes on the service's shared Core. A
 * load answer moves Loading to Loaded or LoadFailed; once the video is shown, a verification or a
 * close ends the request through Core::Verified, and the other show callbacks just log. Callbacks
 * that act on Core first lock a weak pointer, then check that the ad they were made for is still
 * the current one.
 */
#include "game/services/AdListeners.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace Assets::Script::User_Permissions {

namespace {
// Accepts null so that the log lines below can be written whatever ad pointer the SDK passes.
std::string TypeOf(const platform::ad::RewardAd* ad) { return ad ? ad->AdType() : std::string("NULL"); }
const char* Bool(bool b) { return b ? "True" : "False"; }
void Say(const platform::ad::RewardAd* ad, const char* what) {
    engine::Log::Info("[Kiln::AD] " + TypeOf(ad) + " " + what);
}
}  // namespace

void Advertising_System::RewardVideoAdLoadListener::OnError(int code, const std::string& message) {
    engine::Log::Info("加载激励视频错误! <color=#ff0000>错误 code: " + std::to_string(code) +
                      " message: " + (message.empty() ? std::string("NULL") : message) + "</color>");
    auto core = core_.lock();
    // LoadFailed does not count as pending, so the next load request is accepted, and CreateAd
    // disposes this ad then.
    if (core && core->IsCurrent(ad_) && core->stage == Core::Stage::Loading) core->stage = Core::Stage::LoadFailed;
}

// Caching changes no stage: AdReady stays false until OnRewardVideoAdLoad arrives.
void Advertising_System::RewardVideoAdLoadListener::OnRewardVideoAdCached(platform::ad::RewardAd* ad) {
    engine::Log::Info(TypeOf(ad) + "素材 Cached 完毕! ad != null: " + Bool(ad != nullptr) +
                      " Thread On MainThread: " + Bool(engine::MainThread::IsCurrent()));
}

void Advertising_System::RewardVideoAdLoadListener::OnRewardVideoAdLoad(platform::ad::RewardAd* ad) {
    engine::Log::Info(TypeOf(ad) + "素材 Load 完毕! ad != null: " + Bool(ad != nullptr) +
                      " Thread On MainThread: " + Bool(engine::MainThread::IsCurrent()));
    auto core = core_.lock();
    // The check uses ad_, fixed when the listener was made, and not the argument, which serves the
    // log alone. The Loading test keeps a repeated load answer from pulling a shown ad back to
    // Loaded.
    if (core && core->IsCurrent(ad_) && core->stage == Core::Stage::Loading) core->stage = Core::Stage::Loaded;
}

void Advertising_System::RewardVideoInteractionListener::OnAdShow(platform::ad::RewardAd* ad) { Say(ad, "OnAdShow"); }

void Advertising_System::RewardVideoInteractionListener::OnAdClose(platform::ad::RewardAd* ad) {
    Say(ad, "OnAdClose");
    // Closed without a word on the reward: the caller still hears it failed.
    auto core = core_.lock();
    // Stage is still Shown only if no verification came first. For a request of 体力 with count 30,
    // the listeners then get RewardVerify false, Amount 30 and Name 体力: the 0 passed here is not
    // forwarded, as Verified reports the requested count. A verification that follows the close
    // finds Idle and is ignored.
    if (core && core->IsCurrent(ad_) && core->stage == Core::Stage::Shown) {
        engine::Log::Warning("激励视频关闭时没有奖励验证，按未验证处理");
        core->Verified(false, 0, core->rewardName);
    }
}

void Advertising_System::RewardVideoInteractionListener::OnVideoComplete(platform::ad::RewardAd* ad) {
    Say(ad, "OnVideoComplete");
}

// Leaves the stage at Shown; the request ends when OnRewardVerify or OnAdClose arrives.
void Advertising_System::RewardVideoInteractionListener::OnVideoError(platform::ad::RewardAd* ad) {
    Say(ad, "OnVideoError");
}

void Advertising_System::RewardVideoInteractionListener::OnRewardVerify(platform::ad::RewardAd* ad, bool rewardVerify,
                                                                        int rewardAmount, const std::string& rewardName,
                                                                        int code, const std::string& msg) {
    engine::Log::Info("[Kiln::AD] " + TypeOf(ad) + " OnRewardVerify rewardVerify: " + Bool(rewardVerify) +
                      " rewardAmount: " + std::to_string(rewardAmount) + " rewardName: " + rewardName +
                      " code: " + std::to_string(code) + " msg: " + msg);
    auto core = core_.lock();
    if (!core) return;
    // The order matters: ad_ is a raw pointer that owns nothing, and it may be dereferenced only
    // once IsCurrent has matched it to the ad Core holds.
    if (!core->IsCurrent(ad_) || ad_->IsDisposed()) {
        engine::Log::Warning("已释放的激励视频的奖励验证已忽略");
        return;
    }
    core->Verified(rewardVerify, rewardAmount, rewardName);
}

void Advertising_System::RewardVideoInteractionListener::OnSkippedVideo(platform::ad::RewardAd* ad) {
    Say(ad, "OnSkippedVideo");
}

void Advertising_System::RewardVideoInteractionListener::OnAdClick(platform::ad::RewardAd* ad) {
    Say(ad, "OnAdClick");
    engine::Log::Info("激励视频 点击");
}

}  // namespace Assets::Script::User_Permissions
