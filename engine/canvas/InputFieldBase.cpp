/*
 * Edits a field's text and keeps its label, placeholder and caret in step with it. Typing,
 * deleting and setting text all end in Assign, which applies the character limit and refreshes
 * what is shown; SetText adds the change event. Focus is held by the canvas system, so at most one
 * field has it, and typing and deleting are ignored without it.
 */
#include "engine/canvas/InputFieldBase.h"

#include <algorithm>

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Time.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
// Typed text without control characters or broken bytes (which decode as U+FFFD).
std::u32string Printable(const std::string& utf8) {
    std::u32string kept;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c >= 0x20 && c != 0x7F && c != kReplacementCharacter) {
            kept.push_back(c);
        }
    }
    return kept;
}
}  // namespace

void InputFieldBase::SetText(const std::string& text) {
    if (Assign(text)) {
        // Listeners get a copy, so one that sets the text again does not alter the string being
        // passed around.
        onValueChanged.Invoke(std::string(text_));
    }
}

void InputFieldBase::SetTextWithoutNotify(const std::string& text) {
    Assign(text);
}

void InputFieldBase::SetCharacterLimit(int limit) {
    // Negative limits become 0, which means no limit. Setting the current text again cuts it to
    // the new limit and notifies if that shortened it.
    characterLimit_ = std::max(0, limit);
    SetText(std::string(text_));
}

bool InputFieldBase::Assign(std::string text) {
    if (characterLimit_ > 0) {
        // The limit counts code points, not bytes: with a limit of 2, "éàu" is cut to "éà", which
        // is four bytes long.
        std::u32string codePoints = DecodeUtf8(text);
        if (codePoints.size() > static_cast<size_t>(characterLimit_)) {
            text = EncodeUtf8(codePoints.substr(0, static_cast<size_t>(characterLimit_)));
            ShowLimitSign();
        }
    }
    bool changed = text != text_;
    text_ = std::move(text);
    // Restarts the blink, so the caret is visible right after an edit.
    caretSince_ = Time::realtimeSinceStartup();
    ShowText();
    return changed;
}

void InputFieldBase::ShowLimitSign() {
    limitSignUntil_ = Time::realtimeSinceStartup() + kLimitSignSeconds;
}

bool InputFieldBase::showsLimitSign() const {
    return Time::realtimeSinceStartup() < limitSignUntil_;
}

bool InputFieldBase::caretVisible() const {
    if (!isFocused() || !IsInteractable() || textComponent.get() == nullptr) {
        return false;
    }
    double shown = Time::realtimeSinceStartup() - caretSince_;
    // Even half-periods show the caret and odd ones hide it: 0.4 periods gives 0, visible; 1.4
    // gives 1, hidden. The limit sign holds it on.
    return showsLimitSign() || static_cast<long long>(shown / kCaretHalfPeriod) % 2 == 0;
}

// Needs a text component and at least one line in it. The draw list asks caretVisible first, which
// checks the component.
Rect InputFieldBase::caretRect() const {
    const LabelBase& label = *textComponent.get();
    const LabelLine& last = label.lines().back();
    Vec2 topLeft = label.LineTopLeft(label.lines().size() - 1);
    std::u32string beforeCaret = DecodeUtf8(last.shown).substr(0, last.endColumn);
    float x =
        topLeft.x + MeasureWidth(EncodeUtf8(beforeCaret), label.shownFontSize(), label.isBold());
    float height = label.lineHeight();
    return {x - caretWidth * 0.5f, topLeft.y - height, caretWidth, height};
}

bool InputFieldBase::isFocused() const {
    return CanvasSystem::Get().focused() == this;
}

void InputFieldBase::ActivateInputField() {
    if (!IsInteractable() || isFocused()) {
        return;
    }
    if (InputFieldBase* other = CanvasSystem::Get().focused()) {
        // The other field ends its edit, listeners included, before this one takes the focus.
        other->DeactivateInputField();
    }
    CanvasSystem::Get().SetFocused(this);
    caretSince_ = Time::realtimeSinceStartup();
}

void InputFieldBase::DeactivateInputField() {
    if (!isFocused()) {
        return;
    }
    // Focus is released before the event, so a listener that deactivates the field again returns
    // at once and the edit ends once.
    CanvasSystem::Get().SetFocused(nullptr);
    onEndEdit.Invoke(std::string(text_));
}

void InputFieldBase::TypeText(const std::string& utf8Text) {
    if (!isFocused() || !IsInteractable()) {
        return;
    }
    std::u32string typed = Printable(utf8Text);
    if (characterLimit_ > 0) {
        auto limit = static_cast<size_t>(characterLimit_);
        // The min keeps the unsigned subtraction from wrapping if the text is already over the
        // limit. With limit 5 and 3 characters present, 4 typed ones are cut to 2.
        size_t room = limit - std::min(CodePointCount(text_), limit);
        if (typed.size() > room) {
            typed.resize(room);
            ShowLimitSign();
        }
    }
    if (!typed.empty()) {
        SetText(text_ + EncodeUtf8(typed));
    }
}

void InputFieldBase::Backspace() {
    if (!isFocused() || !IsInteractable() || text_.empty()) {
        return;
    }
    std::u32string shorter = DecodeUtf8(text_);
    // Removes one code point, so a multi-byte character goes as a whole.
    shorter.pop_back();
    SetText(EncodeUtf8(shorter));
}

void InputFieldBase::Start() {
    ShowText();
}

void InputFieldBase::OnDisable() {
    Selectable::OnDisable();
    // Hiding a field drops its focus without ending the edit: the handlers may refer to
    // objects that are going away with it.
    if (isFocused()) {
        CanvasSystem::Get().SetFocused(nullptr);
    }
}

void InputFieldBase::OnPointerClick(const PointerEventData& /*event*/) {
    ActivateInputField();
}

void InputFieldBase::ShowText() {
    if (LabelBase* label = textComponent.get()) {
        label->SetText(text_);
    }
    if (Graphic* hint = placeholder.get()) {
        // The hint shows just while the field is empty.
        hint->SetEnabled(text_.empty());
    }
}

}  // namespace engine
