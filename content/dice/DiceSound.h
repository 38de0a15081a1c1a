#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The "DiceSound" object the die's flight plays: the whoosh of the die, silent while sound is
// switched off.
engine::GameObject* CreateDiceSound(engine::GameObject* parent);

}  // namespace content
