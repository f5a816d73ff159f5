#include "platform/ad/OfflineAdSdk.h"

#include "engine/core/Log.h"
#include "platform/Deferred.h"
#include "platform/ad/OfflineRewardAd.h"

namespace platform::ad {

namespace {
PlazoAdSdk* g_installed = nullptr;
uint64_t g_installs = 0;
}  // namespace

PlazoAdSdk& PlazoAdSdk::Current() {
    if (g_installed) return *g_installed;
    static OfflineAdSdk offline;
    return offline;
}

void PlazoAdSdk::Install(PlazoAdSdk* sdk) {
    g_installed = sdk;
    ++g_installs;
}

uint64_t PlazoAdSdk::InstallCount() { return g_installs; }

OfflineAdSdk::OfflineAdSdk() : OfflineAdSdk(StoreSettings::Get().ad.standIn) {}

OfflineAdSdk::OfflineAdSdk(AdStandIn s) : script(std::move(s)), state_(std::make_shared<State>()) {}

OfflineAdSdk::~OfflineAdSdk() {
    if (g_installed == this) Install(nullptr);
}

void OfflineAdSdk::Init(const AdConfig& config, std::shared_ptr<PrivacyController> controller) {
    ++state_->initCalls;
    state_->config = config;
    state_->controller = std::move(controller);
    if (config.debugLog)
        engine::Log::Info("PlazoAd(offline): debug log on, media id " + std::to_string(config.mediaId));
    if (script.initNever) return;
    std::weak_ptr<State> state = state_;
    Deferred::Run(
        script.initMs,
        [state] {
            if (auto s = state.lock()) s->initialized = true;
        },
        state);
}

std::shared_ptr<RewardAd> OfflineAdSdk::CreateRewardAd(const RewardAdRequest& request) {
    ++state_->adsCreated;
    return std::make_shared<OfflineRewardAd>(request, script);
}

void OfflineAdSdk::RequestPermissionIfNecessary() {
    // Offline there is nothing missing to ask for.
    ++state_->permissionRequests;
}

bool OfflineAdSdk::PressSkip() {
    auto ad = OfflineRewardAd::Playing().lock();
    if (!ad) return false;
    ad->Skip();
    return true;
}

}  // namespace platform::ad
