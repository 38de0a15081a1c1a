/*
 * Turns a help block's hierarchy inside out when it is created. The block starts as box, triangle,
 * anchor point, each the parent of the next; Awake first checks that all parts exist and works out
 * an arrangement from the box's size, then re-hangs the parts from the anchor point outwards. The
 * Arrangement carries the direction-dependent numbers from ArrangementFor to the hanging methods,
 * so these contain no case of their own.
 */
#include "game/tutorial/HelpBlock.h"

#include "engine/core/Log.h"

namespace game {

namespace {
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kNoScale{1.0f, 1.0f};
}  // namespace

void HelpBlock::Awake() {
    if (!TakeParts()) {
        return;
    }
    // The size is read here because HangBox later changes it.
    Arrangement arrangement = ArrangementFor(ThisRectElement->transform().Size());
    // The order matters: the anchor point must leave the triangle before the triangle can become
    // its child, and the triangle must leave the box before the box can hang under it. Any other
    // order would make an object its own ancestor.
    HangAnchorPointOnTarget();
    HangTriangle(arrangement);
    HangBox(arrangement);
    engine::RectTransform& anchorPoint = PointOfTheBlockWhichShouldBeAnchored->transform();
    // Only x is tested, and only a scale above 1 is replaced: 1.5 becomes 1, while 0.8 stays.
    if (anchorPoint.localScale().x > 1.0f) {
        anchorPoint.SetLocalScale(kNoScale);
    }
    PointOfTheBlockWhichShouldBeAnchored->SetActive(false);
}

// Checks everything before anything is moved, so a badly built block is logged and keeps its
// hierarchy.
bool HelpBlock::TakeParts() {
    ThisRectElement = &gameObject();
    if (gameObject().childCount() == 0) {
        engine::LogError("Help block '" + name() + "' has no triangle (its first child)", this);
        return false;
    }
    TriangleOfThisBlock = gameObject().GetChild(0);
    if (TriangleOfThisBlock->childCount() == 0) {
        engine::LogError("Help block '" + name() + "' has no anchor point (the first child of " +
                             "its triangle)",
                         this);
        return false;
    }
    PointOfTheBlockWhichShouldBeAnchored = TriangleOfThisBlock->GetChild(0);
    if (!PointToWhichTheBlockShouldBeAnchored) {
        engine::LogError("Help block '" + name() + "' has no element to explain", this);
        return false;
    }
    return true;
}

void HelpBlock::HangAnchorPointOnTarget() const {
    engine::GameObject& target = *PointToWhichTheBlockShouldBeAnchored;
    PointOfTheBlockWhichShouldBeAnchored->SetParent(&target, true);
    PointOfTheBlockWhichShouldBeAnchored->transform().SetPosition(target.transform().position());
}

void HelpBlock::HangTriangle(const Arrangement& arrangement) const {
    TriangleOfThisBlock->SetParent(PointOfTheBlockWhichShouldBeAnchored.get(), true);
    engine::RectTransform& triangle = TriangleOfThisBlock->transform();
    triangle.SetAnchors(kCentre, kCentre);
    // A triangle of 40 by 30 lands at (40, -30) for Up and at (40, 30) for Left.
    triangle.SetAnchoredPosition(engine::Vec2::Scale(arrangement.triangleFactor, triangle.Size()));
    triangle.SetLocalScale({ScaleCoefficient, ScaleCoefficient});
}

void HelpBlock::HangBox(const Arrangement& arrangement) const {
    ThisRectElement->SetParent(TriangleOfThisBlock.get(), true);
    engine::RectTransform& box = ThisRectElement->transform();
    box.SetAnchors(arrangement.boxAnchors, arrangement.boxAnchors);
    box.SetAnchoredPosition(arrangement.boxAnchoredPosition + Offset);
    box.SetLocalScale(kNoScale);
    box.SetSize(box.Size() + Offset * 2.0f);
}

HelpBlock::Arrangement HelpBlock::ArrangementFor(engine::Vec2 boxSize) const {
    switch (DirectionOfTheTriangle) {
        case game::DirectionOfTheTriangle::Up:
            // A box 100 units high gets y = -50 from the middle of the triangle's lower edge,
            // before Offset is added.
            return {{1.0f, -1.0f}, {0.5f, 0.0f}, {0.0f, -0.5f * boxSize.y}};
        case game::DirectionOfTheTriangle::Left:
            // The box overlaps the triangle by 2 units less than half its width.
            return {{1.0f, 1.0f}, {0.0f, 0.5f}, {2.0f - 0.5f * boxSize.x, 0.0f}};
    }
    return {{1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
}

}  // namespace game
