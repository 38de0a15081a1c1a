/*
 * Puts the game's logo above two publisher logos that share one spot, and hands both of these to
 * the component that chooses between them.
 */
#include "content/scenes/LogoScene.h"

#include "content/kit/UiKit.h"
#include "game/scenes/FrLogoActivator.h"
#include "game/scenes/Velloc/SplashScreen.h"

namespace content {

namespace {
// The pictures' own proportions: logo_homeward 1100 × 400, logo_studio 899 × 400, logo_fr
// 1273 × 400.
constexpr engine::Vec2 kGameLogoSize{935.0f, 340.0f};
// Both publisher logos are their pictures at 0.7, so that either one has the same height: 899 ×
// 0.7 is about 629, 1273 × 0.7 about 891, and 400 × 0.7 is 280.
constexpr engine::Vec2 kStudioLogoSize{629.0f, 280.0f};
constexpr engine::Vec2 kFrenchLogoSize{891.0f, 280.0f};
constexpr engine::Vec2 kGameLogoPosition{0.0f, 380.0f};
constexpr engine::Vec2 kPublisherLogoPosition{0.0f, -340.0f};
}  // namespace

void BuildLogoScene(engine::Scene&) {
    engine::GameObject* canvas = MakeCanvas("LogoCanvas");
    MakeBackdrop(*canvas, "Background", "background");
    MakeImage(*canvas, "GameLogo", "logo_homeward", kGameLogoPosition, kGameLogoSize);
    auto* logos = canvas->AddComponent<game::FrLogoActivator>();
    logos->def_logo =
        &MakeImage(*canvas, "StudioLogo", "logo_studio", kPublisherLogoPosition, kStudioLogoSize)
             ->gameObject();
    logos->fr_logo =
        &MakeImage(*canvas, "FrLogo", "logo_fr", kPublisherLogoPosition, kFrenchLogoSize)
             ->gameObject();
    canvas->AddComponent<game::Velloc::SplashScreen>();
}

}  // namespace content
