/*
 * Passes text to the label, and does nothing without one.
 */
#include "game/board/CountLabel.h"

namespace game {

void CountLabel::SetLabelText(const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace game
