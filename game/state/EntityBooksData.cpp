#include "game/state/EntityBooksData.h"

#include "game/state/StateInstance.h"

namespace Assets::Script::EntityBooksSystem {

EntityBooksData& EntityBooksData::Instance() {
    return game::state::StateInstance<EntityBooksData>("EntityBooksData");
}

}  // namespace Assets::Script::EntityBooksSystem
