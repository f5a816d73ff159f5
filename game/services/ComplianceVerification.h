#pragma once
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/Node.h"
#include "platform/plazo/PlazoSdk.h"
#include "platform/zento/ZentoSdk.h"

namespace Assets::Script::User_Permissions {

class UserLogin;

// The age and play-time compliance of a store login. The shared Instance()
// owns the first scene's compliance panel; the login component holds one of
// its own whose option and callback it gives the Plazo store. A copy placed
// in the scene hands its panel to the shared one when it wakes.
class ComplianceVerification : public engine::Component {
public:
    static constexpr const char* kPromptText = "提示文本";
    static constexpr int64_t kQuitDelayMs = 3000;

    struct LocalTime {
        int hour = 0;
        int minute = 0;
    };
    using LocalClock = std::function<LocalTime()>;

    // The Zento store's anti-addiction answer for one login.
    class ZentoSingleListener final : public platform::zento::AntiAddictionListener {
    public:
        explicit ZentoSingleListener(UserLogin* login);
        void OnAnti(int code, const std::string& message) override;

    private:
        engine::ComponentRef<UserLogin> login_;
    };

    static ComplianceVerification& Instance();

    platform::plazo::ComplianceOption complianceOption{true, true};
    // The compliance panel (with its text "提示文本").
    engine::NodeRef prompt;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("prompt", &ComplianceVerification::prompt));
    }

    void Awake() override;

    // One handler for every instance's outcomes.
    static const platform::plazo::PlazoSdk::ComplianceCallback& ComplianceCallback();

    // Starts a check for the current Plazo account.
    void StartCheckCompliance();
    void StartCheckPlazoCompliance(const std::string& userIdentifier);

    // Where the play-time window reads the local time; empty restores the
    // system clock.
    static void SetLocalClock(LocalClock clock);
    static LocalTime Now();
    static bool InsidePlayWindow(LocalTime t);

private:
    static void OnOutcome(int code, const std::string& errorMsg);
    static void OnAgeRange(int ageRange);
    static void Refuse(const std::string& message);
};

}  // namespace Assets::Script::User_Permissions
