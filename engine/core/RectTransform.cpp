/*
 * Works out where a rectangle anchored to its parent lies in world space, and turns world-space
 * requests back into the stored fields. Reads go through Current(), which calls Recompute() when
 * values are stale; that first brings the parent up to date, so control climbs to the nearest
 * current ancestor and results flow back down. Setters write a field and mark the subtree through
 * Changed() and MarkChildren(), leaving the arithmetic to the next read. World-space setters first
 * convert into the parent's space.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

// The right operand acts first: parent * local takes a point through local, then through parent.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A collapsed matrix, such as one with a scale of 0 on an axis, has no inverse; the identity
    // is returned instead of dividing by almost zero.
    if (std::abs(det) < 1e-12f) {
        return {};
    }
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Scales first, then turns, then moves, so the translation is neither scaled nor turned.
Affine Affine::Trs(Vec2 translation, float degrees, Vec2 scale) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, translation.x,  translation.y};
}

RectTransform* RectTransform::parent() const {
    GameObject* p = owner_.parent();
    return p != nullptr ? &p->transform() : nullptr;
}

const RectTransform::Derived& RectTransform::Recompute() const {
    const RectTransform* up = parent();
    const Derived* parentDerived = nullptr;
    if (up != nullptr) {
        parentDerived = &up->Current();
        // This transform is about to become current, so the parent may no longer assume that its
        // children are stale. Without this reset, the parent's next change would skip marking this
        // one, which would then keep serving old values.
        up->childrenAtLeast_ = Staleness::None;
    }
    Derived& d = derived_;
    d.hasWorldToLocal = false;
    if (staleness_ == Staleness::Translation) {
        Vec2 world = WorldTranslation(parentDerived);
        d.localToWorld.tx = world.x;
        d.localToWorld.ty = world.y;
    } else {
        // A Placement change keeps the rectangle and anchor reference. When they are stale they
        // must come first, since WorkOutPlacement reads the anchor reference.
        if (staleness_ == Staleness::Everything) {
            WorkOutRect(parentDerived);
        }
        WorkOutPlacement(parentDerived);
    }
    staleness_ = Staleness::None;
    return d;
}

Vec2 RectTransform::WorldTranslation(const Derived* parentDerived) const {
    // The translation of the full product in WorkOutPlacement, with the same operations.
    Vec2 translation = derived_.anchorReference + fields_.anchoredPosition;
    return parentDerived != nullptr ? parentDerived->localToWorld.Apply(translation) : translation;
}

// The size is the anchors' share of the parent plus sizeDelta: a parent 200 wide, anchors 0 to 1
// and a sizeDelta of -20 give 180, and a pivot of 0.5 puts xMin at -90. Without a parent the share
// is zero, so sizeDelta is the whole size.
void RectTransform::WorkOutRect(const Derived* parentDerived) const {
    Derived& d = derived_;

    Rect parentRect = parentDerived != nullptr ? parentDerived->rect : Rect{};
    Vec2 size =
        Vec2::Scale(parentRect.Size(), fields_.anchorMax - fields_.anchorMin) + fields_.sizeDelta;
    d.rect = {-fields_.pivot.x * size.x, -fields_.pivot.y * size.y, size.x, size.y};

    d.anchorReference = {};
    if (parentDerived != nullptr) {
        Vec2 anchor{
            fields_.anchorMin.x + (fields_.anchorMax.x - fields_.anchorMin.x) * fields_.pivot.x,
            fields_.anchorMin.y + (fields_.anchorMax.y - fields_.anchorMin.y) * fields_.pivot.y};
        d.anchorReference = {parentRect.xMin + parentRect.width * anchor.x,
                             parentRect.yMin + parentRect.height * anchor.y};
    }
}

void RectTransform::WorkOutPlacement(const Derived* parentDerived) const {
    Derived& d = derived_;
    Affine local = Affine::Trs(d.anchorReference + fields_.anchoredPosition, fields_.localRotation,
                               fields_.localScale);
    d.localToWorld = parentDerived != nullptr ? parentDerived->localToWorld * local : local;
    d.rotation =
        fields_.localRotation + (parentDerived != nullptr ? parentDerived->rotation : 0.0f);
    Vec2 parentScale = parentDerived != nullptr ? parentDerived->lossyScale : Vec2{1.0f, 1.0f};
    // Multiplied axis by axis without regard to rotation, so it can differ from the matrix when a
    // turned child sits under unequal scales.
    d.lossyScale = Vec2::Scale(parentScale, fields_.localScale);
}

void RectTransform::MarkChildren(Staleness change) {
    for (const auto& child : owner_.children()) {
        child->transform().Changed(change);
    }
    // Set once every child is marked, so that further changes up to this degree stop here until a
    // child is read again.
    childrenAtLeast_ = change;
}

Rect RectTransform::rect() const {
    return Current().rect;
}

Affine RectTransform::WorldToLocal() const {
    // Called for its effect: KeptWorldToLocal() inverts whatever matrix is kept, current or not.
    Current();
    return KeptWorldToLocal();
}

const Affine& RectTransform::KeptWorldToLocal() const {
    if (!derived_.hasWorldToLocal) {
        derived_.worldToLocal = derived_.localToWorld.Inverse();
        derived_.hasWorldToLocal = true;
    }
    return derived_.worldToLocal;
}

// Solves the size formula for sizeDelta: a width of 180 under a parent 200 wide with anchors 0 to
// 1 stores -20. The field is written directly, so Changed() must follow.
void RectTransform::SetSize(Vec2 size) {
    Vec2 parentSize = parent() != nullptr ? parent()->Size() : Vec2{};
    fields_.sizeDelta = size - Vec2::Scale(parentSize, fields_.anchorMax - fields_.anchorMin);
    Changed();
}

Vec2 RectTransform::offsetMin() const {
    return fields_.anchoredPosition - Vec2::Scale(fields_.sizeDelta, fields_.pivot);
}

Vec2 RectTransform::offsetMax() const {
    return fields_.anchoredPosition +
           Vec2::Scale(fields_.sizeDelta, Vec2{1.0f, 1.0f} - fields_.pivot);
}

// Moves one corner and leaves the opposite one still. With pivot 0.5, sizeDelta 100 and position
// 10 the offsets are -40 and 60; setting the lower to -20 gives sizeDelta 80 and position 20, so
// the upper stays 60.
void RectTransform::SetOffsetMin(Vec2 offset) {
    Vec2 change = offset - offsetMin();
    fields_.sizeDelta -= change;
    fields_.anchoredPosition += Vec2::Scale(change, Vec2{1.0f, 1.0f} - fields_.pivot);
    Changed();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 change = offset - offsetMax();
    fields_.sizeDelta += change;
    fields_.anchoredPosition += Vec2::Scale(change, fields_.pivot);
    Changed();
}

Vec2 RectTransform::localPosition() const {
    return AnchorReference() + fields_.anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorReference());
}

void RectTransform::SetPosition(Vec2 world) {
    PlaceAt(world, Current());
}

void RectTransform::Translate(Vec2 worldDelta) {
    if (staleness_ != Staleness::Translation) {
        const Derived& d = Current();
        PlaceAt(d.localToWorld.Apply({}) + worldDelta, d);
        return;
    }
    // A move step by step (the die, each fixed step) finds only the translation out of date, and
    // puts it out of date again at once: it is worked out here as Recompute would, without being
    // kept. The matrix's other entries are current.
    const RectTransform* up = parent();
    Affine toWorld = derived_.localToWorld;
    // Current() on the parent also meets PlaceAt's need for up-to-date parent values.
    Vec2 translation = WorldTranslation(up != nullptr ? &up->Current() : nullptr);
    toWorld.tx = translation.x;
    toWorld.ty = translation.y;
    // Passing derived_ while it is stale is fine here: PlaceAt reads only its anchor reference,
    // which a translation leaves alone.
    PlaceAt(toWorld.Apply({}) + worldDelta, derived_);
}

void RectTransform::PlaceAt(Vec2 world, const Derived& current) {
    // The parent's values are up to date whenever this transform's are.
    const RectTransform* up = parent();
    // The parent's inverse is kept, so repeated moves under a parent that stays still invert its
    // matrix once.
    Vec2 local = up != nullptr ? up->KeptWorldToLocal().Apply(world) : world;
    SetAnchoredPosition(local - current.anchorReference);
}

float RectTransform::rotation() const {
    return Current().rotation;
}

void RectTransform::SetRotation(float worldDegrees) {
    SetLocalRotation(worldDegrees - (parent() != nullptr ? parent()->rotation() : 0.0f));
}

Vec2 RectTransform::lossyScale() const {
    return Current().lossyScale;
}

WorldPlacement RectTransform::worldPlacement() const {
    const Derived& d = Current();
    return {d.localToWorld.Apply({}), d.rotation, d.lossyScale};
}

void RectTransform::SetWorldPlacement(const WorldPlacement& world) {
    // Stays valid through the setters below, which mark only this transform and its subtree.
    const Derived* above = parent() != nullptr ? &parent()->Current() : nullptr;
    Vec2 parentScale = above != nullptr ? above->lossyScale : Vec2{1.0f, 1.0f};
    SetLocalScale({parentScale.x != 0.0f ? world.scale.x / parentScale.x : world.scale.x,
                   parentScale.y != 0.0f ? world.scale.y / parentScale.y : world.scale.y});
    SetLocalRotation(world.rotation - (above != nullptr ? above->rotation : 0.0f));
    SetPosition(world.position);
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine toWorld = LocalToWorld();
    out[0] = toWorld.Apply({r.xMin, r.yMin});
    out[1] = toWorld.Apply({r.xMin, r.yMax()});
    out[2] = toWorld.Apply({r.xMax(), r.yMax()});
    out[3] = toWorld.Apply({r.xMax(), r.yMin});
}

// A square of side 100 turned by 45 degrees at scale 1 gives bounds about 141 wide and high.
Rect RectTransform::WorldBounds() const {
    Vec2 corners[4];
    GetWorldCorners(corners);
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Tested in local space, so a turned rectangle is matched by its true shape, not by its bounds.
bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    return rect().Contains(InverseTransformPoint(world));
}

// Pivot, rotation and scale are kept; the fill is exact only with no rotation and a scale of 1.
void RectTransform::Stretch() {
    fields_.anchorMin = {0.0f, 0.0f};
    fields_.anchorMax = {1.0f, 1.0f};
    fields_.sizeDelta = {};
    fields_.anchoredPosition = {};
    Changed();
}

}  // namespace engine
