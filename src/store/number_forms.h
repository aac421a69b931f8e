#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Texts into numbers (the number at the start of a box's or field's text) and
// numbers into texts (the Str form or a digit pattern).

// The number at the start of `text`, blanks, tabs and line feeds skipped anywhere:
// a sign, digits with one "." (any locale), an exponent "E" or "D"; none gives 0.
// A huge exponent gives an infinity, which the integer conversions below refuse.
double leadingNumber(QStringView text);
// The same for a field of a file's single-byte text.
inline double leadingNumber(QByteArrayView bytes);
// The same by the way that reads every form; leadingNumber() reads the
// commonest forms itself and gives exactly what this gives.
double generalLeadingNumber(QByteArrayView bytes);

// The shortest decimal text (15 significant digits) after a blank or "-", with
// no zero before the point: 12 -> " 12", 0.5 -> " .5", -3 -> "-3".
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

// Nearly every field loaded and box text rewritten is a lens value, flag or code
// (a sign, up to 11 digits, two after the point), read here exactly; else `general`.
template <typename Char, typename General> double leadingNumberOf(const Char* c, const Char* const end, General general)
{
    if (c == end)
        return 0;
    // A byte above 127 read as a negative char wraps far above 9 too.
    const auto digit = [](Char d) { return unsigned(d) - unsigned('0'); };
    if (end - c == 1 && digit(*c) <= 9)
        return double(digit(*c));
    const bool negative = *c == '-';
    if (negative || *c == '+')
        ++c;
    // Unsigned, so that a run of digits too long for it wraps harmlessly
    // before it is sent the general way.
    quint64 mantissa = 0;
    const Char* const whole = c;
    for (; c < end && digit(*c) <= 9; ++c)
        mantissa = mantissa * 10 + digit(*c);
    qsizetype digits = c - whole;
    qsizetype decimals = 0;
    if (c < end && *c == '.') {
        const Char* const fraction = ++c;
        for (; c < end && digit(*c) <= 9; ++c)
            mantissa = mantissa * 10 + digit(*c);
        decimals = c - fraction;
        digits += decimals;
    }
    // Anything after the number, a sign or a point alone (zero, without the
    // sign), a twelfth digit or a third decimal take the general way.
    if (c != end || digits == 0 || digits > 11 || decimals > 2)
        return general();
    const double value = decimals == 0 ? double(mantissa) : double(mantissa) / (decimals == 1 ? 1e1 : 1e2);
    return negative ? -value : value;
}

inline double leadingNumber(QByteArrayView bytes)
{
    return leadingNumberOf(bytes.data(), bytes.data() + bytes.size(), [bytes] { return generalLeadingNumber(bytes); });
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
