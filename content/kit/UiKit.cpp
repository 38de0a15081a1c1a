/*
 * Creates interface objects by layering small helpers: MakeRect and MakeFill make the object,
 * MakeImage and MakeLabel put a component on it, and buttons, toggles and input fields are put
 * together from those. The mirroring helpers ask ReadsRightToLeft at the moment of the call, so
 * what they return reflects the language current then. Translation is a separate pass:
 * LocaliseKeyLabels finds labels by their object names, so it has to run after the labels have
 * been created.
 */
#include "content/kit/UiKit.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/LocalisedUIInChildren.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/scenes/SettingTimeScale.h"

namespace content {

bool ReadsRightToLeft() {
    // The store settles its language with its first lookup; a scene built before that reads in
    // the language that lookup will choose.
    if (!game::Localisation::IsLanguageLoaded()) {
        game::Localisation::DetectLanguage();
    }
    // Arabic is the one language treated as right to left. The mirroring helpers all go through
    // this test, so they change sides together.
    return game::Localisation::CurrentLanguage == game::DeviceLanguage::Arabic;
}

engine::Vec2 InReadingDirection(engine::Vec2 leftToRight) {
    // Only x changes sign: {-265, -780} becomes {265, -780}. This is a mirror image only for
    // positions measured from the parent's centre line.
    return ReadsRightToLeft() ? engine::Vec2{-leftToRight.x, leftToRight.y} : leftToRight;
}

engine::Alignment InReadingDirection(engine::Alignment leftToRight) {
    if (!ReadsRightToLeft()) {
        return leftToRight;
    }
    // Left (0) and right (2) swap within the alignment's row; the centre stays.
    int value = static_cast<int>(leftToRight);
    // The values run three to a row. Value 5 has column 2 and becomes 5 - 2 + 0 = 3, while value 4
    // has column 1 and stays 4.
    int column = value % 3;
    return static_cast<engine::Alignment>(value - column + (2 - column));
}

void FaceTheReadingDirection(engine::GameObject& picture) {
    engine::Vec2 scale = picture.transform().localScale();
    // Taking the absolute value first makes the call repeatable: a picture already at -1 stays at
    // -1 instead of flipping back, and the size of the scale is kept.
    scale.x = ReadsRightToLeft() ? -std::abs(scale.x) : std::abs(scale.x);
    picture.transform().SetLocalScale(scale);
}

const char* NextArrowPicture() {
    return ReadsRightToLeft() ? "icon_previous" : "icon_next";
}

const char* PreviousArrowPicture() {
    return ReadsRightToLeft() ? "icon_next" : "icon_previous";
}

int SmallestFontFor(int fontSize) {
    // Whole-number arithmetic, multiplied before it is divided: 72 gives 216 / 5 = 43, and 32
    // gives 96 / 5 = 19, which the floor lifts to 20.
    return std::max(font::kFloor, fontSize * 3 / 5);
}

engine::GameObject* MakeCanvas(const std::string& name, int sortOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
    return root;
}

engine::GameObject* MakeRect(engine::GameObject& parent, const std::string& name,
                             engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object->transform();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::GameObject* MakeFill(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    object->transform().Stretch();
    return object;
}

engine::Image* MakeImage(engine::GameObject& parent, const std::string& name,
                         const std::string& picture, engine::Vec2 position, engine::Vec2 size,
                         engine::Color color) {
    auto* image = MakeRect(parent, name, position, size)->AddComponent<engine::Image>();
    // An empty name loads nothing and leaves the sprite unset. The final screen creates its places
    // this way, without a picture.
    if (!picture.empty()) {
        image->sprite = engine::Sprite::Load(picture);
    }
    image->color = color;
    return image;
}

engine::Image* MakeBackdrop(engine::GameObject& parent, const std::string& name,
                            const std::string& picture, engine::Color color) {
    auto* image = MakeFill(parent, name)->AddComponent<engine::Image>();
    if (!picture.empty()) {
        image->sprite = engine::Sprite::Load(picture);
    }
    image->color = color;
    return image;
}

engine::Label* MakeLabel(engine::GameObject& parent, const std::string& name,
                         const std::string& text, engine::Vec2 position, engine::Vec2 size,
                         int fontSize, engine::Alignment alignment, engine::Color color) {
    auto* label = MakeRect(parent, name, position, size)->AddComponent<engine::Label>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->SetBestFit(SmallestFontFor(fontSize));
    label->alignment = alignment;
    label->color = color;
    // Labels take no part in raycasts, so a caption lying over a button is not what a press hits.
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(engine::GameObject& parent, const std::string& name,
                           const std::string& picture, engine::Vec2 position, engine::Vec2 size,
                           const std::string& text, int fontSize, engine::Color textColor) {
    engine::Image* image = MakeImage(parent, name, picture, position, size);
    auto* button = image->gameObject().AddComponent<engine::Button>();
    if (!text.empty()) {
        engine::Label* label = MakeLabel(image->gameObject(), "Text", text, {}, size, fontSize,
                                         engine::Alignment::MiddleCenter, textColor);
        // MakeLabel gives the caption a fixed rectangle; stretching it afterwards ties it to the
        // button's own rectangle instead.
        label->transform().Stretch();
        label->fontStyle = engine::FontStyle::Bold;
    }
    return button;
}

engine::Toggle* MakeToggle(engine::GameObject& parent, const std::string& name,
                           engine::Vec2 position, engine::Vec2 size, bool isOn) {
    engine::Image* background = MakeImage(parent, name, "toggle_off", position, size);
    auto* toggle = background->gameObject().AddComponent<engine::Toggle>();
    // The check picture is a child of the toggle's own object, so the off picture stays in place
    // underneath while the toggle works on the check through its graphic.
    engine::Image* check = MakeImage(background->gameObject(), "Checkmark", "toggle_on", {}, size);
    check->transform().Stretch();
    check->raycastTarget = false;
    toggle->graphic = check;
    // Sets the starting state without telling listeners, so building a screen does not count as a
    // change made by the user.
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

engine::InputField* MakeInputField(engine::GameObject& parent, const std::string& name,
                                   engine::Vec2 position, engine::Vec2 size,
                                   const std::string& placeholder, int characterLimit) {
    engine::Image* frame = MakeImage(parent, name, "input_field", position, size);
    auto* field = frame->gameObject().AddComponent<engine::InputField>();
    // Leaves 24 units free at the left and right and 8 at the top and bottom: a field of 600 by
    // 100 gets a text area of 552 by 84.
    engine::Vec2 inner{size.x - 48.0f, size.y - 16.0f};
    // Written from the side the language reads from.
    const engine::Alignment side = InReadingDirection(engine::Alignment::MiddleLeft);
    engine::Label* text = MakeLabel(frame->gameObject(), "Text", "", {}, inner, font::kBody, side);
    text->wrap = false;
    // The hint shares the text label's rectangle, font size and side, so typed text appears
    // exactly where the hint stood. It uses the ink colour at 45 per cent opacity.
    engine::Label* hint =
        MakeLabel(frame->gameObject(), "Placeholder", placeholder, {}, inner, font::kBody, side,
                  engine::Color{palette::kInk.r, palette::kInk.g, palette::kInk.b, 0.45f});
    hint->fontStyle = engine::FontStyle::Italic;
    field->textComponent = text;
    field->placeholder = hint;
    field->SetCharacterLimit(characterLimit);
    return field;
}

void UnfreezeWhenPressed(engine::Button& button, game::SettingTimeScale& timeScale) {
    // The listener captures this reference by value and tests it on each press, because the button
    // may outlive the component. Once the component is gone, a press does nothing here.
    engine::Ref<game::SettingTimeScale> unfreezing = &timeScale;
    button.onClick.AddAuthoredListener([unfreezing] {
        if (unfreezing) {
            unfreezing->SetTimeScale(1.0f);
        }
    });
}

void LocaliseKeyLabels(engine::GameObject& root) {
    constexpr std::string_view kSuffix = "Text";
    std::vector<engine::Ref<engine::Label>> keyLabels;
    root.ForEachInHierarchy([&keyLabels, kSuffix](engine::GameObject& object) {
        const std::string& name = object.name();
        // The length test has to come first: for a name shorter than the suffix the subtraction
        // would wrap around and compare would throw. "TitleText" has nine letters, so its
        // comparison starts at index 5. The match is case-sensitive.
        bool holdsKey = name.size() >= kSuffix.size() &&
                        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
        auto* label = object.GetComponent<engine::Label>();
        // A label that already carries its own LocalisedUIText is left to that component, so that
        // two components do not both handle the same text.
        if (holdsKey && label != nullptr &&
            object.GetComponent<game::LocalisedUIText>() == nullptr) {
            keyLabels.emplace_back(label);
        }
    });
    // The labels are gathered first and the component is added after the walk, so the root does
    // not gain a component while it is being visited.
    LocaliseLabels(root, std::move(keyLabels));
}

void LocaliseLabels(engine::GameObject& holder, std::vector<engine::Ref<engine::Label>> labels) {
    // With nothing to translate, the holder gets no component at all.
    if (!labels.empty()) {
        holder.AddComponent<game::LocalisedUIInChildren>()->texts = std::move(labels);
    }
}

}  // namespace content
