/*
 * Reaches the shared tables through StateInstance under the name "JsonData"; Awake claims the
 * instance.
 */
#include "game/state/JsonData.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

JsonData& JsonData::Instance() { return game::state::StateInstance<JsonData>("JsonData"); }

void JsonData::Awake() { engine::ClaimInstance(*this); }

ENGINE_REGISTER_COMPONENT_AS(JsonData, "JsonData")
