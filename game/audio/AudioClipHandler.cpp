/*
 * Plays a clip on the object's own audio source and destroys the object after the clip's length.
 * Awake must have found the source first, or PlayClip stays silent.
 */
#include "game/audio/AudioClipHandler.h"

#include "engine/core/World.h"

namespace game {

void AudioClipHandler::Awake() {
    audioSourceComponent = GetComponent<engine::AudioSource>();
}

void AudioClipHandler::PlayClip(const engine::AudioClipPtr& clip) {
    if (audioSourceComponent) {
        audioSourceComponent->clip = clip;
        // A one-shot, so that effects overlap.
        audioSourceComponent->PlayOneShot(clip);
    }
    // Started without a source too, so a silent player is still removed; a null clip waits 0
    // seconds.
    StartCoroutine(RemoveAfter(clip ? clip->length() : 0.0f));
}

engine::Routine AudioClipHandler::RemoveAfter(float seconds) {
    co_await engine::Seconds{seconds};
    engine::Destroy(&gameObject());
}

}  // namespace game
