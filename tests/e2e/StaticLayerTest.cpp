/*
 * Compares frames drawn with the painter's static layer against the same frames drawn whole, pixel
 * by pixel. A small made-up scene checks what the layer holds and when it is redrawn, through its
 * item and redraw counts; one parameterised suite changes a single resting item at a time, and
 * another plays a real match in several languages. Nearly all of them go through SameAsDrawnWhole,
 * which switches the layer on and off on the shared backend. Items have to rest for some frames
 * before the counts are read, which is why the tests run a few frames first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "MatchSceneFixture.h"
#include "OffscreenFixture.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/World.h"
#include "game/localisation/Localisation.h"
#include "game/scenes/Pause.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using testing_support::SamePixels;

namespace {

const Vec2 kCentre{540, 960};

// Gives the caller a copy of its own. SDL's function takes a pointer to a non-const surface, hence
// the cast.
engine::SurfacePtr Duplicate(const SDL_Surface& shot) {
    return engine::SurfacePtr(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&shot)));
}

// Draws the current state with the static layer and once more whole; the two must be the same
// pixels.
testing::AssertionResult SameAsDrawnWhole(engine::SdlBackend& backend) {
    // Both captures show the same scene state, as no frame runs between them. The layer is
    // switched on again at the end, so the next frame and the counts read by the tests go on with
    // it in use.
    backend.painter().UseStaticLayer(true);
    engine::SurfacePtr layered = backend.Capture();
    backend.painter().UseStaticLayer(false);
    engine::SurfacePtr whole = backend.Capture();
    backend.painter().UseStaticLayer(true);
    return SamePixels(*layered, *whole);
}

// A frame with a plain ground, a tinted picture, a turned one and a text at the bottom, and on
// top a half-transparent turned picture that moves from frame to frame.
class StaticLayerTest : public testing_support::OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        ground_ = Picture("Ground", kCentre, {1080, 1920}, "", Color{0.2f, 0.3f, 0.1f, 1});
        board_ = Picture("Board", kCentre, {800, 800}, "white", Color{0.9f, 0.6f, 0.2f, 1});
        turned_ = Picture("Turned", {540, 1500}, {400, 200}, "white_wide", Color{0, 0, 1, 1});
        turned_->transform().SetLocalRotation(30.0f);
        text_ = Text("Text", {540, 300}, {900, 120}, "Hello there", 60);
        mover_ = Picture("Mover", {300, 900}, {300, 150}, "white_wide", Color{1, 0, 0, 0.5f});
        mover_->transform().SetLocalRotation(-20.0f);
        Frame();
    }

    // The next frame, with the mover a step further.
    void NextFrame() {
        // Only x changes, by 7 units a call: 300, 307, 314 and so on. That is enough to make the
        // mover a changed item in each frame while the four items below it rest.
        mover_->transform().SetAnchoredPosition({mover_->transform().anchoredPosition().x + 7.0f,
                                                 mover_->transform().anchoredPosition().y});
        Frame();
    }

    // Captures anew and returns a copy, so that a shot taken before a change can still be compared
    // with one taken after it.
    engine::SurfacePtr Shot() {
        Capture();
        return Duplicate(shot());
    }

    const engine::StaticLayer& layer() { return backend().painter().staticLayer(); }

    GameObject* ground_ = nullptr;
    GameObject* board_ = nullptr;
    GameObject* turned_ = nullptr;
    GameObject* text_ = nullptr;
    GameObject* mover_ = nullptr;
};

TEST_F(StaticLayerTest, WhatStandsStillIsDrawnOnceAndEveryFrameLooksAsIfDrawnWhole) {
    for (int frame = 0; frame < 6; ++frame) {
        NextFrame();
        EXPECT_TRUE(SameAsDrawnWhole(backend())) << "frame " << frame;
    }
    // The four are ground, board, turned picture and text. The mover changes in each frame, so it
    // is drawn over the layer and not kept on it.
    EXPECT_EQ(layer().itemCount(), 4u) << "everything below the mover";
    // One redraw serves all six frames, because the mover's steps touch none of the items on the
    // layer.
    EXPECT_EQ(layer().redrawCount(), 1u);
}

TEST_F(StaticLayerTest, AFrameWithNothingChangedIsTheLayerAlone) {
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(SameAsDrawnWhole(backend())) << "frame " << frame;
    }
    // Frame is not called here and the mover keeps its place, so it joins the other four on the
    // layer.
    EXPECT_EQ(layer().itemCount(), 5u);
}

// The layer never keeps a turned picture sampled nearest, which a window would draw smoothly
// a frame or two later.
TEST_F(StaticLayerTest, ATurnedPictureOnTheLayerComesOutSmoothOnceItRests) {
    // With the mover hidden, the four resting items are all there is to draw, which gives the
    // count of 4 at the end.
    mover_->SetActive(false);
    // A picture with edges inside it, where samples nearest and smooth differ.
    turned_->GetComponent<engine::Image>()->sprite = engine::Sprite::Load("quarters");
    engine::SurfacePtr frames[5];
    for (auto& frame : frames) {
        Frame();
        // Capture(false) draws as a window would, where a picture that has just turned may still
        // be rough; Capture(true) below gives the smooth picture to compare with.
        frame = backend().Capture(false);
    }
    engine::SurfacePtr shot = backend().Capture(true);
    // Index 1 is the second of the five frames. Without this check the test would also pass if the
    // picture were smooth from the start, and would say nothing about settling.
    EXPECT_FALSE(SamePixels(*frames[1], *shot)) << "the second frame is still rough";
    EXPECT_TRUE(SamePixels(*frames[4], *shot));
    EXPECT_EQ(layer().itemCount(), 4u);
}

// One change to an item the layer holds.
struct LayerChange {
    const char* name;
    std::function<void(GameObject& ground, GameObject& board, GameObject& turned, GameObject& text)>
        apply;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the change by its name;
// without it, the raw bytes of the struct would be shown.
void PrintTo(const LayerChange& change, std::ostream* out) {
    *out << change.name;
}

engine::Image& ImageOf(GameObject& object) {
    return *object.GetComponent<engine::Image>();
}

engine::Label& LabelOf(GameObject& object) {
    return *object.GetComponent<engine::Label>();
}

// Each entry touches one item and ignores the other parameters. The name becomes the end of the
// test's name, so it has to be unique and made of letters and digits. A new entry must also alter
// visible pixels, since the test expects the shot to differ.
const LayerChange kLayerChanges[] = {
    {"GroundColour",
     [](GameObject& ground, GameObject&, GameObject&, GameObject&) {
         ImageOf(ground).color = Color{0.5f, 0, 0.5f, 1};
     }},
    {"BoardMoved",
     [](GameObject&, GameObject& board, GameObject&, GameObject&) {
         board.transform().SetAnchoredPosition({board.transform().anchoredPosition().x,
                                                board.transform().anchoredPosition().y + 40.0f});
     }},
    {"BoardResized",
     [](GameObject&, GameObject& board, GameObject&, GameObject&) {
         board.transform().SetSizeDelta({600, 900});
     }},
    {"BoardTurned", [](GameObject&, GameObject& board, GameObject&,
                       GameObject&) { board.transform().SetLocalRotation(10.0f); }},
    {"TextMirrored",
     [](GameObject&, GameObject&, GameObject&, GameObject& text) {
         // A scale of -1 in x mirrors the text without changing its size or place.
         text.transform().SetLocalScale({-1, 1});
     }},
    {"AnotherPicture",
     [](GameObject&, GameObject& board, GameObject&, GameObject&) {
         ImageOf(board).sprite = engine::Sprite::Load("blue_half");
     }},
    {"BoardHidden",
     [](GameObject&, GameObject& board, GameObject&, GameObject&) { board.SetActive(false); }},
    {"NewText", [](GameObject&, GameObject&, GameObject&,
                   GameObject& text) { LabelOf(text).SetText("Goodbye"); }},
    {"TextColour",
     [](GameObject&, GameObject&, GameObject&, GameObject& text) {
         LabelOf(text).color = Color{1, 1, 0, 1};
     }},
};

class StaticLayerChangeTest : public StaticLayerTest,
                              public testing::WithParamInterface<LayerChange> {};

TEST_P(StaticLayerChangeTest, AChangeToAnItemOnTheLayerDrawsItAnew) {
    // These frames move nothing but the mover, which gives the four items below it time to settle
    // on the layer before one of them is changed.
    for (int frame = 0; frame < 3; ++frame) {
        NextFrame();
        ASSERT_TRUE(SameAsDrawnWhole(backend()));
    }
    ASSERT_EQ(layer().itemCount(), 4u);
    engine::SurfacePtr before = Shot();
    // Read just before the change, so that a higher count afterwards can be put down to the
    // change.
    uint64_t redraws = layer().redrawCount();
    GetParam().apply(*ground_, *board_, *turned_, *text_);
    Frame();
    EXPECT_TRUE(SameAsDrawnWhole(backend()));
    EXPECT_FALSE(SamePixels(*before, *Shot())) << "the change shows";
    // Standing still again, the changed item is back on the layer.
    NextFrame();
    EXPECT_TRUE(SameAsDrawnWhole(backend()));
    EXPECT_GT(layer().redrawCount(), redraws);
    // Three and not four, because BoardHidden takes the board out of the scene and leaves ground,
    // turned picture and text.
    EXPECT_GE(layer().itemCount(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Changes, StaticLayerChangeTest, testing::ValuesIn(kLayerChanges),
                         [](const testing::TestParamInfo<LayerChange>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(StaticLayerTest, AResizedWindowDrawsTheLayerAnew) {
    for (int frame = 0; frame < 3; ++frame) {
        NextFrame();
        ASSERT_TRUE(SameAsDrawnWhole(backend()));
    }
    // The scene stays as it was and only the output size changes, so the layer's old pixels no
    // longer fit although no item has changed.
    SDL_SetWindowSize(backend().window().window(), 600, 900);
    backend().Frame();
    ASSERT_EQ(backend().window().outputSize().x, 600.0f);
    for (int frame = 0; frame < 3; ++frame) {
        NextFrame();
        EXPECT_TRUE(SameAsDrawnWhole(backend())) << "frame " << frame;
        EXPECT_EQ(Shot()->w, 600);
    }
}

// The real game scene in each of three languages (one of them right to left), drawn at each
// checked frame with the static layer and whole: the wheel turning, the view giving way to the
// board, tokens and the die moving, the pause panel opening and closing.
class StaticLayerMatchTest : public testing_support::MatchSceneFixture,
                             public testing::WithParamInterface<game::DeviceLanguage> {
  protected:
    void SetUp() override {
        MatchSceneFixture::SetUp();
        // The language is chosen before its texts are loaded, and both happen before the test body
        // loads the game scene.
        game::Localisation::CurrentLanguage = GetParam();
        game::Localisation::LoadLanguage();
        sdl_ = testing_support::OpenOffscreenBackend(540, 960);
        // This flag is static and outlives a test, so it is cleared for each one.
        game::Pause::ShouldPauseWorkNow = false;
    }
    void TearDown() override {
        // The backend goes first, while the world that the base fixture clears away is still
        // there.
        sdl_.reset();
        MatchSceneFixture::TearDown();
    }

    // Runs `frames` frames, comparing every `every`-th.
    void PlayAndCompare(int frames, int every, const char* what) {
        // Counting from 1 puts the comparisons at the end of each stride: 300 frames with every
        // 6th compared gives 50 comparisons, at frames 6, 12 and so on up to 300.
        for (int frame = 1; frame <= frames; ++frame) {
            Frame();
            if (frame % every == 0) {
                // A failed ASSERT returns from this helper only; the test body goes on with its
                // next step.
                ASSERT_TRUE(SameAsDrawnWhole(*sdl_)) << what << ", frame " << frame;
            }
        }
    }
    void Tap(const std::string& name) {
        engine::GameObject* object = engine::Find(name);
        ASSERT_NE(object, nullptr) << name;
        engine::Input::TapObject(*object);
    }

    std::unique_ptr<engine::SdlBackend> sdl_;
};

TEST_P(StaticLayerMatchTest, EveryFrameOfAMatchLooksAsIfDrawnWhole) {
    // With bots on all four seats the match needs no moves from the test, whose taps only start
    // play and open and close the pause panel.
    LoadGameScene({content::SeatKind::Bot, content::SeatKind::Bot, content::SeatKind::Bot,
                   content::SeatKind::Bot});
    PlayAndCompare(10, 1, "the wheel at rest");
    Tap("PlayButton");
    PlayAndCompare(300, 6, "the wheel turning and giving way to the board");
    PlayAndCompare(600, 10, "the match");
    Tap("PauseButton");
    PlayAndCompare(30, 3, "the pause panel");
    Tap("Continue");
    PlayAndCompare(120, 6, "the match after the pause");
    // Guards against a comparison that proves nothing: if the layer were never used, both drawings
    // would be whole and would match anyway.
    EXPECT_GT(sdl_->painter().staticLayer().redrawCount(), 3u) << "the layer was used";
}

INSTANTIATE_TEST_SUITE_P(Languages, StaticLayerMatchTest,
                         testing::Values(game::DeviceLanguage::English,
                                         game::DeviceLanguage::Arabic,
                                         game::DeviceLanguage::German),
                         [](const testing::TestParamInfo<game::DeviceLanguage>& info) {
                             return std::string(game::ToString(info.param));
                         });

}  // namespace
