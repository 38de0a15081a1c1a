/*
 * Reaches the parts of panels and places by child index and gives null as soon as a step is
 * missing. The two small helpers both accept null, so lookups can be nested without a check
 * between the steps.
 */
#include "game/presentation/PanelLayout.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
engine::GameObject* ChildOrNone(const engine::GameObject* object, size_t index) {
    // The count is checked before GetChild: with three children, index 3 already gives null.
    if (object == nullptr || index >= object->childCount()) {
        return nullptr;
    }
    return object->GetChild(index);
}

template <class T>
T* ComponentOrNone(const engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Goes two levels down, to the profile group and then to its child at `index`; a missing group and
// a missing child both end in null.
engine::Image* ProfileGroupImage(const engine::GameObject& panel, size_t index) {
    return ComponentOrNone<engine::Image>(
        ChildOrNone(ChildOrNone(&panel, PanelLayout::kProfileGroup), index));
}
}  // namespace

engine::Image* PanelLayout::AvatarImage(const engine::GameObject& panel) {
    return ProfileGroupImage(panel, kAvatarInProfileGroup);
}

engine::Image* PanelLayout::HumanOrBotIcon(const engine::GameObject& panel) {
    return ProfileGroupImage(panel, kHumanOrBotIconInProfileGroup);
}

engine::LabelBase* PanelLayout::NameLabelOfPlace(const engine::GameObject& place) {
    return ComponentOrNone<engine::LabelBase>(ChildOrNone(&place, kNameLabelInPlace));
}

}  // namespace game
