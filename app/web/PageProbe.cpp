// For the page's test (tests/web): what the browser build shows, with the page (CSS) pixels of
// the things a person would tap, so the test taps them through the browser like a finger.

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/LabelBase.h"
#include "engine/canvas/ScreenMapping.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/board/TokenController.h"
#include "game/core/Player.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/localisation/LanguageSelectionButton.h"
#include "game/localisation/Localisation.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"

namespace {

nlohmann::json PagePoint(const engine::GameObject& object, const engine::ScreenMapping& mapping) {
    const engine::RectTransform& rect = object.transform();
    engine::Vec2 page = mapping.CanvasToWindow(rect.TransformPoint(rect.rect().Center()));
    return nlohmann::json::array({page.x, page.y});
}

// The buttons of the language screen by the name they show.
nlohmann::json LanguageButtons(const engine::ScreenMapping& mapping) {
    nlohmann::json buttons = nlohmann::json::object();
    for (auto* language :
         engine::World::Instance().FindObjectsOfType<game::LanguageSelectionButton>()) {
        if (language->button && language->buttonText) {
            buttons[language->buttonText->text()] =
                PagePoint(language->button->gameObject(), mapping);
        }
    }
    return buttons;
}

// Where a person on turn taps: the throw button when it is up, else one of the tokens that may
// move (another one at each ask, so a token covered by another is not tapped for ever).
nlohmann::json HumanTap(const engine::ScreenMapping& mapping) {
    static size_t asked = 0;
    auto* controller = engine::FindObjectOfType<game::SinglePlayerOfflineController>();
    if (controller == nullptr || !controller->TurnOf || controller->TurnOf->IsBot() ||
        !controller->TurnOf->playerHUD) {
        return nullptr;
    }
    game::Player& seat = *controller->TurnOf;
    engine::GameObject& throwButton =
        *seat.playerHUD->gameObject().children().at(game::PanelLayout::kThrowButton);
    if (throwButton.activeInHierarchy()) {
        return PagePoint(throwButton, mapping);
    }
    std::vector<const engine::GameObject*> movable;
    for (const auto& token : seat.tokens) {
        if (token && token->CanMove) {
            movable.push_back(&token->gameObject());
        }
    }
    if (movable.empty()) {
        return nullptr;
    }
    return PagePoint(*movable[asked++ % movable.size()], mapping);
}

}  // namespace

// `names`: object names, one a line. Answers {"scene", "points": {name: [x, y] or null},
// "languages": {shown name: [x, y]}, "humanTap": [x, y] or null, "language": the language the
// texts are in, "time": the world's scaled time, "frames": its frames}, in page pixels of a
// page of the given size.
extern "C" EMSCRIPTEN_KEEPALIVE const char* homeward_probe(const char* names, float pageWidth,
                                                           float pageHeight) {
    static std::string answer;
    engine::ScreenMapping mapping = engine::ScreenMapping::ForWindow(pageWidth, pageHeight);
    nlohmann::json points = nlohmann::json::object();
    std::istringstream lines(names);
    for (std::string name; std::getline(lines, name);) {
        engine::GameObject* object = engine::Find(name);
        points[name] = object != nullptr ? PagePoint(*object, mapping) : nlohmann::json(nullptr);
    }
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    nlohmann::json state = {{"scene", scene != nullptr ? scene->name() : ""},
                            {"points", points},
                            {"languages", LanguageButtons(mapping)},
                            {"humanTap", HumanTap(mapping)},
                            {"language", game::ToString(game::Localisation::CurrentLanguage)},
                            {"time", engine::Time::time()},
                            {"frames", engine::Time::frameCount()}};
    answer = state.dump();
    return answer.c_str();
}
