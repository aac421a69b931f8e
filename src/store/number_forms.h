#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// How the program turns texts into numbers and numbers into texts. Every
// computation on a box or a field takes the number at the start of its text;
// numbers go into files and boxes in the Str form or through a digit pattern.

// The number at the start of `text`: blanks, tabs and line feeds are skipped
// wherever they stand; a sign, digits with one "." (whatever the locale) and an
// exponent "E" or "D". No number gives 0. A huge exponent gives an infinity,
// which the integer conversions below refuse.
double leadingNumber(QStringView text);
// The same for a field of a file's single-byte text.
double leadingNumber(QByteArrayView bytes);

// The number's shortest decimal text (15 significant digits) after one blank
// when it is zero or positive, "-" when negative, with no leading zero before
// the point: 12 -> " 12", 0.5 -> " .5", -3 -> "-3".
QString strForm(double value);

// The value when the whole text is one number (blanks around it allowed): a
// sign, digits with one ".", an exponent "E" or "D"; nullopt otherwise.
std::optional<double> wholeTextNumber(QStringView text);

// Rounded to the nearest integer, halves to even, as the program's integer
// fields hold it; nullopt for NaN, infinity or a value out of range.
std::optional<qint16> toInteger16(double value);
std::optional<qint32> toInteger32(double value);

// The value through a digit pattern such as "##.00", "##0", "###0", "00000"
// or "#.##": "0" a digit always shown, "#" a digit shown when significant,
// "." the decimal point. Rounding is half away from zero on the decimal value
// (2.675 -> "2.68"); a value that rounds to zero carries no sign.
QString formatNumber(double value, QStringView pattern);
