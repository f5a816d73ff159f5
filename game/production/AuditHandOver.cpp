/*
 * Forwards a request for an audit to the audit component on another node, planting a copy of
 * itself on the picker's node so the picker finds a starter there.
 */
#include "game/production/AuditHandOver.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/production/Render_Audit_Region.h"

ENGINE_REGISTER_COMPONENT(AuditHandOver)

void AuditHandOver::Awake() {
    engine::Node* at = picker.get();
    if (!at) return;
    // A forwarder counts as a starter too, so a second hand-over aimed at this picker adds
    // nothing.
    if (at->GetComponent<PlatformAuditStarter>()) return;
    auto& forwarder = at->AddComponent<AuditHandOver>();
    forwarder.audit = audit;
}

void AuditHandOver::RenderAuditRegion() {
    if (Render_Audit_Region* target = audit.get()) {
        target->RenderAuditRegion();
        return;
    }
    engine::Log::Error("AuditHandOver: the platform audit is missing; the comic is not audited.");
}
