#include "game/save/SaveData.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"

namespace Assets::Script::Save {

SaveData& SaveData::Instance() { return engine::Instance<SaveData>("SaveData"); }

void SaveData::Awake() { engine::ClaimInstance(*this); }

}  // namespace Assets::Script::Save

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Save::SaveData, "SaveData")
