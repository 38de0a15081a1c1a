#pragma once

#include <vector>

#include "engine/canvas/Color.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"

namespace engine {

// A small burst of particles that fly out from the object's centre and fade; it restarts every
// time it becomes active (and with Restart). Drawn as small images of `sprite` (plain squares
// when empty), never hit by the pointer. Runs on scaled time.
class ParticleEffect : public Component {
  public:
    struct Particle {
        Vec2 localPosition{};
        Vec2 velocity{};  // units per second
        float age = 0.0f;
        float alpha = 1.0f;
    };

    Sprite sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int particleCount = 12;
    float lifetime = 1.0f;  // seconds per particle
    float speed = 150.0f;   // units per second
    float particleSize = 20.0f;
    bool loop = true;  // a finished burst starts again

    const std::vector<Particle>& particles() const { return particles_; }
    bool isPlaying() const { return !particles_.empty(); }
    // Times the burst has started since the component was created.
    int restartCount() const { return restartCount_; }
    void Restart();

    void OnEnable() override;
    void Update() override;

  private:
    std::vector<Particle> particles_;
    int restartCount_ = 0;
};

}  // namespace engine
