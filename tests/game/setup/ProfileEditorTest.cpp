/*
 * These tests open the profile editor on one record, change its widgets by taps, typed text or
 * direct assignment, and check what reaches the record, the fields and the seats. The opener hands
 * the record to the settings, the avatar grid and the name writer. A picked avatar and a finished
 * name edit go to the record at once, while ApplySelectedSettings writes picture, name and bot
 * flag together. CarryEditsIntoSeats afterwards brings the applied values to seats that hold the
 * same profile. The save button runs the empty-name guards before it applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "SetupPictures.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RichLabel.h"
#include "game/setup/ChoosingAvatar.h"
#include "game/setup/CopyingRichUIText.h"
#include "game/setup/CopyingSprite.h"
#include "game/setup/CopyingSpriteOfButtonToAnotherImageOnClick.h"
#include "game/setup/CopyingTextToInputField.h"
#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"
#include "game/setup/ErasingSpecificSprite.h"
#include "game/setup/ForbiddingPlacingEmptyStringToInputField.h"
#include "game/setup/HidingImageWithoutPicture.h"
#include "game/setup/InputFieldForEditingNameOfThePlayer.h"
#include "game/setup/InvokeMethodForButton.h"
#include "game/setup/OpeningProfileEditor.h"
#include "game/setup/PlayerAndBotButtons.h"
#include "game/setup/RemovingMarkupFromInputField.h"
#include "game/setup/SaveButtonOnPlayerSettingsScreen.h"
#include "game/setup/SettingsOfPlayer.h"

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::Sprite;
using engine::Vec2;
using game::PlayerParameters;
using setup_test::Picture;

namespace {

// The editor as the menu builds it, open for `edited`: the avatar with the record's display,
// the avatar grid, the name input with its writer, markup filter and empty-name guard, the
// human/bot selector, the save button, and the selection panel it returns to.
class ProfileEditorTest : public testing_support::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        selection = MakeInactive("PlayerSelectionPanel");
        // The panel stays inactive while components are added to it and filled in, so they have
        // their references by the time Open shows it.
        editor = MakeInactive("PlayerSettingsPanel");
        avatar =
            MakeButton("SelectedAvatar", {540.0f, 1500.0f})->gameObject().GetComponent<Image>();
        // Under the editor, the avatar is shown and hidden together with the panel.
        avatar->gameObject().SetParent(editor);
        avatar->gameObject().AddComponent<game::HidingImageWithoutPicture>();
        // These builders come before the components below, which take name, guard, selector, grid
        // and nameWriter from them. Called later, they would leave null pointers in the settings,
        // the save button and the opener.
        BuildNameInput();
        BuildSelector();
        BuildAvatarGrid();
        display = editor->AddComponent<game::DisplayingSpriteAndNameOfPlayer>();
        display->ImageForProfileImageOfThePlayer = avatar;
        display->InputFieldForNameOfThePlayer = name;
        display->PlayerIcon = Picture("icon_human");
        display->BotIcon = Picture("icon_bot");
        display->ImageForIcon = MakeButton("Icon", {900.0f, 1500.0f})->GetComponent<Image>();
        settings = editor->AddComponent<game::SettingsOfPlayer>();
        settings->SelectedProfileImage = avatar;
        settings->SelectedName = name;
        // The settings and the selector share this image. The selector sets its opacity and
        // ApplySelectedSettings reads that opacity back as the bot flag.
        settings->ImageOfBotButton = selector->ImageOfBotButton;
        settings->PlayerAndBotButtons = selector;
        Button* save = MakeButton("SaveButton", {740.0f, 300.0f});
        save->gameObject().SetParent(editor);
        saveButton = save->gameObject().AddComponent<game::SaveButtonOnPlayerSettingsScreen>();
        saveButton->PlayerSettingsPanel = editor;
        saveButton->PlayerSelectionPanel = selection;
        saveButton->CheckingIfValueOfInputFieldsIsEmptyString = {guard};

        opener = GameObject::Create("Opener")->AddComponent<game::OpeningProfileEditor>();
        opener->SettingsOfPlayer = settings;
        opener->ChoosingAvatar = grid;
        opener->DisplayOfEditedPlayer = display;
        opener->NameInput = nameWriter;
        opener->PlayerAndBotButtons = selector;
        opener->PlayerSettingsPanel = editor;
        opener->PlayerSelectionPanel = selection;
        opener->Seats = {&seat};
        // The selection screen is shown last, and one frame runs so that what is active has
        // started before a test acts.
        selection->SetActive(true);
        Frame();
    }

    void BuildNameInput() {
        GameObject* object = GameObject::Create("NameInput", editor);
        object->transform().SetSizeDelta({400.0f, 100.0f});
        object->transform().SetAnchoredPosition({0.0f, 140.0f});
        object->AddComponent<Image>();
        name = object->AddComponent<engine::InputField>();
        name->textComponent =
            GameObject::Create("TypedName", object)->AddComponent<engine::Label>();
        // Twelve characters is the limit that the typing test cuts a longer name to.
        name->SetCharacterLimit(12);
        // The markup filter, the name writer and the guard sit on the input's own object and are
        // not given the field here.
        object->AddComponent<game::RemovingMarkupFromInputField>();
        nameWriter = object->AddComponent<game::InputFieldForEditingNameOfThePlayer>();
        guard = object->AddComponent<game::ForbiddingPlacingEmptyStringToInputField>();
        guard->TextInsteadOfEmptyField = "Nameless";
    }

    void BuildSelector() {
        selector = editor->AddComponent<game::PlayerAndBotButtons>();
        selector->ImageOfPlayerButton =
            MakeButton("Human", {340.0f, 700.0f})->GetComponent<Image>();
        selector->ImageOfBotButton = MakeButton("Bot", {740.0f, 700.0f})->GetComponent<Image>();
        // A colour other than white lets the erasing test show that the selector changes the
        // opacity and leaves red, green and blue alone.
        selector->ImageOfBotButton->color = {0.2f, 0.4f, 0.6f, 1.0f};
    }

    void BuildAvatarGrid() {
        GameObject* popUp = MakeInactive("SelectingAvatarPanel");
        grid = popUp->AddComponent<game::ChoosingAvatar>();
        // The entries stand at x 240, 540 and 840 and carry avatar_0 to avatar_2, so the index of
        // a button is also the number of its picture.
        for (int i = 0; i < 3; ++i) {
            Button* entry = MakeButton("Avatar" + std::to_string(i),
                                       {240.0f + 300.0f * static_cast<float>(i), 400.0f});
            entry->gameObject().SetParent(popUp);
            entry->GetComponent<Image>()->sprite = Picture("avatar_" + std::to_string(i));
            grid->ButtonsWithPossibleAvatars.emplace_back(&entry->gameObject());
        }
    }

    // A tap is taken up when the next frame runs, so the helper runs one before returning.
    void Tap(const GameObject& object) {
        Input::TapObject(object);
        Frame();
    }
    // The tap gives the field focus, without which the text would have nowhere to go. Typed text
    // is added to what the field holds: " Lee" after "Ada" gives "Ada Lee".
    void TypeName(const std::string& text) {
        Tap(name->gameObject());
        Input::TypeText(text);
        Frame();
    }
    void Open() {
        opener->OpenFor(&edited);
        Frame();
    }

    PlayerParameters edited{"Profile1", Picture("avatar_0"), "Ada", false};
    // The seat has the same picture and name as the edited record, which makes it a seat of that
    // profile even though its record name differs.
    PlayerParameters seat{"Seat1", Picture("avatar_0"), "Ada", false};
    GameObject* selection = nullptr;
    GameObject* editor = nullptr;
    Image* avatar = nullptr;
    engine::InputField* name = nullptr;
    game::InputFieldForEditingNameOfThePlayer* nameWriter = nullptr;
    game::ForbiddingPlacingEmptyStringToInputField* guard = nullptr;
    game::PlayerAndBotButtons* selector = nullptr;
    game::ChoosingAvatar* grid = nullptr;
    game::DisplayingSpriteAndNameOfPlayer* display = nullptr;
    game::SettingsOfPlayer* settings = nullptr;
    game::SaveButtonOnPlayerSettingsScreen* saveButton = nullptr;
    game::OpeningProfileEditor* opener = nullptr;
};

TEST_F(ProfileEditorTest, OpeningShowsTheProfileInTheEditorInPlaceOfTheSelectionScreen) {
    // The flag is set before Open because opening reads the record to set the selector: the chosen
    // image becomes opaque and the other drops to half opacity.
    edited.IsBot = true;
    Open();
    EXPECT_FALSE(selection->activeSelf());
    EXPECT_TRUE(editor->activeSelf());
    EXPECT_EQ(avatar->sprite, Picture("avatar_0"));
    EXPECT_EQ(name->text(), "Ada");
    EXPECT_EQ(selector->ImageOfBotButton->color.a, 1.0f);
    EXPECT_EQ(selector->ImageOfPlayerButton->color.a, 0.5f);
    // The settings, the grid and the name writer must all point at the same record, or a pick and
    // a typed name would end up in different profiles.
    EXPECT_EQ(settings->PlayerWhichIsSetNow, &edited);
    EXPECT_EQ(grid->PlayerWhichIsSetNow, &edited);
    EXPECT_EQ(nameWriter->PlayerWhichIsEditedWIthThisInputField, &edited);
}

TEST_F(ProfileEditorTest, ApplyingStoresPictureNameAndABotOnlyForAFullyOpaqueBotImage) {
    struct Case {
        const char* name;
        float botAlpha;
        const char* storedName;
        bool bot;
    };
    Open();
    // An opacity of 0.99 already counts as human, and the second case repeats the name so that
    // just the flag flips from true to false. An empty name is stored as Player and not as
    // Nameless, because ApplySelectedSettings is called directly here and the guard of the save
    // button does not run.
    for (Case c : {Case{"Grace", 1.0f, "Grace", true}, Case{"Grace", 0.99f, "Grace", false},
                   Case{"", 0.5f, "Player", false}}) {
        SCOPED_TRACE(c.name);
        name->SetText(c.name);
        selector->ImageOfBotButton->color.a = c.botAlpha;
        avatar->sprite = Picture("avatar_2");
        settings->ApplySelectedSettings();
        EXPECT_EQ(edited.ProfileName, c.storedName);
        EXPECT_EQ(name->text(), c.storedName);
        EXPECT_EQ(edited.IsBot, c.bot);
        EXPECT_EQ(edited.ProfileImage, Picture("avatar_2"));
    }
}

TEST_F(ProfileEditorTest, ErasingKeepsTheBotFlagUntilTheNextApplyStoresAHuman) {
    edited.IsBot = true;
    Open();
    settings->EraseDataAboutThePlayer();
    EXPECT_TRUE(edited.IsEmpty());
    // Erasing clears picture and name but leaves the flag. It also switches the selector to human,
    // so the next apply finds the bot image at 0.5 and stores false.
    EXPECT_TRUE(edited.IsBot);
    EXPECT_TRUE(avatar->sprite.empty());
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(selector->ImageOfPlayerButton->color.a, 1.0f);
    EXPECT_EQ(selector->ImageOfBotButton->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}))
        << "only the opacity carries the choice";
    // The component that hides an image without a picture needs a frame to notice the change.
    Frame();
    EXPECT_EQ(avatar->color.a, 0.0f) << "an empty avatar image is not drawn as a rectangle";
    settings->ApplySelectedSettings();
    EXPECT_FALSE(edited.IsBot);
}

TEST_F(ProfileEditorTest, PickingAnAvatarGivesItToTheRecordAtOnceAndClosesTheGrid) {
    // Without a picture the avatar starts out transparent, so the later opacity of 1 must come
    // from the pick.
    edited.ProfileImage = {};
    Open();
    EXPECT_EQ(avatar->color.a, 0.0f);
    grid->gameObject().SetActive(true);
    Frame();
    // The icon is made transparent by hand, so that its return to white shows that the pick
    // refreshed the whole display and not just the avatar.
    display->GetImageForIcon()->color = Color::Clear();
    Tap(*grid->ButtonsWithPossibleAvatars[2]);
    // Nothing has been applied or saved at this point; the grid wrote to the record by itself.
    EXPECT_EQ(edited.ProfileImage, Picture("avatar_2"));
    EXPECT_FALSE(grid->gameObject().activeSelf());
    EXPECT_EQ(avatar->sprite, Picture("avatar_2")) << "the display shows the record again";
    EXPECT_EQ(avatar->color.a, 1.0f);
    EXPECT_EQ(display->GetImageForIcon()->color, Color::White());
}

TEST_F(ProfileEditorTest, TheEndOfAnEditWritesTheNameAndAnEmptyEditIsReplacedInTheField) {
    Open();
    TypeName(" Lee");
    // Return ends the edit, and the end of the edit is what writes the name into the record.
    Input::Key(engine::KeyCode::Return);
    Frame();
    EXPECT_EQ(edited.ProfileName, "Ada Lee");

    name->SetText("");
    // The event is invoked by hand with the empty text, so the writer and the guard both react to
    // it: the record gets the empty name while the field is filled again.
    name->onEndEdit.Invoke("");
    EXPECT_EQ(edited.ProfileName, "") << "the writer takes the edit as it came";
    EXPECT_EQ(name->text(), "Nameless");
    name->SetText("");
    // Losing the application's focus is the second route to the guard, and here no end of edit is
    // invoked.
    Input::FocusChange(false);
    Frame();
    EXPECT_EQ(name->text(), "Nameless") << "checked again when the application loses focus";
}

TEST_F(ProfileEditorTest, SavingWithAnEmptyNameStoresTheGuardsTextAndReturnsToTheSelection) {
    Open();
    name->SetText("");
    Tap(saveButton->gameObject());
    // Nameless in the record shows the order of a save: the guard fills the field first and the
    // settings are applied afterwards. The other way round the record would hold Player.
    EXPECT_EQ(edited.ProfileName, "Nameless");
    EXPECT_FALSE(editor->activeSelf());
    EXPECT_TRUE(selection->activeSelf());
}

TEST_F(ProfileEditorTest, SavingSkipsGuardsOnHiddenFields) {
    // The object is inactive in its own right, so it stays hidden when Open shows the editor
    // around it.
    GameObject* hidden = MakeInactive("HiddenField", editor);
    auto* field = hidden->AddComponent<engine::InputField>();
    auto* hiddenGuard = hidden->AddComponent<game::ForbiddingPlacingEmptyStringToInputField>();
    // The guard gets its field by hand, so an unchanged text means that the save skipped the guard
    // and not that it had no field to fill.
    hiddenGuard->ThisInputField = field;
    hiddenGuard->TextInsteadOfEmptyField = "filled";
    int endsOfEdit = 0;
    field->onEndEdit.AddListener([&endsOfEdit](const std::string&) { ++endsOfEdit; });
    saveButton->CheckingIfValueOfInputFieldsIsEmptyString.emplace_back(hiddenGuard);
    Open();
    Tap(saveButton->gameObject());
    EXPECT_EQ(field->text(), "");
    // A skipped guard must not end the edit either, since listeners would then react to a field
    // that is not on screen.
    EXPECT_EQ(endsOfEdit, 0);
}

TEST_F(ProfileEditorTest, ATypedNameIsCutToTheLimitAndKeepsNoMarkup) {
    Open();
    name->SetText("");
    TypeName("A very long name");
    // The first twelve of the sixteen characters remain, and the twelfth is the space after
    // "long".
    EXPECT_EQ(name->text(), "A very long ");
    name->SetText("");
    // This text has eleven characters and fits within the limit with its tags. It arrives in one
    // piece, so each tag is seen whole and removed whole.
    Input::TypeText("<b>Bo</b>ld");
    Frame();
    EXPECT_EQ(name->text(), "Bold");
    name->SetText("");
    // Here each character gets a frame of its own. The '<' is gone before the 'i' and the '>'
    // arrive, so these two no longer form a tag and stay.
    for (const char* key : {"<", "i", ">", "x"}) {
        Input::TypeText(key);
        Frame();
    }
    EXPECT_EQ(name->text(), "i>x") << "a '<' typed on its own never reaches the field";
    Input::Key(engine::KeyCode::Return);
    Frame();
    EXPECT_EQ(edited.ProfileName, "i>x");
}

TEST_F(ProfileEditorTest, MarkupIsRemovedWholeTagByTag) {
    struct Case {
        const char* text;
        const char* kept;
    };
    // A tag runs from a '<' to the next '>', whatever lies between. "<<b>>x" loses "<<b>" and
    // keeps ">x", and "1 < 2 > 0" loses "< 2 >" and keeps both spaces around it. A '<' without a
    // '>' after it is dropped alone, and letters outside ASCII pass through unchanged.
    for (Case c : {Case{"<color=red>Ann</color>", "Ann"}, Case{"a<b", "ab"}, Case{"<<b>>x", ">x"},
                   Case{"1 < 2 > 0", "1  0"}, Case{"Zoë", "Zoë"}}) {
        EXPECT_EQ(game::RemovingMarkupFromInputField::WithoutMarkup(c.text), c.kept) << c.text;
    }
}

TEST_F(ProfileEditorTest, SavingCarriesTheEditsIntoSeatsHoldingTheProfile) {
    // This seat shares just the name with the edited profile, so it shows that a match needs the
    // picture as well.
    PlayerParameters otherSeat{"Seat2", Picture("avatar_1"), "Ada", false};
    opener->Seats.push_back(&otherSeat);
    Open();
    name->SetText("Grace");
    avatar->sprite = Picture("avatar_2");
    // The widgets have changed but the record has not, so there is nothing to carry yet. The
    // second call, after the apply, finds the new values.
    opener->CarryEditsIntoSeats();
    EXPECT_EQ(seat.ProfileName, "Ada") << "nothing is applied yet";
    settings->ApplySelectedSettings();
    opener->CarryEditsIntoSeats();
    EXPECT_EQ(seat.ProfileName, "Grace");
    EXPECT_EQ(seat.ProfileImage, Picture("avatar_2"));
    EXPECT_EQ(otherSeat.ProfileName, "Ada") << "another picture is another profile";

    // Opening again makes Grace with avatar_2 the profile to look for, and the seat now holds
    // exactly that. The seat must keep it although the edited record is erased and applied.
    Open();
    settings->EraseDataAboutThePlayer();
    settings->ApplySelectedSettings();
    opener->CarryEditsIntoSeats();
    EXPECT_EQ(seat.ProfileName, "Grace") << "an erased profile leaves its seats as they are";
}

TEST_F(ProfileEditorTest, APlaceholderIsErasedADelayAfterEachTimeItIsPut) {
    const Sprite placeholder = Picture("placeholder");
    struct Case {
        float delay;
        bool erased;
    };
    for (Case c : {Case{0.1f, true}, Case{0.01f, false}}) {
        SCOPED_TRACE(c.delay);
        // The object is built inactive so that the picture and the delay are set before the
        // component first runs.
        GameObject* object = MakeInactive("Erasing");
        auto* image = object->AddComponent<Image>();
        image->sprite = placeholder;
        auto* erasing = object->AddComponent<game::ErasingSpecificSprite>();
        erasing->SpecificSpriteWhichShouldBeErased = placeholder;
        erasing->DelayInSeconds = c.delay;
        object->SetActive(true);
        // With a delay of 0.1 the placeholder is still there after two steps and gone ten steps
        // later. With 0.01 it stays through both waits, so a very short delay does not mean a
        // quick erasure.
        Steps(2);
        EXPECT_EQ(image->sprite, placeholder);
        Steps(10);
        EXPECT_EQ(image->sprite.empty(), c.erased);
        image->sprite = placeholder;
        Steps(10);
        EXPECT_EQ(image->sprite.empty(), c.erased) << "put back, it is erased once more";
        // A different picture survives the same wait, because the component erases nothing but the
        // sprite it was given.
        image->sprite = Picture("avatar_1");
        Steps(10);
        EXPECT_EQ(image->sprite, Picture("avatar_1"));
        object->SetActive(false);
    }
}

TEST_F(ProfileEditorTest, CopyComponentsMovePicturesAndTexts) {
    Open();
    Image* target = MakeButton("Target", {100.0f, 100.0f})->GetComponent<Image>();
    Button* source = MakeButton("Source", {540.0f, 100.0f}, "avatar_3");
    auto* copying = source->gameObject().AddComponent<game::CopyingSprite>();
    copying->CopySprite(target);
    EXPECT_EQ(target->sprite.name(), "avatar_3");
    // The source changes between the two copies, so avatar_3 on the target right after the delayed
    // call shows that nothing has been copied yet.
    source->GetComponent<Image>()->sprite = Picture("avatar_4");
    copying->CopySpriteWithDelay(target);
    EXPECT_EQ(target->sprite.name(), "avatar_3");
    RunSeconds(0.05);
    EXPECT_EQ(target->sprite.name(), "avatar_4");

    source->GetComponent<Image>()->sprite = Picture("avatar_5");
    source->gameObject()
        .AddComponent<game::CopyingSpriteOfButtonToAnotherImageOnClick>()
        ->ImageWhichShouldGetSpriteOfThisButton = target;
    // The new component needs this frame to start before the tap, or the click could come before
    // it listens.
    Frame();
    Input::TapObject(source->gameObject());
    Frame();
    EXPECT_EQ(target->sprite.name(), "avatar_5");

    auto* rich = GameObject::Create("Rich", canvas)->AddComponent<engine::RichLabel>();
    rich->SetText("<b>Title</b>");
    auto* plain = GameObject::Create("Plain", canvas)->AddComponent<engine::Label>();
    rich->gameObject().AddComponent<game::CopyingRichUIText>()->CopyText(plain);
    // The label receives the tags as plain characters. The name field filters the same text on
    // arrival, without a frame in between.
    EXPECT_EQ(plain->text(), "<b>Title</b>");
    auto* toField = rich->gameObject().AddComponent<game::CopyingTextToInputField>();
    toField->ThisInputField = name;
    toField->CopyFromText(plain);
    EXPECT_EQ(name->text(), "Title") << "the name field keeps markup out";

    int presses = 0;
    source->onClick.AddListener([&presses] { ++presses; });
    // The button is made unresponsive to presses, yet Invoke must still run its click listeners.
    source->SetInteractable(false);
    auto* invoking = source->gameObject().AddComponent<game::InvokeMethodForButton>();
    invoking->ThisButton = source;
    invoking->Invoke();
    EXPECT_EQ(presses, 1) << "whether or not the button takes presses";
}

}  // namespace
