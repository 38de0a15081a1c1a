#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Color.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {
class SettingTimeScale;
}

// Building blocks for scene builders: every screen is put together from these, so the look
// (pictures, colours, font sizes) is decided in one place.
namespace content {

namespace palette {
constexpr engine::Color kInk{0.29f, 0.20f, 0.15f};      // dark brown text and outlines
constexpr engine::Color kPaper{1.0f, 0.98f, 0.94f};     // light panels
constexpr engine::Color kOnButton{1.0f, 1.0f, 1.0f};    // text on coloured buttons
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};  // behind pop-ups
constexpr engine::Color kRed{0.90f, 0.22f, 0.21f};
constexpr engine::Color kGreen{0.26f, 0.63f, 0.28f};
constexpr engine::Color kYellow{0.99f, 0.85f, 0.21f};
constexpr engine::Color kBlue{0.12f, 0.53f, 0.90f};
}  // namespace palette

namespace font {
constexpr int kTitle = 72;
constexpr int kHeading = 56;
constexpr int kButton = 48;
constexpr int kBody = 40;
constexpr int kSmall = 32;
// No text shrinks below this to fit its place.
constexpr int kFloor = 20;
}  // namespace font

// How far a label of this size may shrink to fit its place (its best-fit floor): three fifths of
// it, never below font::kFloor.
int SmallestFontFor(int fontSize);

// A root canvas of the reference size.
engine::GameObject* MakeCanvas(const std::string& name, int sortOrder = 0);

// An empty rectangle centred at `position` (relative to the parent's centre).
engine::GameObject* MakeRect(engine::GameObject& parent, const std::string& name,
                             engine::Vec2 position, engine::Vec2 size);
// An empty rectangle filling its parent.
engine::GameObject* MakeFill(engine::GameObject& parent, const std::string& name);

// A picture; an empty picture name gives a plain rectangle of the colour.
engine::Image* MakeImage(engine::GameObject& parent, const std::string& name,
                         const std::string& picture, engine::Vec2 position, engine::Vec2 size,
                         engine::Color color = engine::Color::White());
// A picture filling its parent (backgrounds, dimmers).
engine::Image* MakeBackdrop(engine::GameObject& parent, const std::string& name,
                            const std::string& picture,
                            engine::Color color = engine::Color::White());

// A label whose text shrinks (best fit) down to SmallestFontFor(fontSize) where it would not fit.
engine::Label* MakeLabel(engine::GameObject& parent, const std::string& name,
                         const std::string& text, engine::Vec2 position, engine::Vec2 size,
                         int fontSize = font::kBody,
                         engine::Alignment alignment = engine::Alignment::MiddleCenter,
                         engine::Color color = palette::kInk);

// A button with a picture and, when `text` is not empty, a centred label child named "Text".
engine::Button* MakeButton(engine::GameObject& parent, const std::string& name,
                           const std::string& picture, engine::Vec2 position, engine::Vec2 size,
                           const std::string& text = {}, int fontSize = font::kButton,
                           engine::Color textColor = palette::kOnButton);

// A toggle drawn as the toggle_off picture with a toggle_on picture shown while on.
engine::Toggle* MakeToggle(engine::GameObject& parent, const std::string& name,
                           engine::Vec2 position, engine::Vec2 size, bool isOn);

// A text field with a frame, a text label and a placeholder label.
engine::InputField* MakeInputField(engine::GameObject& parent, const std::string& name,
                                   engine::Vec2 position, engine::Vec2 size,
                                   const std::string& placeholder, int characterLimit);

// Pressing the button lets play go on again (time scale 1) through the scene's time-scale
// component: a frozen panel's way out.
void UnfreezeWhenPressed(engine::Button& button, game::SettingTimeScale& timeScale);

// Rows that pair a text with a control follow the reading direction: text first, then the
// control, from left to right, or from right to left in a right-to-left language. Asked while a
// scene is built, in the language its texts will be shown in.
bool ReadsRightToLeft();
// A place in a row, given for left-to-right reading: as it is, or mirrored about the parent's
// centre line when reading right to left.
engine::Vec2 InReadingDirection(engine::Vec2 leftToRight);
// A text's alignment in a row, given for left-to-right reading, likewise mirrored.
engine::Alignment InReadingDirection(engine::Alignment leftToRight);

// A picture drawn for left-to-right reading (a back arrow, a panel with its parts in reading
// order): as it is, or mirrored about its vertical centre line when reading right to left. The
// object's children are mirrored with it, so it is for pictures without texts below them.
void FaceTheReadingDirection(engine::GameObject& picture);

// The paging arrows point the way the text reads: "next" points right, or left when reading
// right to left.
const char* NextArrowPicture();
const char* PreviousArrowPicture();

// Lets every plain label below `root` whose object is named "...Text" show the translation of
// its text from the first frame it is drawn in: such labels hold localisation keys, while names
// a player typed live in labels named otherwise.
void LocaliseKeyLabels(engine::GameObject& root);
// Lets the labels, which hold localisation keys, show their translations from the first frame
// they are drawn in: they are translated as `holder` first wakes (with its scene, or when it is
// first shown), so also those on panels and pages shown later never show their key.
void LocaliseLabels(engine::GameObject& holder, std::vector<engine::Ref<engine::Label>> labels);

}  // namespace content
