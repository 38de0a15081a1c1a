#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "game/tutorial/DirectionOfTheTriangle.h"

namespace game {

// A box of explanation with a pointer triangle, hung below the element it explains. The box's
// first child is the triangle and the triangle's first child is the block's anchor point. When
// created, the block rebuilds itself as anchor point → triangle → box under the explained
// element and hides; activating the anchor point's object shows it.
class HelpBlock : public engine::Component {
  public:
    engine::Ref<engine::GameObject> PointToWhichTheBlockShouldBeAnchored;
    float ScaleCoefficient = 1.92f;
    game::DirectionOfTheTriangle DirectionOfTheTriangle = game::DirectionOfTheTriangle::Up;
    engine::Vec2 Offset{};
    engine::Ref<engine::GameObject> PointOfTheBlockWhichShouldBeAnchored;
    engine::Ref<engine::GameObject> TriangleOfThisBlock;
    engine::Ref<engine::GameObject> ThisRectElement;

    void Awake() override;

  private:
    struct Arrangement {
        engine::Vec2 triangleFactor;
        engine::Vec2 boxAnchors;
        engine::Vec2 boxAnchoredPosition;
    };

    bool TakeParts();
    void HangAnchorPointOnTarget() const;
    void HangTriangle(const Arrangement& arrangement) const;
    void HangBox(const Arrangement& arrangement) const;
    Arrangement ArrangementFor(engine::Vec2 boxSize) const;
};

}  // namespace game
