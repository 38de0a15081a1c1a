#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One substitution of a comment request: every occurrence of `placeholder` (braces included) in
// the translated template is replaced by `value`. Placeholders are spelt in the code, so the view
// is of text that outlives the request, and a request copies no placeholder.
struct ValueAndPlaceholder {
    std::string value;
    std::string_view placeholder;
};

// The substitutions of a comment request, applied one after another in list order.
using CommentPairs = std::vector<ValueAndPlaceholder>;
// The substitutions as a request reads them, wherever they are kept.
using CommentValues = std::span<const ValueAndPlaceholder>;

}  // namespace game
