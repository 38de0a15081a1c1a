/*
 * Resizes an image to the native size of its sprite.
 */
#include "engine/canvas/Image.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite.empty()) {
        rectTransform().SetSize(sprite.nativeSize());
    }
}

}  // namespace engine
