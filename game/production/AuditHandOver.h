#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "game/production/PlatformAuditStarter.h"

class Render_Audit_Region;

// Lets the platform picker start an audit that lives on another node: on
// waking it puts a forwarder to `audit` on the picker's node, unless the
// picker already carries an audit of its own.
class AuditHandOver : public engine::Component, public PlatformAuditStarter {
public:
    engine::ComponentRef<Render_Audit_Region> audit;
    engine::NodeRef picker;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("audit", &AuditHandOver::audit), Field("picker", &AuditHandOver::picker));
    }

    void Awake() override;
    void RenderAuditRegion() override;
};
