/*
 * Defines the state of one ad request and the SDK listeners that move it on. A request goes from
 * Idle to Loading, by way of WaitingForSdk if the SDK is not up yet, then to Loaded or LoadFailed;
 * playing makes it Shown, and its verification returns it to Idle. The service owns Core through a
 * shared pointer, while listeners hold it weakly and may therefore outlive the service.
 */
#pragma once
// The ad service's inner state and the listeners it hangs on the SDK's ad
// objects. Only Advertising_System.cpp and AdListeners.cpp include this.
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "game/services/Advertising_System.h"

namespace Assets::Script::User_Permissions {

// Must be owned by a shared_ptr, because WaitForSdk and CreateAd call shared_from_this.
struct Advertising_System::Core : std::enable_shared_from_this<Core> {
    enum class Stage { Idle, WaitingForSdk, Loading, Loaded, LoadFailed, Shown };

    // Set by the service's constructor and nulled by its destructor.
    Advertising_System* example = nullptr;
    RewardEvent rewardVerifiedEvent;
    // Disposed before it is released or replaced. It stays here after a verified play until the
    // next CreateAd or a dispose.
    std::shared_ptr<platform::ad::RewardAd> _plazoRewardAd;
    Stage stage = Stage::Idle;
    // The name and count as requested; Verified hands these to the listeners, so they must not
    // change while a request is pending.
    std::string rewardName;
    int rewardCount = 0;
    int adIndex = 0;
    // Zero means that no frame callback is registered.
    engine::App::FrameCallbackId waitId = 0;
    int64_t waitStartMs = 0;

    void WaitForSdk();
    void StopWaiting();
    void CreateAd();
    // The one verification of a shown ad reaches the listeners; later ones are logged.
    void Verified(bool rewardVerify, int rewardAmount, const std::string& reportedName);
    // Compares addresses without dereferencing; null never matches, even when there is no current
    // ad.
    bool IsCurrent(const platform::ad::RewardAd* ad) const { return ad && _plazoRewardAd.get() == ad; }
};

class Advertising_System::RewardVideoAdLoadListener final : public platform::ad::RewardVideoAdLoadListener {
public:
    RewardVideoAdLoadListener(const std::shared_ptr<Core>& core, const platform::ad::RewardAd* ad)
        : example(core->example), core_(core), ad_(ad) {}
    Advertising_System* example;

    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdCached(platform::ad::RewardAd* ad) override;
    void OnRewardVideoAdLoad(platform::ad::RewardAd* ad) override;

private:
    // A strong pointer here could keep Core alive through the very ad that Core owns.
    std::weak_ptr<Core> core_;
    const platform::ad::RewardAd* ad_;
};

class Advertising_System::RewardVideoInteractionListener final : public platform::ad::RewardVideoInteractionListener {
public:
    RewardVideoInteractionListener(const std::shared_ptr<Core>& core, const platform::ad::RewardAd* ad)
        : example(core->example), core_(core), ad_(ad) {}
    Advertising_System* example;

    void OnAdShow(platform::ad::RewardAd* ad) override;
    void OnAdClose(platform::ad::RewardAd* ad) override;
    void OnVideoComplete(platform::ad::RewardAd* ad) override;
    void OnVideoError(platform::ad::RewardAd* ad) override;
    void OnRewardVerify(platform::ad::RewardAd* ad, bool rewardVerify, int rewardAmount, const std::string& rewardName,
                        int code, const std::string& msg) override;
    void OnSkippedVideo(platform::ad::RewardAd* ad) override;
    void OnAdClick(platform::ad::RewardAd* ad) override;

private:
    std::weak_ptr<Core> core_;
    const platform::ad::RewardAd* ad_;
};

}  // namespace Assets::Script::User_Permissions
