// The field reader over any text, and the number forms over every field it
// gives: every field ends the reader's way, the reader always gets to the
// end, and the fast and the general way to a number agree.
#include "store/field_reader.h"
#include "store/number_forms.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

void numberForms(const QByteArray& field)
{
    const double value = generalLeadingNumber(field);
    check(same(leadingNumber(QByteArrayView(field)), value));
    check(same(leadingNumber(QString::fromLatin1(field)), value));
    if (const auto whole = wholeTextNumber(QString::fromLatin1(field)))
        check(same(*whole, value));
    if (const auto integer = toInteger16(value))
        check(roundedInteger16(value) == integer && std::fabs(*integer - value) <= 0.5);
    if (std::fabs(value) < 1e300) {
        // Fifteen digits read back give the same fifteen digits.
        const QString str = strForm(value);
        check(strForm(leadingNumber(str)) == str);
    }
    for (const char16_t* pattern : { u"##.00", u"##0", u"###0", u"00000", u"#.##" })
        formatNumber(value, pattern);
}

} // namespace

// A file's bytes as the code page reads them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SequentialInput input;
    input.openText(QString::fromLatin1(bytes));
    bool endOfFile = false;
    qsizetype fields = 0;
    while (!endOfFile) {
        check(input.isOpen());
        const QString field = Get_Record(input, endOfFile);
        // Each field takes at least its delimiter, so the fields are bounded.
        check(++fields <= qsizetype(size) + 1);
        numberForms(field.toLatin1());
    }
    check(!input.isOpen() && Get_Record(input, endOfFile).isEmpty() && endOfFile);
    numberForms(bytes);
    return 0;
}
