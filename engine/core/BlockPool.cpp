#include "engine/core/BlockPool.h"

namespace engine {

// Constant-initialised and trivially destructible: usable from the first static constructor
// to the last static destructor.
constinit BlockPool BlockPool::shared_;

}  // namespace engine
