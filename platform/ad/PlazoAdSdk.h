#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::ad {

// The ad network's media configuration, given once at start.
struct AdConfig {
    int64_t mediaId = 0;
    std::string mediaName;
    std::string mediaKey;  // a secret: never logged or shown
    bool debugLog = false;
    std::string mediaVersion;
    std::string channel;
    std::string clientId;
};

struct AdLocation {
    double latitude = 0;
    double longitude = 0;
};

// The privacy questions the SDK asks the game at start.
class PrivacyController {
public:
    virtual ~PrivacyController() = default;
    virtual bool CanUseLocation() = 0;
    virtual std::optional<AdLocation> GetPlazoAdLocation() = 0;
    virtual bool CanUsePhoneState() = 0;
    virtual std::string GetDevImei() = 0;
    virtual bool CanUseWifiState() = 0;
    virtual bool CanUseWriteExternal() = 0;
    virtual std::optional<std::string> GetDevOaid() = 0;
    virtual bool Alist() = 0;
    virtual bool CanUseAndroidId() = 0;
    virtual std::optional<std::string> ProvideCustomer() = 0;
};

// One rewarded-video request.
struct RewardAdRequest {
    int spaceId = 0;
    std::string extra;
    std::string rewardName;
    int rewardCount = 0;
    std::string userId;
};

class RewardAd;

class RewardVideoAdLoadListener {
public:
    virtual ~RewardVideoAdLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdCached(RewardAd* ad) = 0;
    virtual void OnRewardVideoAdLoad(RewardAd* ad) = 0;
};

class RewardVideoInteractionListener {
public:
    virtual ~RewardVideoInteractionListener() = default;
    virtual void OnAdShow(RewardAd* ad) = 0;
    virtual void OnAdClose(RewardAd* ad) = 0;
    virtual void OnVideoComplete(RewardAd* ad) = 0;
    virtual void OnVideoError(RewardAd* ad) = 0;
    virtual void OnRewardVerify(RewardAd* ad, bool rewardVerify, int rewardAmount, const std::string& rewardName,
                                int code, const std::string& msg) = 0;
    virtual void OnSkippedVideo(RewardAd* ad) = 0;
    virtual void OnAdClick(RewardAd* ad) = 0;
};

// A rewarded-video ad object. Every listener call arrives on the main thread,
// later than the call that caused it. A disposed ad calls nobody again.
class RewardAd {
public:
    virtual ~RewardAd() = default;
    virtual void SetLoadListener(std::shared_ptr<RewardVideoAdLoadListener> listener) = 0;
    virtual void LoadAd() = 0;
    virtual void SetInteractionListener(std::shared_ptr<RewardVideoInteractionListener> listener) = 0;
    virtual void ShowRewardAd() = 0;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
    // The ad's type as the SDK names it, for log lines.
    virtual std::string AdType() const = 0;
};

// The ad SDK as the game uses it. The process has one, reached through
// Current(); tests install their own.
class PlazoAdSdk {
public:
    virtual ~PlazoAdSdk() = default;

    // Process-wide; becomes true some time after Init.
    virtual bool IsInitialized() const = 0;
    // No completion callback: it eventually sets the initialised flag.
    virtual void Init(const AdConfig& config, std::shared_ptr<PrivacyController> controller) = 0;
    virtual std::shared_ptr<RewardAd> CreateRewardAd(const RewardAdRequest& request) = 0;
    // Asks only for permissions that are missing.
    virtual void RequestPermissionIfNecessary() = 0;

    // The installed SDK, else the offline one built from the settings.
    static PlazoAdSdk& Current();
    // Installs an SDK for the process (tests); nullptr goes back to the default.
    static void Install(PlazoAdSdk* sdk);
    // Counts the installs, so "started in this process" can tell SDKs apart.
    static uint64_t InstallCount();
};

}  // namespace platform::ad
