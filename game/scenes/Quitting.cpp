/*
 * Passes the quit request on to the engine's world.
 */
#include "game/scenes/Quitting.h"

#include "engine/core/World.h"

namespace game {

void Quitting::Quit() {
    engine::World::Instance().Quit();
}

}  // namespace game
