#include "store/number_forms.h"

#include <bit>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct LeadingCase {
    const char* why;
    const char16_t* text;
    double value;
};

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
        EXPECT_DOUBLE_EQ(leadingNumber(QByteArrayView(bytes)), c.value) << c.why;
    }
    EXPECT_TRUE(std::isinf(leadingNumber(u"1E999")));
}

// The bytes' own reader takes the common forms by a shorter way: whatever
// the form, it must give the very double the general way gives.
TEST(NumberForms, ByteFieldsReadBitForBitAsTheGeneralWayReadsThem)
{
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
        EXPECT_EQ(std::bit_cast<quint64>(leadingNumber(bytes)), std::bit_cast<quint64>(general));
        EXPECT_EQ(std::bit_cast<quint64>(leadingNumber(QString::fromLatin1(text))), std::bit_cast<quint64>(general));
    }
    const double values[] = { 0, -0.0, 1, -1, 2.5, -2.5, 3.5, 32767, 32767.4, 32767.5, -32768, -32768.4, -32768.5,
        -32769, 1e10, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity() };
    for (const double value : values)
        EXPECT_EQ(toInteger16(value), roundedInteger16(value)) << value;
}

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
    EXPECT_FALSE(toInteger16(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(toInteger16(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_EQ(toInteger32(40000.5), 40000);
    EXPECT_FALSE(toInteger32(3e9).has_value());
}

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
