#pragma once

#include <cstdint>
#include <cstring>

#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

struct Rect {
    float xMin = 0.0f;
    float yMin = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMax() const { return xMin + width; }
    float yMax() const { return yMin + height; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {xMin + width * 0.5f, yMin + height * 0.5f}; }
    bool Contains(Vec2 p) const {
        return p.x >= xMin && p.x <= xMax() && p.y >= yMin && p.y <= yMax();
    }
    // Whether the two share some area (touching edges do not count).
    bool Overlaps(const Rect& o) const {
        return xMin < o.xMax() && o.xMin < xMax() && yMin < o.yMax() && o.yMin < yMax();
    }
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine Trs(Vec2 translation, float degrees, Vec2 scale);
};

// The fields of a rect transform that its derived values follow, in one block.
struct RectFields {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};
};

// Where a transform stands in world space.
struct WorldPlacement {
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

// Every object's transform: anchors and pivot relative to the parent's rectangle, y up,
// angles in degrees counter-clockwise. The derived values (rectangle, matrices, world rotation and
// scale) are kept from one read to the next. A change of a field or of the parent marks the
// transform and everything below it as out of date (a parent's rectangle, matrix, rotation and
// scale are what its children's rest on), and the next read works them out again. A transform
// below one that is out of date is always at least as far out of date, so a read of an
// up-to-date transform looks at nothing above it, and marking stops at a subtree that is already
// marked: a moving object costs its own subtree, not the chain above it. A change of the anchored
// position alone leaves everything but the matrices' translations as it was, and only those are
// worked out again, down the subtree; a change of rotation or scale leaves the rectangles and
// anchor references as they were.
class RectTransform {
  public:
    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    RectTransform* parent() const;

    Vec2 anchorMin() const { return fields_.anchorMin; }
    Vec2 anchorMax() const { return fields_.anchorMax; }
    Vec2 pivot() const { return fields_.pivot; }
    Vec2 anchoredPosition() const { return fields_.anchoredPosition; }
    Vec2 sizeDelta() const { return fields_.sizeDelta; }
    float localRotation() const { return fields_.localRotation; }
    Vec2 localScale() const { return fields_.localScale; }
    void SetAnchorMin(Vec2 anchor) { Assign(&RectFields::anchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { Assign(&RectFields::anchorMax, anchor); }
    // Both anchors at once.
    void SetAnchors(Vec2 min, Vec2 max) {
        Assign(&RectFields::anchorMin, min);
        Assign(&RectFields::anchorMax, max);
    }
    void SetPivot(Vec2 pivot) { Assign(&RectFields::pivot, pivot); }
    void SetAnchoredPosition(Vec2 position) {
        Assign(&RectFields::anchoredPosition, position, Staleness::Translation);
    }
    void SetSizeDelta(Vec2 size) { Assign(&RectFields::sizeDelta, size); }
    void SetLocalRotation(float degrees) {
        Assign(&RectFields::localRotation, degrees, Staleness::Placement);
    }
    void SetLocalScale(Vec2 scale) { Assign(&RectFields::localScale, scale, Staleness::Placement); }

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vec2 Size() const { return rect().Size(); }
    void SetSize(Vec2 size);
    // Offsets of the rectangle's lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 position);

    Affine LocalToWorld() const { return Current().localToWorld; }
    Affine WorldToLocal() const;
    Vec2 position() const { return LocalToWorld().Apply({}); }
    void SetPosition(Vec2 world);
    // Moves the object by `worldDelta` in world space: SetPosition(position() + worldDelta).
    void Translate(Vec2 worldDelta);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;
    // Position, rotation and scale in world space, read at once; and put back under the present
    // parent (a scale is kept as is on an axis where the parent's is 0).
    WorldPlacement worldPlacement() const;
    void SetWorldPlacement(const WorldPlacement& world);
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]) const;
    // The world-space rectangle holding the four world corners (axis-aligned, so a turned
    // transform's bounds are larger than its own rectangle).
    Rect WorldBounds() const;
    bool ContainsWorldPoint(Vec2 world) const;

    // Stretches to fill the parent exactly.
    void Stretch();

  private:
    friend class GameObject;

    struct Derived {
        Rect rect;
        Vec2 anchorReference;
        Affine localToWorld;
        float rotation = 0.0f;
        Vec2 lossyScale;
        bool hasWorldToLocal = false;
        Affine worldToLocal;
    };

    // How much of the kept values a change has put out of date.
    enum class Staleness : uint8_t { None, Translation, Placement, Everything };

    // The derived values, worked out again first if they are out of date.
    const Derived& Current() const {
        return staleness_ == Staleness::None ? derived_ : Recompute();
    }
    const Derived& Recompute() const;
    // The world translation of the kept matrix, from the fields and anchor reference, given the
    // parent's current values.
    Vec2 WorldTranslation(const Derived* parentDerived) const;
    void WorkOutRect(const Derived* parentDerived) const;
    void WorkOutPlacement(const Derived* parentDerived) const;
    // Writing a field's own value again (bit for bit) changes nothing below it.
    template <class T>
    void Assign(T RectFields::*field, T value, Staleness change = Staleness::Everything) {
        T& kept = fields_.*field;
        if (std::memcmp(&kept, &value, sizeof(T)) != 0) {
            kept = value;
            Changed(change);
        }
    }
    // Marks this transform and its subtree out of date, after a change of its fields or parent.
    void Changed(Staleness change = Staleness::Everything) {
        if (staleness_ < change) {
            staleness_ = change;
            if (childrenAtLeast_ < change) {
                MarkChildren(change);
            }
        }
    }
    void MarkChildren(Staleness change);
    // Only a change of the rectangles moves the anchor reference.
    Vec2 AnchorReference() const {
        return staleness_ == Staleness::Everything ? Current().anchorReference
                                                   : derived_.anchorReference;
    }
    // Puts the object at `world`, given values whose anchor reference is current, with the
    // parent's values current too.
    void PlaceAt(Vec2 world, const Derived& current);
    // The inverse of the kept matrix; only right after Current() has made it current.
    const Affine& KeptWorldToLocal() const;

    GameObject& owner_;
    RectFields fields_;
    mutable Derived derived_;
    mutable Staleness staleness_ = Staleness::Everything;
    // No child is less out of date than this (none has worked out its values since its last
    // marking from here), so a marking up to it need not visit them.
    mutable Staleness childrenAtLeast_ = Staleness::None;
};

}  // namespace engine
