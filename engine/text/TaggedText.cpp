/*
 * Splits marked-up text into plain characters and the tags open at each one, then writes tags back
 * around characters in a new order. Parse tries each '<' as a tag and otherwise appends it as text
 * under the currently open tags. Each character points to an entry in styles_, which lists indices
 * into tags_. MapCodePoints may change or drop characters in between, and Render then needs
 * indices into the resulting plain text.
 */
#include "engine/text/TaggedText.h"

#include <algorithm>

namespace engine {

namespace {
// The name is a view into the parsed text, so a token must not outlive it; length counts both
// angle brackets.
struct TagToken {
    std::u32string_view name;
    bool closing = false;
    size_t length = 0;
};

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsHexDigit(char32_t c) {
    return IsDigit(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
}
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

template <class Predicate>
bool AllOf(std::u32string_view text, Predicate predicate) {
    // Empty text fails, so a size or color tag with nothing after the equals sign stays text.
    return !text.empty() && std::all_of(text.begin(), text.end(), predicate);
}

bool IsValidValue(std::u32string_view name, std::u32string_view value) {
    if (name == U"size") {
        return AllOf(value, IsDigit);
    }
    if (!value.empty() && value.front() == U'#') {
        value.remove_prefix(1);
        return (value.size() == 6 || value.size() == 8) && AllOf(value, IsHexDigit);
    }
    // A color name is any run of ASCII letters; it is not looked up in a list.
    return AllOf(value, IsLetter);
}

// The tag that starts with the '<' at `at`, or none when the text there is not one.
std::optional<TagToken> ReadTagToken(std::u32string_view text, size_t at) {
    size_t close = text.find(U'>', at);
    if (close == std::u32string_view::npos) {
        return std::nullopt;
    }
    TagToken token;
    token.length = close - at + 1;
    std::u32string_view inner = text.substr(at + 1, close - at - 1);
    token.closing = !inner.empty() && inner.front() == U'/';
    if (token.closing) {
        inner.remove_prefix(1);
    }
    size_t equals = inner.find(U'=');
    // Without an equals sign the position is npos, and substr then takes all of inner as the name.
    token.name = inner.substr(0, equals);
    bool hasValue = equals != std::u32string_view::npos;
    bool flag = token.name == U"b" || token.name == U"i";
    bool valued = token.name == U"color" || token.name == U"size";
    if (token.closing) {
        // A closing tag that carries a value is text.
        return (flag || valued) && !hasValue ? std::optional(token) : std::nullopt;
    }
    if (flag && !hasValue) {
        return token;
    }
    if (valued && hasValue && IsValidValue(token.name, inner.substr(equals + 1))) {
        return token;
    }
    return std::nullopt;
}
}  // namespace

TaggedText TaggedText::Plain(std::u32string_view text) {
    TaggedText result;
    for (char32_t c : text) {
        result.Append(c, {});
    }
    return result;
}

TaggedText TaggedText::Parse(std::u32string_view markedUp) {
    TaggedText result;
    Style open;
    size_t position = 0;
    while (position < markedUp.size()) {
        size_t tagLength =
            markedUp[position] == U'<' ? result.ReadTag(markedUp, position, open) : 0;
        if (tagLength > 0) {
            position += tagLength;
        } else {
            // Only the one character is consumed, so a tag starting later inside a rejected one is
            // still found.
            result.Append(markedUp[position++], open);
        }
    }
    return result;
}

// Applies the tag at `at` to the open tags and returns its length, or 0 when it is text.
size_t TaggedText::ReadTag(std::u32string_view markedUp, size_t at, Style& open) {
    std::optional<TagToken> token = ReadTagToken(markedUp, at);
    if (!token) {
        return 0;
    }
    if (!token->closing) {
        // Each opening tag gets its own entry, even when it repeats an earlier one, so styles can
        // tell nested tags of one kind apart.
        tags_.push_back(
            {std::u32string(markedUp.substr(at, token->length)), std::u32string(token->name)});
        open.push_back(tags_.size() - 1);
        return token->length;
    }
    auto innermost = std::find_if(open.rbegin(), open.rend(),
                                  [&](size_t tag) { return tags_[tag].name == token->name; });
    if (innermost == open.rend()) {
        return 0;
    }
    // A reverse iterator's base lies one past its element, hence the step. Closing tag 1 of open
    // tags 0, 1, 2 leaves 0 and 2: tags opened inside it stay open.
    open.erase(std::next(innermost).base());
    return token->length;
}

void TaggedText::Append(char32_t codePoint, const Style& open) {
    // Only the latest style is compared, so a run of equally styled characters shares one entry.
    // The constructor's unstyled entry ensures that back() exists.
    if (styles_.back() != open) {
        styles_.push_back(open);
    }
    plain_.push_back(codePoint);
    styleOf_.push_back(styles_.size() - 1);
}

void TaggedText::MapCodePoints(const std::function<std::optional<char32_t>(char32_t)>& rewrite) {
    std::u32string plain;
    std::vector<size_t> styleOf;
    for (size_t i = 0; i < plain_.size(); ++i) {
        if (std::optional<char32_t> replacement = rewrite(plain_[i])) {
            // Both arrays grow together, which keeps one style index per remaining character.
            plain.push_back(*replacement);
            styleOf.push_back(styleOf_[i]);
        }
    }
    plain_ = std::move(plain);
    styleOf_ = std::move(styleOf);
}

std::u32string TaggedText::Render(const std::u32string& codePoints,
                                  const std::vector<size_t>& plainIndices) const {
    std::u32string out;
    Style current;
    auto closeDownTo = [&](size_t depth) {
        while (current.size() > depth) {
            out += U"</" + tags_[current.back()].name + U">";
            current.pop_back();
        }
    };
    for (size_t i = 0; i < codePoints.size(); ++i) {
        // plainIndices must be at least as long as codePoints, with each index inside plain().
        const Style& wanted = styles_[styleOf_[plainIndices[i]]];
        // The common outer tags stay open and the rest are closed and reopened. Going from tags 0,
        // 1 to tag 1 alone shares no outer tag, so both close and tag 1 opens again, which keeps
        // the output properly nested.
        auto kept =
            std::mismatch(current.begin(), current.end(), wanted.begin(), wanted.end()).first;
        closeDownTo(static_cast<size_t>(kept - current.begin()));
        for (size_t depth = current.size(); depth < wanted.size(); ++depth) {
            out += tags_[wanted[depth]].opening;
            current.push_back(wanted[depth]);
        }
        out.push_back(codePoints[i]);
    }
    closeDownTo(0);
    return out;
}

}  // namespace engine
