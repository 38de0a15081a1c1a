/*
 * Builds the full-screen view with the colour wheel that decides who starts. AddWheel makes the
 * wheel with its highlights and marks as children, so they turn with it, while the pointer and the
 * sound hang from the view's root and stay still. BuildWheelView then adds the Play button and
 * links it back to the wheel, which is built before the button exists. Nothing turns here: the
 * components added to the wheel and the button do the work later.
 */
#include "content/scenes/WheelView.h"

#include "content/kit/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/PlayingSound.h"
#include "game/setup/PlayButton.h"
#include "game/setup/RotatingWheel.h"
#include "game/setup/UniformlyAcceleratedRotation.h"
#include "game/ui/ButtonWhichCanBePressedOnlyOnce.h"
#include "game/ui/KeepingUpright.h"

namespace content {

namespace {
constexpr int kWheelSortOrder = 10;
constexpr engine::Vec2 kWheelCentre{0.0f, 120.0f};
constexpr engine::Vec2 kWheelSize{800.0f, 800.0f};
// The pointer's tip (70 units below its centre) touches the wheel's rim at the top.
constexpr engine::Vec2 kPointerCentre{0.0f, 560.0f};
// The tip comes to y = 560 - 70 = 490, which is 370 above the wheel's centre at 120. If the wheel
// moves, the pointer must move by the same amount.
constexpr engine::Vec2 kPointerSize{120.0f, 160.0f};
// The button covers y from -688 to -432, between the wheel picture's lower edge at 120 - 400 =
// -280 and the hint text, whose top is at -720.
constexpr engine::Vec2 kPlayCentre{0.0f, -560.0f};
constexpr engine::Vec2 kPlaySize{256.0f, 256.0f};

struct Mark {
    const char* picture;
    engine::Vec2 position;  // from the wheel's centre, before any turn
};
// Each colour's mark in the middle of its quarter.
constexpr Mark kMarks[] = {{"wheel_mark_red", {152.0f, 152.0f}},
                           {"wheel_mark_green", {-152.0f, 160.0f}},
                           {"wheel_mark_yellow", {-152.0f, -152.0f}},
                           {"wheel_mark_blue", {152.0f, -152.0f}}};
constexpr engine::Vec2 kWheelMarkSize{140.0f, 140.0f};

// The marks turn round with the wheel but stay upright, so that no angle makes one colour's
// square look like another's diamond.
void AddMarks(engine::GameObject& wheel) {
    for (const Mark& mark : kMarks) {
        // The picture's name doubles as the object's name, so each mark is called after its
        // picture.
        engine::Image* image =
            MakeImage(wheel, mark.picture, mark.picture, mark.position, kWheelMarkSize);
        image->raycastTarget = false;
        image->gameObject().AddComponent<game::KeepingUpright>();
    }
}

engine::GameObject* Highlight(engine::GameObject& wheel, const char* name, const char* picture) {
    engine::Image* glow = MakeImage(wheel, name, picture, {}, kWheelSize);
    // Ties the glow to the wheel's own rectangle, so that the lit quarter lies exactly over the
    // painted one.
    glow->transform().Stretch();
    glow->raycastTarget = false;
    glow->gameObject().SetActive(false);
    return &glow->gameObject();
}

game::PlayingSound* WheelSound(engine::GameObject& parent) {
    engine::GameObject* object = engine::GameObject::Create("WheelSound", &parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Load("wheel_spin");
    auto* player = object->AddComponent<game::PlayingSound>();
    // The player is given its source explicitly, although both sit on the same object.
    player->SoundToBePlayed = source;
    return player;
}

game::RotatingWheel* AddWheel(engine::GameObject& view) {
    engine::Image* picture = MakeImage(view, "Wheel", "wheel", kWheelCentre, kWheelSize);
    // A tap on the wheel falls through to the backdrop; the Play button is the only control in
    // this view.
    picture->raycastTarget = false;
    engine::GameObject& object = picture->gameObject();
    object.AddComponent<game::UniformlyAcceleratedRotation>();
    auto* wheel = object.AddComponent<game::RotatingWheel>();
    wheel->HighlightingOfRedPlayer = Highlight(object, "RedHighlight", "wheel_highlight_red");
    wheel->HighlightingOfGreenPlayer = Highlight(object, "GreenHighlight", "wheel_highlight_green");
    wheel->HighlightingOfYellowPlayer =
        Highlight(object, "YellowHighlight", "wheel_highlight_yellow");
    wheel->HighlightingOfBluePlayer = Highlight(object, "BlueHighlight", "wheel_highlight_blue");
    // Added after the four highlights, so that a lit quarter does not cover its mark.
    AddMarks(object);
    wheel->PlayingWheelSound = WheelSound(view);
    return wheel;
}

game::PlayButton* AddPlayButton(engine::GameObject& view) {
    engine::Button* button = MakeButton(view, "PlayButton", "button_play", kPlayCentre, kPlaySize);
    button->gameObject().AddComponent<game::ButtonWhichCanBePressedOnlyOnce>();
    return button->gameObject().AddComponent<game::PlayButton>();
}
}  // namespace

WheelView BuildWheelView() {
    WheelView view;
    view.root = MakeCanvas("WheelView", kWheelSortOrder);
    // The backdrop also keeps taps off the board underneath.
    MakeBackdrop(*view.root, "Backdrop", "background");
    MakeLabel(*view.root, "TitleText", "Who goes first?", {0.0f, 820.0f}, {1000.0f, 120.0f},
              font::kTitle)
        ->fontStyle = engine::FontStyle::Bold;
    view.wheel = AddWheel(*view.root);
    // A child of the root and not of the wheel, so it keeps its place while the wheel turns
    // beneath it.
    engine::Image* pointer =
        MakeImage(*view.root, "Pointer", "wheel_pointer", kPointerCentre, kPointerSize);
    pointer->raycastTarget = false;
    view.playButton = AddPlayButton(*view.root);
    // Can only be set once AddPlayButton has run; until then the button pointer is null.
    view.wheel->PlayButton = &view.playButton->gameObject();
    MakeLabel(*view.root, "HintText", "Spin the wheel to see who starts", {0.0f, -760.0f},
              {1000.0f, 80.0f}, font::kBody);
    return view;
}

}  // namespace content
