/*
 * Stacks a logo and five buttons at fixed places on one panel and returns pointers to them,
 * leaving what a press does to the caller.
 */
#include "content/scenes/MainPanel.h"

#include "content/kit/UiKit.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

MainPanel BuildMainPanel(const Look& look, GameObject& canvas) {
    MainPanel main;
    main.root = MakeFill(canvas, "MainPanel");
    MakeImage(*main.root, "Logo", "logo_homeward", {0.0f, 690.0f}, {880.0f, 320.0f})
        ->preserveAspect = true;
    constexpr Vec2 kSize{500.0f, 200.0f};
    // Hiding this button moves none of the others, as their places are fixed: its gap above Play
    // stays.
    main.continueMatch = MakeTextButton(look, *main.root, "ContinueButton", kGreen, {0.0f, 405.0f},
                                        {500.0f, 180.0f}, "Continue", "icon_continue");
    // From here down the centres are 230 apart (170, -60, -290, -520), which leaves 30 between
    // buttons 200 high.
    main.play = MakeTextButton(look, *main.root, "PlayButton", kGreen, {0.0f, 170.0f}, kSize,
                               "Play", "icon_continue");
    main.settings = MakeTextButton(look, *main.root, "SettingsButton", kOrange, {0.0f, -60.0f},
                                   kSize, "Settings", "icon_settings");
    main.tutorial = MakeTextButton(look, *main.root, "TutorialButton", kOrange, {0.0f, -290.0f},
                                   kSize, "Tutorial", "icon_tutorial");
    main.quit = MakeTextButton(look, *main.root, "QuitButton", kOrange, {0.0f, -520.0f}, kSize,
                               "Quit", "icon_quit");
    return main;
}

}  // namespace content
