/*
 * Checks the screens shown at startup: the fading splash, the timed splash, the choice of logo and
 * the sleep setting. Splash tests advance in fixed steps and compare opacities after each one,
 * while a listener notes the step numbers at which the splash reports its end. Several components
 * read their fields when they start, so they are added to inactive objects, given their fields and
 * only then activated. The timed splash runs in a registered scene, because it ends by loading the
 * next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/canvas/Image.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/Localisation.h"
#include "game/scenes/DisablingSleepTimeout.h"
#include "game/scenes/FrLogoActivator.h"
#include "game/scenes/SplashScreen.h"
#include "game/scenes/Velloc/SplashScreen.h"

namespace {

using engine::GameObject;
using game::DeviceLanguage;

// At this rate a full fade takes 1 / 0.02 = 50 steps, about one second.
constexpr float kStepFade = 0.02f;  // opacity per fixed step with a Coefficient of 1

class SplashScreenTest : public testing_support::UiFixture {
  protected:
    // A splash of `imageCount` transparent images, its fields set as a scene builder sets them.
    game::SplashScreen* MakeSplash(int imageCount, float pauseSeconds, float coefficient = 1.0f) {
        // Kept inactive until the fields below are set, because the splash derives its hold length
        // from the pause when it starts.
        GameObject* object = MakeInactive("Splash");
        auto* splash = object->AddComponent<game::SplashScreen>();
        for (int i = 0; i < imageCount; ++i) {
            auto* image = GameObject::Create("Image " + std::to_string(i), object)
                              ->AddComponent<engine::Image>();
            image->color.a = 0.0f;
            splash->SplashImages.push_back(image);
        }
        splash->Coefficient = coefficient;
        splash->TimeOfPauseOnMinimalTransparency = pauseSeconds;
        // Appends instead of overwriting, so the tests can see both when the end was first raised
        // and how often.
        splash->OnFinishedShowingSplash.AddListener([this] { finishedAtSteps.push_back(steps); });
        object->SetActive(true);
        return splash;
    }
    float Opacity(const game::SplashScreen& splash, int image) const {
        return splash.SplashImages[image]->color.a;
    }
    // One fixed step; returns the opacities of the images after it.
    std::vector<float> Step(const game::SplashScreen& splash) {
        // Counted before the step runs, so a listener called during it records the current step
        // number.
        ++steps;
        Steps(1);
        std::vector<float> opacities;
        for (size_t i = 0; i < splash.SplashImages.size(); ++i) {
            opacities.push_back(Opacity(splash, static_cast<int>(i)));
        }
        return opacities;
    }
    // Steps until the image's opacity reaches 1, and the number of steps it then stays there.
    int StepsHeldOpaque(const game::SplashScreen& splash, int image) {
        // The step that reaches 1 is used up by this loop and is not counted below: an image
        // opaque for 2 steps gives 1.
        while (Step(splash)[image] < 1.0f) {
        }
        int held = 0;
        while (Step(splash)[image] >= 1.0f) {
            ++held;
        }
        return held;
    }

    int steps = 0;
    std::vector<int> finishedAtSteps;
};

TEST_F(SplashScreenTest, OneImageFadesInHoldsFadesOutAndThenFinishesOnEveryStep) {
    game::SplashScreen* splash = MakeSplash(1, 0.5f);
    // 0.5 s at 0.02 s per fixed step makes 25 steps.
    EXPECT_EQ(splash->NeededValueOfCounterForMeasuringTimeOfPause, 25);
    float previous = 0.0f;
    while (Opacity(*splash, 0) < 1.0f) {
        float now = Step(*splash)[0];
        // The first step applies opacity 0 and later ones add 0.02 each, so full opacity comes at
        // step 51: 50 * 0.02 = 1.
        EXPECT_NEAR(now - previous, steps == 1 ? 0.0f : kStepFade, 1e-4f) << "step " << steps;
        previous = now;
    }
    EXPECT_NEAR(steps, 51, 1) << "about a second of fading in";
    int reachedOpaque = steps;
    while (finishedAtSteps.empty()) {
        Step(*splash);
    }
    // 25 steps of hold and 50 of fading out, with a tolerance of 2 for rounding in the summed
    // opacities.
    EXPECT_NEAR(finishedAtSteps.front() - reachedOpaque, 25 + 50, 2) << "held 0.5 s, 1 s out";
    EXPECT_GE(Opacity(*splash, 0), 0.0f);
    EXPECT_LT(Opacity(*splash, 0), kStepFade) << "the last opacity applied is not forced to 0";
    for (int i = 0; i < 3; ++i) {
        Step(*splash);
    }
    // One raise ended the loop above and three more steps followed: 1 + 3 = 4.
    EXPECT_EQ(finishedAtSteps.size(), 4u) << "raised again on every later step";
    EXPECT_EQ(finishedAtSteps.back(), steps);
}

TEST_F(SplashScreenTest, TheHoldLastsItsStepsAndAtLeastOne) {
    // The second number counts steps seen at full opacity, which is the hold plus the step that
    // reached it: 0.1 s gives 5 + 1 = 6 and 0.5 s gives 25 + 1 = 26. A pause of zero or of half a
    // step still holds for one step, hence 2.
    const std::vector<std::pair<float, int>> cases = {{0.0f, 2}, {0.01f, 2}, {0.1f, 6}, {0.5f, 26}};
    std::vector<game::SplashScreen*> splashes;
    for (const auto& [pauseSeconds, framesOpaque] : cases) {
        splashes.push_back(MakeSplash(1, pauseSeconds));
    }
    std::vector<int> framesSeenOpaque(cases.size(), 0);
    // The splashes run side by side. The longest needs about 51 + 25 + 50 = 126 steps, so 200
    // cover them all.
    for (int step = 0; step < 200; ++step) {
        Steps(1);
        for (size_t i = 0; i < cases.size(); ++i) {
            framesSeenOpaque[i] += Opacity(*splashes[i], 0) >= 1.0f;
        }
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(framesSeenOpaque[i], cases[i].second) << cases[i].first << " s";
    }
}

TEST_F(SplashScreenTest, ACoefficientOfTwoHalvesEachFade) {
    game::SplashScreen* splash = MakeSplash(1, 0.0f, 2.0f);
    while (Step(*splash)[0] < 1.0f) {
    }
    // At 0.04 per step the fade takes 25 steps, plus the first one, which applies 0.
    EXPECT_NEAR(steps, 26, 1);
}

TEST_F(SplashScreenTest, TheNextImageStartsAtZeroOnTheStepAfterTheFadeOut) {
    game::SplashScreen* splash = MakeSplash(2, 0.0f);
    StepsHeldOpaque(*splash, 0);
    // The index moves on in the step that ends the fade-out, so the loop stops before the second
    // image has been touched.
    while (splash->IndexOfImageWhichIsShowedNow == 0) {
        Step(*splash);
    }
    float lastOfFirst = Opacity(*splash, 0);
    EXPECT_GE(lastOfFirst, 0.0f);
    EXPECT_LT(lastOfFirst, kStepFade);
    // The finished image keeps its last opacity and is not written again, while the second spends
    // its first step at 0 and only then starts to rise.
    EXPECT_EQ(Step(*splash), (std::vector<float>{lastOfFirst, 0.0f}));
    EXPECT_NEAR(Step(*splash)[1], kStepFade, 1e-6f);
    EXPECT_TRUE(finishedAtSteps.empty());
    StepsHeldOpaque(*splash, 1);
    EXPECT_TRUE(RunUntil([&] { return !finishedAtSteps.empty(); }, 2.0));
}

TEST_F(SplashScreenTest, AFrozenGameStopsTheSplash) {
    game::SplashScreen* splash = MakeSplash(1, 0.0f);
    // Ten steps bring the opacity to about 9 * 0.02 = 0.18, so the freeze falls in the middle of a
    // fade.
    Steps(10);
    float opacity = Opacity(*splash, 0);
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(5.0);
    EXPECT_EQ(Opacity(*splash, 0), opacity);
    engine::Time::SetTimeScale(1.0f);
    Steps(1);
    EXPECT_GT(Opacity(*splash, 0), opacity);
}

TEST_F(SplashScreenTest, WithoutImagesTheSplashIsOverAtOnce) {
    MakeSplash(0, 0.5f);
    // The end is expected on the very first step, without waiting for the 0.5 s pause, as there is
    // no image to hold.
    Step(*engine::FindObjectOfType<game::SplashScreen>());
    EXPECT_EQ(finishedAtSteps, (std::vector<int>{1}));
}

class StartupScreensTest : public testing_support::UiFixture {};

TEST_F(StartupScreensTest, TheTimedSplashOpensTheNextSceneAfterThreeSecondsOfGameTime) {
    engine::SceneManager& scenes = engine::World::Instance().scenes();
    scenes.AddToBuildList("Logo", [](engine::Scene&) {
        GameObject::Create("Logo")->AddComponent<game::Velloc::SplashScreen>();
    });
    scenes.AddToBuildList("Language", [](engine::Scene&) { GameObject::Create("Languages"); });
    engine::SceneManager::LoadScene("Logo");
    Frame();
    // Four frozen seconds are longer than the whole splash, so a timer counting real time would
    // have switched scenes here.
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(4.0);
    engine::Time::SetTimeScale(1.0f);
    // 2.9 s and then 3.1 s of game time bracket the three-second limit.
    RunSeconds(2.9);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Logo");
    RunSeconds(0.2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Language");
    EXPECT_EQ(scenes.LoadedScenes().size(), 1u) << "in place of the splash";
}

struct LogoCase {
    DeviceLanguage device;
    // Varied independently of the device language to show that the language chosen for the texts
    // does not affect the logo.
    DeviceLanguage chosenForTexts;
    bool frenchLogo;
};

TEST_F(StartupScreensTest, TheFrenchLogoShowsOnlyWhereTheDeviceReportsFrench) {
    const std::vector<LogoCase> cases = {
        {DeviceLanguage::French, DeviceLanguage::English, true},
        {DeviceLanguage::French, DeviceLanguage::French, true},
        {DeviceLanguage::English, DeviceLanguage::French, false},
        {DeviceLanguage::Unknown, DeviceLanguage::English, false},
    };
    for (const LogoCase& logoCase : cases) {
        game::DeviceLanguageSource::SetOverride(logoCase.device);
        game::Localisation::CurrentLanguage = logoCase.chosenForTexts;
        GameObject* frLogo = GameObject::Create("FrLogo", canvas);
        GameObject* defaultLogo = GameObject::Create("DefaultLogo", canvas);
        // Starts opposite to the expected state, so the activator has to switch this logo in every
        // case.
        frLogo->SetActive(!logoCase.frenchLogo);
        auto* activator = MakeInactive("Logos")->AddComponent<game::FrLogoActivator>();
        activator->fr_logo = frLogo;
        activator->def_logo = defaultLogo;
        activator->gameObject().SetActive(true);
        Frame();
        const std::string device = ToString(logoCase.device);
        EXPECT_EQ(frLogo->activeSelf(), logoCase.frenchLogo) << device;
        EXPECT_EQ(defaultLogo->activeSelf(), !logoCase.frenchLogo) << device;
    }
}

TEST_F(StartupScreensTest, TheScreenNeverSleepsOnceTheComponentIsCreated) {
    // Sleep is switched on first, so finding it off later proves that the component changed it.
    engine::Platform::SetScreenSleepEnabled(true);
    GameObject* object = MakeInactive("SleepSetting");
    object->AddComponent<game::DisablingSleepTimeout>();
    // Adding the component to an inactive object has no effect yet; the setting changes only once
    // the object is activated.
    EXPECT_TRUE(engine::Platform::IsScreenSleepEnabled());
    object->SetActive(true);
    EXPECT_FALSE(engine::Platform::IsScreenSleepEnabled());
}

}  // namespace
