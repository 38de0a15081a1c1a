#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"

using engine::Component;
using engine::GameObject;

namespace {

class Shape : public Component {};
class Circle : public Shape {};
class Ring final : public Circle {};
class Label : public Component {};

class ComponentSearchTest : public testing_support::EngineFixture {};

TEST_F(ComponentSearchTest, TheFirstComponentOfAKindIsFoundByItsClassOrAnyBaseEveryTime) {
    GameObject* object = GameObject::Create("Object");
    auto* label = object->AddComponent<Label>();
    auto* ring = object->AddComponent<Ring>();
    auto* circle = object->AddComponent<Circle>();
    GameObject* other = GameObject::Create("Other");
    auto* plainShape = other->AddComponent<Shape>();
    // Asked twice: the second answer comes from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object->GetComponent<Shape>(), ring) << round;
        EXPECT_EQ(object->GetComponent<Circle>(), ring) << round;
        EXPECT_EQ(object->GetComponent<Ring>(), ring) << round;
        EXPECT_EQ(object->GetComponent<Label>(), label) << round;
        EXPECT_EQ(object->GetComponent<Component>(), label) << round;
        EXPECT_EQ(object->GetComponents<Circle>(), (std::vector<Circle*>{ring, circle})) << round;
        EXPECT_EQ(other->GetComponent<Shape>(), plainShape) << round;
        EXPECT_EQ(other->GetComponent<Circle>(), nullptr) << round;
    }
    engine::Destroy(ring);
    Frame();
    EXPECT_EQ(object->GetComponent<Shape>(), circle) << "a destroyed component is passed over";
}

}  // namespace
