/*
 * Tests prescription values, held as text, for number format and against limits passed in, and
 * picks the one fault text to show. A check runs its whole list of tests, and a later failure
 * overwrites an earlier one, so the order of the tests decides which message wins. The re-check of
 * raised stars goes through the same checks, left lens before right, and stops at the first value
 * that still fails. Nothing is remembered between calls.
 */
#include "entry/check_rules.h"

#include "store/number_forms.h"
#include "store/text_helpers.h"
#include "texts/text_numbers.h"

#include <algorithm>
#include <cmath>

namespace entry {

namespace {

// Each failing test replaces the text of the one before it.
struct Tests {
    CheckResult result;
    // A passing test changes nothing, so an earlier fault survives the passes after it.
    void fail(bool failed, int number)
    {
        if (failed) {
            result.fault = true;
            result.text = number;
        }
    }
};

} // namespace

bool isNumber(QStringView text)
{
    text = text.trimmed();
    // Only one sign is stripped, after the trim: " -1.25 " is a number, while "--5" and "- 5"
    // still hold a character the loop rejects.
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        text = text.mid(1);
    bool digit = false;
    bool point = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Empty text has no digit and so is no number; checks that accept an empty box must test for
    // that themselves.
    return digit;
}

bool hasDoubleMinus(QStringView text)
{
    return std::count(text.begin(), text.end(), u'-') > 1;
}

bool hasDoubleDecimal(QStringView text)
{
    return std::count(text.begin(), text.end(), u'.') > 1;
}

CheckResult checkSphere(QStringView sphere, double maxSphere)
{
    Tests t;
    t.fail(!sphere.isEmpty() && !isNumber(sphere), TextNr::SphereNotNumeric);
    // "--5" also fails the number test above; running this one later replaces the general text
    // with the specific one.
    t.fail(hasDoubleMinus(sphere), TextNr::SphereDoubleMinus);
    t.fail(hasDoubleDecimal(sphere), TextNr::SphereDoubleDecimal);
    t.fail(std::fabs(leadingNumber(sphere)) > maxSphere, TextNr::SphereTooHigh);
    t.result.statusToValid = !t.result.fault;
    return t.result;
}

CheckResult checkCylinder(QStringView cylinder, double maxCylinder, const LensStars& stars)
{
    Tests t;
    const double value = leadingNumber(cylinder);
    // Empty text is not exempt here as it is in the other three checks: an empty cylinder is a
    // fault.
    t.fail(!isNumber(cylinder), TextNr::CylinderNotNumeric);
    t.fail(hasDoubleMinus(cylinder), TextNr::CylinderDoubleMinus);
    t.fail(hasDoubleDecimal(cylinder), TextNr::CylinderDoubleDecimal);
    t.fail(value > 0, TextNr::CylinderPlus);
    t.fail(std::fabs(value) > maxCylinder, TextNr::CylinderTooHigh);
    t.result.statusToValid = !t.result.fault && !stars[0];
    return t.result;
}

CheckResult checkAxis(QStringView axis, bool leftLens, const LensStars& stars)
{
    Tests t;
    const double value = leadingNumber(axis);
    t.fail(!axis.isEmpty() && !isNumber(axis), TextNr::AxisNotNumeric);
    t.fail(value < 0, leftLens ? TextNr::AxisNegativeLeft : TextNr::AxisNegativeRight);
    t.fail(std::fabs(value) > 180, TextNr::AxisTooHigh);
    // Being last, this text wins over the others for "200.5". Even "90." fails here, although
    // isNumber accepts it.
    t.fail(axis.contains(u'.'), TextNr::AxisDecimal);
    t.result.statusToValid = !t.result.fault && !(stars[0] && stars[1]);
    return t.result;
}

QString addWithoutBlanks(QStringView add)
{
    QString text = add.toString();
    // " 1.50 " is already a number and keeps its blanks; "+ 1.50" is not, and becomes "+1.50".
    if (!isNumber(add))
        text.remove(u' ');
    return text;
}

CheckResult checkAdd(QStringView add, double maxAdd, double minAdd, const LensStars& stars)
{
    Tests t;
    const double value = leadingNumber(add);
    t.fail(!add.isEmpty() && !isNumber(add), TextNr::AddNotNumeric);
    t.fail(hasDoubleMinus(add), TextNr::AddDoubleMinus);
    t.fail(hasDoubleDecimal(add), TextNr::AddDoubleDecimal);
    t.fail(std::fabs(value) > maxAdd, TextNr::AddTooHigh);
    t.fail(value < 0, TextNr::AddNegative);
    // Zero is exempt from the minimum, so an add of 0 passes whatever minAdd is.
    t.fail(value != 0 && value < minAdd, TextNr::AddTooLow);
    t.result.statusToValid = !t.result.fault && !(stars[0] && stars[1] && stars[2] && stars[3]);
    return t.result;
}

int faultText(int field, bool leftLens, QStringView value, const CheckLimits& limits)
{
    // Stars influence only statusToValid, which is dropped here, so an empty set gives the same
    // text.
    const LensStars none {};
    switch (field) {
    case 0:
        return checkSphere(value, limits.maxSphere).text;
    case 1:
        return checkCylinder(value, limits.maxCylinder, none).text;
    case 2:
        return checkAxis(value, leftLens, none).text;
    case 3:
        return checkAdd(addWithoutBlanks(value), limits.maxAdd, limits.minAdd, none).text;
    }
    return 0;
}

StarredFault starredFault(
    const LensStars& left, const LensStars& right, const PairValues& shown, const Settings& settings)
{
    const CheckLimits limits { settings.maxSphere, settings.maxCylinder, settings.maxAdd, settings.minAdd };
    StarredFault fault;
    for (std::size_t box = 0; box < 8; ++box) {
        // Boxes 0 to 3 are the left lens and 4 to 7 the right; box % 4 is the star index, so box 6
        // is the right axis.
        fault.leftLens = box < 4;
        if (!(fault.leftLens ? left : right)[box % 4])
            continue;
        fault.starred = true;
        fault.text = faultText(int(box % 4), fault.leftLens, shown.lens(box), limits);
        if (fault.text)
            return fault;
    }
    // Here leftLens merely reflects the last box visited; it names a lens only when text is not 0.
    return fault;
}

QString sphericalEquivalentText(QStringView sphere, QStringView cylinder)
{
    // Sphere -2.00 with cylinder -1.50 gives -2.75.
    const double se = leadingNumber(sphere) + leadingNumber(cylinder) / 2;
    return FixLength(formatNumber(se, u"##.00"), 6).remove(u' ');
}

} // namespace entry
