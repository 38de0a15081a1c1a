/*
 * Each way of copying goes through AnotherImage, so a target passed as an argument stays set for
 * later calls without one.
 */
#include "game/setup/CopyingSprite.h"

namespace game {

void CopyingSprite::CopySprite() {
    const auto* own = GetComponent<engine::Image>();
    if (own != nullptr && AnotherImage) {
        AnotherImage->sprite = own->sprite;
    }
}

void CopyingSprite::CopySprite(engine::Image* image) {
    AnotherImage = image;
    CopySprite();
}

void CopyingSprite::CopySpriteWithDelay(engine::Image* image) {
    AnotherImage = image;
    // The target is read when the delay ends, so a call in between that names another image
    // redirects this copy too.
    Invoke(
        [copier = engine::Ref(this)] {
            if (copier) {
                copier->CopySprite();
            }
        },
        kCopyDelaySeconds);
}

}  // namespace game
