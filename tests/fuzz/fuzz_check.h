// What every fuzz target may insist on besides not crashing: a failed check aborts, which
// the fuzzer reports with the input that did it.
#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

inline void fuzz_check(bool holds, const char *what = "a check of the fuzz target failed") {
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// A log line as shown: no control character, no bidirectional control, no line break.
inline void fuzz_check_one_line(const QString &shown) {
    for (const QChar c : shown) {
        const char16_t u = c.unicode();
        fuzz_check(u >= 0x20 && !(u >= 0x7F && u <= 0x9F) && u != 0x061C && u != 0x200E && u != 0x200F &&
                       !(u >= 0x2028 && u <= 0x202E) && !(u >= 0x2066 && u <= 0x2069),
                   "a shown line holds a control character");
    }
}
