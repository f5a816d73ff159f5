#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/rules/Physical.h"
#include "game/services/initPermissions.h"
#include "game/state/EventManager.h"
#include "platform/ad/PlazoAdSdk.h"

namespace Assets::Script::User_Permissions {

// The rewarded-video ad service. A screen owns one, and loads, plays and
// hears the reward on that one:
//   auto handle = ads.AddRewardVerifiedListener([](RewardInfo r) { ... });
//   ads.LoadDoubleRewardSplashAd("体力", 30, placementId);
//   ... 1 s later: if (!ads.PlayDoubleRewardVideoAd()) show the failure toast;
// After a successful play exactly one RewardInfo reaches the listeners for
// that ad: RewardVerify true with the requested name and count when the video
// was watched to the end, RewardVerify false when it was skipped or failed.
//
// In tests: install an offline SDK and script it before the call, e.g.
//   platform::ad::OfflineAdSdk sdk;  platform::ad::PlazoAdSdk::Install(&sdk);
//   sdk.script.fill = false;            // no ad ("无广告填充")
//   sdk.script.loadErrorCode = 40001;   // a load error
//   sdk.script.video = "skip";          // or "error"; "watch" plays to the end
//   sdk.script.verify = false;          // a finished video, not verified
//   sdk.script.videoSeconds = 1;        // a short countdown
// Its answers come later on the main thread, driven by the engine clock: with
// engine::testing::Driver call advance(ms) (start-up initMs, load answerMs,
// then the countdown of videoSeconds); OfflineAdSdk::PressSkip() presses the
// overlay's skip button. Uninstalled, the offline SDK answers as the settings
// file (assets/Settings/StoreSettings.json) says.
class Advertising_System {
public:
    struct RewardInfo {
        bool RewardVerify = false;
        int32_t Amount = 0;
        std::string Name;
    };
    using RewardEvent = Utility::EventManager<RewardInfo>;
    using ListenerHandle = RewardEvent::Handle;

    // A wait for the SDK's start gives up after this long (logged).
    static constexpr int64_t kInitTimeoutMs = 10000;

    // Applies a reward to the game state by its name.
    class RewardDistribution {
    public:
        void Assignment(int rewardAmount, const std::string& distributionType);

    private:
        ::Physical Physical;
    };

    class RewardVideoAdLoadListener;
    class RewardVideoInteractionListener;

    Advertising_System();
    ~Advertising_System();
    Advertising_System(const Advertising_System&) = delete;
    Advertising_System& operator=(const Advertising_System&) = delete;

    // Listeners are called from the last added to the first; adding the same
    // handle twice does nothing.
    ListenerHandle AddRewardVerifiedListener(std::function<void(RewardInfo)> listener);
    bool AddRewardVerifiedListener(const ListenerHandle& listener);
    void RemoveRewardVerifiedListener(const ListenerHandle& listener);
    void RemoveAllRewardVerifiedListeners();

    // Starts loading an ad for that reward and returns at once. Refused
    // (logged) while an earlier request is still loading or its video plays.
    void LoadDoubleRewardSplashAd(const std::string& rewardName, int rewardCount, int adIndex);
    // True when a loaded ad was handed to the SDK to show.
    bool PlayDoubleRewardVideoAd();

    // Drops a request whose video was never shown: its ad, loading or
    // loaded, is disposed, so a later request loads its own. A shown video
    // keeps its verification.
    void DisposeUnshownAd();

    // A load is under way or a shown video has not been verified yet.
    bool RequestPending() const;
    // The current ad finished loading and can be shown.
    bool AdReady() const;

    ::initPermissions initPermissions;

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace Assets::Script::User_Permissions
