#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"

namespace platform {

// What the offline Plazo store answers. Outcome texts: "ok", "cancel", "fail".
struct PlazoStandIn {
    int64_t answerMs = 400;
    bool currentAccount = false;
    std::string login = "ok";
    bool accountQueryFails = false;
    // One compliance code per check; the last one repeats.
    std::vector<int> complianceCodes{500};
    int ageRange = 18;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(
            Field("answerMs", &PlazoStandIn::answerMs), Field("currentAccount", &PlazoStandIn::currentAccount),
            Field("login", &PlazoStandIn::login), Field("accountQueryFails", &PlazoStandIn::accountQueryFails),
            Field("complianceCodes", &PlazoStandIn::complianceCodes), Field("ageRange", &PlazoStandIn::ageRange));
    }
};

// What the offline Zento store answers. login: "ok" or "fail"; initFails
// makes its start report a failure.
struct ZentoStandIn {
    int64_t answerMs = 400;
    bool currentUser = false;
    std::string login = "ok";
    int loginFailCode = 1004;
    std::string loginFailMessage = "登录失败";
    bool initFails = false;
    // The anti-addiction answer after a login; 0 sends none.
    int antiAddictionCode = 100;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(
            Field("answerMs", &ZentoStandIn::answerMs), Field("currentUser", &ZentoStandIn::currentUser),
            Field("login", &ZentoStandIn::login), Field("loginFailCode", &ZentoStandIn::loginFailCode),
            Field("loginFailMessage", &ZentoStandIn::loginFailMessage), Field("initFails", &ZentoStandIn::initFails),
            Field("antiAddictionCode", &ZentoStandIn::antiAddictionCode));
    }
};

// What the offline ad network answers. video: "watch" (the player watches or
// skips on the overlay), "skip" (skipped on its own), "error" (the video
// fails). verify false makes even a finished video unverified. initNever
// keeps the SDK from ever reporting itself started.
struct AdStandIn {
    int64_t initMs = 200;
    bool initNever = false;
    int64_t answerMs = 300;
    bool fill = true;
    int loadErrorCode = 0;  // 0: no load error
    std::string loadErrorMessage = "无广告填充";
    std::string video = "watch";
    int videoSeconds = 5;
    bool verify = true;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("initMs", &AdStandIn::initMs), Field("initNever", &AdStandIn::initNever),
                               Field("answerMs", &AdStandIn::answerMs), Field("fill", &AdStandIn::fill),
                               Field("loadErrorCode", &AdStandIn::loadErrorCode),
                               Field("loadErrorMessage", &AdStandIn::loadErrorMessage),
                               Field("video", &AdStandIn::video), Field("videoSeconds", &AdStandIn::videoSeconds),
                               Field("verify", &AdStandIn::verify));
    }
};

struct PlazoSettings {
    std::string clientId;
    std::string clientToken;  // a secret
    PlazoStandIn standIn;
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("clientId", &PlazoSettings::clientId),
                               Field("clientToken", &PlazoSettings::clientToken),
                               Field("standIn", &PlazoSettings::standIn));
    }
};

struct ZentoSettings {
    std::string gameId;
    ZentoStandIn standIn;
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("gameId", &ZentoSettings::gameId), Field("standIn", &ZentoSettings::standIn));
    }
};

struct AdSettings {
    int64_t mediaId = 0;
    std::string mediaKey;  // a secret
    bool debugLog = false;
    AdStandIn standIn;
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("mediaId", &AdSettings::mediaId), Field("mediaKey", &AdSettings::mediaKey),
                               Field("debugLog", &AdSettings::debugLog), Field("standIn", &AdSettings::standIn));
    }
};

// The store and ad settings file (assets "Settings/StoreSettings"): the ids
// and keys of the two stores and the ad network, and what their offline
// stand-ins answer. Read once; a missing or broken file is logged and leaves
// empty ids and straight-through answers.
struct StoreSettings {
    PlazoSettings plazo;
    ZentoSettings zento;
    AdSettings ad;

    static constexpr const char* kAssetPath = "Settings/StoreSettings";

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("plazo", &StoreSettings::plazo), Field("zento", &StoreSettings::zento),
                               Field("ad", &StoreSettings::ad));
    }

    // Bounds on what the stand-ins may be told: a longer answer time is
    // clamped to this (a negative one to 0), and so is an ad video's length.
    static constexpr int64_t kMaxAnswerMs = 10000;
    static constexpr int kMaxVideoSeconds = 60;
    // Compliance codes past this many are dropped (the last one repeats).
    static constexpr std::size_t kMaxComplianceCodes = 64;

    static const StoreSettings& Get();
    // Reads a settings text; false (and `out` untouched) when it does not read.
    // What reads is bounded (Bound) before it is taken.
    static bool ReadText(const std::string& text, StoreSettings& out);
    // Clamps answer times and lengths into their bounds, and puts the default
    // in place of an outcome text the stand-ins do not know; each change logged.
    void Bound();
};

}  // namespace platform
