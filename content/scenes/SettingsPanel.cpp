/*
 * Builds the settings pop-up as five rows, 160 apart, above a Back button. Music is a real toggle,
 * the next three rows are buttons whose picture shows on or off, and speed is a button with a
 * caption for each level. Smart bots, speed and commentary get their press handling here, while
 * the music toggle, the sound picture and Back are returned for the caller to connect.
 */
#include "content/scenes/SettingsPanel.h"

#include "content/kit/UiKit.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {
// A row of the settings panel reads from its key label to its switch: label on the left and
// switch on the right, mirrored in a right-to-left language.
constexpr float kRowLabelX = -150.0f;
// The label spans x from -370 to 70, the switch from 162 to 338, and the wider speed button from
// 90 to 390, so each clears the label and stays within the panel's half width of 430.
constexpr Vec2 kRowLabelSize{440.0f, 90.0f};
constexpr float kSwitchX = 250.0f;
constexpr Vec2 kSwitchSize{176.0f, 100.0f};

// Mirrors the alignment along with the place. With the place alone mirrored, the text would still
// start at the left edge of its area, away from the panel's outer edge.
void MakeSettingsRowLabel(GameObject& panel, const std::string& name, const std::string& key,
                          float y) {
    MakeLabel(panel, name, key, InReadingDirection(Vec2{kRowLabelX, y}), kRowLabelSize,
              font::kHeading, InReadingDirection(engine::Alignment::MiddleLeft));
}

// Gives the music toggle and the picture switches one common column.
Vec2 SwitchPlace(float y) {
    return InReadingDirection(Vec2{kSwitchX, y});
}

// A switch drawn as the toggle pictures that a component flips by code.
engine::Button* MakePictureSwitch(const Look& look, GameObject& panel, const std::string& name,
                                  float y) {
    // The picture starts as on whatever is stored, so the component or caller behind the switch
    // has to correct it if the setting is off.
    return MakeIconButton(look, panel, name, "toggle_on", SwitchPlace(y), kSwitchSize);
}

// The row of the kind of bot: plain (off) or the stronger kind (on).
game::SmartBotsSwitch* MakeSmartBotsSwitch(const Look& look, GameObject& panel, float y) {
    MakeSettingsRowLabel(panel, "SmartBotsText", "Smart bots", y);
    engine::Button* button = MakePictureSwitch(look, panel, "SmartBotsSwitch", y);
    auto* smartBots = button->gameObject().AddComponent<game::SmartBotsSwitch>();
    // The component changes the button's own image, so the pressed object and the on or off
    // picture are one and the same.
    smartBots->Picture = button->gameObject().GetComponent<engine::Image>();
    smartBots->SpriteWhenOn = engine::Sprite::Load("toggle_on");
    smartBots->SpriteWhenOff = engine::Sprite::Load("toggle_off");
    button->onClick.AddAuthoredListener(smartBots, &game::SmartBotsSwitch::Switch);
    return smartBots;
}

// The game speed row: a button that shows the stored speed and takes the next one when pressed.
game::GameSpeedSwitch* MakeSpeedButton(const Look& look, GameObject& panel, float y) {
    MakeSettingsRowLabel(panel, "GameSpeedText", "Game speed", y);
    engine::Button* button = MakeIconButton(look, panel, "GameSpeedButton", kGreen.picture,
                                            InReadingDirection(Vec2{240.0f, y}), {300.0f, 110.0f});
    auto* speed = button->gameObject().AddComponent<game::GameSpeedSwitch>();
    // The three captions lie on top of each other at the same place, and none is hidden here.
    // Their order in `LevelLabels` is the order of the levels, slowest first, so a new speed needs
    // its caption at the matching position.
    for (const char* key : {"Normal", "Fast", "Fastest"}) {
        engine::Label* label = MakeLabel(button->gameObject(), std::string("Speed") + key + "Text",
                                         key, {0.0f, 4.0f}, {270.0f, 70.0f}, font::kBody,
                                         engine::Alignment::MiddleCenter, palette::kOnButton);
        label->fontStyle = engine::FontStyle::Bold;
        speed->LevelLabels.emplace_back(&label->gameObject());
    }
    button->onClick.AddAuthoredListener(speed, &game::GameSpeedSwitch::NextSpeed);
    return speed;
}
}  // namespace

SettingsPanel BuildSettingsPanel(const Look& look) {
    constexpr Vec2 kPanelSize{860.0f, 1280.0f};
    SettingsPanel settings;
    settings.popUp = MakePopUp("SettingsPanel", kPopUpSortOrder, kPanelSize);
    GameObject& panel = *settings.popUp.panel;
    MakeTitle(panel, "SettingsText", "Settings", {0.0f, 520.0f}, {640.0f, 110.0f});

    MakeSettingsRowLabel(panel, "MusicText", "Music", 320.0f);
    settings.music = MakeToggle(panel, "MusicToggle", SwitchPlace(320.0f), kSwitchSize, true);

    MakeSettingsRowLabel(panel, "SoundEffectsText", "Sound effects", 160.0f);
    engine::Button* sound = MakePictureSwitch(look, panel, "SoundSwitch", 160.0f);
    // Only the image is returned; the button is reached through the image's object.
    settings.soundSwitch = sound->gameObject().GetComponent<engine::Image>();

    MakeSettingsRowLabel(panel, "CommentaryText", "Commentary", 0.0f);
    engine::Button* commentary = MakePictureSwitch(look, panel, "CommentarySwitch", 0.0f);
    settings.smartBots = MakeSmartBotsSwitch(look, panel, -160.0f);
    settings.speed = MakeSpeedButton(look, panel, -320.0f);
    settings.commentary =
        commentary->gameObject().AddComponent<game::ButtonWithDifferentFunctional>();
    engine::Ref<engine::Image> commentaryPicture =
        commentary->gameObject().GetComponent<engine::Image>();
    // Makes a press handler for one picture. The sprite is loaded once, when the handler is made,
    // and both captures are copies, so the handler outlives this function. The reference is tested
    // on each press, and an empty one makes the press do nothing.
    auto showCommentary = [commentaryPicture](const char* picture) {
        return [commentaryPicture, sprite = engine::Sprite::Load(picture)] {
            if (commentaryPicture) {
                commentaryPicture->sprite = sprite;
            }
        };
    };
    // Odd presses switch the commentary off, even ones on again.
    settings.commentary->OnClickIfOddTime.AddAuthoredListener(showCommentary("toggle_off"));
    // The row starts with "toggle_on", so press 1 shows off and press 2 shows on again; another
    // starting picture would put the two out of step.
    settings.commentary->OnClickIfEvenTime.AddAuthoredListener(showCommentary("toggle_on"));

    settings.back = MakeTextButton(look, panel, "BackButton", kOrange, {0.0f, -510.0f},
                                   {400.0f, 160.0f}, "Back", "icon_back");
    // Only the arrow is turned, since flipping the whole button would mirror its text as well.
    FaceTheReadingDirection(*settings.back->gameObject().FindChild("Icon"));
    settings.popUp.root->SetActive(false);
    return settings;
}

}  // namespace content
