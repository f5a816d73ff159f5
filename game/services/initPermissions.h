#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/ad/PlazoAdSdk.h"

// Starts the ad SDK: its media configuration from the settings file and the
// privacy controller that answers its questions.
class initPermissions {
public:
    static constexpr const char* kMediaName = "Orvanta";
    static constexpr const char* kMediaVersion = "1";
    static constexpr const char* kChannel = "plazo2";

    // The privacy controller handed to the SDK: the game lets it use nothing.
    class FormalCustomControllerWrapper final : public platform::ad::PrivacyController {
    public:
        explicit FormalCustomControllerWrapper(initPermissions* owner) : example(owner) {}
        initPermissions* example;

        bool CanUseLocation() override { return false; }
        std::optional<platform::ad::AdLocation> GetPlazoAdLocation() override { return std::nullopt; }
        bool CanUsePhoneState() override { return false; }
        std::string GetDevImei() override { return ""; }
        bool CanUseWifiState() override { return false; }
        bool CanUseWriteExternal() override { return false; }
        std::optional<std::string> GetDevOaid() override { return std::nullopt; }
        bool Alist() override { return false; }
        bool CanUseAndroidId() override { return false; }
        std::optional<std::string> ProvideCustomer() override { return std::nullopt; }
    };

    // Builds the configuration and starts the SDK, once per process (per SDK):
    // later calls while it is still starting do nothing. Returns whether this
    // call started it.
    bool Init();

    // The configuration Init hands over.
    static platform::ad::AdConfig BuildConfig();
    // Whether the current SDK has been asked to start in this process.
    static bool Started();
};
