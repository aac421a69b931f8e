#pragma once

#include <QString>

// The program's bilingual texts, fetched by number. Numbers are fixed: callers
// all over the program name a text by its number.
inline constexpr int StringTableSize = 470;

// Text number StringNumber in language Number (1 English, 2 Spanish; else, or
// outside 1..470, empty), exactly as stored: blanks, "&" keys and CR LF breaks.
// The control side effects of a few entries (fonts, label widths) belong to the
// main window's wrapper.
QString Translate(int Number, int StringNumber);
