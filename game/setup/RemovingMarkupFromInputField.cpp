/*
 * Awake strips the text the field already holds and subscribes RemoveMarkup, which strips it again
 * after later changes.
 */
#include "game/setup/RemovingMarkupFromInputField.h"

namespace game {

std::string RemovingMarkupFromInputField::WithoutMarkup(const std::string& text) {
    std::string kept;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '<') {
            kept.push_back(text[at]);
            continue;
        }
        // A closed tag is skipped whole, while a '<' with no '>' after it is dropped alone, so a<b
        // becomes ab.
        size_t close = text.find('>', at + 1);
        if (close != std::string::npos) {
            at = close;
        }
    }
    return kept;
}

void RemovingMarkupFromInputField::Awake() {
    field_ = GetComponent<engine::InputFieldBase>();
    if (field_) {
        field_->onValueChanged.AddListener(this, &RemovingMarkupFromInputField::RemoveMarkup);
        RemoveMarkup(field_->text());
    }
}

void RemovingMarkupFromInputField::RemoveMarkup(const std::string& text) {
    // The stripped text holds no '<', so if SetText reports a change again, the nested call ends
    // here.
    if (field_ && text.find('<') != std::string::npos) {
        field_->SetText(WithoutMarkup(text));
    }
}

}  // namespace game
