/*
 * Feeds handmade SDL events to the backend's event handler and checks what reaches the game:
 * clicks, keys, typed text, focus, quitting and redraw requests. Most tests pass events to Handle
 * and then run a frame, in which the game reacts to them. The quit test goes through SDL's own
 * queue instead, and the redraw test asks the handler directly without a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::Vec2;

namespace {

// Keeps the focus changes in order, so a missing, extra or swapped call shows in the comparison.
class FocusWatcher : public engine::Component {
  public:
    std::vector<bool> changes;
    void OnApplicationFocus(bool hasFocus) override { changes.push_back(hasFocus); }
};

// The default device 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks mouse events that SDL
// makes up from touches. Positions are window pixels.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    event.button.button = button;
    return event;
}

// Positions are fractions of the window from 0 to 1, not pixels: 0.5 in a window 1000 wide is
// pixel 500.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Builds key presses only; the tests send no releases.
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// A 1000 × 1000 window: the canvas is 562.5 pixels wide, centred, with stripes left and right;
// the button sits at the canvas centre, window pixel (500, 500).
class SdlEventHandlerTest : public testing_support::OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        OpenWindow(1000, 1000);
        auto* button = Picture("Button", {540, 960}, {400, 200}, "white");
        button->AddComponent<engine::Button>()->onClick.AddListener([] { engine::Log("clicked"); });
    }
    // All events of one call fall into the same frame. Use separate calls where the game has to
    // see them in different frames.
    void Send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) {
            backend().events().Handle(event);
        }
        Frame();
    }
};

TEST_F(SdlEventHandlerTest, MouseAndTouchPressesMapThroughTheLetterbox) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        size_t clicks;
    };
    const std::vector<Case> cases{
        {"left button on the button",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 500, 500), MouseButton(SDL_MOUSEBUTTONUP, 500, 500)},
         1},
        // Canvas x 540 ± 200 is window x 500 ± 104.
        {"left button at the button's right edge",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 600, 500), MouseButton(SDL_MOUSEBUTTONUP, 600, 500)},
         1},
        {"left button just beyond it",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 610, 500), MouseButton(SDL_MOUSEBUTTONUP, 610, 500)},
         0},
        {"right button",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, 0, SDL_BUTTON_RIGHT),
          MouseButton(SDL_MOUSEBUTTONUP, 500, 500, 0, SDL_BUTTON_RIGHT)},
         0},
        {"mouse events made from touches",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_TOUCH_MOUSEID),
          MouseButton(SDL_MOUSEBUTTONUP, 500, 500, SDL_TOUCH_MOUSEID)},
         0},
        {"a finger",
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
         1},
        {"a second finger lifted meanwhile",
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f),
          Finger(SDL_FINGERUP, 8, 0.9f, 0.1f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
         1},
        {"a finger in the stripe",
         {Finger(SDL_FINGERDOWN, 7, 0.1f, 0.5f), Finger(SDL_FINGERUP, 7, 0.1f, 0.5f)},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the log lets each case count its own clicks only.
        engine::Logger::Instance().ClearCapture();
        for (const SDL_Event& event : c.events) {
            backend().events().Handle(event);
        }
        Frame();
        EXPECT_EQ(LogCount("clicked"), c.clicks);
    }
}

TEST_F(SdlEventHandlerTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Send({Key(key)});
        EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape)) << key;
        // The frame run by this call ends the first press, so a true answer after it could only
        // come from the repeat.
        Send({Key(key, true)});  // a held key repeats: not another press
        EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape)) << key;
    }
    Send({Key(SDLK_a)});
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
}

TEST_F(SdlEventHandlerTest, TypedTextBackspaceAndReturnEditTheFocusedField) {
    auto* object = Picture("Field", {540, 400}, {600, 120}, "white");
    auto* text = engine::GameObject::Create("Text", object);
    auto* field = object->AddComponent<engine::InputField>();
    field->textComponent = text->AddComponent<engine::Label>();
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& value) { ended = value; });
    field->ActivateInputField();
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so the copy is bounded by that array's size.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "día");
    // The first backspace takes the a and the repeated one takes the í, a single character of two
    // bytes. That leaves d, and typing the word again gives \"ddía\". Here a held key does count
    // again, unlike the back key.
    Send({typed, Key(SDLK_BACKSPACE), Key(SDLK_BACKSPACE, true), typed});
    EXPECT_EQ(field->text(), "ddía");
    // Enter on the number pad ends the edit just as return does.
    Send({Key(SDLK_KP_ENTER)});
    EXPECT_EQ(ended, "ddía");
}

TEST_F(SdlEventHandlerTest, WindowFocusIsApplicationFocus) {
    auto* watcher = Canvas()->AddComponent<FocusWatcher>();
    Send({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          WindowEvent(SDL_WINDOWEVENT_MOVED)});
    // Exactly two entries: moving the window is no change of focus.
    EXPECT_EQ(watcher->changes, (std::vector<bool>{false, true}));
}

TEST_F(SdlEventHandlerTest, ClosingTheWindowQuitsTheGame) {
    EXPECT_FALSE(engine::World::Instance().quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);  // through SDL's own queue, as the window sends it
    backend().Frame();
    EXPECT_TRUE(engine::World::Instance().quitRequested());
}

TEST_F(SdlEventHandlerTest, ShowingOrResizingTheWindowAsksForARedraw) {
    // Takes away a request that may be left from opening the window, so the checks start from
    // none.
    backend().events().TakeRedrawRequest();
    EXPECT_FALSE(backend().events().TakeRedrawRequest());
    for (Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        backend().events().Handle(WindowEvent(what));
        EXPECT_TRUE(backend().events().TakeRedrawRequest());
        // Taking a request clears it, so one event asks for one redraw.
        EXPECT_FALSE(backend().events().TakeRedrawRequest());
    }
}

}  // namespace
