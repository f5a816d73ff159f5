#include "platform/StoreSettings.h"

#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace platform {

namespace {

template <class N>
void Clamp(N& value, N low, N high, const char* name) {
    if (value >= low && value <= high) return;
    const N clamped = value < low ? low : high;
    engine::Log::Warning(std::string("Store settings: ") + name + " " + std::to_string(value) + " is out of " +
                         std::to_string(low) + ".." + std::to_string(high) + "; " + std::to_string(clamped) +
                         " is used.");
    value = clamped;
}

void Known(std::string& value, std::initializer_list<const char*> known, const char* name) {
    for (const char* k : known)
        if (value == k) return;
    const char* fallback = *known.begin();
    // The text itself stays out of the log: it comes from a file that holds keys.
    engine::Log::Warning(std::string("Store settings: ") + name + " is not an outcome the stand-in knows; \"" +
                         fallback + "\" is used.");
    value = fallback;
}

}  // namespace

void StoreSettings::Bound() {
    Clamp<int64_t>(plazo.standIn.answerMs, 0, kMaxAnswerMs, "plazo.standIn.answerMs");
    Known(plazo.standIn.login, {"ok", "cancel", "fail"}, "plazo.standIn.login");
    if (plazo.standIn.complianceCodes.size() > kMaxComplianceCodes) {
        engine::Log::Warning("Store settings: plazo.standIn.complianceCodes holds " +
                             std::to_string(plazo.standIn.complianceCodes.size()) + " codes; the first " +
                             std::to_string(kMaxComplianceCodes) + " are used.");
        plazo.standIn.complianceCodes.resize(kMaxComplianceCodes);
    }
    Clamp<int64_t>(zento.standIn.answerMs, 0, kMaxAnswerMs, "zento.standIn.answerMs");
    Known(zento.standIn.login, {"ok", "fail"}, "zento.standIn.login");
    Clamp<int64_t>(ad.standIn.initMs, 0, kMaxAnswerMs, "ad.standIn.initMs");
    Clamp<int64_t>(ad.standIn.answerMs, 0, kMaxAnswerMs, "ad.standIn.answerMs");
    Clamp(ad.standIn.videoSeconds, 0, kMaxVideoSeconds, "ad.standIn.videoSeconds");
    Known(ad.standIn.video, {"watch", "skip", "error"}, "ad.standIn.video");
}

bool StoreSettings::ReadText(const std::string& text, StoreSettings& out) {
    try {
        StoreSettings read = engine::json::Parse<StoreSettings>(text);
        read.Bound();
        out = std::move(read);
        return true;
    } catch (const std::exception&) {
        // The reader's message may quote a value, and this file holds keys.
        return false;
    }
}

const StoreSettings& StoreSettings::Get() {
    static const StoreSettings settings = [] {
        StoreSettings s;
        auto text = engine::Resources::Instance().ReadText(kAssetPath);
        if (!text) {
            engine::Log::Error(std::string("Store settings missing: ") + kAssetPath + "; the stores have no ids.");
        } else if (!ReadText(*text, s)) {
            engine::Log::Error(std::string("Store settings unreadable: ") + kAssetPath + "; the stores have no ids.");
        }
        return s;
    }();
    return settings;
}

}  // namespace platform
