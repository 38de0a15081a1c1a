#pragma once

#include <string>
#include <vector>

namespace game {

// One substitution of a comment request: every occurrence of `placeholder` (braces included) in
// the translated template is replaced by `value`.
struct ValueAndPlaceholder {
    std::string value;
    std::string placeholder;
};

// The substitutions of a comment request, applied one after another in list order.
using CommentPairs = std::vector<ValueAndPlaceholder>;

}  // namespace game
