/*
 * Checks the SDL-backed mixer by starting voices and moving its clock by hand. Start hands back a
 * voice id, through which the tests pause, resume and stop the voice and read its position. Update
 * takes an absolute time in seconds, so the expected positions follow from the times passed in and
 * not from the wall clock. The last two tests cover failure: a file that will not decode, and a
 * dummy driver for which the factory picks a different mixer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "OffscreenFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessMixer.h"
#include "engine/backends/sdl/SdlMixer.h"

namespace {

// SDL_mixer on SDL's dummy audio driver: a real mixer whose sound goes nowhere. Voices loop so
// that none ends on the audio thread while a test looks at it.
class SdlMixerTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // This comes before the mixer is made, so that SDL finds the driver name when audio is
        // opened. The last argument, 0, leaves a driver already named in the environment as it is.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        mixer = std::make_unique<engine::SdlMixer>();
        music = engine::AudioClip::Load("menu_bg");
        ASSERT_TRUE(music);
    }
    void TearDown() override {
        mixer.reset();
        EngineFixture::TearDown();
    }
    engine::VoiceId Loop(float volume = 1.0f) {
        return mixer->Start({music, "Speaker", true, false, volume});
    }

    std::unique_ptr<engine::SdlMixer> mixer;
    engine::AudioClipPtr music;
};

TEST_F(SdlMixerTest, VoicesPlayPauseResumeAndStop) {
    engine::VoiceId voice = Loop();
    EXPECT_TRUE(mixer->IsActive(voice));
    // The first Update gives the clock its start. After that 0.5 s is played, the 1.0 s spent
    // paused is left out, and 1.75 - 1.5 = 0.25 s is added after resuming, which makes 0.75.
    mixer->Update(0.0);
    mixer->Update(0.5);
    EXPECT_NEAR(mixer->Position(voice), 0.5, 1e-9);
    mixer->Pause(voice);
    mixer->Update(1.5);
    EXPECT_TRUE(mixer->IsActive(voice));  // paused voices are still active
    EXPECT_NEAR(mixer->Position(voice), 0.5, 1e-9);
    mixer->Resume(voice);
    mixer->Update(1.75);
    EXPECT_NEAR(mixer->Position(voice), 0.75, 1e-9);
    mixer->SetVolume(voice, 0.25f);
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsActive(voice));
    EXPECT_EQ(mixer->Position(voice), 0.0);
    mixer->Stop(voice);  // stopping again, or a voice never started, changes nothing
    mixer->Pause(12345);
    EXPECT_FALSE(mixer->IsActive(12345));
}

TEST_F(SdlMixerTest, LoopingPositionWrapsAroundTheClip) {
    engine::VoiceId voice = Loop();
    mixer->Update(0.0);
    mixer->Update(music->length() + 0.25);
    EXPECT_NEAR(mixer->Position(voice), 0.25, 1e-6);
}

TEST_F(SdlMixerTest, ManyVoicesOverlapBeyondTheFirstChannels) {
    std::vector<engine::VoiceId> voices;
    for (int i = 0; i < 40; ++i) {
        voices.push_back(Loop(0.0f));
    }
    EXPECT_GE(mixer->channelCount(), 40);
    for (engine::VoiceId voice : voices) {
        EXPECT_TRUE(mixer->IsActive(voice));
    }
    mixer->Stop(voices.front());
    EXPECT_FALSE(mixer->IsActive(voices.front()));
    EXPECT_TRUE(mixer->IsActive(voices.back()));
}

TEST_F(SdlMixerTest, AClipThatCannotBeDecodedIsLoggedAndGivesAnEndedVoice) {
    auto file = testing_support::TemporaryPath("not-a-sound.ogg");
    std::ofstream(file) << "not a sound";
    auto broken = std::make_shared<engine::AudioClip>("broken", file, 44100, 44100);
    engine::VoiceId voice = mixer->Start({broken, "Speaker", false, true, 1.0f});
    // A failed start still gives an id other than 0, so the caller can ask about it as about a
    // voice that has run out.
    EXPECT_NE(voice, 0u);
    EXPECT_FALSE(mixer->IsActive(voice));
    EXPECT_TRUE(Logged("Sound 'broken' cannot be decoded", engine::LogLevel::Error));
    std::filesystem::remove(file);
}

TEST_F(SdlMixerTest, TheDummyDriverGetsTheHeadlessMixerWithAWarning) {
    mixer.reset();
    std::unique_ptr<engine::Mixer> chosen = engine::SdlMixer::CreateOrHeadless();
    EXPECT_NE(dynamic_cast<engine::HeadlessMixer*>(chosen.get()), nullptr);
    EXPECT_TRUE(Logged("No sound device (SDL audio driver 'dummy')", engine::LogLevel::Warning));
}

}  // namespace
