#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace content {

// The sound service's object, "SoundHandler", as a root of the scene being built: its music
// source, the clip table and the effect-player template.
engine::GameObject* BuildSoundHandler();

// The effect player, "AudioClip": an audio source with an AudioClipHandler.
engine::Template MakeEffectPlayerTemplate();

}  // namespace content
