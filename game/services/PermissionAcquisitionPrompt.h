#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Text.h"

namespace Assets::Script::User_Permissions {

// The privacy-consent panel of the first scene. Agreeing is wired in the
// scene (it shows the login panel); disagreeing quits.
class PermissionAcquisitionPrompt : public engine::Component {
public:
    // The shipped consent text (CR LF line breaks).
    static constexpr const char* kPrivacyTextAsset = "Privacy/PrivacyConsent";

    engine::ComponentRef<engine::Text> privacyText;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("privacyText", &PermissionAcquisitionPrompt::privacyText));
    }

    void Start() override;
    void Exit();
};

}  // namespace Assets::Script::User_Permissions
