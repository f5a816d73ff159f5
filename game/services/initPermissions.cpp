/*
 * Starts the ad SDK at most once for each SDK install in a process, with a configuration made of
 * store settings and fixed media values, and remembers the start in two file-level variables.
 */
#include "game/services/initPermissions.h"

#include "engine/core/Log.h"
#include "platform/StoreSettings.h"

namespace {
// The SDK install this process started; another one installed later (a test)
// starts anew.
bool g_everStarted = false;
uint64_t g_startedInstall = 0;
}  // namespace

platform::ad::AdConfig initPermissions::BuildConfig() {
    const auto& settings = platform::StoreSettings::Get();
    // The client id is the same setting the Plazo login uses; the media id, key and log switch
    // come from the ad settings.
    platform::ad::AdConfig config{.mediaId = settings.ad.mediaId,
                                  .mediaName = std::string(kMediaName),
                                  .mediaKey = settings.ad.mediaKey,
                                  .debugLog = settings.ad.debugLog,
                                  .mediaVersion = std::string(kMediaVersion),
                                  .channel = std::string(kChannel),
                                  .clientId = settings.plazo.clientId};
    return config;
}

bool initPermissions::Started() {
    // The flag is needed beside the number: an install count of 0 would otherwise equal the
    // initial value and look like a start.
    return g_everStarted && g_startedInstall == platform::ad::PlazoAdSdk::InstallCount();
}

bool initPermissions::Init() {
    auto& sdk = platform::ad::PlazoAdSdk::Current();
    if (Started()) return false;
    // Recorded before the SDK's Init runs, so a repeated call during startup already returns
    // false.
    g_everStarted = true;
    g_startedInstall = platform::ad::PlazoAdSdk::InstallCount();
    sdk.Init(BuildConfig(), std::make_shared<FormalCustomControllerWrapper>(this));
    engine::Log::Info("初始化完毕");
    return true;
}
