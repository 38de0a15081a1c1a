/*
 * Splits marked-up text into plain text, style runs and a map back to the source. Build walks the
 * code points once, and ApplyTag updates the open styles whenever TagAt finds a tag it accepts.
 * Everything else goes to Builder, which starts a new run only when the style changes. For
 * "<b>Hi</b>" the result is "Hi", one bold run of length 2, and sourceIndex 3, 4, 9.
 */
#include "engine/canvas/RichText.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

// The styles open at one point of the text. Colours and sizes are stacks, so closing an inner tag
// brings back the outer value; bold and italic only need a nesting count.
struct Style {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;

    StyleRun RunAt(size_t start) const {
        StyleRun run;
        run.start = start;
        run.hasColor = !colors.empty();
        run.color = colors.empty() ? Color{} : colors.back();
        run.bold = bold > 0;
        run.italic = italic > 0;
        run.size = sizes.empty() ? 0 : sizes.back();
        return run;
    }
};

// Leaves out start and length, which differ between runs of equal style.
bool SameStyle(const StyleRun& a, const StyleRun& b) {
    return a.hasColor == b.hasColor && a.color == b.color && a.bold == b.bold &&
           a.italic == b.italic && a.size == b.size;
}

std::optional<int> HexByte(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        int digit = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    static const std::array<std::pair<std::string_view, Color>, 8> kNamed{{
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    }};
    // Names match exactly, so "Red" is not a colour and its tag stays in the text.
    for (const auto& [name, color] : kNamed) {
        if (value == name) {
            return color;
        }
    }
    if (value.size() != 7 && value.size() != 9) {
        return std::nullopt;
    }
    if (value[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts at 1 for the six-digit form, which fills three channels: "#ff0000" gives 1, 0,
    // 0 and keeps alpha 1.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        auto byte = HexByte(value.substr(1 + i * 2, 2));
        if (!byte) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(*byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<int> ParseSize(std::string_view value) {
    // Four digits at most keep the sum at 9999 or below, far from overflow. Zero is refused
    // further down because a run's size 0 means the label's own size.
    if (value.empty() || value.size() > 4) {
        return std::nullopt;
    }
    int size = 0;
    for (char c : value) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        size = size * 10 + (c - '0');
    }
    return size > 0 ? std::optional<int>(size) : std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
    // Only a matching pair is removed; a lone quote stays and makes the value fail to parse.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Applies the tag (the text between '<' and '>') to the style; false when it is not a tag we
// know, or closes nothing open.
bool ApplyTag(std::string_view tag, Style& style) {
    // Both helpers change the style only when something is open, so a refused closing tag has no
    // effect on it.
    auto closeCount = [](int& count) { return count > 0 ? (--count, true) : false; };
    auto closeLast = [](auto& stack) { return !stack.empty() ? (stack.pop_back(), true) : false; };
    if (tag == "b")
        return ++style.bold, true;
    if (tag == "i")
        return ++style.italic, true;
    if (tag == "/b")
        return closeCount(style.bold);
    if (tag == "/i")
        return closeCount(style.italic);
    if (tag == "/color")
        return closeLast(style.colors);
    if (tag == "/size")
        return closeLast(style.sizes);
    if (tag.starts_with("color=")) {
        auto color = ParseColor(Unquoted(tag.substr(6)));
        return color ? (style.colors.push_back(*color), true) : false;
    }
    if (tag.starts_with("size=")) {
        auto size = ParseSize(Unquoted(tag.substr(5)));
        return size ? (style.sizes.push_back(*size), true) : false;
    }
    return false;
}

class Builder {
  public:
    void Append(char32_t codePoint, size_t sourceIndex, const Style& style) {
        StyleRun run = style.RunAt(plain_.size());
        // Comparing with the last run, not with the tags, means "a<b></b>c" stays a single run.
        if (result_.runs.empty() || !SameStyle(result_.runs.back(), run)) {
            result_.runs.push_back(run);
        }
        ++result_.runs.back().length;
        plain_.push_back(codePoint);
        result_.sourceIndex.push_back(sourceIndex);
    }
    RichText Finish(size_t sourceLength) {
        result_.plain = EncodeUtf8(plain_);
        // The closing entry lets a caller map the end of the plain text too. The result is moved
        // out, so a builder serves for one text.
        result_.sourceIndex.push_back(sourceLength);
        return std::move(result_);
    }

  private:
    RichText result_;
    std::u32string plain_;
};

// The tag between '<' at `open` and the next '>', when it is plain ASCII.
std::optional<std::string> TagAt(const std::u32string& text, size_t open, size_t& close) {
    close = text.find(U'>', open + 1);
    if (close == std::u32string::npos) {
        return std::nullopt;
    }
    std::string tag;
    for (size_t i = open + 1; i < close; ++i) {
        // Checked before the narrowing to char below, which would turn a larger code point into
        // some other character.
        if (text[i] >= 0x80) {
            return std::nullopt;
        }
        tag.push_back(static_cast<char>(text[i]));
    }
    return tag;
}

// The plain text and runs of `text`; tags are read only when `withMarkup`.
RichText Build(std::string_view utf8, bool withMarkup) {
    std::u32string text = DecodeUtf8(utf8);
    Style style;
    Builder builder;
    for (size_t at = 0; at < text.size(); ++at) {
        size_t close = 0;
        if (withMarkup && text[at] == U'<') {
            if (auto tag = TagAt(text, at, close); tag && ApplyTag(*tag, style)) {
                // The loop's own increment then steps past the '>'. After a refused tag only the
                // '<' is kept as text, so in "<<b>" the second '<' still opens a bold tag.
                at = close;
                continue;
            }
        }
        builder.Append(text[at], at, style);
    }
    return builder.Finish(text.size());
}

}  // namespace

RichText RichText::Parse(const std::string& markedUp) {
    return Build(markedUp, true);
}

RichText RichText::Plain(const std::string& text) {
    // An empty text yields no runs at all, and a sourceIndex holding just 0.
    return Build(text, false);
}

}  // namespace engine
