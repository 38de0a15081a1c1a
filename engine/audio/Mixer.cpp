#include "engine/audio/Mixer.h"

#include "engine/audio/HeadlessMixer.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::unique_ptr<Mixer>& MixerSlot() {
    static std::unique_ptr<Mixer> mixer;
    return mixer;
}
}  // namespace

Mixer& Mixer::Current() {
    if (!MixerSlot()) {
        Install(std::make_unique<HeadlessMixer>());
    }
    return *MixerSlot();
}

void Mixer::Install(std::unique_ptr<Mixer> mixer) {
    if (!mixer) {
        mixer = std::make_unique<HeadlessMixer>();
    }
    // Installing another replaces the system too, so the phase holds on to this one directly.
    Mixer* installed = mixer.get();
    MixerSlot() = std::move(mixer);
    World::Phases phases;
    // Early in the frame, right after the clocks advance, so that components see this frame's
    // state of their voices. It runs every frame, so it reads the clock in place.
    phases.input = [installed] { installed->Update(World::Instance().time().realNow); };
    World::Instance().AddSystem("audio", std::move(phases));
}

VoiceId Mixer::NextVoiceId() {
    static VoiceId next = 0;
    return ++next;
}

}  // namespace engine
