#pragma once

// The platform audit as the platform picker sees it: a component on the
// picker's own node that starts the audit of the current comic.
class PlatformAuditStarter {
public:
    virtual ~PlatformAuditStarter() = default;
    virtual void RenderAuditRegion() = 0;
};
