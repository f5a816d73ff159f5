/*
 * Takes a rewarded ad from request to answer: Request stores the caller's callback and starts
 * loading, Play shows the ad, and the verification event hands the reward to that callback.
 * pending_ and shown_ hold the stage reached, so calls out of order change nothing.
 */
#include "game/hub/RewardedVideo.h"

#include "engine/core/Log.h"

RewardedVideo::RewardedVideo() {
    handler_ =
        advertising_System.AddRewardVerifiedListener([this](RewardInfo reward) { HandleRewardVerified(reward); });
}

// The listener captures this, so it must be gone before the object is.
RewardedVideo::~RewardedVideo() { advertising_System.RemoveRewardVerifiedListener(handler_); }

bool RewardedVideo::Request(const std::string& rewardName, int rewardCount, int placement, Answer answer) {
    if (pending_) {
        engine::Log::Info("RewardedVideo: a video request is still running; the press is ignored.");
        return false;
    }
    pending_ = true;
    shown_ = false;
    answer_ = std::move(answer);
    advertising_System.LoadDoubleRewardSplashAd(rewardName, rewardCount, placement);
    return true;
}

bool RewardedVideo::Play() {
    if (!pending_ || shown_) return false;
    if (!advertising_System.PlayDoubleRewardVideoAd()) {
        Abandon();
        return false;
    }
    shown_ = true;
    return true;
}

void RewardedVideo::Abandon() {
    if (shown_) return;  // its verification is on its way
    // The ad still loading for it must not play for the next request.
    if (pending_) advertising_System.DisposeUnshownAd();
    pending_ = false;
    answer_ = nullptr;
}

void RewardedVideo::HandleRewardVerified(const RewardInfo& reward) {
    if (!pending_ || !shown_) {
        engine::Log::Warning("RewardedVideo: a verification with no video of ours shown; ignored.");
        return;
    }
    // The state is cleared before the callback runs, so the callback may call Request again at
    // once.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    pending_ = false;
    shown_ = false;
    if (answer) answer(reward);
}
