#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Rich-text markup held apart from the characters it styles, so the characters can be shaped
// and reordered and the tags written back around them afterwards. The tags are those of the
// rich-text labels: <b>, <i>, <color=#rrggbb>, <color=#rrggbbaa>, <color=name>, <size=N> and
// their closing tags; a closing tag closes the innermost open tag of its kind. Anything else,
// and a closing tag with nothing to close, is text.
class TaggedText {
  public:
    static TaggedText Plain(std::u32string_view text);
    static TaggedText Parse(std::u32string_view markedUp);

    const std::u32string& plain() const { return plain_; }
    // Rewrites each plain code point: kept, replaced, or dropped (none); styles stay with it.
    void MapCodePoints(const std::function<std::optional<char32_t>(char32_t)>& rewrite);
    // Code points of plain() in the order given, with tags opened and closed around them so that
    // every tag closes within the result: the markup of one line stands on its own.
    std::u32string Render(const std::u32string& codePoints,
                          const std::vector<size_t>& plainIndices) const;

  private:
    struct Tag {
        std::u32string opening;  // as written
        std::u32string name;
    };
    using Style = std::vector<size_t>;  // open tags, outermost first

    TaggedText() : styles_(1) {}
    size_t ReadTag(std::u32string_view markedUp, size_t at, Style& open);
    void Append(char32_t codePoint, const Style& open);

    std::u32string plain_;
    std::vector<size_t> styleOf_;  // per plain code point, an index into styles_
    std::vector<Style> styles_;    // styles_[0] is unstyled
    std::vector<Tag> tags_;
};

}  // namespace engine
