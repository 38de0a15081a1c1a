/*
 * Checks the controls that switch sound and music: the menu's settings panel, the picture switches
 * and the music toggle of the game scene. Tests put values in the settings store, let a scene load
 * build the controls, operate them, and then compare the store, the GameConfig flags, the controls
 * and the mixer's events. The keys have opposite senses: in "IsSFX" and "IsBG_Music" 0 means on,
 * while in "IsSoundEnabled" and "IsMusicEnabled" 1 means on. The last group saves the store to a
 * file and reads it back in a fresh world.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "SoundFixture.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "game/audio/SettingsHandler.h"
#include "game/audio/SoundSettingsInMainGame.h"
#include "game/audio/TurningMusicOnOff.h"
#include "game/audio/TurningSoundOnOff.h"
#include "game/core/GameConfig.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Toggle;
using game::AllSoundClips;
using game::GameConfig;

const engine::Sprite kOnPicture("switch_on", {64, 64});
const engine::Sprite kOffPicture("switch_off", {64, 64});

Toggle* MakeToggle(const std::string& name, GameObject* parent, bool authoredOn) {
    auto* toggle = GameObject::Create(name, parent)->AddComponent<Toggle>();
    // Sets the state as a scene file would, without running listeners, so that later changes to
    // the store or the music come from the code under test.
    toggle->SetIsOnWithoutNotify(authoredOn);
    return toggle;
}

// Works for any component with a TumblerImage and the two sprite fields. They are filled in after
// AddComponent, so a test has to run a frame before it expects the switch to show its picture.
template <class Switch>
Switch* MakePictureSwitch(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    auto* picture = object->AddComponent<engine::Image>();
    auto* pictureSwitch = object->AddComponent<Switch>();
    pictureSwitch->TumblerImage = picture;
    pictureSwitch->TurnedOnSprite = kOnPicture;
    pictureSwitch->TurnedOffSprite = kOffPicture;
    return pictureSwitch;
}

class SoundSettingsTest : public testing_support::SoundFixture {
  protected:
    // The menu's settings panel, shown or hidden when the menu opens, toggles authored off.
    void AddSettingsPanel(bool shown) {
        // Runs on each load of "Menu", after the fixture has built the sound service, so the
        // lookup of the SoundHandler below finds one. Each run makes a new panel and points the
        // members at it.
        menuExtras = [this, shown] {
            GameObject* panel = GameObject::Create("SettingsPanel");
            // Comes before the handler and toggles are added, so that on a hidden panel they are
            // created inactive and their setup waits until it is first shown.
            panel->SetActive(shown);
            auto* handler = panel->AddComponent<game::SettingsHandler>();
            handler->SFX_toggle = sfxToggle = MakeToggle("SFX", panel, false);
            handler->Music_toggle = musicToggle = MakeToggle("Music", panel, false);
            auto* back = GameObject::Create("Back", panel)->AddComponent<engine::Button>();
            handler->backButton = backButton = back;
            handler->SettingsPanel = panel;
            handler->SoundHandler = engine::FindObjectOfType<game::SoundHandler>();
            handler->MenuMusic = engine::AudioClip::Load("menu_bg");
            settingsPanel = panel;
        };
    }

    // Refs and not raw pointers, because the panel goes away with its scene. After a second menu
    // load they refer to the new panel's controls.
    Ref<Toggle> sfxToggle;
    Ref<Toggle> musicToggle;
    Ref<engine::Button> backButton;
    Ref<GameObject> settingsPanel;
};

// ---- the settings panel ----

TEST_F(SoundSettingsTest, PanelStartsFromTheStoredKeysWhereZeroIsOn) {
    struct Case {
        std::optional<int> stored;
        int storedAfter;
        bool on;
    };
    // A first run has to write 0, which means on. StoredInt returns -1 for an absent key, so
    // reading 0 proves that the value was really stored.
    for (const Case& start : {Case{std::nullopt, 0, true}, Case{0, 0, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(start.stored ? std::to_string(*start.stored) : "first run");
        // StartOver comes before the values are stored and the scene is loaded: it replaces the
        // world and its build list, and the panel reads the keys as the menu opens.
        StartOver();
        if (start.stored) {
            StoreInt("IsSFX", *start.stored);
            StoreInt("IsBG_Music", *start.stored);
        }
        AddSettingsPanel(true);
        Load("Menu");

        EXPECT_EQ(StoredInt("IsSFX"), start.storedAfter);
        EXPECT_EQ(StoredInt("IsBG_Music"), start.storedAfter);
        EXPECT_EQ(GameConfig::IsSFX, start.on);
        EXPECT_EQ(GameConfig::IsBG_Music, start.on);
        EXPECT_EQ(sfxToggle->isOn(), start.on);
        EXPECT_EQ(musicToggle->isOn(), start.on);
        EXPECT_EQ(mixer->Count(Kind::Play, "menu_bg"), start.on ? 1u : 0u);
    }
}

TEST_F(SoundSettingsTest, MusicToggleSwitchesTheMusicWhetherThePanelStartsShownOrHidden) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        StartOver();
        AddSettingsPanel(shown);
        Load("Menu");
        // Changes nothing for the panel that is already shown. For the hidden one it triggers the
        // delayed setup, after which both have to behave alike.
        settingsPanel->SetActive(true);
        // Moves the music past its start, so that a time of 0 after switching back on means a
        // restart and not a resume.
        RunSeconds(1.0);

        musicToggle->SetIsOn(false);
        EXPECT_EQ(StoredInt("IsBG_Music"), 1);
        EXPECT_FALSE(GameConfig::IsBG_Music);
        EXPECT_EQ(mixer->events().back().kind, Kind::Pause);
        EXPECT_FALSE(MusicSource().isPlaying());

        musicToggle->SetIsOn(true);
        EXPECT_EQ(StoredInt("IsBG_Music"), 0);
        EXPECT_EQ(mixer->events().back().kind, Kind::Play) << "the menu clip starts over";
        EXPECT_EQ(mixer->events().back().clip, "menu_bg");
        EXPECT_FLOAT_EQ(MusicSource().time(), 0.0f);
    }
}

TEST_F(SoundSettingsTest, MusicSwitchedOffStaysOffThroughSceneLoads) {
    AddSettingsPanel(true);
    Load("Menu");
    musicToggle->SetIsOn(false);
    Load("Game");
    Load("Menu");
    EXPECT_EQ(mixer->Count(Kind::Play, "gameplay_bg"), 0u);
    // The mixer keeps its events across the loads, so a count of 1 is the start from before the
    // switch-off, and the second menu load added none.
    EXPECT_EQ(mixer->Count(Kind::Play, "menu_bg"), 1u) << "only the very first start";
    // This is the toggle of the second menu, authored off like the first. It shows the stored 1 as
    // off.
    EXPECT_FALSE(musicToggle->isOn());
}

TEST_F(SoundSettingsTest, EffectsToggleChangesOnlyItsOwnKey) {
    StoreInt("IsSoundEnabled", 1);
    AddSettingsPanel(true);
    Load("Menu");
    sfxToggle->SetIsOn(false);

    EXPECT_EQ(StoredInt("IsSFX"), 1);
    EXPECT_FALSE(GameConfig::IsSFX);
    EXPECT_EQ(StoredInt("IsSoundEnabled"), 1);
    Service().PlaySFX(AllSoundClips::TOKEN_MOVEMENT);
    EXPECT_EQ(mixer->Count(Kind::OneShot, "token_movement"), 1u) << "effects follow IsSoundEnabled";

    sfxToggle->SetIsOn(true);
    EXPECT_EQ(StoredInt("IsSFX"), 0);
    EXPECT_TRUE(GameConfig::IsSFX);
}

TEST_F(SoundSettingsTest, HiddenPanelSetsItsTogglesUpOnceWhenFirstShown) {
    // Stored as off, while "IsSFX" is left absent and so counts as on. The two toggles must
    // therefore differ once the panel is shown, though both were authored off.
    StoreInt("IsBG_Music", 1);
    AddSettingsPanel(false);
    Load("Menu");
    EXPECT_FALSE(musicToggle->isOn());
    EXPECT_FALSE(sfxToggle->isOn()) << "still as authored while hidden";

    settingsPanel->SetActive(true);
    EXPECT_TRUE(sfxToggle->isOn());
    EXPECT_EQ(StoredInt("IsSFX"), 0) << "showing the state writes nothing new";
    // Counted after the first showing. A second showing that added its listeners again would
    // handle each change twice.
    const size_t listeners = musicToggle->onValueChanged.ListenerCount();
    settingsPanel->SetActive(false);
    settingsPanel->SetActive(true);
    EXPECT_EQ(musicToggle->onValueChanged.ListenerCount(), listeners);
}

TEST_F(SoundSettingsTest, BackButtonHidesThePanel) {
    AddSettingsPanel(true);
    Load("Menu");
    backButton->onClick.Invoke();
    EXPECT_FALSE(settingsPanel->activeSelf());
}

// ---- the picture switches ----

TEST_F(SoundSettingsTest, SoundSwitchGatesTheEffects) {
    Load("Menu");
    auto* sound = MakePictureSwitch<game::TurningSoundOnOff>("SoundSwitch");
    // The switch reads its key and sets its picture on a frame, not while it is being created.
    Frame();
    EXPECT_EQ(StoredInt("IsSoundEnabled"), 1) << "a first start stores on";
    EXPECT_EQ(sound->TumblerImage->sprite, kOnPicture);
    Service().PlaySFX(AllSoundClips::CAPTURED);
    EXPECT_EQ(mixer->Count(Kind::OneShot, "captured"), 1u);

    sound->TurnSoundOff();
    EXPECT_EQ(StoredInt("IsSoundEnabled"), 0);
    EXPECT_EQ(sound->TumblerImage->sprite, kOffPicture);
    EXPECT_TRUE(Service().enabled()) << "the service goes on serving the music";
    Service().PlaySFX(AllSoundClips::CAPTURED);
    // The count is a running total: it stays at 1 while effects are off and reaches 2 once they
    // are on again.
    EXPECT_EQ(mixer->Count(Kind::OneShot, "captured"), 1u);

    sound->TurnSoundToOppositeState();
    EXPECT_TRUE(sound->IsSoundTurnedOnNow);
    EXPECT_EQ(StoredInt("IsSoundEnabled"), 1);
    Service().PlaySFX(AllSoundClips::CAPTURED);
    EXPECT_EQ(mixer->Count(Kind::OneShot, "captured"), 2u);
}

// Effects off, music on: the music plays and follows the scenes whether the sound switch starts
// before the sound service or after it.
TEST_F(SoundSettingsTest, EffectsOffLeaveTheMusicToTheMusicSwitchInEitherCreationOrder) {
    for (bool switchFirst : {true, false}) {
        SCOPED_TRACE(switchFirst ? "switch created first" : "service created first");
        StartOver();
        StoreInt("IsSoundEnabled", 0);
        // The build list belongs to the world that StartOver has just replaced, so this scene is
        // added anew in each pass. The flag is captured by value and settles which of the two
        // objects is created first.
        engine::World::Instance().scenes().AddToBuildList("Start", [switchFirst](engine::Scene&) {
            if (switchFirst) {
                MakePictureSwitch<game::TurningSoundOnOff>("SoundSwitch");
            }
            content::BuildSoundHandler();
            if (!switchFirst) {
                MakePictureSwitch<game::TurningSoundOnOff>("SoundSwitch");
            }
        });

        Load("Start");
        Frame();
        EXPECT_EQ(mixer->Count(Kind::Play, "menu_bg"), 1u);
        EXPECT_TRUE(MusicSource().isPlaying());
        Load("Game");
        EXPECT_EQ(mixer->Count(Kind::Play, "gameplay_bg"), 1u);

        Service().PlaySFX(AllSoundClips::CAPTURED);
        EXPECT_EQ(mixer->Count(Kind::OneShot, "captured"), 0u) << "effects stay off";
        EXPECT_EQ(StoredInt("IsSoundEnabled"), 0);
    }
}

TEST_F(SoundSettingsTest, MusicSwitchDisablesItsSourceUntilTurnedBackOn) {
    StoreInt("IsMusicEnabled", 0);
    Load("Menu");
    auto* music = MakePictureSwitch<game::TurningMusicOnOff>("MusicSwitch");
    auto* source = music->gameObject().AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Load("wheel_spin");
    source->playOnAwake = true;
    music->Music = source;
    // The source is made to play first, so that the silence after the frame is the work of the
    // switch and its stored 0.
    source->Play();
    Frame();

    EXPECT_FALSE(music->IsMusicTurnedOnNow);
    EXPECT_FALSE(source->enabled());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(music->TumblerImage->sprite, kOffPicture);

    // Turning on enables the source again, and playOnAwake then starts it. No Play call is needed
    // in the test.
    music->TurnMusicToOppositeState();
    EXPECT_EQ(StoredInt("IsMusicEnabled"), 1);
    EXPECT_TRUE(source->isPlaying()) << "it plays on enable";
    EXPECT_EQ(music->TumblerImage->sprite, kOnPicture);
}

// ---- the game scene's music toggle ----

TEST_F(SoundSettingsTest, GameMusicToggleFollowsTheStoredKey) {
    struct Case {
        std::optional<int> stored;
        bool authoredOn;
        bool sourceEnabledBefore;
        bool toggleOn;
        bool sourceEnabled;
    };
    // Read the third row as: key 0 means on, the toggle already shows on, but the source was
    // disabled. Setting the toggle changes nothing, so the source is enabled only if the handler
    // runs regardless.
    const Case cases[] = {
        {std::nullopt, false, true, false, true},  // nothing stored: nothing changes
        {0, false, true, true, true},
        {0, true, false, true, true},  // the handler runs even when the toggle shows it already
        {1, true, true, false, false},
    };
    for (const Case& game : cases) {
        SCOPED_TRACE(::testing::Message()
                     << game.stored.value_or(-1) << " authored " << game.authoredOn << " before "
                     << game.sourceEnabledBefore);
        StartOver();
        if (game.stored) {
            StoreInt("IsBG_Music", *game.stored);
        }
        Ref<Toggle> toggle;
        // Captures the locals of this pass by reference. That holds because "Game" is loaded
        // within the same pass, and the next pass assigns a new function before it loads the scene
        // again.
        gameExtras = [&] {
            auto* settings =
                GameObject::Create("GameSettings")->AddComponent<game::SoundSettingsInMainGame>();
            settings->MusicToggle = toggle = MakeToggle("MusicToggle", nullptr, game.authoredOn);
        };
        Load("Menu");
        // Set between the two loads, because the service's source exists only after "Menu" and the
        // settings object looks at it during "Game".
        MusicSource().SetEnabled(game.sourceEnabledBefore);
        Load("Game");

        EXPECT_EQ(toggle->isOn(), game.toggleOn);
        EXPECT_EQ(MusicSource().enabled(), game.sourceEnabled);
        EXPECT_EQ(MusicSource().isPlaying(), game.sourceEnabled);
        EXPECT_EQ(StoredInt("IsBG_Music"), game.stored.value_or(-1));
        EXPECT_TRUE(GameConfig::IsBG_Music) << "the game toggle leaves the flag alone";
    }
}

TEST_F(SoundSettingsTest, GameMusicToggleSwitchesTheServiceSource) {
    Ref<Toggle> toggle;
    gameExtras = [&] {
        auto* settings =
            GameObject::Create("GameSettings")->AddComponent<game::SoundSettingsInMainGame>();
        // Authored on with nothing stored, so the toggle starts on, and switching it off is a real
        // change that notifies its listeners.
        settings->MusicToggle = toggle = MakeToggle("MusicToggle", nullptr, true);
    };
    Load("Menu");
    Load("Game");
    toggle->SetIsOn(false);
    EXPECT_EQ(StoredInt("IsBG_Music"), 1);
    EXPECT_FALSE(MusicSource().isPlaying());
    toggle->SetIsOn(true);
    EXPECT_EQ(StoredInt("IsBG_Music"), 0);
    EXPECT_TRUE(MusicSource().isPlaying()) << "the service's source now plays on enable";
    // Enabling the source plays the clip it already holds, which is the one chosen when "Game" was
    // loaded.
    EXPECT_EQ(mixer->events().back().clip, "gameplay_bg");
}

// ---- persistence ----

class SoundSettingsPersistenceTest : public SoundSettingsTest {
  protected:
    void TearDown() override {
        SoundSettingsTest::TearDown();
        // Removed after the base teardown. A missing file is no error here, so a test that never
        // saved also ends cleanly.
        std::filesystem::remove(path);
    }

    // A new process: a fresh world and start values, the store read back from the file.
    void Restart() {
        // The order matters: the values are saved while the store still holds them, then the world
        // and the static flags are reset. Going to memory only and opening the path again makes
        // the later values come from the file.
        engine::SettingsStore::Instance().Save();
        engine::World::Reset();
        GameConfig::RestoreStartValues();
        engine::SettingsStore::Instance().UseMemoryOnly();
        engine::SettingsStore::Instance().Open(path);
        AddScenes();
    }

    // The process id in the name keeps test processes that run at the same time from sharing a
    // file.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("homeward-sound-settings-" + std::to_string(::getpid()) + ".json");
};

TEST_F(SoundSettingsPersistenceTest, SwitchesShowTheirStoredStateAfterARestart) {
    // Opened before the menu loads, so that what the controls write is in the store that Restart
    // saves.
    engine::SettingsStore::Instance().Open(path);
    Ref<game::TurningSoundOnOff> sound;
    AddSettingsPanel(true);
    // A copy of the panel builder. Calling menuExtras itself inside the new function would recurse
    // without end.
    auto panel = menuExtras;
    menuExtras = [&] {
        panel();
        sound = MakePictureSwitch<game::TurningSoundOnOff>("SoundSwitch");
    };
    Load("Menu");
    // Both are switched off, yet one key becomes 1 and the other 0, as the checks after the
    // restart show.
    musicToggle->SetIsOn(false);
    sound->TurnSoundOff();

    Restart();
    Load("Menu");
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt("IsBG_Music"), 1);
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt("IsSoundEnabled"), 0);
    EXPECT_FALSE(musicToggle->isOn());
    EXPECT_FALSE(GameConfig::IsBG_Music);
    EXPECT_FALSE(MusicSource().isPlaying());
    EXPECT_FALSE(sound->IsSoundTurnedOnNow);
    EXPECT_EQ(sound->TumblerImage->sprite, kOffPicture);
}

}  // namespace
