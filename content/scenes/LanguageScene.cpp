#include "content/scenes/LanguageScene.h"

#include "content/kit/UiKit.h"
#include "game/localisation/LanguageSelectionButton.h"
#include "game/localisation/LanguagesPanel.h"
#include "game/localisation/LocalisedRichUIText.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/localisation/RightToLeftRichLabel.h"

namespace content {

namespace {
constexpr int kColumns = 2;
constexpr engine::Vec2 kLanguageButtonSize{440.0f, 150.0f};
constexpr engine::Vec2 kCellSize{480.0f, 190.0f};
// The centre of the first row, from the list's centre: four rows fill the list.
constexpr float kFirstRowY = 1.5f * kCellSize.y;

// The buttons stand in two columns in the order the list creates them, each row read in the
// reading direction: a button takes the cell of its place among the list's children.
engine::Vec2 CellOf(int index) {
    int column = index % kColumns;
    int row = index / kColumns;
    return InReadingDirection({(static_cast<float>(column) - 0.5f * (kColumns - 1)) * kCellSize.x,
                               kFirstRowY - static_cast<float>(row) * kCellSize.y});
}

// The name is given in English; the localising component shows the language's own name, which
// every language file holds. The right-to-left label shapes a name in Arabic letters whatever
// the current language is.
game::RightToLeftRichLabel* MakeNameLabel(engine::GameObject& button) {
    engine::GameObject* text = MakeFill(button, "Text");
    auto* label = text->AddComponent<game::RightToLeftRichLabel>();
    label->fontSize = font::kButton;
    label->fontStyle = engine::FontStyle::Bold;
    label->alignment = engine::Alignment::MiddleCenter;
    label->color = palette::kOnButton;
    label->raycastTarget = false;
    text->AddComponent<game::LocalisedRichUIText>();
    return label;
}

void BuildLanguageButton(engine::GameObject& root) {
    engine::Button* button =
        MakeButton(root, "Button", "button", CellOf(root.GetSiblingIndex()), kLanguageButtonSize);
    auto* selection = root.AddComponent<game::LanguageSelectionButton>();
    selection->button = button;
    selection->buttonText = MakeNameLabel(button->gameObject());
}

void MakeTitle(engine::GameObject& canvas) {
    MakeImage(canvas, "Globe", "icon_language", {0.0f, 700.0f}, {200.0f, 200.0f});
    engine::Label* title = MakeLabel(canvas, "Title", "Choose your language", {0.0f, 500.0f},
                                     {960.0f, 140.0f}, font::kTitle);
    title->fontStyle = engine::FontStyle::Bold;
    title->gameObject().AddComponent<game::LocalisedUIText>();
}
}  // namespace

void BuildLanguageScene(engine::Scene&) {
    engine::GameObject* canvas = MakeCanvas("LanguageCanvas");
    MakeBackdrop(*canvas, "Background", "background");
    MakeTitle(*canvas);
    MakeImage(*canvas, "ListBackground", "panel", {0.0f, -230.0f}, {1010.0f, 880.0f});
    engine::GameObject* list = MakeRect(*canvas, "LanguagesPanel", {0.0f, -230.0f},
                                        {kColumns * kCellSize.x, 4.0f * kCellSize.y});
    list->AddComponent<game::LanguagesPanel>()->buttonTemplate =
        engine::Template("LanguageButton", BuildLanguageButton);
}

}  // namespace content
