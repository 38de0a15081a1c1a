/* Break opportunities for the browser build when libunibreak's source cannot be fetched: the
 * rules of the Unicode line breaking algorithm that matter for the alphabetic and Arabic texts
 * this game ships. A line must end after a line feed (or CR, NEL, LS, PS) and at the end of the
 * text; it may end after a run of spaces unless closing punctuation follows, after a hyphen
 * between letters, after a soft hyphen or a zero width space, and between ideographs. Nowhere
 * else, so words stay whole and no-break spaces hold. */
#include "linebreak.h"

static int is_mandatory(utf32_t c) {
    return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

/* Punctuation that never starts a line: closing brackets and quotes, ! ? and separators. */
static int is_closing(utf32_t c) {
    switch (c) {
        case '!':
        case '?':
        case ',':
        case '.':
        case ':':
        case ';':
        case ')':
        case ']':
        case '}':
        case '/':
        case 0xBB:
        case 0x2019:
        case 0x201D:
        case 0x203A:
        case 0x060C:
        case 0x061B:
        case 0x061F:
        case 0x2026:
            return 1;
        default:
            return 0;
    }
}

static int is_ideograph(utf32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

static int is_letter(utf32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F) ||
           (c >= 0x600 && c <= 0x6FF && !is_closing(c)) || (c >= 0xFB50 && c <= 0xFEFC);
}

void init_linebreak(void) {}

void set_linebreaks_utf32(const utf32_t* s, size_t len, const char* lang, char* brks) {
    (void)lang;
    for (size_t i = 0; i < len; ++i) {
        utf32_t c = s[i];
        utf32_t next = i + 1 < len ? s[i + 1] : 0;
        char kind = LINEBREAK_NOBREAK;
        if (i + 1 == len || is_mandatory(c) || (c == 0x0D && next != 0x0A)) {
            kind = LINEBREAK_MUSTBREAK;
        } else if (c == ' ') {
            kind = next != ' ' && !is_closing(next) && !is_mandatory(next) && next != 0x0D
                       ? LINEBREAK_ALLOWBREAK
                       : LINEBREAK_NOBREAK;
        } else if (c == '-' || c == 0x2010) {
            kind = i > 0 && is_letter(s[i - 1]) && is_letter(next) ? LINEBREAK_ALLOWBREAK
                                                                   : LINEBREAK_NOBREAK;
        } else if (c == 0xAD || c == 0x200B) {
            kind = LINEBREAK_ALLOWBREAK;
        } else if (is_ideograph(c) && (is_ideograph(next) || is_letter(next))) {
            kind = is_closing(next) ? LINEBREAK_NOBREAK : LINEBREAK_ALLOWBREAK;
        } else if (is_letter(c) && is_ideograph(next)) {
            kind = LINEBREAK_ALLOWBREAK;
        }
        brks[i] = kind;
    }
}
