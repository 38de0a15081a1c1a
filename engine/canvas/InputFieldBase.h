#pragma once

#include <string>

#include "engine/canvas/LabelBase.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"

namespace engine {

// A one-line text entry. A tap focuses it; typed text goes to the focused field, appended at
// the end up to characterLimit code points (0: no limit); Backspace removes the last code point;
// Return, or a press elsewhere, ends the edit (onEndEdit with the text). Every change of the
// text raises onValueChanged, changes from code included; setting the text from code never
// raises onEndEdit. The kinds are InputField and RichInputField.
//
// While focused, a caret blinks at the insertion point (after the last character, on the left
// of a right-to-left line) in real time, shown steadily for a moment after each change. Text
// refused or cut at the limit shows the limit sign for a moment: text and caret in
// limitSignColor, so a long name is never cut without a sign.
class InputFieldBase : public Selectable {
  public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Ref<LabelBase> textComponent;  // shows the text
    Ref<Graphic> placeholder;      // enabled while the text is empty
    Color limitSignColor{0.85f, 0.1f, 0.1f, 1.0f};
    float caretWidth = 4.0f;  // canvas units

    static constexpr double kCaretHalfPeriod = 0.5;  // seconds shown, then hidden
    static constexpr double kLimitSignSeconds = 0.8;

    const std::string& text() const { return text_; }
    // Cuts to the limit; raises onValueChanged when the text changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int characterLimit() const { return characterLimit_; }
    // Cuts the current text to the new limit (raising onValueChanged when that changes it).
    void SetCharacterLimit(int limit);

    bool isFocused() const;
    void ActivateInputField();
    // Ends the edit: loses focus and raises onEndEdit.
    void DeactivateInputField();

    // Entry from the input dispatch while focused.
    void TypeText(const std::string& utf8);
    void Backspace();

    bool caretVisible() const;
    // The caret's rectangle in the text component's local space (valid with a text component).
    Rect caretRect() const;
    bool showsLimitSign() const;

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& event) override;

  protected:
    InputFieldBase() = default;

  private:
    bool Assign(std::string text);
    void ShowText();
    void ShowLimitSign();

    std::string text_;
    int characterLimit_ = 0;
    double caretSince_ = 0.0;       // real time the caret was last restarted
    double limitSignUntil_ = -1.0;  // real time
};

}  // namespace engine
