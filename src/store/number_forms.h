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
inline double leadingNumber(QByteArrayView bytes);
// The same by the way that reads every form; leadingNumber() reads the
// commonest forms itself and gives exactly what this gives.
double generalLeadingNumber(QByteArrayView bytes);

// The number's shortest decimal text (15 significant digits) after one blank
// when it is zero or positive, "-" when negative, with no leading zero before
// the point: 12 -> " 12", 0.5 -> " .5", -3 -> "-3".
QString strForm(double value);

// The value when the whole text is one number (blanks around it allowed): a
// sign, digits with one ".", an exponent "E" or "D"; nullopt otherwise.
std::optional<double> wholeTextNumber(QStringView text);

// Rounded to the nearest integer, halves to even, as the program's integer
// fields hold it; nullopt for NaN, infinity or a value out of range.
inline std::optional<qint16> toInteger16(double value);
// The same, always by rounding.
std::optional<qint16> roundedInteger16(double value);
std::optional<qint32> toInteger32(double value);

// The value through a digit pattern such as "##.00", "##0", "###0", "00000"
// or "#.##": "0" a digit always shown, "#" a digit shown when significant,
// "." the decimal point. Rounding is half away from zero on the decimal value
// (2.675 -> "2.68"); a value that rounds to zero carries no sign.
QString formatNumber(double value, QStringView pattern);

// A load reads some 450,000 numbers; nearly all are a lens value, a flag or
// a code, read here without a call.
inline double leadingNumber(QByteArrayView bytes)
{
    const char* c = bytes.data();
    const char* const end = c + bytes.size();
    if (c == end)
        return 0;
    const bool negative = *c == '-';
    if (negative || *c == '+')
        ++c;
    const auto isDigit = [](char d) { return static_cast<unsigned char>(d - '0') <= 9; };
    // At most 9 + 2 digits, so the mantissa and the power of ten are exact
    // and the one division rounds as the general way does.
    const char* const first = c;
    qint64 mantissa = 0;
    while (c < end && isDigit(*c) && c - first < 9)
        mantissa = mantissa * 10 + (*c++ - '0');
    bool digits = c != first;
    double value = 0;
    if (c == end) {
        value = double(mantissa);
    } else if (*c == '.') {
        const char* const point = ++c;
        while (c < end && isDigit(*c) && c - point < 2)
            mantissa = mantissa * 10 + (*c++ - '0');
        digits = digits || c != point;
        if (c != end)
            return generalLeadingNumber(bytes);
        value = c == point ? double(mantissa) : double(mantissa) / (c - point == 1 ? 1e1 : 1e2);
    } else {
        return generalLeadingNumber(bytes);
    }
    // A sign or a point alone is zero, without a sign.
    if (!digits)
        return generalLeadingNumber(bytes);
    return negative ? -value : value;
}

inline std::optional<qint16> toInteger16(double value)
{
    // Whole values in range, most of them, need no rounding.
    if (value >= -32768.0 && value <= 32767.0) {
        const int whole = int(value);
        if (double(whole) == value)
            return qint16(whole);
    }
    return roundedInteger16(value);
}
