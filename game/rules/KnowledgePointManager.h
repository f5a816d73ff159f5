#pragma once
#include "engine/scene/Component.h"

// Remembers, for the life of the process, the knowledge-point amount the
// player chose last on the investment panel. The first manager stays across
// scene loads; a later one removes itself.
class KnowledgePointManager : public engine::Component {
public:
    static int PersistentKnowledgePointInput;

    void Awake() override;
};
