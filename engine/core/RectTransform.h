#pragma once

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

// Every object's transform: anchors and pivot relative to the parent's rectangle, y up,
// angles in degrees counter-clockwise.
class RectTransform {
  public:
    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};

    GameObject& gameObject() const { return owner_; }
    RectTransform* parent() const;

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

    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 position() const { return LocalToWorld().Apply({}); }
    void SetPosition(Vec2 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]) const;
    bool ContainsWorldPoint(Vec2 world) const;

    // Stretches to fill the parent exactly.
    void Stretch();

  private:
    Vec2 AnchorReference() const;

    GameObject& owner_;
};

}  // namespace engine
