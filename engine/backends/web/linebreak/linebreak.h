/* The line break interface the engine uses (that of libunibreak), for the browser build when
 * libunibreak's source cannot be had: see linebreak.c. */
#ifndef HOMEWARD_WEB_LINEBREAK_H
#define HOMEWARD_WEB_LINEBREAK_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned int utf32_t;

#define LINEBREAK_MUSTBREAK 0
#define LINEBREAK_ALLOWBREAK 1
#define LINEBREAK_NOBREAK 2
#define LINEBREAK_INSIDEACHAR 3

void init_linebreak(void);
/* brks[i]: whether a line may (or must) end after s[i]. `lang` is not used. */
void set_linebreaks_utf32(const utf32_t* s, size_t len, const char* lang, char* brks);

#ifdef __cplusplus
}
#endif

#endif
