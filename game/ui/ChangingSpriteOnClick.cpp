/*
 * Swaps a button's picture and shifts its children as the pointer goes down and up. Awake gathers
 * the image, the event table and the children to move, then applies the released look; Start
 * subscribes the two looks to the pointer events. Both looks go through ShowState, which moves
 * children relative to where they are now, so the position is right only while pressed and
 * released calls alternate.
 */
#include "game/ui/ChangingSpriteOnClick.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PointerEventTable.h"
#include "game/ui/ReloadingEventsOfEventTrigger.h"

namespace game {

void ChangingSpriteOnClick::Awake() {
    MakeStateColorsWhite();
    ThisEventTrigger = GetComponent<engine::PointerEventTable>();
    ThisImage = GetComponent<engine::Image>();
    // The children must be collected before ShowReleased, or they would miss the first upward
    // shift and the first press would take them below their authored place.
    if (DoesThisButtonHaveText) {
        CollectMovedChildren();
    }
    ShowReleased();
}

void ChangingSpriteOnClick::Start() {
    // Without an event table the button simply keeps the released look.
    if (!ThisEventTrigger) {
        return;
    }
    ReloadingEventsOfEventTrigger::AddEventToEventTrigger(
        *ThisEventTrigger, engine::PointerEventKind::PointerDown, this,
        &ChangingSpriteOnClick::ShowPressed);
    ReloadingEventsOfEventTrigger::AddEventToEventTrigger(*ThisEventTrigger,
                                                          engine::PointerEventKind::PointerUp, this,
                                                          &ChangingSpriteOnClick::ShowReleased);
}

// The picture alone shows the state, so the button's own tints must not darken it.
void ChangingSpriteOnClick::MakeStateColorsWhite() {
    auto* button = GetComponent<engine::Button>();
    if (button == nullptr) {
        return;
    }
    button->colors.highlightedColor = engine::Color::White();
    button->colors.pressedColor = engine::Color::White();
    button->colors.selectedColor = engine::Color::White();
    button->colors.disabledColor = engine::Color::White();
}

// A button said to have text but built without children simply has nothing to move.
void ChangingSpriteOnClick::CollectMovedChildren() {
    // Of three children, either all three or just the first is moved; with none, the minimum gives
    // 0 and the loop is skipped.
    size_t moved = ShouldAllChildObjectsBeDisplaced
                       ? gameObject().childCount()
                       : std::min<size_t>(1, gameObject().childCount());
    for (size_t i = 0; i < moved; ++i) {
        RectElementsOfChildObjectsOfThisButton.emplace_back(gameObject().GetChild(i));
    }
}

void ChangingSpriteOnClick::ShowPressed() {
    ShowState(SpriteWhenIsClicked, -static_cast<float>(DiffeerenceBetweenPositionsOfText));
}

void ChangingSpriteOnClick::ShowReleased() {
    ShowState(SpriteWhenIsNotClicked, static_cast<float>(DiffeerenceBetweenPositionsOfText));
}

// With a difference of 15, a text authored at y = 0 goes to 15 at creation, to 0 when pressed and
// back to 15 when released. Only y changes, and children that no longer exist are skipped.
void ChangingSpriteOnClick::ShowState(const engine::Sprite& picture, float textShift) {
    if (DoesThisButtonHaveText) {
        for (const auto& child : RectElementsOfChildObjectsOfThisButton) {
            if (child) {
                child->transform().SetAnchoredPosition(
                    {child->transform().anchoredPosition().x,
                     child->transform().anchoredPosition().y + textShift});
            }
        }
    }
    if (ThisImage) {
        ThisImage->sprite = picture;
    }
}

}  // namespace game
