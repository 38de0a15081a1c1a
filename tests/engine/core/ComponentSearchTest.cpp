/*
 * Checks what component, name, tag and type searches return and in which order. One test asks an
 * object for components by their own class and by base classes, repeats the questions, and then
 * destroys the component that had been the answer. The other builds two trees with a hidden branch
 * and compares the searches with and without inactive objects, before and after part of a tree is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"

using engine::Component;
using engine::GameObject;

namespace {

class Shape : public Component {};
class Circle : public Shape {};
// Two steps below Shape, so a Ring has to be found when asked for as Ring, Circle, Shape or
// Component.
class Ring final : public Circle {};
class Label : public Component {};

class ComponentSearchTest : public testing_support::EngineFixture {};

TEST_F(ComponentSearchTest, TheFirstComponentOfAKindIsFoundByItsClassOrAnyBaseEveryTime) {
    GameObject* object = GameObject::Create("Object");
    auto* label = object->AddComponent<Label>();
    auto* ring = object->AddComponent<Ring>();
    // Added after the ring, so a search for Circle must prefer the earlier component of a derived
    // class to this exact match.
    auto* circle = object->AddComponent<Circle>();
    GameObject* other = GameObject::Create("Other");
    auto* plainShape = other->AddComponent<Shape>();
    // Asked twice: the second answer comes from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object->GetComponent<Shape>(), ring) << round;
        EXPECT_EQ(object->GetComponent<Circle>(), ring) << round;
        EXPECT_EQ(object->GetComponent<Ring>(), ring) << round;
        EXPECT_EQ(object->GetComponent<Label>(), label) << round;
        // The label is a Component like the others and was added first.
        EXPECT_EQ(object->GetComponent<Component>(), label) << round;
        EXPECT_EQ(object->GetComponents<Circle>(), (std::vector<Circle*>{ring, circle})) << round;
        EXPECT_EQ(other->GetComponent<Shape>(), plainShape) << round;
        // A plain Shape does not answer to a class derived from it.
        EXPECT_EQ(other->GetComponent<Circle>(), nullptr) << round;
    }
    engine::Destroy(ring);
    // The destroy takes effect when the frame ends; after it the circle is the first Shape left.
    Frame();
    EXPECT_EQ(object->GetComponent<Shape>(), circle) << "a destroyed component is passed over";
}

// Every search answers in hierarchy order: a root's whole subtree before the next root, parent
// before children, siblings in order; a destroyed object is passed over, its children are not.
TEST_F(ComponentSearchTest, SearchesAnswerInHierarchyOrder) {
    GameObject* first = GameObject::Create("First");
    // The first root holds Middle, which holds a Twin; the second root is itself a Twin. A search
    // going level by level would answer with the second root, one going down each root in turn
    // answers with deep.
    GameObject* deep = GameObject::Create("Twin", GameObject::Create("Middle", first));
    GameObject* second = GameObject::Create("Twin");
    GameObject* hiddenParent = GameObject::Create("Hidden", second);
    GameObject* hiddenChild = GameObject::Create("HiddenChild", hiddenParent);
    hiddenParent->SetActive(false);
    deep->SetTag("Mark");
    second->SetTag("Mark");
    hiddenChild->SetTag("Mark");
    auto* deepCircle = deep->AddComponent<Circle>();
    auto* secondCircle = second->AddComponent<Circle>();
    auto* hiddenRing = hiddenChild->AddComponent<Ring>();
    engine::World& world = engine::World::Instance();

    EXPECT_EQ(engine::Find("Twin"), deep);
    EXPECT_EQ(world.FindWithTag("Mark"), deep);
    // HiddenChild carries the tag too, but is left out because its parent is off.
    EXPECT_EQ(world.FindGameObjectsWithTag("Mark"), (std::vector<GameObject*>{deep, second}));
    EXPECT_EQ(engine::FindObjectOfType<Circle>(), deepCircle);
    EXPECT_EQ(world.FindObjectsOfType<Circle>(), (std::vector<Circle*>{deepCircle, secondCircle}));
    EXPECT_EQ(world.FindObjectsOfType<Circle>(true),
              (std::vector<Circle*>{deepCircle, secondCircle, hiddenRing}));
    EXPECT_EQ(second->GetComponentsInChildren<Circle>(), std::vector<Circle*>{secondCircle});
    EXPECT_EQ(second->GetComponentsInChildren<Circle>(true),
              (std::vector<Circle*>{secondCircle, hiddenRing}));
    // The ring is there, one level down, but counts only when inactive objects are asked for.
    EXPECT_EQ(hiddenParent->GetComponentInChildren<Ring>(), nullptr);
    EXPECT_EQ(hiddenParent->GetComponentInChildren<Ring>(true), hiddenRing);
    EXPECT_EQ(hiddenChild->GetComponentInChildren<Ring>(), nullptr)
        << "active under a hidden parent";
    EXPECT_EQ(hiddenChild->GetComponentsInChildren<Ring>(), std::vector<Ring*>{});
    EXPECT_EQ(hiddenChild->GetComponentsInChildren<Ring>(true), std::vector<Ring*>{hiddenRing});

    // Middle stays in place until the frame ends, so the next line can still reach it through deep
    // and give it another child.
    engine::Destroy(deep->parent());
    GameObject::Create("Survivor", deep->parent());
    Frame();
    // With the first root's Twin gone, the search goes on to the second root.
    EXPECT_EQ(engine::Find("Twin"), second);
    EXPECT_EQ(engine::FindObjectOfType<Circle>(), secondCircle);
    EXPECT_EQ(engine::Find("Survivor"), nullptr) << "gone with the destroyed parent";
}

}  // namespace
