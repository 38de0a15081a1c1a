/*
 * Builds a child object whose audio source is loaded with the dice_throw clip, then points a
 * PlayingSound component at that source.
 */
#include "content/dice/DiceSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/PlayingSound.h"

namespace content {

engine::GameObject* CreateDiceSound(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("DiceSound", parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Load("dice_throw");
    object->AddComponent<game::PlayingSound>()->SoundToBePlayed = source;
    return object;
}

}  // namespace content
