/*
 * Simulates a burst of fading particles: Restart fills the list, and Update moves, fades and
 * removes them, then refills an emptied list when looping.
 */
#include "engine/canvas/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleEffect::Restart() {
    ++restartCount_;
    // Replaces particles still in flight, so bursts never overlap.
    particles_.assign(static_cast<size_t>(std::max(0, particleCount)), Particle{});
    for (Particle& particle : particles_) {
        float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        float particleSpeed = speed * Random::Range(0.5f, 1.0f);
        particle.velocity = {std::cos(angle) * particleSpeed, std::sin(angle) * particleSpeed};
    }
}

void ParticleEffect::OnEnable() {
    Restart();
}

void ParticleEffect::Update() {
    float delta = Time::deltaTime();
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.localPosition += particle.velocity * delta;
        // With a lifetime of 2, age 0.5 gives alpha 0.75. A lifetime of zero or less skips the
        // division, and the particles are erased just below.
        particle.alpha = lifetime > 0.0f ? std::max(0.0f, 1.0f - particle.age / lifetime) : 0.0f;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (particles_.empty() && loop) {
        Restart();
    }
}

}  // namespace engine
