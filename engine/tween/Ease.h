#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic };

// Eased progress for t in 0–1; every curve maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

// The punch curve at t in 0–1: a damped swing that starts and ends at 0. `vibrato` is the
// number of full swings (0: one push out and back); elasticity 0–1 scales how far the swings
// go past the rest value to the other side (0: never).
float PunchOffset(float t, int vibrato, float elasticity);

}  // namespace engine
