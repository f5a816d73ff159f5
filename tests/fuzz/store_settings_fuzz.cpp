// The store settings reader: any text either reads or is refused, never a
// crash; a refused text leaves the settings as they were, and what reads is
// inside its bounds.
#include "FuzzSupport.h"
#include "platform/StoreSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    platform::StoreSettings settings;
    settings.zento.gameId = "00000";
    if (!platform::StoreSettings::ReadText(fuzz::AsText(data, size), settings)) {
        if (settings.zento.gameId != "00000") __builtin_trap();
        return 0;
    }
    using S = platform::StoreSettings;
    auto inside = [](int64_t ms) { return ms >= 0 && ms <= S::kMaxAnswerMs; };
    const auto& p = settings.plazo.standIn;
    const auto& z = settings.zento.standIn;
    const auto& a = settings.ad.standIn;
    if (!inside(p.answerMs) || !inside(z.answerMs) || !inside(a.initMs) || !inside(a.answerMs)) __builtin_trap();
    if (a.videoSeconds < 0 || a.videoSeconds > S::kMaxVideoSeconds) __builtin_trap();
    if (p.complianceCodes.size() > S::kMaxComplianceCodes) __builtin_trap();
    if (p.login != "ok" && p.login != "cancel" && p.login != "fail") __builtin_trap();
    if (z.login != "ok" && z.login != "fail") __builtin_trap();
    if (a.video != "watch" && a.video != "skip" && a.video != "error") __builtin_trap();
    return 0;
}
