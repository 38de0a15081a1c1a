/*
 * These tests run the player selection screen: four seats are filled from a chooser of human and
 * bot profiles, emptied, covered by help samples and finally used to start a game. The widgets of
 * a seat point at one record, so a choice or removal changes the record and the display follows
 * it. A chosen profile is copied into the seat, so the seat does not follow later changes to that
 * profile. Tests usually fill the records first and then call Open. Starting checks the records,
 * writes the counts to GameConfig, saves the seats and requests the scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "SetupPictures.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Label.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SettingsStore.h"
#include "game/core/GameConfig.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/scenes/MenuController.h"
#include "game/setup/ButtonForRemovingPlayer.h"
#include "game/setup/ButtonWhichChoosesOneOfPlayersFromExistingProfiles.h"
#include "game/setup/ChoosingPlayersFromExistingProfiles.h"
#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"
#include "game/setup/HidingDefaultPlayers.h"
#include "game/setup/LoadingFirstPlayer.h"
#include "game/setup/RulesButton.h"
#include "game/setup/SavingPlayerParameters.h"
#include "game/setup/SettingScaleOfButtonsForChoosingPlayers.h"
#include "game/setup/ShowingOrHidingCloseButton.h"
#include "game/setup/StartGameButton.h"

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::Sprite;
using engine::Vec2;
using game::GameConfig;
using game::PlayerParameters;
using setup_test::Picture;

namespace {

// The displays, the choosing buttons and the chooser share these two icons, so a test can tell
// human from bot by comparing sprites.
const Sprite kHumanIcon = Picture("icon_human");
const Sprite kBotIcon = Picture("icon_bot");

// The three helpers build on one another: an object with place and size, then an image on it, then
// a button on the same object as the image. The position is relative to the parent.
GameObject* Placed(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    return object;
}

Image* PlacedImage(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
    return Placed(name, parent, position, size)->AddComponent<Image>();
}

Button* PlacedButton(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
    Image* image = PlacedImage(name, parent, position, size);
    return image->gameObject().AddComponent<Button>();
}

// These are plain pointers into the objects of one seat. BuildSeat fills them in, and BuildHelp
// and the tests reach the widgets through them.
struct SeatView {
    game::DisplayingSpriteAndNameOfPlayer* display = nullptr;
    game::ButtonWhichChoosesOneOfPlayersFromExistingProfiles* button = nullptr;
    game::ButtonForRemovingPlayer* remove = nullptr;
    Image* avatar = nullptr;
    engine::Label* name = nullptr;
    Image* icon = nullptr;
    Image* removeImage = nullptr;
};

// The selection screen with four seats, a chooser of five entries over it, the help pages with
// their sample players, the start button and what it needs: the menu controller, the profile
// store and a "Game" scene to load.
class SelectionScreenTest : public testing_support::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A fixed language keeps texts from depending on the device that runs the tests.
        game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::English);
        // The registered scene creates a single object, GameRoot, and finding it is how the start
        // test recognises that the scene was loaded.
        engine::SceneManager::Get().AddToBuildList(
            "Game", [](engine::Scene&) { GameObject::Create("GameRoot"); });
        screen = MakeInactive("PlayerSelectionPanel");
        // The seats come first. BuildChooser writes itself into the button of each seat and
        // BuildHelp takes their displays, so with the seats still empty those calls would follow
        // null pointers.
        for (size_t i = 0; i < seats.size(); ++i) {
            seats[i] = BuildSeat(i);
        }
        BuildChooser();
        BuildHelp();
        BuildStartButton();
    }

    SeatView BuildSeat(size_t index) {
        // The seats are named Seat1 to Seat4 and stand at y 700, 400, 100 and -200. With a height
        // of 200 this leaves gaps of 100, so no tap can hit two seats.
        Button* button =
            PlacedButton("Seat" + std::to_string(index + 1), screen,
                         {0.0f, 700.0f - 300.0f * static_cast<float>(index)}, {500.0f, 200.0f});
        GameObject* seat = &button->gameObject();
        SeatView view;
        // The placeholder, the avatar and the icon lie over the seat's button. They do not take
        // raycasts, so a tap on them reaches the button below.
        PlacedImage("Placeholder", seat, {-150.0f, 0.0f}, {150.0f, 150.0f})->raycastTarget = false;
        view.name =
            Placed("Name", seat, {100.0f, 50.0f}, {250.0f, 60.0f})->AddComponent<engine::Label>();
        view.avatar = PlacedImage("Avatar", seat, {-150.0f, 0.0f}, {150.0f, 150.0f});
        view.avatar->raycastTarget = false;
        view.icon = PlacedImage("Icon", seat, {50.0f, -50.0f}, {60.0f, 60.0f});
        view.icon->raycastTarget = false;
        // The remove button lies inside the area of the seat and does take raycasts, so while it
        // is shown a tap on it does not open the chooser.
        Button* remove = PlacedButton("Remove", seat, {200.0f, -50.0f}, {60.0f, 60.0f});
        view.removeImage = remove->gameObject().GetComponent<Image>();

        view.display = seat->AddComponent<game::DisplayingSpriteAndNameOfPlayer>();
        // The display, the choosing button, the remove button and its show-or-hide component get
        // the same record, which is how a change made by one of them reaches the others.
        view.display->DataAboutPlayerToBeDisplayed = &seatRecords[index];
        view.display->ImageForProfileImageOfThePlayer = view.avatar;
        view.display->TextForNameOfThePlayer = view.name;
        view.display->PlayerIcon = kHumanIcon;
        view.display->BotIcon = kBotIcon;
        view.display->ImageForIcon = view.icon;
        view.display->SetImageOfRemoveButton(view.removeImage);
        view.button =
            seat->AddComponent<game::ButtonWhichChoosesOneOfPlayersFromExistingProfiles>();
        view.button->PlayerSprite = kHumanIcon;
        view.button->BotSprite = kBotIcon;
        view.button->FileForSavingChosenProfile = &seatRecords[index];
        view.button->ImageWithAvatarOfChosenPlayer = view.avatar;
        view.button->TextWithNameOfChosenPlayer = view.name;
        view.button->ShowingIfChosenPlayerIsBot = view.icon;
        view.button->ButtonForRemovingThisPlayer = view.removeImage;
        view.remove = remove->gameObject().AddComponent<game::ButtonForRemovingPlayer>();
        view.remove->PlayerToBeRemoved = &seatRecords[index];
        remove->gameObject()
            .AddComponent<game::ShowingOrHidingCloseButton>()
            ->ParametersOfThisPlayer = &seatRecords[index];
        return view;
    }

    void BuildChooser() {
        GameObject* popUp = GameObject::Create("ChoosingPlayersPanel");
        // The higher sort order puts the chooser above the selection screen, so taps go to its
        // entries while it is open.
        popUp->AddComponent<engine::Canvas>()->sortOrder = 10;
        popUp->SetActive(false);
        chooser = popUp->AddComponent<game::ChoosingPlayersFromExistingProfiles>();
        chooser->PlayerSprite = kHumanIcon;
        chooser->BotSprite = kBotIcon;
        // The chooser gets pointers to the fixture's arrays, so a test can still edit a profile
        // before opening it.
        for (auto& human : humans)
            chooser->RealPlayers.push_back(&human);
        for (auto& bot : bots)
            chooser->Bots.push_back(&bot);
        for (auto& seat : seatRecords)
            chooser->ParticipantsOfTheGame.push_back(&seat);
        for (int i = 0; i < 5; ++i) {
            // The five entries stand at x -400, -200, 0, 200 and 400, which leaves 50 between
            // buttons that are 150 wide.
            Button* entry = PlacedButton("Choice" + std::to_string(i), popUp,
                                         {-400.0f + 200.0f * i, -450.0f}, {150.0f, 150.0f});
            // The label has to be the first child and the icon the second, because the tests read
            // them by index.
            Placed("Name", &entry->gameObject(), {0.0f, -100.0f}, {150.0f, 40.0f})
                ->AddComponent<engine::Label>();
            PlacedImage("Icon", &entry->gameObject(), {50.0f, -50.0f}, {40.0f, 40.0f});
            chooser->AllButtons.emplace_back(&entry->gameObject());
        }
        // The link goes both ways: the chooser knows the seat records, and each seat button knows
        // which chooser to open.
        for (SeatView& seat : seats) {
            seat.button->ChoosingPlayersFromExistingProfiles = chooser;
        }
    }

    void BuildHelp() {
        help = GameObject::Create("Help")->AddComponent<game::FlippingPages>();
        help->Pages = {MakeInactive("HelpPage")};
        rules = GameObject::Create("Rules")->AddComponent<game::RulesButton>();
        // The samples cover a human, a bot and a blank player. There is none for the first seat,
        // so the indices 1 to 3 below are seats two to four.
        rules->SecondPlayerDataToBeShown = {Picture("sample_2"), "Player 2", false};
        rules->ThirdPlayerDataToBeShown = {Picture("sample_3"), "Lucky Dice", true};
        rules->FourthPlayerDataToBeShown = {Sprite(), "", false};
        rules->DisplayingSecondPlayer = seats[1].display;
        rules->DisplayingThirdPlayer = seats[2].display;
        rules->DisplayingFourthPlayer = seats[3].display;
        rules->FlippingPagesWithHelpBlocks = help;
        // Each remove button also gets the rules button of its screen.
        for (SeatView& seat : seats) {
            seat.remove->RulesButtonOfThisScreen = rules;
        }
    }

    void BuildStartButton() {
        GameObject* manager = GameObject::Create("MenuManager");
        auto* controller = manager->AddComponent<game::MenuController>();
        auto* lookup = manager->AddComponent<game::GettingSpriteByNameIfItIsInRegister>();
        lookup->StoringRegisterOfSpritesForSaving = &pictureRegister;
        auto* profiles = manager->AddComponent<game::SavingPlayerParameters>();
        profiles->GettingSpriteByNameIfItIsInRegister = lookup;
        // The seat records are the ones saved from here; the human and bot profiles are not in
        // this list.
        for (auto& seat : seatRecords)
            profiles->ProfilesToBeSaved.push_back(&seat);
        start = PlacedButton("StartButton", screen, {0.0f, -600.0f}, {300.0f, 120.0f})
                    ->gameObject()
                    .AddComponent<game::StartGameButton>();
        // The start button needs the controller and the profile store because a start loads the
        // scene and saves the seats.
        start->MenuController = controller;
        start->SavingPlayerParameters = profiles;
        for (auto& seat : seatRecords)
            start->FourPlayers.push_back(&seat);
    }

    void Open() {
        screen->SetActive(true);
        Frame();
    }
    void Tap(const GameObject& object) {
        Input::TapObject(object);
        Frame();
    }
    // The copy brings picture, name and bot flag but leaves the record name alone: with Ada in the
    // first seat, the store later holds her name under Seat1_ProfileName.
    void Seat(size_t seat, const PlayerParameters& profile) { seatRecords[seat].CopyFrom(profile); }
    // Joins the offered names in button order, with a dash for a button without a profile and a
    // space after each entry. The expected strings therefore end in a space.
    std::string Offered() const {
        std::string offered;
        for (size_t i = 0; i < chooser->AllButtons.size(); ++i) {
            const PlayerParameters* profile = chooser->ProfileOfButton(i);
            offered += (profile != nullptr ? profile->ProfileName : "-") + " ";
        }
        return offered;
    }
    GameObject& Entry(size_t index) const { return *chooser->AllButtons[index]; }

    // Human3 is empty on purpose, so three complete humans are on offer unless a test blanks more
    // of them.
    std::array<PlayerParameters, 4> humans{{{"Human1", Picture("fox"), "Ada", false},
                                            {"Human2", Picture("owl"), "Bo", false},
                                            {"Human3", Sprite(), "", false},
                                            {"Human4", Picture("cat"), "Cy", false}}};
    // There are as many bots as chooser buttons, so without complete humans they fill it exactly.
    std::array<PlayerParameters, 5> bots{{{"Bot1", Picture("robot_1"), "Bolt", true},
                                          {"Bot2", Picture("robot_2"), "Dice", true},
                                          {"Bot3", Picture("robot_3"), "Six", true},
                                          {"Bot4", Picture("robot_4"), "Pawn", true},
                                          {"Bot5", Picture("robot_5"), "Gear", true}}};
    std::array<PlayerParameters, 4> seatRecords{{{"Seat1", Sprite(), "", false},
                                                 {"Seat2", Sprite(), "", false},
                                                 {"Seat3", Sprite(), "", false},
                                                 {"Seat4", Sprite(), "", false}}};
    // Saving writes the name of a picture without consulting this register: the cat of Human4 is
    // not in it, yet the start test finds that name in the store.
    game::StoringRegisterOfSpritesForSaving pictureRegister{{Picture("fox"), Picture("robot_1")}};
    GameObject* screen = nullptr;
    std::array<SeatView, 4> seats{};
    game::ChoosingPlayersFromExistingProfiles* chooser = nullptr;
    game::FlippingPages* help = nullptr;
    game::RulesButton* rules = nullptr;
    game::StartGameButton* start = nullptr;
};

TEST_F(SelectionScreenTest, TheChooserOffersCompleteHumansFirstThenTheBotsOfTheRemainingPlaces) {
    humans[1].ProfileName = "";  // a picture without a name is not offered
    Open();
    Tap(seats[0].button->gameObject());
    ASSERT_TRUE(chooser->gameObject().activeSelf());
    // Two complete humans take the first two buttons and three places remain. Bolt and Dice drop
    // out, and Six, Pawn and Gear keep the buttons 2 to 4 that match their own indices.
    EXPECT_EQ(Offered(), "Ada Cy Six Pawn Gear ");
    auto* icon = Entry(0).GetChild(1)->GetComponent<Image>();
    EXPECT_EQ(icon->sprite, kHumanIcon);
    EXPECT_EQ(Entry(4).GetChild(0)->GetComponent<engine::Label>()->text(), "Gear");
    EXPECT_EQ(Entry(4).GetComponent<Image>()->sprite, bots[4].ProfileImage);
}

TEST_F(SelectionScreenTest, WithoutCompleteHumansEveryBotIsOffered) {
    // Without names the humans are incomplete, so no button goes to them and none of the bots is
    // displaced.
    for (auto& human : humans)
        human.ProfileName = "";
    Open();
    Tap(seats[0].button->gameObject());
    EXPECT_EQ(Offered(), "Bolt Dice Six Pawn Gear ");
}

TEST_F(SelectionScreenTest, ChoosingCopiesTheProfileIntoTheSeatThatOpenedTheChooser) {
    Open();
    // The second seat opens the chooser, so the choice has to land in record 1 and not in the
    // first empty one.
    Tap(seats[1].button->gameObject());
    Tap(Entry(3));  // the fourth bot: three complete humans come first
    EXPECT_FALSE(chooser->gameObject().activeSelf());
    EXPECT_EQ(seatRecords[1].ProfileName, "Pawn");
    EXPECT_TRUE(seatRecords[1].IsBot);
    EXPECT_EQ(seats[1].name->text(), "Pawn");
    EXPECT_EQ(seats[1].avatar->sprite, bots[3].ProfileImage);
    EXPECT_EQ(seats[1].icon->sprite, kBotIcon);
    // A filled seat can be emptied, so its remove button turns visible and takes raycasts again.
    EXPECT_EQ(seats[1].removeImage->color, Color::White());
    EXPECT_TRUE(seats[1].removeImage->raycastTarget);
    bots[3].ProfileName = "Renamed";
    EXPECT_EQ(seatRecords[1].ProfileName, "Pawn") << "the seat holds a copy";
}

TEST_F(SelectionScreenTest, ASeatedProfileCannotBeChosenAgainUntilItsSeatIsEmptied) {
    Seat(0, humans[0]);
    Open();
    Tap(seats[1].button->gameObject());
    // The pointer is kept for the check at the end, because the chooser fills the same entry
    // objects again when it is reopened.
    auto* ada = Entry(0).GetComponent<Button>();
    EXPECT_FALSE(ada->interactable());
    EXPECT_TRUE(Entry(1).GetComponent<Button>()->interactable());
    Tap(Entry(0));
    EXPECT_TRUE(seatRecords[1].IsEmpty()) << "a taken entry ignores presses";

    // The refused press left the chooser open above the screen. It has to be closed before the
    // remove button can be tapped, and opening it again is what updates the entries.
    chooser->gameObject().SetActive(false);
    Tap(seats[0].remove->gameObject());
    Tap(seats[1].button->gameObject());
    EXPECT_TRUE(ada->interactable());
}

TEST_F(SelectionScreenTest, RemovingEmptiesTheSeatButKeepsItsBotFlag) {
    Seat(2, bots[0]);
    Open();
    Tap(seats[2].remove->gameObject());
    // The record counts as empty although its bot flag is still set. The icon goes as well, so the
    // leftover flag does not show on screen.
    EXPECT_TRUE(seatRecords[2].IsEmpty());
    EXPECT_TRUE(seatRecords[2].IsBot);
    EXPECT_EQ(seats[2].name->text(), "");
    EXPECT_EQ(seats[2].avatar->color.a, 0.0f);
    EXPECT_TRUE(seats[2].icon->sprite.empty());
    EXPECT_EQ(seats[2].icon->color.a, 0.0f);
    EXPECT_EQ(seats[2].removeImage->color.a, 0.0f);
    // A transparent button that still took raycasts would swallow taps meant for the seat below
    // it.
    EXPECT_FALSE(seats[2].removeImage->raycastTarget);
}

TEST_F(SelectionScreenTest, RemovingASeatWhoseAvatarImageIsEmptyChangesNothing) {
    seatRecords[0].ProfileName = "Name only";
    Open();
    // The click is invoked directly because the remove button of a seat without a picture is
    // hidden and a tap would not reach it.
    seats[0].remove->gameObject().GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(seatRecords[0].ProfileName, "Name only");
}

TEST_F(SelectionScreenTest, RemoveButtonsShowOnlyForSeatsWithAPicture) {
    Seat(0, humans[0]);
    Open();
    EXPECT_EQ(seats[1].removeImage->color.a, 0.0f) << "an empty seat hides it when enabled";
    // The record is changed after the screen has opened, without any event that would tell the
    // button. After 0.05 s it is still hidden, and after 0.15 s in total the delayed check has
    // found the picture.
    seatRecords[3].ProfileImage = Picture("owl");
    seats[3].removeImage->color.a = 0.0f;
    RunSeconds(0.05);
    EXPECT_EQ(seats[3].removeImage->color.a, 0.0f);
    RunSeconds(0.1);
    EXPECT_EQ(seats[3].removeImage->color.a, 1.0f) << "checked again 0.1 s after the first frame";
    EXPECT_TRUE(seats[3].removeImage->raycastTarget);
}

TEST_F(SelectionScreenTest, HelpShowsSamplePlayersAndPutsTheRealSeatsBackWhenItCloses) {
    // Seat three stays empty and seat four is filled, so a sample appears over an empty seat and
    // the blank sample over a filled one.
    Seat(0, humans[0]);
    Seat(1, humans[1]);
    Seat(3, humans[3]);
    Open();
    // Flipping is enabled before the samples are shown, because a display treats avatars
    // differently while help is open.
    help->EnableFlipping();
    rules->DisplayDataForHelpScreen();
    Frame();
    EXPECT_EQ(seats[1].name->text(), "Player 2");
    EXPECT_EQ(seats[2].name->text(), "Lucky Dice");
    EXPECT_EQ(seats[2].icon->sprite, kBotIcon);
    EXPECT_EQ(seats[2].avatar->sprite, Picture("sample_3"));
    EXPECT_EQ(seats[2].avatar->color.a, 1.0f) << "a sample's picture is shown on an empty seat";
    EXPECT_EQ(seats[2].removeImage->color.a, 1.0f);
    EXPECT_TRUE(seats[3].avatar->sprite.empty());
    EXPECT_EQ(seats[3].avatar->color.a, 1.0f) << "avatars are left alone while help is open";
    EXPECT_EQ(seats[3].removeImage->color.a, 0.0f) << "a blank sample hides its remove button";
    EXPECT_FALSE(seats[3].removeImage->raycastTarget);
    EXPECT_EQ(seats[3].icon->color.a, 0.0f);

    // The pages close before the real data returns, so the empty avatar of seat three is free to
    // turn transparent again.
    help->CloseAllPages();
    rules->DisplayRealData();
    Frame();
    EXPECT_EQ(seats[1].name->text(), "Bo");
    EXPECT_EQ(seats[2].name->text(), "");
    EXPECT_EQ(seats[2].avatar->color.a, 0.0f);
    EXPECT_EQ(seats[2].removeImage->color.a, 0.0f);
    EXPECT_EQ(seats[3].name->text(), "Cy");
    EXPECT_EQ(seats[3].removeImage->color.a, 1.0f);
    EXPECT_TRUE(seats[3].removeImage->raycastTarget);
}

// players counts humans alone, so players and bots add up to the number of seated profiles.
struct StartCase {
    std::vector<size_t> seated;  // profiles: humans 0–3, bots 4–8
    int players;
    int bots;
};

class StartGameTest : public SelectionScreenTest, public ::testing::WithParamInterface<StartCase> {
  protected:
    const PlayerParameters& Profile(size_t index) const {
        // Indices continue from the humans into the bots: 3 is Cy, 4 is the first bot and 5 the
        // second.
        return index < humans.size() ? humans[index] : bots[index - humans.size()];
    }
};

TEST_P(StartGameTest, StartWritesTheSeatCountsSavesAndLoadsTheGame) {
    const StartCase& c = GetParam();
    // Profiles take the seats from the first one on without gaps, so the fourth seat is filled
    // only when four are listed.
    for (size_t i = 0; i < c.seated.size(); ++i) {
        Seat(i, Profile(c.seated[i]));
    }
    Open();
    EXPECT_EQ(start->gameObject().GetComponent<Image>()->color, Color::White());
    Tap(start->gameObject());
    EXPECT_EQ(GameConfig::NumberOfPlayers, c.players);
    EXPECT_EQ(GameConfig::NumberOfBots, c.bots);
    EXPECT_EQ(engine::SettingsStore::Instance().GetString("Seat1_ProfileName"),
              Profile(c.seated[0]).ProfileName);
    // A seat left empty is saved as well, with the word null for its picture, so nothing from an
    // earlier game can remain under its keys.
    EXPECT_EQ(engine::SettingsStore::Instance().GetString("Seat4_ProfileImage"),
              c.seated.size() == 4 ? Profile(c.seated[3]).ProfileImage.name() : "null");
    // The tap's frame writes the counts, saves and requests the scene, and this further frame lets
    // the requested scene load.
    Frame();
    EXPECT_NE(engine::Find("GameRoot"), nullptr);
}

// The cases include a match of bots alone, one of humans alone and a mixed order of seats, in
// which {0, 5, 1, 3} gives three humans and one bot.
INSTANTIATE_TEST_SUITE_P(TwoToFourSeats, StartGameTest,
                         ::testing::Values(StartCase{{0, 4}, 1, 1}, StartCase{{4, 5, 6}, 0, 3},
                                           StartCase{{0, 5, 1, 3}, 3, 1}, StartCase{{0, 1}, 2, 0}));

TEST_F(SelectionScreenTest, WithFewerThanTwoFilledSeatsStartIsTintedAndRefused) {
    Seat(0, humans[0]);
    seatRecords[1].ProfileName = "Name only";  // neither filled nor empty: not counted
    Open();
    auto* image = start->gameObject().GetComponent<Image>();
    EXPECT_EQ(image->color, (Color{1.0f, 1.0f, 1.0f, 0.75f}));
    Tap(start->gameObject());
    // The second attempt goes past the tap and straight to the click, so the refusal has to come
    // from the start code itself and not just from a button that ignores taps.
    start->gameObject().GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(engine::SceneManager::Get().HasPendingRequest());
    EXPECT_EQ(GameConfig::NumberOfPlayers, 3) << "the counts stay as the menu reset them";

    // One seat is filled, so a minimum of 1 would be met if the authored value were taken as it
    // stands.
    start->MinimalQuantityOfPlayersForStartingGame = 1;
    Frame();
    EXPECT_EQ(image->color.a, 0.75f) << "a match needs two seats whatever the authored minimum";
}

TEST_F(SelectionScreenTest, StartIsRefusedWhenASeatWasEmptiedEarlierInTheSameFrame) {
    Seat(0, humans[0]);
    Seat(1, bots[0]);
    Open();
    // Both taps are queued without a frame between them. The removal is handled first, and the
    // start button was last drawn with two filled seats, so the press has to look at the records
    // again.
    Input::TapObject(seats[1].remove->gameObject());
    Input::TapObject(start->gameObject());
    Frame();
    EXPECT_TRUE(seatRecords[1].IsEmpty());
    EXPECT_FALSE(engine::SceneManager::Get().HasPendingRequest());
}

TEST_F(SelectionScreenTest, TheFirstOpeningActionsRunOncePerInstallation) {
    auto* firstOpening = screen->AddComponent<game::LoadingFirstPlayer>();
    int runs = 0;
    // The screen is still inactive, so the listener is in place before the first opening.
    firstOpening->LoadingSettingsOfFirstPlayer.AddAuthoredListener([&runs] { ++runs; });
    for (int opening = 0; opening < 3; ++opening) {
        // Each opening runs a frame before the screen is hidden again, so the component gets its
        // chance three times and must use it once.
        Open();
        screen->SetActive(false);
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt("IsItFirstLoadingGame"), 1);

    // The decision rests on the stored value and not on whether the key exists.
    engine::SettingsStore::Instance().SetInt("IsItFirstLoadingGame", 0);
    Open();
    EXPECT_EQ(runs, 2) << "a stored 0 still counts as not yet opened";
}

TEST_F(SelectionScreenTest, ASeatShowsItsPlaceholderOrATransparentAvatarWithoutAPicture) {
    // The first seat is switched to a placeholder picture, the second keeps the default of a
    // transparent avatar, and the third has a picture and behaves normally.
    seats[0].display->ShouldShowTransparentImageIfNoAvatar = false;
    seats[0].display->SpriteToBeDisplayedIfNoAvatar = Picture("placeholder");
    GameObject* pictureOnly = GameObject::Create("PictureOnly", screen);
    // The second seat has no picture, so this object must be switched off when the screen opens.
    seats[1].display->ObjectWhichShouldBeEnabledOnlyIfProfileImageISNotNull = pictureOnly;
    Seat(2, humans[0]);
    Open();
    EXPECT_EQ(seats[0].avatar->sprite, Picture("placeholder"));
    EXPECT_EQ(seats[0].avatar->color.a, 1.0f);
    EXPECT_EQ(seats[1].avatar->color.a, 0.0f);
    EXPECT_FALSE(pictureOnly->activeSelf());
    EXPECT_EQ(seats[2].icon->sprite, kHumanIcon);
    EXPECT_EQ(seats[2].icon->color, Color::White());
}

TEST_F(SelectionScreenTest, CloselySpacedChoiceButtonsShrinkToFit) {
    struct Case {
        bool calculated;
        float authoredSize;
        float expectedScale;
    };
    // The two buttons are 90 apart. With an authored size of 100 the scale is 90 / 100 - 0.1 =
    // 0.8, and with the size measured from the 120 wide button it is 0.75 - 0.1 = 0.65. A size of
    // 80 fits into the spacing, so the scale stays 1.
    for (Case c : {Case{false, 100.0f, 0.8f}, Case{true, 0.0f, 90.0f / 120.0f - 0.1f},
                   Case{false, 80.0f, 1.0f}}) {
        SCOPED_TRACE(c.authoredSize);
        GameObject* row = MakeInactive("Row");
        GameObject* first = Placed("First", row, {0.0f, 0.0f}, {120.0f, 120.0f});
        GameObject* second = Placed("Second", row, {90.0f, 0.0f}, {120.0f, 120.0f});
        auto* fitting = row->AddComponent<game::SettingScaleOfButtonsForChoosingPlayers>();
        fitting->SameElementsWhichScaleWillBeSet = {first, second};
        fitting->SizeOfOneElement = c.authoredSize;
        // When the size is calculated the authored value plays no part, which is why the second
        // case can pass 0.
        fitting->ShouldSizeOfOneElementBeCalculated = c.calculated;
        row->SetActive(true);
        Frame();
        EXPECT_FLOAT_EQ(second->transform().localScale().x, c.expectedScale);
        EXPECT_FLOAT_EQ(first->transform().localScale().y, c.expectedScale);
    }
}

TEST_F(SelectionScreenTest, DefaultPlayersHideOnlyInAMatchWithoutBots) {
    for (int bots : {1, 0}) {
        // The count is set before the entry is activated, since the component reads it once it
        // runs.
        GameConfig::NumberOfBots = bots;
        GameObject* entry = MakeInactive("Entry");
        // The picture sits two levels below the entry, and it is the entry that has to disappear,
        // not the picture or its frame.
        GameObject* picture = GameObject::Create("Picture", GameObject::Create("Frame", entry));
        picture->AddComponent<Image>()->sprite = Picture("default");
        // The matching sprite comes second in the list, so a match anywhere in the list must be
        // enough.
        picture->AddComponent<game::HidingDefaultPlayers>()->SpritesOfDefaultPlayer = {
            Picture("other"), Picture("default")};
        entry->SetActive(true);
        Frame();
        EXPECT_EQ(entry->activeSelf(), bots != 0) << bots << " bots";
    }
}

}  // namespace
