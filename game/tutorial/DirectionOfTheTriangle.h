#pragma once

namespace game {

// How a help block's box hangs from its pointer triangle.
enum class DirectionOfTheTriangle { Up = 0, Left = 1 };

}  // namespace game
