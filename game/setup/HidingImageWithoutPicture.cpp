/*
 * The alpha is set anew on each LateUpdate, so code that changes the picture need not adjust it.
 */
#include "game/setup/HidingImageWithoutPicture.h"

#include "game/setup/ImageOpacity.h"

namespace game {

void HidingImageWithoutPicture::LateUpdate() {
    MatchAlphaToPicture(GetComponent<engine::Image>());
}

}  // namespace game
