#pragma once
#include <memory>
#include <string>

#include "platform/StoreSettings.h"
#include "platform/ad/PlazoAdSdk.h"

namespace platform::ad {

// The ad network offline. It answers like the remote service: on the main
// thread, always later than the call (platform::Deferred, engine time).
// `script` decides the answers; it starts from the settings file and a test
// changes it before the call it wants to shape:
//   initMs / initNever  start-up time, or never started
//   answerMs            delay of every load answer (and of a scripted skip or error)
//   fill, loadErrorCode an ad, none ("无广告填充"), or a load error with that code
//   video               "watch": the overlay counts videoSeconds down, then the
//                       video is complete; its skip button skips. "skip" or
//                       "error": the video ends so on its own after answerMs
//   verify              false: even a finished video reports OnRewardVerify(false)
// A shown ad always ends with exactly one OnRewardVerify, then OnAdClose.
class OfflineAdSdk final : public PlazoAdSdk {
public:
    OfflineAdSdk();
    explicit OfflineAdSdk(AdStandIn script);
    ~OfflineAdSdk() override;

    AdStandIn script;

    bool IsInitialized() const override { return state_->initialized; }
    void Init(const AdConfig& config, std::shared_ptr<PrivacyController> controller) override;
    std::shared_ptr<RewardAd> CreateRewardAd(const RewardAdRequest& request) override;
    void RequestPermissionIfNecessary() override;

    // What the game handed over, for tests.
    int InitCalls() const { return state_->initCalls; }
    int AdsCreated() const { return state_->adsCreated; }
    int PermissionRequests() const { return state_->permissionRequests; }
    const AdConfig& LastConfig() const { return state_->config; }
    const std::shared_ptr<PrivacyController>& Controller() const { return state_->controller; }
    // The overlay's skip button, as a player would press it; false when no video plays.
    static bool PressSkip();

    struct State {
        bool initialized = false;
        int initCalls = 0;
        int adsCreated = 0;
        int permissionRequests = 0;
        AdConfig config;
        std::shared_ptr<PrivacyController> controller;
    };

private:
    std::shared_ptr<State> state_;  // answers in flight hold it weakly
};

}  // namespace platform::ad
