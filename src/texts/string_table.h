#pragma once

#include <QString>

// The program's bilingual texts, fetched by number. Numbers are fixed: callers
// all over the program name a text by its number.
inline constexpr int StringTableSize = 470;

// Text number StringNumber in language Number: English for 1, Spanish for 2,
// the empty text for any other language and for numbers outside 1..470.
// The texts come back exactly as stored, with their leading and trailing
// blanks, "&" access keys and CR LF line breaks. The control side effects of
// a few entries (fonts, label widths) belong to the main window's wrapper.
QString Translate(int Number, int StringNumber);
