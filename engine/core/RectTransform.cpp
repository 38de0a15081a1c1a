#include "engine/core/RectTransform.h"

#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) {
        return {};
    }
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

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

Rect RectTransform::rect() const {
    Vec2 parentSize = parent() != nullptr ? parent()->Size() : Vec2{};
    Vec2 size = Vec2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 parentSize = parent() != nullptr ? parent()->Size() : Vec2{};
    sizeDelta = size - Vec2::Scale(parentSize, anchorMax - anchorMin);
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition - Vec2::Scale(sizeDelta, pivot);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition + Vec2::Scale(sizeDelta, Vec2{1.0f, 1.0f} - pivot);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    Vec2 change = offset - offsetMin();
    sizeDelta -= change;
    anchoredPosition += Vec2::Scale(change, Vec2{1.0f, 1.0f} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 change = offset - offsetMax();
    sizeDelta += change;
    anchoredPosition += Vec2::Scale(change, pivot);
}

Vec2 RectTransform::AnchorReference() const {
    if (parent() == nullptr) {
        return {};
    }
    Rect parentRect = parent()->rect();
    Vec2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {parentRect.xMin + parentRect.width * anchor.x,
            parentRect.yMin + parentRect.height * anchor.y};
}

Vec2 RectTransform::localPosition() const {
    return AnchorReference() + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 position) {
    anchoredPosition = position - AnchorReference();
}

Affine RectTransform::LocalToWorld() const {
    Affine local = Affine::Trs(localPosition(), localRotation, localScale);
    return parent() != nullptr ? parent()->LocalToWorld() * local : local;
}

void RectTransform::SetPosition(Vec2 world) {
    Vec2 local = parent() != nullptr ? parent()->InverseTransformPoint(world) : world;
    SetLocalPosition(local);
}

float RectTransform::rotation() const {
    return localRotation + (parent() != nullptr ? parent()->rotation() : 0.0f);
}

void RectTransform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent() != nullptr ? parent()->rotation() : 0.0f);
}

Vec2 RectTransform::lossyScale() const {
    Vec2 parentScale = parent() != nullptr ? parent()->lossyScale() : Vec2{1.0f, 1.0f};
    return Vec2::Scale(parentScale, localScale);
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine toWorld = LocalToWorld();
    out[0] = toWorld.Apply({r.xMin, r.yMin});
    out[1] = toWorld.Apply({r.xMin, r.yMax()});
    out[2] = toWorld.Apply({r.xMax(), r.yMax()});
    out[3] = toWorld.Apply({r.xMax(), r.yMin});
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    return rect().Contains(InverseTransformPoint(world));
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {};
    anchoredPosition = {};
}

}  // namespace engine
