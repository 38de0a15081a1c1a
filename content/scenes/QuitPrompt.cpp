/*
 * Builds a small pop-up with a question and two answers. No hides the pop-up through a listener
 * added here, while Yes is returned without one, for the caller to connect.
 */
#include "content/scenes/QuitPrompt.h"

#include "content/kit/UiKit.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

QuitPrompt BuildQuitPrompt(const Look& look) {
    QuitPrompt prompt;
    prompt.popUp = MakePopUp("QuitPanel", kQuitPromptSortOrder, {800.0f, 560.0f});
    GameObject& panel = *prompt.popUp.panel;
    MakeLabel(panel, "DoYouWantToQuitText", "Do you want to quit?", {0.0f, 120.0f},
              {680.0f, 180.0f}, font::kHeading)
        ->fontStyle = engine::FontStyle::Bold;
    prompt.yes = MakeTextButton(look, panel, "YesButton", kOrange,
                                InReadingDirection({-190.0f, -130.0f}), {320.0f, 128.0f}, "Yes");
    // The button isn't kept in the result, because its whole task is wired here. The two buttons
    // leave 60 between them.
    MakeTextButton(look, panel, "NoButton", kGreen, InReadingDirection({190.0f, -130.0f}),
                   {320.0f, 128.0f}, "No")
        ->onClick.AddAuthoredListener(Showing(prompt.popUp.root, false));
    prompt.popUp.root->SetActive(false);
    return prompt;
}

}  // namespace content
