/*
 * Sets up a canvas on which one component fades the splash pictures over a paper-coloured backdrop
 * and then opens the next scene. Nothing is animated here: the pictures, timings and finish
 * listener are handed to that component, which does the rest.
 */
#include "content/scenes/SplashScene.h"

#include "content/kit/UiKit.h"
#include "game/scenes/DisablingSleepTimeout.h"
#include "game/scenes/NextScene.h"
#include "game/scenes/SplashScreen.h"

namespace content {

namespace {
constexpr float kFadesPerSecond = 1.0f;  // each fade takes a second
constexpr float kSecondsOpaque = 0.5f;
constexpr const char* kPictures[] = {"splash_1", "splash_2"};
// White tint with zero alpha, so a picture is hidden without its own colours being tinted.
constexpr engine::Color kInvisible{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace

void BuildSplashScene(engine::Scene&) {
    engine::GameObject* canvas = MakeCanvas("SplashCanvas");
    canvas->AddComponent<game::DisablingSleepTimeout>();
    MakeBackdrop(*canvas, "Backdrop", "", palette::kPaper);
    auto* splash = canvas->AddComponent<game::SplashScreen>();
    for (const char* picture : kPictures) {
        // Each picture starts invisible and is faded in in its turn.
        splash->SplashImages.push_back(MakeBackdrop(*canvas, picture, picture, kInvisible));
    }
    splash->Coefficient = kFadesPerSecond;
    splash->TimeOfPauseOnMinimalTransparency = kSecondsOpaque;
    splash->OnFinishedShowingSplash.AddAuthoredListener(game::NextScene::Load);
}

}  // namespace content
