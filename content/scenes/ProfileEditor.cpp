/*
 * Assembles the screen on which one profile's picture, name and kind are edited. The avatar image,
 * the name input and the selector are made first, because the display and settings components are
 * then pointed at those same objects and so work on shared widgets. The selector's two buttons are
 * connected to it here; the avatar, help, Erase and Save buttons are handed back in the result
 * without a press listener of their own being added.
 */
#include "content/scenes/ProfileEditor.h"

#include "content/kit/UiKit.h"
#include "content/scenes/SeatPanel.h"
#include "engine/canvas/InputField.h"
#include "game/setup/HidingImageWithoutPicture.h"
#include "game/setup/RemovingMarkupFromInputField.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {
// Long enough for a first name and a nickname, short enough for the seat's name area.
constexpr int kNameCharacterLimit = 12;

// Needs `editor.root` to be set, since the field is created under it. Besides returning the field,
// it fills in `editor.nameWriter` and `editor.emptyNameGuard`, which sit on the field's own
// object.
engine::InputField* BuildNameInput(ProfileEditor& editor) {
    engine::InputField* field =
        MakeInputField(*editor.root, "NameInput", {0.0f, 20.0f}, {720.0f, 130.0f}, "Enter a name",
                       kNameCharacterLimit);
    GameObject& object = field->gameObject();
    // The typed name is shown as typed; the hint is a key.
    object.FindChild("Text")->SetName("TypedName");
    // Children are looked up by the names the input field is built with, and the results are used
    // unchecked, so these lookups must keep matching `MakeInputField`.
    object.FindChild("Placeholder")->SetName("EnterANameText");
    object.AddComponent<game::RemovingMarkupFromInputField>();
    editor.nameWriter = object.AddComponent<game::InputFieldForEditingNameOfThePlayer>();
    editor.emptyNameGuard = object.AddComponent<game::ForbiddingPlacingEmptyStringToInputField>();
    // Taking the constant from `SettingsOfPlayer` keeps the substitute for an empty name the same
    // text as the one that class defines.
    editor.emptyNameGuard->TextInsteadOfEmptyField = game::SettingsOfPlayer::kNameOfUnnamedPlayer;
    return field;
}

// Makes a button with its label beneath: the button ends at y = -340 and the label begins at -350.
// The image is returned rather than the button, because the selector and the settings store
// images; the button is reached again through the image's object.
engine::Image* BuildSelectorChoice(const Look& look, GameObject& root, const std::string& name,
                                   const char* icon, const std::string& key, float x) {
    engine::Button* button = MakeIconButton(look, root, name + "Button", icon,
                                            InReadingDirection({x, -230.0f}), {220.0f, 220.0f});
    MakeLabel(root, name + "Text", key, InReadingDirection({x, -380.0f}), {300.0f, 60.0f},
              font::kHeading);
    return button->gameObject().GetComponent<engine::Image>();
}

}  // namespace

ProfileEditor BuildProfileEditor(const Look& look, GameObject& canvas) {
    ProfileEditor editor;
    editor.root = MakeFill(canvas, "PlayerSettingsPanel");
    GameObject& root = *editor.root;
    MakeTitle(root, "EditProfileText", "Edit profile", {0.0f, 840.0f}, kTopBarTitleSize);
    editor.help = MakeIconButton(look, root, "HelpButton", "icon_help",
                                 InReadingDirection({kTopBarButtonX, 840.0f}), kTopBarButtonSize);

    constexpr Vec2 kAvatarCentre{0.0f, 480.0f};
    constexpr Vec2 kAvatarSize{400.0f, 400.0f};
    // Made before the avatar button, with the same centre and size, so that it lies underneath and
    // can be seen when the avatar shows nothing.
    MakeImage(root, "AvatarPlaceholder", kPlaceholderAvatar, kAvatarCentre, kAvatarSize)
        ->raycastTarget = false;
    editor.avatar = MakeIconButton(look, root, "SelectedAvatar", "", kAvatarCentre, kAvatarSize);
    editor.avatar->gameObject().AddComponent<game::HidingImageWithoutPicture>();
    engine::Image* avatar = editor.avatar->gameObject().GetComponent<engine::Image>();
    // The icon fills the lower right corner of the avatar: 100 wide around x = 150, it ends at
    // 200, which is also the avatar's right edge. It takes no presses, so that corner still
    // belongs to the avatar button.
    engine::Image* icon = MakeImage(root, "EditedIcon", "", {150.0f, 330.0f}, {100.0f, 100.0f});
    icon->raycastTarget = false;
    MakeLabel(root, "ChooseAnAvatarText", "Choose an avatar", {0.0f, 235.0f}, {700.0f, 60.0f});
    MakeLabel(root, "NameText", "Name", {0.0f, 130.0f}, {700.0f, 70.0f}, font::kHeading)
        ->fontStyle = engine::FontStyle::Bold;

    // No record and no label are passed: the name is shown in the input field, which is attached
    // two lines below.
    editor.display = AddDisplay(root, nullptr, avatar, nullptr, icon);
    engine::InputField* name = BuildNameInput(editor);
    editor.display->InputFieldForNameOfThePlayer = name;

    editor.selector = root.AddComponent<game::PlayerAndBotButtons>();
    editor.selector->ImageOfPlayerButton =
        BuildSelectorChoice(look, root, "Human", kHumanIcon, "Human", -180.0f);
    editor.selector->ImageOfBotButton =
        BuildSelectorChoice(look, root, "Bot", kBotIcon, "Bot", 180.0f);
    editor.selector->ImageOfPlayerButton->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.AddAuthoredListener(editor.selector, &game::PlayerAndBotButtons::SelectPlayer);
    editor.selector->ImageOfBotButton->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.AddAuthoredListener(editor.selector, &game::PlayerAndBotButtons::SelectBot);

    // Comes after the selector is complete, because it copies the pointer to the bot button's
    // image from it.
    editor.settings = root.AddComponent<game::SettingsOfPlayer>();
    editor.settings->SelectedProfileImage = avatar;
    editor.settings->SelectedName = name;
    editor.settings->ImageOfBotButton = editor.selector->ImageOfBotButton;
    editor.settings->PlayerAndBotButtons = editor.selector;

    editor.erase =
        MakeTextButton(look, root, "EraseButton", kOrange, InReadingDirection({-230.0f, -640.0f}),
                       {400.0f, 160.0f}, "Erase", "icon_erase");
    editor.save =
        MakeTextButton(look, root, "SaveButton", kGreen, InReadingDirection({230.0f, -640.0f}),
                       {400.0f, 160.0f}, "Save", "icon_save");
    editor.saveButton =
        editor.save->gameObject().AddComponent<game::SaveButtonOnPlayerSettingsScreen>();
    editor.saveButton->PlayerSettingsPanel = editor.root;
    // Save is given the guard made in `BuildNameInput`, so that function must have run by now.
    editor.saveButton->CheckingIfValueOfInputFieldsIsEmptyString = {editor.emptyNameGuard};
    return editor;
}

}  // namespace content
