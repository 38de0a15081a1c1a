/*
 * Drives the sound service through scene loads and direct calls, and judges it by the events and
 * active voices that the headless mixer records. Loading "Menu" builds the service, so the tests
 * do that before they use it. One group follows the background music across scenes and its on/off
 * flag, another the stored keys that decide whether a sound plays, and a third the short-lived
 * objects that play effects. Counts in the mixer add up over a test unless its events are cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "SoundFixture.h"
#include "engine/canvas/Button.h"
#include "engine/core/Time.h"
#include "game/audio/ButtonWhichPlaysSoundOnClick.h"
#include "game/audio/PlayingSound.h"
#include "game/audio/TurningSoundOnOff.h"
#include "game/core/GameConfig.h"

namespace {

using game::AllSoundClips;
using game::GameConfig;

class SoundServiceTest : public testing_support::SoundFixture {
  protected:
    // Finds the players by the name of their objects, so this string has to match the name that
    // PlaySFX gives them. The comparison adds 0 or 1 for each object.
    size_t EffectPlayers() const {
        size_t count = 0;
        engine::World::Instance().ForEachObject(
            [&](engine::GameObject& object) { count += object.name() == "AudioClip(Clone)"; },
            true);
        return count;
    }
};

TEST_F(SoundServiceTest, ClipTableHasAPlayableRowForEverySound) {
    Load("Menu");
    // Casting the enum to a number walks it from 0 to AT_HOME, which is 8. A sound placed after
    // AT_HOME is checked only if this bound moves with it.
    for (int type = 0; type <= static_cast<int>(AllSoundClips::AT_HOME); ++type) {
        SCOPED_TRACE(type);
        auto row = std::find_if(
            Service().clips.begin(), Service().clips.end(),
            [&](const game::Clip& clip) { return static_cast<int>(clip.type) == type; });
        // Fatal on purpose: the lines below dereference the row, which must not happen with end().
        ASSERT_NE(row, Service().clips.end());
        ASSERT_TRUE(row->clip);
        EXPECT_GT(row->clip->length(), 0.0f);
    }
}

TEST_F(SoundServiceTest, MusicFollowsTheLoadedScene) {
    Load("Menu");
    EXPECT_EQ(mixer->Count(Kind::Play, "menu_bg"), 1u);
    EXPECT_TRUE(MusicSource().isPlaying());
    EXPECT_TRUE(MusicSource().loop);
    // The service lives outside the loaded scenes, which is why it outlasts the single-mode loads
    // below and can answer them with new music.
    EXPECT_EQ(Service().gameObject().scene()->name(), "DontDestroyOnLoad");

    Load("Game");
    EXPECT_EQ(mixer->Count(Kind::Play, "gameplay_bg"), 1u);
    EXPECT_EQ(mixer->ActiveVoicesOf("menu_bg"), 0u);

    Load("Tutorial", engine::LoadSceneMode::Additive);
    EXPECT_EQ(mixer->Count(Kind::Play, "gameplay_bg"), 1u) << "an additive scene changes nothing";
    EXPECT_EQ(mixer->ActiveVoicesOf("gameplay_bg"), 1u);

    Load("Menu");
    EXPECT_EQ(mixer->Count(Kind::Play, "menu_bg"), 2u);
    EXPECT_EQ(mixer->events().back().source, "SoundHandler");
    EXPECT_TRUE(mixer->events().back().loop);
}

TEST_F(SoundServiceTest, MenuOpenedAgainRestartsItsMusicWithoutASecondService) {
    Load("Menu");
    game::SoundHandler* first = &Service();
    // Lets the music advance well beyond 0.1 s, so the time check at the end can tell a restart
    // from a clip that simply played on.
    RunSeconds(2.0);
    Load("Menu");
    Frame();

    EXPECT_EQ(&Service(), first);
    EXPECT_EQ(engine::World::Instance().FindObjectsOfType<game::SoundHandler>().size(), 1u);
    EXPECT_EQ(mixer->Count(Kind::Play, "menu_bg"), 2u) << "restarted once, by the first service";
    EXPECT_EQ(mixer->ActiveVoicesOf("menu_bg"), 1u);
    EXPECT_LT(MusicSource().time(), 0.1f) << "from the beginning";
}

TEST_F(SoundServiceTest, MusicSwitchedOffStartsNothingAndResumesTheLastClip) {
    GameConfig::IsBG_Music = false;
    Load("Menu");
    EXPECT_TRUE(mixer->events().empty());

    GameConfig::IsBG_Music = true;
    Load("Game");
    // ToggleBG_Music does not flip the flag but brings the source in line with it, so the flag has
    // to be set before the call.
    GameConfig::IsBG_Music = false;
    Service().ToggleBG_Music();
    EXPECT_FALSE(MusicSource().isPlaying());
    Load("Menu");
    EXPECT_EQ(mixer->Count(Kind::Play, "menu_bg"), 0u);

    // The menu was loaded while music was off, so its clip never reached the source. Switching on
    // therefore unpauses gameplay_bg, although the menu is open.
    GameConfig::IsBG_Music = true;
    Service().ToggleBG_Music();
    EXPECT_EQ(mixer->events().back().kind, Kind::UnPause);
    EXPECT_EQ(mixer->events().back().clip, "gameplay_bg");
    EXPECT_TRUE(MusicSource().isPlaying());
}

// Effects need a stored non-zero "IsSoundEnabled"; a PlayingSound plays unless the key says 0.
TEST_F(SoundServiceTest, TheTwoSoundGatesReadTheKeyDifferently) {
    struct Case {
        std::optional<int> stored;
        bool effectPlays;
        bool playingSoundPlays;
    };
    const Case cases[] = {{std::nullopt, false, true}, {0, false, false}, {1, true, true}};
    Load("Menu");
    engine::GameObject* button = engine::GameObject::Create("Click");
    auto* source = button->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Load("button_click");
    auto* player = button->AddComponent<game::PlayingSound>();
    player->SoundToBePlayed = source;

    for (const Case& gate : cases) {
        SCOPED_TRACE(gate.stored ? std::to_string(*gate.stored) : "absent");
        auto& store = engine::SettingsStore::Instance();
        gate.stored ? store.SetInt("IsSoundEnabled", *gate.stored)
                    : store.DeleteKey("IsSoundEnabled");
        // Each case starts from an empty record, so the expected counts are 0 or 1 and do not
        // build up. The two sounds stay apart by kind as well: effects are one-shots, a
        // PlayingSound uses Play.
        mixer->ClearEvents();

        Service().PlaySFX(AllSoundClips::CAPTURED);
        player->PlaySound();
        EXPECT_EQ(mixer->Count(Kind::OneShot, "captured"), gate.effectPlays ? 1u : 0u);
        EXPECT_EQ(mixer->Count(Kind::Play, "button_click"), gate.playingSoundPlays ? 1u : 0u);
    }
}

TEST_F(SoundServiceTest, PlayingSoundReadsTheKeyOfItsSwitch) {
    Load("Menu");
    engine::GameObject* object = engine::GameObject::Create("Wheel");
    // Added before the PlayingSound, which already holds its switch when AddComponent returns.
    auto* sound = object->AddComponent<game::TurningSoundOnOff>();
    sound->KeyForStoredSettings = "WheelSound";
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Load("wheel_spin");
    auto* player = object->AddComponent<game::PlayingSound>();
    player->SoundToBePlayed = source;
    ASSERT_EQ(player->SoundTumbler.get(), sound) << "found in the scene";

    // The general key stays on while the switch's own key is off, so silence can only come from
    // "WheelSound".
    StoreInt("IsSoundEnabled", 1);
    StoreInt("WheelSound", 0);
    player->PlaySound();
    EXPECT_EQ(mixer->Count(Kind::Play, "wheel_spin"), 0u);
    StoreInt("WheelSound", 1);
    player->PlaySound();
    EXPECT_EQ(mixer->Count(Kind::Play, "wheel_spin"), 1u);
}

TEST_F(SoundServiceTest, ButtonTapPlaysItsSound) {
    Load("Menu");
    engine::GameObject* object = engine::GameObject::Create("Back");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Load("button_click");
    auto* player = object->AddComponent<game::PlayingSound>();
    player->SoundToBePlayed = source;
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<game::ButtonWhichPlaysSoundOnClick>()->SoundForThisButton = player;

    // Two taps must give exactly two plays; a listener registered twice would give four.
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(mixer->Count(Kind::Play, "button_click"), 2u);
}

// The menu open, with effects switched on.
class EffectPlayerTest : public SoundServiceTest {
  protected:
    void SetUp() override {
        // The base setup comes first, as it installs the mixer and the scenes that Load needs.
        SoundServiceTest::SetUp();
        StoreInt("IsSoundEnabled", 1);
        Load("Menu");
    }
};

TEST_F(EffectPlayerTest, EachEffectPlayerRemovesItselfAfterItsOwnClip) {
    Service().PlaySFX(AllSoundClips::TOKEN_MOVEMENT);  // 0.13 s
    Service().PlaySFX(AllSoundClips::CAPTURED);        // 0.55 s
    EXPECT_EQ(EffectPlayers(), 2u);
    EXPECT_EQ(mixer->ActiveVoicesOf("token_movement") + mixer->ActiveVoicesOf("captured"), 2u)
        << "they overlap";
    EXPECT_EQ(Service().playingClip.type, AllSoundClips::CAPTURED);
    EXPECT_EQ(Service().audioClipObject->scene()->name(), "Menu");

    // At 0.3 s the 0.13 s clip is over and the 0.55 s clip is not; at 0.6 s both are. One shared
    // lifetime for all players would fail one of the two counts.
    RunSeconds(0.3);
    EXPECT_EQ(EffectPlayers(), 1u);
    RunSeconds(0.3);
    EXPECT_EQ(EffectPlayers(), 0u);
}

TEST_F(EffectPlayerTest, EffectPlayersStayWhilePlayIsFrozen) {
    Service().PlaySFX(AllSoundClips::AT_SAFE_SQUARE);
    engine::Time::SetTimeScale(0.0f);
    // The voice runs out in spite of the time scale of 0, while the player's removal waits for
    // scaled time. After the scale returns to 1, the next 1.5 s are enough to remove it.
    RunSeconds(3.0);
    EXPECT_EQ(EffectPlayers(), 1u);
    EXPECT_EQ(mixer->ActiveVoicesOf("at_safe_square"), 0u) << "the sound itself ran out";

    engine::Time::SetTimeScale(1.0f);
    RunSeconds(1.5);
    EXPECT_EQ(EffectPlayers(), 0u);
}

TEST_F(EffectPlayerTest, SceneChangeRemovesEffectPlayers) {
    Service().PlaySFX(AllSoundClips::GAME_END);
    Load("Game");
    EXPECT_EQ(EffectPlayers(), 0u);
    EXPECT_EQ(mixer->ActiveVoicesOf("game_end"), 0u);
}

TEST_F(EffectPlayerTest, MissingRowIsReportedAndPlaysNothing) {
    std::erase_if(Service().clips,
                  [](const game::Clip& row) { return row.type == AllSoundClips::AT_HOME; });
    // Drops the events of the menu music, so that an empty record means the failed request played
    // nothing.
    mixer->ClearEvents();

    Service().PlaySFX(AllSoundClips::AT_HOME);
    EXPECT_TRUE(Logged("no row for sound 8", engine::LogLevel::Error));
    EXPECT_TRUE(mixer->events().empty());
    EXPECT_EQ(EffectPlayers(), 0u) << "no player left behind";
}

TEST_F(SoundServiceTest, CopyWithoutMusicSourcePlaysOnTheSurvivingService) {
    Load("Menu");
    engine::GameObject* copyObject = engine::GameObject::Create("SoundHandler copy");
    // The copy's object has a source of its own, so the empty BG_AudioSource below shows that the
    // copy passed it over, not that there was none to take.
    copyObject->AddComponent<engine::AudioSource>();
    auto* copy = copyObject->AddComponent<game::SoundHandler>();
    // The copy is still usable here but is gone after the next frame. The Ref turns false then,
    // whereas the raw pointer would dangle, so the copy must be called before Frame.
    engine::Ref<engine::GameObject> removedCopy(copyObject);
    ASSERT_FALSE(copy->BG_AudioSource) << "a copy never takes a source";
    mixer->ClearEvents();

    copy->PlayBG_Music(engine::AudioClip::Load("gameplay_bg"));
    EXPECT_EQ(LogCount("null"), 1u);
    EXPECT_EQ(LogCount("SoundHandler"), 1u) << "the object it found";
    ASSERT_EQ(mixer->events().size(), 2u);
    EXPECT_EQ(mixer->events().back().clip, "gameplay_bg");
    EXPECT_EQ(mixer->events().back().source, "SoundHandler");
    Frame();
    EXPECT_FALSE(removedCopy);
}

}  // namespace
