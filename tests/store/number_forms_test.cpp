/*
 * Checks how numbers are read from text and written back to it. leadingNumber is tested on texts
 * and on bytes, with generalLeadingNumber as the reference its results must match bit for bit. The
 * rows of kGeneralForms serve twice: for rounding to the nearest double, and in readAndWritten,
 * whose output must be the same under every locale tried. The remaining tests are tables for
 * strForm, the integer conversions and formatNumber.
 */
#include "store/number_forms.h"
#include "support/c_locale.h"

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct LeadingCase {
    const char* why;
    const char16_t* text;
    double value;
};

// Blanks, tabs and line feeds are skipped wherever they stand, so "1 2 3" is 123, but a carriage
// return ends the number and "7\r8" is 7. Text without digits gives 0, so the result alone cannot
// tell "MD" from a written zero.
TEST(NumberForms, LeadingNumber)
{
    const LeadingCase cases[] = {
        { "plain negative", u"-2.25", -2.25 },
        { "leading blanks, no leading zero", u"  .50", 0.5 },
        { "stops at the first other character", u"90°", 90 },
        { "letters give zero", u"MD", 0 },
        { "empty gives zero", u"", 0 },
        { "blanks inside are skipped", u"1 2 3", 123 },
        { "blank between sign and digits", u"- 2.5", -2.5 },
        { "tabs and line feeds are skipped", u"\t1\n2", 12 },
        { "second point ends the number", u"1.2.3", 1.2 },
        { "exponent", u"1.5E2", 150 },
        { "D exponent with sign", u"25D-1", 2.5 },
        { "E without digits is not an exponent", u"3E", 3 },
        { "comma is no decimal point", u"1,5", 1 },
        { "plus sign", u"+4", 4 },
        { "sign alone", u"-", 0 },
        { "point alone", u".", 0 },
        { "carriage return ends it", u"7\r8", 7 },
        { "digit alone", u"7", 7 },
        { "many digits", u"123456789.25", 123456789.25 },
        { "sign, point and digits", u"-.5", -0.5 },
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.why;
        // A field of a file's bytes reads the same.
        const QByteArray bytes = QStringView(c.text).toLatin1();
        // The rows hold Latin-1 characters only, the degree sign included, so the conversion loses
        // nothing; a row with any other character could not be used for both overloads.
        EXPECT_DOUBLE_EQ(leadingNumber(QByteArrayView(bytes)), c.value) << c.why;
    }
    // Too large a number becomes an infinity, not an error; the integer conversions are what
    // refuses it.
    EXPECT_TRUE(std::isinf(leadingNumber(u"1E999")));
}

// The bytes' own reader takes the common forms by a shorter way: whatever
// the form, it must give the very double the general way gives.
TEST(NumberForms, ByteFieldsReadBitForBitAsTheGeneralWayReadsThem)
{
    // No expected values are listed, because the general reader supplies them. A new form needs
    // only its text here.
    const char* texts[] = {
        "",
        "0",
        "-0",
        "+0",
        "-0.00",
        "-",
        "+",
        ".",
        "-.",
        "+.",
        "7",
        "5.",
        "-.25",
        ".5",
        "+.5",
        "2.50",
        "-12.75",
        "9.99",
        "0.1",
        ".01",
        "0.30",
        "2.675",
        "1.234",
        "-0.125",
        "123456789",
        "123456789.25",
        "999999999.99",
        "1234567890",
        "12345678901234567",
        "99999999999999999999",
        "00000",
        "32767",
        "-32768",
        " 1",
        "1 ",
        "- 2",
        "\t7",
        "1 2",
        "1.5E2",
        "1e400",
        "-1e400",
        "1e-400",
        "25D-1",
        "1e",
        "1.",
        "1,5",
        "1.2.3",
        "--1",
        "+-1",
        "MD",
        "abc",
        "\x80",
        "1\x80",
        "0x10",
        "12345678901",
        "123456789012",
        "1234567890.1",
        "1234567890.12",
        "-5.",
        "0.",
        ".25.",
        "-.5-",
        "1-",
        "2.5 ",
        "007.50",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QByteArrayView bytes(text);
        const double general = generalLeadingNumber(bytes);
        // Bits are compared because 0 == -0 holds for doubles, and a lost sign in "-0" or "-0.00"
        // would go unnoticed.
        EXPECT_EQ(std::bit_cast<quint64>(leadingNumber(bytes)), std::bit_cast<quint64>(general));
        EXPECT_EQ(std::bit_cast<quint64>(leadingNumber(QString::fromLatin1(text))), std::bit_cast<quint64>(general));
    }
    // The values lie on both sides of each limit: 32767.4 rounds to 32767 and fits, 32767.5 rounds
    // to 32768 and does not. -32768.5 is a tie whose even neighbour, -32768, still fits.
    const double values[] = { 0, -0.0, 1, -1, 2.5, -2.5, 3.5, 32767, 32767.4, 32767.5, -32768, -32768.4, -32768.5,
        -32769, 1e10, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity() };
    for (const double value : values)
        EXPECT_EQ(toInteger16(value), roundedInteger16(value)) << value;
}

// Long digit runs and exponents: the nearest double, an infinity beyond the
// largest and a zero, with its sign, below the smallest.
const struct {
    // Some rows carry 400 zeros. Digits and exponent have to be taken together there: "1", 400
    // zeros and e-400 make 1, though the digits alone are beyond the largest double.
    std::string text;
    // The nearest double to the spelled number. 12345678901234567.5 gives ...568 because doubles
    // of that size are 2 apart. 2.5e-324 lies just above half the smallest double and rounds up to
    // it, while 2.4e-324 lies below half and becomes zero.
    double value;
} kGeneralForms[] = {
    { "2.5E0", 2.5 },
    { "-2.2500000000000001", -2.25 },
    { "1.5e2", 150 },
    { "+1.5E+2", 150 },
    { "-.125D1", -1.25 },
    { "12345678901234567.5", 12345678901234568.0 },
    { "0.30000000000000004", 0.30000000000000004 },
    { "1.7976931348623157e308", std::numeric_limits<double>::max() },
    { "2.5e-324", std::numeric_limits<double>::denorm_min() },
    { "1" + std::string(400, '0') + "e-400", 1 },
    { "." + std::string(400, '0') + "5e400", 0.5 },
    { "+1e400", std::numeric_limits<double>::infinity() },
    { "-1.7976931348623159e308", -std::numeric_limits<double>::infinity() },
    { "1" + std::string(400, '0'), std::numeric_limits<double>::infinity() },
    { "-2.4e-324", -0.0 },
    { "1e-400", 0.0 },
    { "-." + std::string(400, '0') + "1", -0.0 },
    { "9e-99999999999999999999", 0.0 },
    { "9e99999999999999999999", std::numeric_limits<double>::infinity() },
};

// The bits tell the rows that must give -0.0 from those that must give 0.0.
TEST(NumberForms, GeneralFormsReadToTheNearestDouble)
{
    for (const auto& c : kGeneralForms) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(
            std::bit_cast<quint64>(generalLeadingNumber(QByteArrayView(c.text))), std::bit_cast<quint64>(c.value));
        EXPECT_EQ(
            std::bit_cast<quint64>(leadingNumber(QString::fromStdString(c.text))), std::bit_cast<quint64>(c.value));
    }
}

// What the reader and the number forms give, as texts.
std::vector<std::string> readAndWritten()
{
    std::vector<std::string> forms;
    for (const auto& c : kGeneralForms) {
        const double value = leadingNumber(QString::fromStdString(c.text));
        // The value is listed as the integer of its bits, since std::to_string of a double would
        // itself follow the locale. The text is cut to 24 characters only to keep the long rows
        // readable.
        forms.push_back(c.text.substr(0, 24) + " reads " + std::to_string(std::bit_cast<quint64>(value)));
    }
    for (const double value : { 2.125, -2.375, 0.1, 1e20, -1.5e-7, 2.675, 123456.789, 1e300 }) {
        forms.push_back(strForm(value).toStdString());
        for (const char16_t* pattern : { u"##.00", u"###.#0", u"#0.00", u"#.##", u"##0" })
            forms.push_back(formatNumber(value, pattern).toStdString());
    }
    return forms;
}

// A function of its own, so that `plain` is gone before a test sets another locale. The list is
// complete before `plain` is destroyed.
std::vector<std::string> readAndWrittenUnderTheCLocale()
{
    const ScopedCLocale plain({ "C" });
    return readAndWritten();
}

// A volunteer's PC under a locale whose decimal point is a comma, or more
// than one byte, reads and writes every number as the "C" locale does.
TEST(NumberForms, ReadAndWrittenAsUnderTheCLocaleWithADecimalComma)
{
    const std::vector<std::string> underC = readAndWrittenUnderTheCLocale();
    const ScopedCLocale locale(kCommaDecimalLocale);
    // Without the other locale in force, both lists would come from the same one and their
    // equality would prove nothing.
    REQUIRE_LOCALE(locale);
    EXPECT_EQ(readAndWritten(), underC) << locale.name();
}

// Code that swaps a single character for the point could pass with a comma and still fail here,
// where the decimal point takes several bytes.
TEST(NumberForms, ReadAndWrittenAsUnderTheCLocaleWithAWideDecimalPoint)
{
    const std::vector<std::string> underC = readAndWrittenUnderTheCLocale();
    const ScopedCLocale locale(kWideDecimalLocale);
    REQUIRE_LOCALE(locale);
    EXPECT_EQ(readAndWritten(), underC) << locale.name();
}

// A number that is not negative has a blank where the minus would stand, and the zero before the
// point is dropped. Fifteen significant digits are kept: 0.1 + 0.2 shows as .3, 123456789012345 is
// written out, and 1e15, with sixteen digits, takes the exponent form.
TEST(NumberForms, StrForm)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        { 12, " 12" },
        { 0, " 0" },
        { -3, "-3" },
        { 0.5, " .5" },
        { -0.5, "-.5" },
        { 1.25, " 1.25" },
        { 0.1 + 0.2, " .3" },
        { 32401, " 32401" },
        { -2.25, "-2.25" },
        { 1e15, " 1E+15" },
        { 123456789012345, " 123456789012345" },
        { 0.0001, " .0001" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(strForm(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(NumberForms, Integer16RoundsHalvesToEvenAndRefusesWhatDoesNotFit)
{
    EXPECT_EQ(toInteger16(2.5), 2);
    EXPECT_EQ(toInteger16(3.5), 4);
    EXPECT_EQ(toInteger16(-2.5), -2);
    EXPECT_EQ(toInteger16(32767.4), 32767);
    EXPECT_EQ(toInteger16(-32768), -32768);
    EXPECT_FALSE(toInteger16(32767.5).has_value());
    EXPECT_FALSE(toInteger16(-32769).has_value());
    // NaN compares false with both limits, so a check that only asks whether the value is too
    // small or too large would let it through.
    EXPECT_FALSE(toInteger16(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(toInteger16(std::numeric_limits<double>::infinity()).has_value());
    // A tie again, going to the even 40000; the value itself is already beyond 16 bits.
    EXPECT_EQ(toInteger32(40000.5), 40000);
    EXPECT_FALSE(toInteger32(3e9).has_value());
}

// A 0 in the pattern forces a digit and a # shows one only if needed: 42 under 00000 is 00042, and
// 0 under # is empty. The point stays even with no decimals after it, as in "2.". Halves go away
// from zero here, unlike in toInteger16, and by the decimal spelling: 2.675 is stored slightly
// below that value, yet gives 2.68.
TEST(NumberForms, FormatPatterns)
{
    const struct {
        double value;
        const char16_t* pattern;
        const char* text;
    } cases[] = {
        { 0.5, u"##.00", ".50" },
        { -2.25, u"##.00", "-2.25" },
        { 0, u"##.00", ".00" },
        { 12.345, u"##.00", "12.35" }, // halves away from zero on the decimal value
        { 2.675, u"##.00", "2.68" },
        { -2.675, u"##.00", "-2.68" },
        { -0.001, u"##.00", ".00" }, // no "-.00"
        { 99.999, u"##.00", "100.00" }, // wider than the pattern still shows
        { 0.004, u"##.00", ".00" },
        { 0.005, u"##.00", ".01" },
        { 90, u"##0", "90" },
        { 0, u"##0", "0" },
        { 179.5, u"##0", "180" },
        { 0.5, u"##0", "1" },
        { -0.4, u"##0", "0" },
        { 32401, u"###0", "32401" },
        { 7, u"####0", "7" },
        { 42, u"00000", "00042" },
        { 2, u"#.##", "2." },
        { 2.5, u"#.##", "2.5" },
        { 0, u"#", "" },
        { 3.14159, u"0.00", "3.14" },
        { 1.05, u"##.0", "1.1" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), QString::fromLatin1(c.text))
            << c.value << " " << QString::fromUtf16(c.pattern).toStdString();
}

} // namespace
