/*
 * Holds the chosen amount in a static, so it does not depend on any one manager.
 */
#include "game/rules/KnowledgePointManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"

ENGINE_REGISTER_COMPONENT(KnowledgePointManager)

int KnowledgePointManager::PersistentKnowledgePointInput = 0;

void KnowledgePointManager::Awake() { engine::ClaimInstance(*this); }
