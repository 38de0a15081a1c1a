#include "content/board/TokenTemplate.h"

#include <array>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "game/board/TokenController.h"
#include "game/ui/UniformMotionToAnotherPoint.h"

namespace content {

namespace {
// Fits a board cell of 72 with a margin; the same in the yards, so a token keeps its size.
constexpr float kTokenSize = 60.0f;

// Picture names are stored nowhere but stay stable like every picture name.
constexpr std::array<std::pair<game::TokenColors, const char*>, 4> kTokenPictures = {{
    {game::TokenColors::RED, "token_red"},
    {game::TokenColors::GREEN, "token_green"},
    {game::TokenColors::YELLOW, "token_yellow"},
    {game::TokenColors::BLUE, "token_blue"},
}};

void BuildToken(engine::GameObject& root) {
    root.transform().SetSizeDelta({kTokenSize, kTokenSize});
    auto* iconObject = engine::GameObject::Create("Icon", &root);
    iconObject->transform().Stretch();
    auto* icon = iconObject->AddComponent<engine::Image>();
    icon->preserveAspect = true;
    auto* button = root.AddComponent<engine::Button>();
    button->targetGraphic = icon;
    // Slides the token back to its base square when it is captured.
    root.AddComponent<game::UniformMotionToAnotherPoint>();
    auto* token = root.AddComponent<game::TokenController>();
    token->icon = icon;
    for (const auto& [color, picture] : kTokenPictures) {
        token->tokenSpriteSet.push_back({color, engine::Sprite::Load(picture)});
    }
    token->SetColor(game::TokenColors::RED);
}
}  // namespace

engine::Template MakeTokenTemplate() {
    return engine::Template("Token", BuildToken);
}

}  // namespace content
