/*
 * Builds one canvas with a stretched background, a logo, a line of text and a button that writes
 * to the log when pressed. The small helpers each return what they create, so the scene function
 * can adjust a picture or label right after making it.
 */
#include "content/scenes/DemoScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
using engine::GameObject;

// Keeps the picture's proportions unless the caller turns that off, as the background and the
// button do so that their pictures fill the whole rectangle.
engine::Image* AddPicture(GameObject& object, const char* picture) {
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Load(picture);
    image->preserveAspect = true;
    return image;
}

GameObject* Placed(const char* name, GameObject& parent, engine::Vec2 position, engine::Vec2 size) {
    GameObject* object = GameObject::Create(name, &parent);
    // Heights grow upwards: the logo at 450 stands above the tagline at 100, and the button at
    // -500 is near the bottom.
    object->transform().anchoredPosition = position;
    object->transform().sizeDelta = size;
    return object;
}

engine::Label* AddLabel(GameObject& object, const char* text, int fontSize) {
    auto* label = object.AddComponent<engine::Label>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = engine::Alignment::MiddleCenter;
    // Keeps the text out of raycasts, so the caption lying over the button is not what a press
    // hits.
    label->raycastTarget = false;
    return label;
}

void AddPlayButton(GameObject& canvas) {
    GameObject* button = Placed("PlayButton", canvas, {0, -500}, {480, 192});
    AddPicture(*button, "button")->preserveAspect = false;
    button->AddComponent<engine::Button>()->onClick.AddListener(
        [] { engine::Log("Demo: Play pressed"); });
    // A child of the button, so it moves with it. It is slightly smaller than the 480 by 192
    // button and sits 10 units above its centre.
    GameObject* caption = Placed("Caption", *button, {0, 10}, {440, 150});
    AddLabel(*caption, "Play", 72)->fontStyle = engine::FontStyle::Bold;
}
}  // namespace

void BuildDemoScene(engine::Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* background = GameObject::Create("Background", canvas);
    background->transform().Stretch();
    AddPicture(*background, "background")->preserveAspect = false;
    AddPicture(*Placed("Logo", *canvas, {0, 450}, {960, 350}), "logo_homeward");
    GameObject* line = Placed("Tagline", *canvas, {0, 100}, {900, 200});
    AddLabel(*line, "A race home for two to four players", 56)->color = {0.36f, 0.23f, 0.18f};
    AddPlayButton(*canvas);
}
