#include "store/number_forms.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// A field of a file's single-byte text reads as the same characters would.
QChar charAt(QStringView text, qsizetype i)
{
    return text[i];
}
QChar charAt(QByteArrayView bytes, qsizetype i)
{
    return QChar(static_cast<unsigned char>(bytes[i]));
}

// Decimal digits and the power of ten of the first one: 15 significant
// digits, the precision the values carry in their texts.
struct Decimal {
    bool negative = false;
    std::string digits; // without leading zeros; empty for zero
    int exponent = 0; // value = 0.d1d2d3... * 10^exponent
};

Decimal toDecimal(double value)
{
    Decimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    // "d.dddddddddddddde+XX", with a point whatever the locale.
    char buffer[40];
    char* const end
        = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14).ptr;
    const std::string text(buffer, end);
    const auto e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    const char* power = buffer + e + 1;
    if (*power == '+')
        ++power;
    std::from_chars(power, end, d.exponent);
    ++d.exponent;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Rounds half away from zero, keeping `decimals` digits after the point, and
// returns the integer and fraction digits.
void roundDecimal(const Decimal& d, int decimals, std::string& whole, std::string& fraction)
{
    // Position i of `all` stands for 10^(exponent - 1 - i).
    std::string all = d.digits;
    int exponent = d.exponent;
    const int keep = exponent + decimals; // digits kept from the first one
    if (keep < 0) {
        all.clear();
    } else if (keep < static_cast<int>(all.size())) {
        const bool up = all[keep] >= '5';
        all.resize(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && all[i] == '9')
                all[i--] = '0';
            if (i >= 0) {
                ++all[i];
            } else {
                all.insert(all.begin(), '1');
                ++exponent;
            }
        }
    }
    whole.clear();
    fraction.clear();
    for (int power = std::max(exponent, 1) - 1; power >= -decimals; --power) {
        const int index = exponent - 1 - power;
        const char digit = index >= 0 && index < static_cast<int>(all.size()) ? all[index] : '0';
        (power >= 0 ? whole : fraction).push_back(digit);
    }
    const auto first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? std::string() : whole.substr(first);
}

// A number beyond a double's range reads as an infinity when it is large
// and as zero when it is small, with its sign.
double beyondRange(std::string_view number)
{
    const std::size_t e = std::min(number.find('e'), number.size());
    const std::string_view mantissa = number.substr(0, e);
    const auto point = qint64(std::min(mantissa.find('.'), mantissa.size()));
    const std::size_t first = mantissa.find_first_of("123456789");
    // The power of ten of the first significant digit, then the exponent's.
    qint64 power = qint64(first) < point ? point - qint64(first) - 1 : point - qint64(first);
    qint64 exponent = 0;
    for (const char c : number.substr(std::min(e + 1, number.size()))) {
        if (c >= '0' && c <= '9')
            exponent = std::min(exponent * 10 + (c - '0'), qint64(1) << 40);
    }
    power += number.find("e-") == std::string_view::npos ? exponent : -exponent;
    const double magnitude = first != std::string_view::npos && power > 0 ? HUGE_VAL : 0.0;
    return number.front() == '-' ? -magnitude : magnitude;
}

// The value of a sign, digits with at most one point and an exponent "e",
// rounded to the nearest double, whatever the C library's locale: the
// program reads a point as the decimal point everywhere.
double decimalValue(const std::string& number)
{
    // A plus sign is the one form from_chars does not take.
    const char* const first = number.data() + (number.front() == '+' ? 1 : 0);
    double value = 0;
    if (std::from_chars(first, number.data() + number.size(), value).ec == std::errc::result_out_of_range)
        return beyondRange(number);
    return value;
}

// Up to 15 digits and no exponent give the value straight from the digits,
// as exactly as the general way; anything else goes to that way.
template <typename Text> double anyLeadingNumber(Text text)
{
    static constexpr double kPowers[]
        = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
    std::string number; // as read, for the general way
    qsizetype i = 0;
    const auto next = [&]() -> QChar {
        while (i < text.size() && isSkipped(charAt(text, i)))
            ++i;
        return i < text.size() ? charAt(text, i) : QChar();
    };
    if (const QChar c = next(); c == u'+' || c == u'-') {
        number.push_back(static_cast<char>(c.unicode()));
        ++i;
    }
    qint64 mantissa = 0;
    int digits = 0;
    int decimals = -1;
    for (QChar c = next(); c.isNull() == false; c = next()) {
        if (c >= u'0' && c <= u'9') {
            if (++digits <= 15)
                mantissa = mantissa * 10 + (c.unicode() - u'0');
            if (decimals >= 0)
                ++decimals;
        } else if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
        number.push_back(static_cast<char>(c.unicode()));
        ++i;
    }
    if (digits == 0)
        return 0;
    bool exponent = false;
    if (const QChar c = next(); c == u'E' || c == u'e' || c == u'D' || c == u'd') {
        ++i;
        std::string power = "e";
        if (const QChar s = next(); s == u'+' || s == u'-') {
            power.push_back(static_cast<char>(s.unicode()));
            ++i;
        }
        for (QChar d = next(); d >= u'0' && d <= u'9'; d = next()) {
            power.push_back(static_cast<char>(d.unicode()));
            exponent = true;
            ++i;
        }
        if (exponent)
            number += power;
    }
    if (digits > 15 || exponent)
        return decimalValue(number);
    const double value = static_cast<double>(mantissa) / kPowers[std::max(decimals, 0)];
    return number.front() == '-' ? -value : value;
}

} // namespace

double leadingNumber(QStringView text)
{
    return leadingNumberOf(text.utf16(), text.utf16() + text.size(), [text] { return anyLeadingNumber(text); });
}

double generalLeadingNumber(QByteArrayView bytes)
{
    return anyLeadingNumber(bytes);
}

QString strForm(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral(" Infinity") : QStringLiteral("-Infinity");
    // Whole numbers are most of what is written: flags, codes, numbers.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        const auto whole = static_cast<qint64>(value);
        // Flags and gender codes, made once and shared.
        static const std::vector<QString> small = [] {
            std::vector<QString> texts;
            for (int n = 0; n < 100; ++n)
                texts.push_back(u' ' + QString::number(n));
            return texts;
        }();
        if (whole >= 0 && whole < qint64(small.size()))
            return small[static_cast<std::size_t>(whole)];
        return whole < 0 ? QString::number(whole) : u' ' + QString::number(whole);
    }
    const Decimal d = toDecimal(value);
    std::string text = d.negative ? "-" : " ";
    if (d.exponent > 15 || d.exponent < -4) {
        // Too wide for plain digits: one digit, the rest after the point, E+XX.
        text += d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            text += "." + d.digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent - 1 < 0 ? '-' : '+', std::abs(d.exponent - 1));
        text += exponent;
    } else if (d.exponent <= 0) {
        text += "." + std::string(-d.exponent, '0') + d.digits;
    } else if (d.exponent >= static_cast<int>(d.digits.size())) {
        text += d.digits + std::string(d.exponent - d.digits.size(), '0');
    } else {
        text += d.digits.substr(0, d.exponent) + "." + d.digits.substr(d.exponent);
    }
    return QString::fromLatin1(text);
}

std::optional<double> wholeTextNumber(QStringView text)
{
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*[+-]?(\\d+\\.?\\d*|\\.\\d+)([EeDd][+-]?\\d+)?[ \\t]*$"));
    if (!number.match(text.toString()).hasMatch())
        return std::nullopt;
    const double value = leadingNumber(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint16> roundedInteger16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

std::optional<qint32> toInteger32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

namespace {

QString formatAnyNumber(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView wholePattern = point < 0 ? pattern : pattern.left(point);
    const QStringView fractionPattern = point < 0 ? QStringView() : pattern.mid(point + 1);
    const int decimals = static_cast<int>(fractionPattern.size());
    const int wholeZeros = static_cast<int>(wholePattern.count(u'0'));
    const int fractionZeros = static_cast<int>(fractionPattern.lastIndexOf(u'0') + 1);

    std::string whole;
    std::string fraction;
    const Decimal d = toDecimal(value);
    roundDecimal(d, decimals, whole, fraction);
    const bool zero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (static_cast<int>(whole.size()) < wholeZeros)
        whole.insert(0, wholeZeros - whole.size(), '0');
    while (static_cast<int>(fraction.size()) > fractionZeros && fraction.back() == '0')
        fraction.pop_back();

    std::string text = d.negative && !zero ? "-" : "";
    text += whole;
    if (point >= 0)
        text += "." + fraction;
    return QString::fromLatin1(text);
}

} // namespace

QString formatNumber(double value, QStringView pattern)
{
    // Nearly every value shown or written is a lens value in quarter steps
    // from -100 to 100 or a whole degree of an axis: their texts are made once
    // and shared.
    const auto made = [](QStringView form, double step, int from, int to) {
        std::vector<QString> texts;
        for (int i = from; i <= to; ++i)
            texts.push_back(formatAnyNumber(i * step, form));
        return texts;
    };
    const auto shared = [value](const std::vector<QString>& texts, double step, int from) -> const QString* {
        const double steps = value / step;
        if (steps == std::trunc(steps) && steps >= from && steps - from < double(texts.size()))
            return &texts[std::size_t(steps - from)];
        return nullptr;
    };
    if (pattern == u"##.00") {
        static const std::vector<QString> quarters = made(u"##.00", 0.25, -400, 400);
        if (const QString* text = shared(quarters, 0.25, -400))
            return *text;
    } else if (pattern == u"##0") {
        static const std::vector<QString> degrees = made(u"##0", 1, 0, 360);
        if (const QString* text = shared(degrees, 1, 0))
            return *text;
    }
    return formatAnyNumber(value, pattern);
}
