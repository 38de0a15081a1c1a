/*
 * Converts between UTF-8 and code points, replacing what is malformed instead of failing.
 * DecodeUtf8 and CodePointCount both step through DecodeNext, which moves the position by at least
 * one byte per call, so their loops end and their counts agree. Encoding goes through AppendUtf8,
 * which picks the byte count from the value's size.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The allowed range of the second byte after a lead byte; it rules out overlong forms,
// surrogates and values above U+10FFFF. Other continuation bytes are always 0x80..0xBF.
void SecondByteRange(unsigned char lead, unsigned char& low, unsigned char& high) {
    low = 0x80;
    high = 0xBF;
    if (lead == 0xE0) {
        low = 0xA0;
    } else if (lead == 0xED) {
        high = 0x9F;
    } else if (lead == 0xF0) {
        low = 0x90;
    } else if (lead == 0xF4) {
        high = 0x8F;
    }
}

// Decodes the code point at `position` and moves past it. A malformed sequence yields U+FFFD
// and consumes its longest valid beginning (at least one byte).
char32_t DecodeNext(std::string_view utf8, size_t& position) {
    // The caller must ensure that position is inside the text, because the lead byte is read
    // unchecked.
    auto lead = static_cast<unsigned char>(utf8[position++]);
    if (lead < 0x80) {
        return lead;
    }
    size_t continuationCount = 0;
    char32_t value = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the replacement, as
    // do stray continuation bytes and leads above 0xF4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuationCount = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuationCount = 2;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuationCount = 3;
        value = lead & 0x07;
    } else {
        return kReplacementCharacter;
    }
    unsigned char low = 0;
    unsigned char high = 0;
    SecondByteRange(lead, low, high);
    for (size_t i = 0; i < continuationCount; ++i) {
        if (position >= utf8.size()) {
            return kReplacementCharacter;
        }
        auto byte = static_cast<unsigned char>(utf8[position]);
        bool allowed = i == 0 ? byte >= low && byte <= high : IsContinuation(byte);
        if (!allowed) {
            // The rejected byte is not consumed and is read next as a lead: E2 41 gives U+FFFD and
            // then 'A'.
            return kReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte & 0x3F);
        ++position;
    }
    return value;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string codePoints;
    // Each code point takes at least one byte, so the byte count is enough room.
    codePoints.reserve(utf8.size());
    size_t position = 0;
    while (position < utf8.size()) {
        codePoints.push_back(DecodeNext(utf8, position));
    }
    return codePoints;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // Replaced before the size is chosen, so surrogates and too large values come out as the three
    // bytes of U+FFFD.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // The lead carries the high bits and the next byte the low six: U+00E9 becomes C3 A9.
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string utf8;
    // A lower bound that is exact for ASCII; longer sequences make the string grow.
    utf8.reserve(codePoints.size());
    for (char32_t codePoint : codePoints) {
        AppendUtf8(utf8, codePoint);
    }
    return utf8;
}

size_t CodePointCount(std::string_view utf8) {
    size_t count = 0;
    size_t position = 0;
    while (position < utf8.size()) {
        DecodeNext(utf8, position);
        ++count;
    }
    return count;
}

}  // namespace engine
