/*
 * Drives the button and input field helpers through simulated taps and pointer events, then checks
 * what a player would notice: which action ran, which picture shows, where the labels stand and
 * whether a control still reacts. Scenes are built with the shared fixture, whose frame call lets
 * the components react between an input and its check. Components that read their public fields
 * when they come up are put on inactive objects, filled in and only then activated. Tests that
 * build several controls in a row switch the old one off before making the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/PointerEventTable.h"
#include "engine/canvas/RichInputField.h"
#include "game/ui/ButtonWhichCanBePressedOnlyOnce.h"
#include "game/ui/ButtonWithDifferentFunctional.h"
#include "game/ui/ChangingSpriteOnClick.h"
#include "game/ui/EnablingAndDisablingAllButtons.h"
#include "game/ui/EnablingAndDisablingAllInputFields.h"
#include "game/ui/SettingCharacterLimitToInputField.h"

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Input;
using engine::Sprite;
using engine::Vec2;

namespace {

class ButtonHelpersTest : public testing_support::UiFixture {
  protected:
    // The tap is aimed at the object itself, so the button's position plays no part here. The
    // frame that follows lets per-frame work finish before the caller checks anything.
    void Tap(const Button& button) {
        Input::TapObject(button.gameObject());
        Frame();
    }
};

TEST_F(ButtonHelpersTest, AlternatingButtonRaisesOddAndEvenTapsInTurn) {
    struct Case {
        bool swappedBeforeFirstTap;
        std::string raised;
    };
    // Without a swap the first tap counts as odd and the four taps alternate from there. One swap
    // before the first tap turns the whole sequence round, not just its first entry.
    for (const Case& c : {Case{false, "odd even odd even "}, Case{true, "even odd even odd "}}) {
        SCOPED_TRACE(c.swappedBeforeFirstTap);
        Button* button = MakeButton("Comments", {540.0f, 960.0f});
        auto* alternating =
            button->gameObject().AddComponent<game::ButtonWithDifferentFunctional>();
        std::string raised;
        // Both listeners write to a string that lives for one pass of the loop. The button is
        // switched off before the pass ends, so it raises nothing into that string afterwards.
        alternating->OnClickIfOddTime.AddListener([&raised] { raised += "odd "; });
        alternating->OnClickIfEvenTime.AddListener([&raised] { raised += "even "; });
        // The swap comes before the component's first frame, so the swapped state has to last
        // through whatever that frame runs.
        if (c.swappedBeforeFirstTap) {
            alternating->SetOddCounterToOpposite();
        }
        Frame();
        for (int tap = 0; tap < 4; ++tap) {
            Tap(*button);
        }
        EXPECT_EQ(raised, c.raised);
        button->gameObject().SetActive(false);
    }
}

TEST_F(ButtonHelpersTest, AButtonPressedOnlyOnceIgnoresLaterTaps) {
    Button* button = MakeButton("Start", {540.0f, 960.0f});
    button->gameObject().AddComponent<game::ButtonWhichCanBePressedOnlyOnce>();
    int clicks = 0;
    // The counter is an ordinary listener on the button, so the test shows that the click event
    // itself stays silent on the second tap, and not only that the button looks disabled.
    button->onClick.AddListener([&clicks] { ++clicks; });
    Frame();
    Tap(*button);
    Tap(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->interactable());
}

class ChangingSpriteOnClickTest : public ButtonHelpersTest {
  protected:
    // A button with `children` labels at height 0 under it.
    game::ChangingSpriteOnClick* MakePressedLookButton(int children, bool moveAll) {
        // The object stays inactive while the image, the button, the labels, the sprites and the
        // flag are put in place. Activating it earlier would bring the component up with no
        // sprites set and the flag still at its default.
        GameObject* object = MakeInactive("PressedLook");
        object->transform().SetSizeDelta({200.0f, 100.0f});
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<Button>();
        // A normal colour other than white lets the tests see that the component leaves this one
        // alone while it turns the other state colours white.
        button->colors.normalColor = kNormal;
        object->AddComponent<engine::PointerEventTable>();
        for (int i = 0; i < children; ++i) {
            GameObject::Create("Label " + std::to_string(i), object);
        }
        auto* look = object->AddComponent<game::ChangingSpriteOnClick>();
        look->SpriteWhenIsNotClicked = kUp;
        look->SpriteWhenIsClicked = kDown;
        look->ShouldAllChildObjectsBeDisplaced = moveAll;
        object->SetActive(true);
        Frame();
        return look;
    }
    static float LabelHeight(const game::ChangingSpriteOnClick& look, size_t child) {
        // Labels are created at height 0, so the value read here is the displacement itself: 15 at
        // rest and 0 while pressed.
        return look.gameObject().GetChild(child)->transform().anchoredPosition().y;
    }
    static const Sprite& Shown(const game::ChangingSpriteOnClick& look) {
        return look.GetComponent<engine::Image>()->sprite;
    }
    static constexpr Color kNormal{0.2f, 0.3f, 0.4f, 1.0f};
    const Sprite kUp{"button_up", {200.0f, 100.0f}};
    const Sprite kDown{"button_down", {200.0f, 100.0f}};
    // Pointer events go by screen position, unlike Tap. The buttons made here are given no
    // position and so lie in the middle of the 1080 by 1920 canvas, which is this point.
    const Vec2 kCentre{540.0f, 960.0f};
};

TEST_F(ChangingSpriteOnClickTest, TheTextRestsAboveItsPlaceAndDropsWhileTheButtonIsHeld) {
    auto* look = MakePressedLookButton(2, false);
    EXPECT_EQ(LabelHeight(*look, 0), 15.0f);
    EXPECT_EQ(LabelHeight(*look, 1), 0.0f) << "only the first child moves";
    EXPECT_EQ(Shown(*look), kUp);

    // Press and release are sent apart, each with its own frame, because the lowered label and the
    // second sprite can be seen only while the pointer is down.
    Input::PointerDown(kCentre);
    Frame();
    EXPECT_EQ(LabelHeight(*look, 0), 0.0f);
    EXPECT_EQ(Shown(*look), kDown);

    Input::PointerUp(kCentre);
    Frame();
    EXPECT_EQ(LabelHeight(*look, 0), 15.0f);
    EXPECT_EQ(Shown(*look), kUp);

    // The picture is meant to show the state by itself, so the tints for the other four states
    // must be white, which leaves a sprite's colours as they are.
    const engine::ColorBlock& colors = look->GetComponent<Button>()->colors;
    EXPECT_EQ(colors.normalColor, kNormal);
    for (const Color& state : {colors.highlightedColor, colors.pressedColor, colors.selectedColor,
                               colors.disabledColor}) {
        EXPECT_EQ(state, Color::White());
    }
}

TEST_F(ChangingSpriteOnClickTest,
       MovingAllChildrenMovesEachAndWithoutChildrenOnlyThePictureChanges) {
    auto* all = MakePressedLookButton(2, true);
    EXPECT_EQ(LabelHeight(*all, 0), 15.0f);
    EXPECT_EQ(LabelHeight(*all, 1), 15.0f);
    // The next buttons lie at the same centre. Left active, this one could take the pointer events
    // meant for them.
    all->gameObject().SetActive(false);

    // With no labels both settings of the flag must work: one has no first child to move, the
    // other has nothing to loop over, and the sprite still has to change.
    for (bool moveAll : {true, false}) {
        SCOPED_TRACE(moveAll);
        auto* bare = MakePressedLookButton(0, moveAll);
        Input::PointerDown(kCentre);
        Frame();
        EXPECT_EQ(Shown(*bare), kDown);
        Input::PointerUp(kCentre);
        Frame();
        EXPECT_EQ(Shown(*bare), kUp);
        bare->gameObject().SetActive(false);
    }
}

TEST_F(ButtonHelpersTest, HidingAllButtonsDisablesOnlyTheButtonsUpAtThatMoment) {
    Button* plain = MakeButton("Plain", {200.0f, 200.0f}, "plain");
    Button* kept = MakeButton("Kept", {200.0f, 400.0f}, "kept");
    Button* tinted = MakeButton("Tinted", {200.0f, 600.0f}, "tinted");
    // This button shares its sprite with the plain one, so only its being inactive can explain why
    // hiding passes over it.
    Button* hidden = MakeButton("Hidden", {200.0f, 800.0f}, "plain");
    hidden->gameObject().SetActive(false);
    // Copied before hiding, since the check below needs the colour as it was at creation.
    const Color defaultDisabled = tinted->colors.disabledColor;
    auto* all = GameObject::Create("Buttons")->AddComponent<game::EnablingAndDisablingAllButtons>();
    // Exceptions are chosen by the sprite a button shows. A match in the first list keeps the
    // button interactable; a match in the second still disables it but leaves its disabled colour
    // alone.
    all->SpritesOfButtonsWhichShouldNotBeDisabled = {Sprite("kept", {})};
    all->SpritesOfButtonsWhichShouldNotChangeDisabledColor = {Sprite("tinted", {})};

    all->HideAllButtons();
    EXPECT_FALSE(plain->interactable());
    EXPECT_EQ(plain->colors.disabledColor, Color::White()) << "it looks unchanged when disabled";
    EXPECT_TRUE(kept->interactable());
    EXPECT_FALSE(tinted->interactable());
    EXPECT_EQ(tinted->colors.disabledColor, defaultDisabled);
    // Brought up only after the hiding, the button is still interactable, so hiding acts once on
    // what is active then and does not watch for newcomers.
    hidden->gameObject().SetActive(true);
    EXPECT_TRUE(hidden->interactable());
    // Switched off by its own code after the hiding. Showing must give back only what hiding took,
    // so this button has to stay disabled.
    Button* late = MakeButton("Late", {200.0f, 1000.0f}, "plain");
    late->SetInteractable(false);

    all->ShowAllButtons();
    EXPECT_TRUE(plain->interactable());
    EXPECT_TRUE(kept->interactable());
    EXPECT_TRUE(tinted->interactable());
    EXPECT_FALSE(late->interactable()) << "buttons that came up later are left alone";
}

TEST_F(ButtonHelpersTest, HidingAllInputFieldsKeepsTheirLookAndShowingMakesThemEditableAgain) {
    auto* plain = GameObject::Create("Name", canvas)->AddComponent<engine::InputField>();
    auto* rich = GameObject::Create("RichName", canvas)->AddComponent<engine::RichInputField>();
    plain->colors.normalColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
    // A copy of the whole colour block, so that the later comparison also catches a change to a
    // colour other than the disabled one.
    engine::ColorBlock before = plain->colors;
    auto* all =
        GameObject::Create("Fields")->AddComponent<game::EnablingAndDisablingAllInputFields>();

    all->HideAllInputFields();
    // The casts give the braced list a single element type, which the loop needs because the two
    // fields are of different classes.
    for (engine::InputFieldBase* field : {static_cast<engine::InputFieldBase*>(plain),
                                          static_cast<engine::InputFieldBase*>(rich)}) {
        EXPECT_FALSE(field->interactable());
        EXPECT_EQ(field->colors.disabledColor, Color::White());
    }
    engine::ColorBlock expected = before;
    expected.disabledColor = Color::White();
    EXPECT_EQ(plain->colors, expected);

    all->ShowAllInputFields();
    EXPECT_TRUE(plain->interactable());
    EXPECT_TRUE(rich->interactable());
}

TEST_F(ButtonHelpersTest, TheCharacterLimitIsSetOnEitherKindOfInputField) {
    // Both kinds of field share one object with the limiting component, which has to find and set
    // each of them rather than stop at the first.
    GameObject* object = MakeInactive("Fields");
    auto* plain = object->AddComponent<engine::InputField>();
    auto* rich = object->AddComponent<engine::RichInputField>();
    // Eight characters are in place before the limit of 5 arrives, so setting the limit has to cut
    // existing text, not just restrict later typing: "abcdefgh" becomes "abcde".
    plain->SetTextWithoutNotify("abcdefgh");
    rich->SetTextWithoutNotify("abcdefgh");
    object->AddComponent<game::SettingCharacterLimitToInputField>()->LimitToBeSet = 5;
    object->SetActive(true);
    EXPECT_EQ(plain->characterLimit(), 5);
    EXPECT_EQ(rich->characterLimit(), 5);
    EXPECT_EQ(plain->text(), "abcde");
}

}  // namespace
