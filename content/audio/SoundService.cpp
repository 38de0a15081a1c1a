/*
 * Assembles the sound service's object and the template for its effect players. The service gets
 * its clips and template right after it is added.
 */
#include "content/audio/SoundService.h"

#include "content/audio/ClipTable.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioClipHandler.h"
#include "game/audio/SoundHandler.h"

namespace content {

engine::GameObject* BuildSoundHandler() {
    engine::GameObject* object = engine::GameObject::Create("SoundHandler");
    // Looping is set on this source only; the template's source keeps its default.
    object->AddComponent<engine::AudioSource>()->loop = true;
    auto* service = object->AddComponent<game::SoundHandler>();
    service->clips = ClipTable();
    service->audioClipTemplate = MakeEffectPlayerTemplate();
    return object;
}

engine::Template MakeEffectPlayerTemplate() {
    return engine::Template("AudioClip", [](engine::GameObject& root) {
        root.AddComponent<engine::AudioSource>();
        root.AddComponent<game::AudioClipHandler>();
    });
}

}  // namespace content
