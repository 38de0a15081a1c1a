#pragma once

#include "engine/core/Scene.h"

namespace content {

// The match scene, "Game": the colour wheel over the board, the board with its four seat
// panels, the die, the commentary stripe, the bonus label, the pause panel and the final
// screen. Pressing Play spins the wheel; when it rests the wheel view gives way to the board and
// the match begins with the seats written into content::SeatRecords().
void BuildGameScene(engine::Scene& scene);

}  // namespace content
