#pragma once

#include <string>

#include "engine/canvas/InputFieldBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Keeps markup out of its own input field, so that a typed name shows as written wherever it
// goes, rich-text labels included: the field never holds a '<'.
class RemovingMarkupFromInputField : public engine::Component {
  public:
    // Drops every tag, from '<' to the next '>', and a '<' that no '>' follows.
    static std::string WithoutMarkup(const std::string& text);

    void Awake() override;

  private:
    void RemoveMarkup(const std::string& text);

    engine::Ref<engine::InputFieldBase> field_;
};

}  // namespace game
