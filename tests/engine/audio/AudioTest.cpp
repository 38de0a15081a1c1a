/*
 * Runs clip loading, Ogg file reading and playback against a mixer that keeps a record of what it
 * was told, so sound can be checked without hearing it. A call on a source reaches the installed
 * mixer, which notes an event and keeps a voice running; the tests then read back the events, the
 * active voices and the source's position. Time passes through the fixture's frames, or through
 * Update on the mixer with a clock value given by hand. The checks of damaged files stand apart
 * and share only one temporary file, rewritten for each case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessMixer.h"
#include "engine/audio/OggVorbisInfo.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::GameObject;
using engine::HeadlessMixer;
using Kind = engine::MixerEvent::Kind;

class AudioTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Installed after the base set-up and anew for each test, so the record starts empty; the
        // exact comparisons of event sequences rely on that.
        mixer = &HeadlessMixer::InstallNew();
    }

    // A null clip is fine for tests that only use one-shots, since those bring their own clip.
    // Nothing is started here; the tests call Play themselves.
    AudioSource* MakeSource(const std::string& name, AudioClipPtr clip, bool loop = false) {
        GameObject* object = GameObject::Create(name);
        auto* source = object->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->loop = loop;
        return source;
    }

    // Gives the kinds in the order they were recorded, so comparing the whole list also catches an
    // event too many, not just a missing one.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const auto& event : mixer->events()) {
            kinds.push_back(event.kind);
        }
        return kinds;
    }

    // A one-second clip that needs no file.
    AudioClipPtr second = std::make_shared<const AudioClip>("second", "second.ogg", 1000, 1000);
    // Borrowed from the installed mixer, not owned; valid from SetUp on.
    HeadlessMixer* mixer = nullptr;
};

// ---- clips ----

TEST_F(AudioTest, ClipLengthsComeFromTheShippedFiles) {
    // Lengths as `soxi -D` reports them.
    struct Case {
        const char* name;
        double seconds;
    };
    for (const Case& shipped : {Case{"dice_rolling", 0.80}, Case{"button_click", 0.045011},
                                Case{"token_movement", 0.13}, Case{"menu_bg", 25.6}}) {
        SCOPED_TRACE(shipped.name);
        AudioClipPtr clip = AudioClip::Load(shipped.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), shipped.name);
        EXPECT_EQ(clip->frequency(), 44100);
        // The 3 ms of slack cover the rounding of the listed lengths and are still small beside
        // the shortest clip, about 45 ms.
        EXPECT_NEAR(clip->length(), shipped.seconds, 0.003);
        EXPECT_EQ(clip->path().filename(), std::string(shipped.name) + ".ogg");
        // Compares pointers, not contents: a second read giving an equal clip would fail. The
        // first one is still held here, so this says nothing about clips nobody holds.
        EXPECT_EQ(AudioClip::Load(shipped.name), clip) << "read once, then shared";
    }
}

TEST_F(AudioTest, MissingClipIsLoggedAndGivesNone) {
    EXPECT_FALSE(AudioClip::Load("no_such_sound"));
    EXPECT_TRUE(Logged("no_such_sound", engine::LogLevel::Error));
    // The path leads back to a clip that does exist, so it has to be refused for its name, not
    // because the file is missing.
    EXPECT_FALSE(AudioClip::Load("../sounds/dice_rolling")) << "names stay inside the assets";
}

TEST_F(AudioTest, ClipsByNameFollowTheAssetsFolder) {
    const std::filesystem::path shippedRoot = engine::Resources::Root();
    // Loaded before the root changes, so that a lookup by name alone would wrongly hand this clip
    // out for the other folder.
    AudioClipPtr shipped = AudioClip::Load("dice_rolling");
    ASSERT_TRUE(shipped);
    // Another folder whose "dice_rolling" is the shipped token step (0.13 s, not 0.80 s).
    const std::filesystem::path otherRoot =
        std::filesystem::temp_directory_path() / ("homeward-sounds-" + std::to_string(::getpid()));
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    std::filesystem::create_directories(otherRoot / "sounds");
    std::filesystem::copy_file(shippedRoot / "sounds" / "token_movement.ogg",
                               otherRoot / "sounds" / "dice_rolling.ogg",
                               std::filesystem::copy_options::overwrite_existing);
    engine::Resources::SetRoot(otherRoot);
    AudioClipPtr other = AudioClip::Load("dice_rolling");
    AudioClipPtr absent = AudioClip::Load("menu_bg");
    // The root is shared by the whole process, so it is put back before the first assertion on the
    // results: a failing ASSERT leaves the test at once and would strand later tests on a removed
    // folder.
    engine::Resources::SetRoot(shippedRoot);
    std::filesystem::remove_all(otherRoot);

    ASSERT_TRUE(other);
    EXPECT_NE(other, shipped);
    EXPECT_EQ(other->path(), otherRoot / "sounds" / "dice_rolling.ogg");
    EXPECT_NEAR(other->length(), 0.13, 0.003);
    EXPECT_FALSE(absent) << "a clip of the shipped folder is not handed out for another folder";
    EXPECT_EQ(AudioClip::Load("dice_rolling"), shipped) << "back in the shipped folder";
    // The failed lookup in the other folder must not be remembered as a failure for this one.
    EXPECT_TRUE(AudioClip::Load("menu_bg"));
}

class DamagedOggTest : public ::testing::Test {
  protected:
    // Also runs after a failed assertion; removing a file that was never written is no error.
    void TearDown() override { std::filesystem::remove(path); }

    std::string Shipped(const std::string& name) const {
        auto file = engine::Resources::Locate("sounds/" + name, ".ogg");
        std::ifstream in(file.value(), std::ios::binary);
        // The empty braces make a default iterator, which marks the end of the stream, so the
        // whole file is taken byte for byte.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before anyone reads it. Opening it also empties it, so a short case keeps no tail of a
    // longer one.
    void Write(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }

    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("homeward-damaged-" + std::to_string(::getpid()) + ".ogg");
};

TEST_F(DamagedOggTest, DamagedFilesAreRefusedNotMisread) {
    const std::string good = Shipped("dice_rolling");
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string notVorbis = good;
    // Both names have six letters, so all later bytes keep their offsets and only the first
    // mention of the codec changes.
    notVorbis.replace(notVorbis.find("vorbis"), 6, "theora");
    // The two cuts differ in place: the first leaves the last page's header whole but its data
    // short, the second keeps just 10 bytes of that header, whose fixed part alone takes 27.
    const Case cases[] = {
        {"empty file", ""},
        {"text", "this is not a sound at all, just some words in a file"},
        {"cut inside the last page", good.substr(0, good.size() - 100)},
        {"cut inside a page header", good.substr(0, good.rfind("OggS") + 10)},
        {"another codec", notVorbis},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        Write(damaged.bytes);
        EXPECT_THROW(engine::OggVorbisInfo::Read(path), std::runtime_error);
    }
    EXPECT_THROW(engine::OggVorbisInfo::Read(path.string() + ".absent"), std::runtime_error);
    Write(good);
    // The undamaged bytes, written the same way, are accepted, so the refusals above come from the
    // damage. 35280 samples at 44100 Hz are the 0.80 s expected of this clip elsewhere.
    EXPECT_EQ(engine::OggVorbisInfo::Read(path).sampleCount, 35280);
}

// ---- sources ----

TEST_F(AudioTest, SourceStepsAreRecordedByTheMixer) {
    AudioSource* source = MakeSource("Speaker", second, true);
    // Moves the clock off its start, so an event stamped with zero would not pass the time check
    // below.
    RunSeconds(0.5);
    source->Play();
    source->Pause();
    source->UnPause();
    source->Stop();

    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::UnPause, Kind::Stop}));
    const engine::MixerEvent& play = mixer->events().front();
    EXPECT_EQ(play.clip, "second");
    EXPECT_EQ(play.source, "Speaker");
    EXPECT_TRUE(play.loop);
    EXPECT_DOUBLE_EQ(play.time, engine::Time::realtimeSinceStartup());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
    AudioSource* source = MakeSource("Speaker", second);
    source->Play();
    RunSeconds(0.5);
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    source->Play();
    // Starting again first stops the old voice, which is why a Stop stands between the two Plays
    // and only one voice is left.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(mixer->ActiveVoicesOf("second"), 1u);
}

TEST_F(AudioTest, OneShotsOverlapAndStopWithTheSource) {
    AudioSource* source = MakeSource("Speaker", nullptr);
    source->SetVolume(0.5f);
    source->PlayOneShot(second, 0.5f);
    source->PlayOneShot(second);

    EXPECT_EQ(mixer->Count(Kind::OneShot, "second"), 2u);
    EXPECT_EQ(mixer->ActiveVoicesOf("second"), 2u);
    // The source's volume multiplies the one given with the shot: 0.5 × 0.5 = 0.25. The second
    // shot gives none and keeps the source's 0.5.
    EXPECT_FLOAT_EQ(mixer->events()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(mixer->events()[1].volume, 0.5f);
    EXPECT_FALSE(mixer->events()[0].loop);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's clip";

    source->Stop();
    // Each overlapping shot is a voice of its own, so one call to Stop records two events.
    EXPECT_EQ(mixer->Count(Kind::Stop, "second"), 2u);
    EXPECT_EQ(mixer->ActiveVoicesOf("second"), 0u);
}

TEST_F(AudioTest, TheRecordKeepsOnlyTheLatestEventsUnlessAskedForMore) {
    AudioSource* source = MakeSource("Speaker", nullptr);
    // Each one-shot has ended before the next starts, so the source keeps no growing list of
    // them to look through (the record is what is checked).
    double mixerClock = 0.0;
    // The volume serves as a label: shot number i carries (i % 100) / 100, which tells later which
    // events were kept. The clock is captured by reference and runs on over both calls.
    auto playOneShots = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            source->PlayOneShot(second, static_cast<float>(i % 100) / 100.0f);
            mixer->Update(mixerClock += second->length());
        }
    };
    const size_t limit = HeadlessMixer::kDefaultEventLimit;
    playOneShots(limit + 10);
    ASSERT_EQ(mixer->events().size(), limit) << "a long run does not grow the record for ever";
    EXPECT_FLOAT_EQ(mixer->events().back().volume, static_cast<float>((limit + 9) % 100) / 100.0f)
        << "the newest event is kept";
    // Of limit + 10 events, numbers 0 to 9 are gone, so the first one left is number 10 with
    // volume 0.10.
    EXPECT_FLOAT_EQ(mixer->events().front().volume, static_cast<float>(10 % 100) / 100.0f)
        << "the oldest ones are dropped first";

    mixer->ClearEvents();
    // The record is cleared first, or the old events would count too: limit + limit + 10 would
    // fill even the doubled limit.
    mixer->KeepEvents(limit * 2);
    playOneShots(limit + 10);
    EXPECT_EQ(mixer->events().size(), limit + 10) << "a test may ask for a longer record";
    mixer->KeepEvents(5);
    EXPECT_EQ(mixer->events().size(), 5u) << "a shorter limit drops the oldest at once";
}

TEST_F(AudioTest, OneShotWithoutClipIsAWarning) {
    AudioSource* source = MakeSource("Speaker", second);
    // The source does have a clip, and it must not be played in place of the missing one.
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(mixer->events().empty());
    EXPECT_TRUE(Logged("PlayOneShot without a clip", engine::LogLevel::Warning));
}

TEST_F(AudioTest, MutedSourcePlaysSilently) {
    AudioSource* source = MakeSource("Speaker", second);
    source->SetMute(true);
    source->Play();
    // Stops the test here if nothing was recorded, since the next line reads the first event.
    ASSERT_EQ(mixer->events().size(), 1u);
    EXPECT_FLOAT_EQ(mixer->events()[0].volume, 0.0f);
    EXPECT_TRUE(source->isPlaying()) << "muting keeps the clip running";
}

TEST_F(AudioTest, ClipEndsInRealTimeEvenWhilePlayIsFrozen) {
    AudioSource* once = MakeSource("Once", second);
    AudioSource* looping = MakeSource("Looping", second, true);
    once->Play();
    looping->Play();
    engine::Time::SetTimeScale(0.0f);

    RunSeconds(0.9);
    EXPECT_TRUE(once->isPlaying());
    // Now 1.1 s in all: the single run of one second is over, while the loop has wrapped and
    // stands at 1.1 - 1.0 = 0.1 s.
    RunSeconds(0.2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0.0f);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.1f, 0.02f) << "a loop starts over";
    EXPECT_EQ(mixer->Count(Kind::Stop, "second"), 0u) << "running out is not a stop";
}

// In one update some voices run out, a loop starts over and paused voices hold, an empty clip's
// included: only those that ran out end.
TEST_F(AudioTest, AnUpdateEndsOnlyTheVoicesThatRanOut) {
    // No samples at all, so its length is 0 s and any position is already its end.
    auto empty = std::make_shared<const AudioClip>("empty", "empty.ogg", 1000, 0);
    // Goes straight to the mixer without a source, as the voice ids are needed to ask about each
    // voice on its own.
    auto start = [&](AudioClipPtr clip, bool loop) {
        return mixer->Start({std::move(clip), "Speaker", loop, false, 1.0f});
    };
    // Brings the mixer's clock up to the present before any voice starts, so that t0 + 1.0 below
    // is exactly one second of playing.
    mixer->Update(engine::Time::realtimeSinceStartup());
    engine::VoiceId once = start(second, false);
    engine::VoiceId looping = start(second, true);
    engine::VoiceId held = start(second, false);
    engine::VoiceId heldEmpty = start(empty, false);
    engine::VoiceId emptyLoop = start(empty, true);
    mixer->Pause(held);
    mixer->Pause(heldEmpty);
    const double t0 = engine::Time::realtimeSinceStartup();
    mixer->Update(t0 + 0.25);
    EXPECT_FALSE(mixer->IsActive(emptyLoop)) << "an empty clip cannot loop";
    EXPECT_TRUE(mixer->IsActive(once));
    // Exactly at the clip's length: the single voice counts as ended, and the loop is back at 0
    // rather than at 1.
    mixer->Update(t0 + 1.0);
    EXPECT_FALSE(mixer->IsActive(once));
    EXPECT_TRUE(mixer->IsActive(looping));
    EXPECT_EQ(mixer->Position(looping), 0.0) << "the loop starts over";
    EXPECT_TRUE(mixer->IsActive(held));
    EXPECT_EQ(mixer->Position(held), 0.0);
    EXPECT_TRUE(mixer->IsActive(heldEmpty)) << "a paused voice holds even at its clip's end";
    mixer->Resume(heldEmpty);
    // Once resumed, the empty clip ends at the next update; the other held voice was not resumed
    // and stays.
    mixer->Update(t0 + 1.5);
    EXPECT_FALSE(mixer->IsActive(heldEmpty));
    EXPECT_TRUE(mixer->IsActive(held));
}

TEST_F(AudioTest, PausedClipHoldsItsPlace) {
    AudioSource* source = MakeSource("Speaker", second);
    source->Play();
    RunSeconds(0.5);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Longer than the whole clip, so a pause that let time run on would show in the position.
    RunSeconds(2.0);
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 0.5 s before the pause and 0.6 s after it make 1.1 s, past the end of the clip.
    RunSeconds(0.6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DisabledOrInactiveSourceIsSilent) {
    struct Case {
        const char* how;
        std::function<void(AudioSource&)> silence;
    };
    const Case cases[] = {
        {"source disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object inactive", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"parent inactive",
         [](AudioSource& s) {
             GameObject* parent = GameObject::Create("Parent");
             s.gameObject().SetParent(parent);
             parent->SetActive(false);
         }},
    };
    for (const Case& silent : cases) {
        SCOPED_TRACE(silent.how);
        // The world is not reset between cases, so the counts below hold only because the record
        // is emptied here.
        mixer->ClearEvents();
        AudioSource* source = MakeSource("Speaker", second);
        source->Play();
        source->PlayOneShot(second);
        silent.silence(*source);
        EXPECT_EQ(mixer->Count(Kind::Stop, "second"), 2u) << "silencing stops what plays";
        EXPECT_FALSE(source->isPlaying());

        source->Play();
        source->PlayOneShot(second);
        // Still the one from before the silencing: a silent source records nothing when asked to
        // play.
        EXPECT_EQ(mixer->Count(Kind::Play, "second"), 1u);
        EXPECT_EQ(mixer->Count(Kind::OneShot, "second"), 1u);
        EXPECT_EQ(mixer->ActiveVoicesOf("second"), 0u);
    }
}

TEST_F(AudioTest, PlayOnAwakeStartsOnEveryEnable) {
    GameObject* object = GameObject::Create("Speaker");
    // Built by hand and inactive, because the clip and the flag must be set before the source is
    // first enabled.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = second;
    source->playOnAwake = true;
    EXPECT_TRUE(mixer->events().empty()) << "nothing while the object is inactive";

    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
}

TEST_F(AudioTest, DestroyedSourceStopsItsSound) {
    AudioSource* source = MakeSource("Speaker", second, true);
    source->Play();
    engine::Destroy(&source->gameObject());
    // The destruction is only requested above; a frame has to run for it to take effect, and
    // `source` must not be used after it.
    Frame();
    EXPECT_EQ(mixer->Count(Kind::Stop, "second"), 1u);
    EXPECT_EQ(mixer->ActiveVoicesOf("second"), 0u);
}

TEST_F(AudioTest, MixerKeepsAdvancingAfterAWorldReset) {
    // Comes after the mixer was installed, so this checks that frames still drive it in the new
    // world: after 1.1 s the one-second clip must have ended.
    engine::World::Reset();
    AudioSource* source = MakeSource("Speaker", second);
    source->Play();
    RunSeconds(1.1);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
