/*
 * Reaches the shared picture store through StateInstance under the name "ImageData"; Awake claims
 * the instance.
 */
#include "game/state/ImageData.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

ImageData& ImageData::Instance() { return game::state::StateInstance<ImageData>("ImageData"); }

void ImageData::Awake() { engine::ClaimInstance(*this); }

ENGINE_REGISTER_COMPONENT_AS(ImageData, "ImageData")
