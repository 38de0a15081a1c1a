/* Break opportunities for the browser build, where libunibreak's source cannot be had: the pair
 * table walk of the Unicode line breaking algorithm, over libunibreak's own classes and pair
 * answers (tables.h, written by make-tables.c), so that the browser breaks every text where the
 * desktop does. Regional indicators (which the desktop's libunibreak cannot take) are letters
 * here, as the engine hands them to both. */
#include "linebreak.h"

#include "tables.h"

static enum lb_class class_of(utf32_t c) {
    size_t low = 0, high = sizeof lb_ranges / sizeof lb_ranges[0];
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (c < lb_ranges[middle].first) {
            high = middle;
        } else if (c > lb_ranges[middle].last) {
            low = middle + 1;
        } else {
            return lb_ranges[middle].lb_class == LB_RI ? LB_AL : lb_ranges[middle].lb_class;
        }
    }
    return LB_XX;
}

/* The class a line starts with: a space there breaks like a word joiner, line ends alike. */
static enum lb_class line_start_class(enum lb_class c) {
    if (c == LB_SP) {
        return LB_WJ;
    }
    return c == LB_LF || c == LB_NL ? LB_BK : c;
}

void init_linebreak(void) {}

void set_linebreaks_utf32(const utf32_t* s, size_t len, const char* lang, char* brks) {
    (void)lang;
    if (len == 0) {
        return;
    }
    enum lb_class current = line_start_class(class_of(s[0]));
    enum lb_class last = LB_UNDEFINED; /* the class of the character before the one looked at */
    for (size_t i = 1; i < len; ++i) {
        enum lb_class next = class_of(s[i]);
        char* brk = &brks[i - 1];
        if (current == LB_BK || (current == LB_CR && next != LB_LF)) {
            *brk = LINEBREAK_MUSTBREAK;
            current = line_start_class(next);
            last = next;
            continue;
        }
        *brk = LINEBREAK_NOBREAK;
        if (next == LB_SP) {
            last = LB_SP;
            continue;
        }
        if (next == LB_BK || next == LB_LF || next == LB_NL || next == LB_CR) {
            current = next == LB_CR ? LB_CR : LB_BK;
            last = next;
            continue;
        }
        int after_space = last == LB_SP;
        switch (lb_pairs[current][next]) {
            case '_':
                *brk = LINEBREAK_ALLOWBREAK;
                break;
            case '%':
                *brk = after_space ? LINEBREAK_ALLOWBREAK : LINEBREAK_NOBREAK;
                break;
            case '#':
                *brk = after_space ? LINEBREAK_ALLOWBREAK : LINEBREAK_NOBREAK;
                break;
            case '@':
                if (!after_space) {
                    last = next;
                    continue; /* the mark takes the class of what it follows */
                }
                break;
            default:
                break;
        }
        current = next;
        last = next;
    }
    brks[len - 1] = LINEBREAK_MUSTBREAK;
}
