#pragma once
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "platform/StoreSettings.h"
#include "platform/ad/PlazoAdSdk.h"

namespace platform::ad {

// One offline rewarded video: loads after answerMs, then plays on the
// overlay (AdVideoOverlay) until the countdown ends or the player skips.
class OfflineRewardAd final : public RewardAd, public std::enable_shared_from_this<OfflineRewardAd> {
public:
    OfflineRewardAd(RewardAdRequest request, AdStandIn script);
    ~OfflineRewardAd() override;

    void SetLoadListener(std::shared_ptr<RewardVideoAdLoadListener> listener) override { load_ = std::move(listener); }
    void LoadAd() override;
    void SetInteractionListener(std::shared_ptr<RewardVideoInteractionListener> listener) override {
        interaction_ = std::move(listener);
    }
    void ShowRewardAd() override;
    void Dispose() override;
    bool IsDisposed() const override { return disposed_; }
    std::string AdType() const override { return "RewardVideo"; }

    const RewardAdRequest& request() const { return request_; }

    // The ad whose video is on the overlay, if any.
    static std::weak_ptr<OfflineRewardAd>& Playing();
    // Ends the video as skipped (the overlay's skip button).
    void Skip();

private:
    enum class Stage { Created, Loading, Loaded, Failed, Playing, Done };
    void Tick(int secondsLeft);
    void Finish(bool completed, bool error);
    void OpenOverlay();
    void CloseOverlay();
    void ShowCountdown(int secondsLeft);

    RewardAdRequest request_;
    AdStandIn script_;
    std::shared_ptr<RewardVideoAdLoadListener> load_;
    std::shared_ptr<RewardVideoInteractionListener> interaction_;
    Stage stage_ = Stage::Created;
    bool disposed_ = false;
    engine::NodeRef overlay_;
};

}  // namespace platform::ad
