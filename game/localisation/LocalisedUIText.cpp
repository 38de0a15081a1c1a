#include "game/localisation/LocalisedUIText.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/text/RightToLeft.h"
#include "game/localisation/TranslatingOwnLabel.h"

namespace game {

namespace {
// Breaks the logical text into lines for the label's width first and then reorders each line,
// so that the top line holds the beginning of the sentence and every line but the last is full.
// (Shaping the whole text first and reversing the lines the label then makes would leave the
// short remainder on the top line.)
void ShapeForArabic(engine::Label& label) {
    engine::Canvas::ForceUpdateCanvases();
    label.SetText(engine::ShapeArabicMultiline(
        label.text(), label.fontSize, label.rectTransform().Size().x, label.wrap, label.isBold()));
}
}  // namespace

void LocalisedUIText::Start() {
    engine::Canvas::ForceUpdateCanvases();
    engine::Label* label = TranslateOwnLabel<engine::Label>(*this);
    if (label != nullptr && Localisation::CurrentLanguage == DeviceLanguage::Arabic) {
        ShapeForArabic(*label);
    }
}

}  // namespace game
