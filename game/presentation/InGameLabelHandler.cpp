/*
 * On waking, starts a coroutine that waits out the lifetime and then destroys the whole object,
 * not just this component.
 */
#include "game/presentation/InGameLabelHandler.h"

#include "engine/core/World.h"

namespace game {

void InGameLabelHandler::Awake() {
    StartCoroutine(DestroyAfterLifetime());
}

engine::Routine InGameLabelHandler::DestroyAfterLifetime() {
    co_await engine::Seconds{kLifetimeInSeconds};
    engine::Destroy(&gameObject());
}

}  // namespace game
