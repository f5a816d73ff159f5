#pragma once
#include <functional>
#include <string>

#include "game/services/Advertising_System.h"

// One screen's rewarded video: its own ad service with its reward handler
// registered once for the screen's life. A request runs from the press to
// its one answer; a press while one runs is ignored, and the verification
// of a request is answered once.
class RewardedVideo {
public:
    using Ads = Assets::Script::User_Permissions::Advertising_System;
    using RewardInfo = Ads::RewardInfo;
    using Answer = std::function<void(const RewardInfo&)>;

    // The ad placements of the hub's screens.
    static constexpr int kReadPlacement = 948512301;
    static constexpr int kLearnPlacement = 948512302;
    static constexpr int kOrdersPlacement = 948512303;
    static constexpr int kPlayGamePlacement = 948512304;

    RewardedVideo();
    ~RewardedVideo();
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    bool Pending() const { return pending_; }
    // Starts loading the video for that reward; false (nothing asked) while
    // another request of this screen runs.
    bool Request(const std::string& rewardName, int rewardCount, int placement, Answer answer);
    // Shows the loaded video; false ends the request (the screen reports the
    // failed ad).
    bool Play();
    // Forgets a request whose video was never shown (its screen closed during
    // the wait, or the video did not play) and disposes the ad loading for it.
    void Abandon();

    Ads advertising_System;
    Ads::RewardDistribution rewardDistribution;

private:
    void HandleRewardVerified(const RewardInfo& reward);

    Ads::ListenerHandle handler_;
    Answer answer_;
    bool pending_ = false;
    bool shown_ = false;
};
