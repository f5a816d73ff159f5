#include "game/state/ImageData.h"

#include "game/state/StateInstance.h"

ImageData& ImageData::Instance() { return game::state::StateInstance<ImageData>("ImageData"); }
