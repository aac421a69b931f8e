/*
 * Lens values travel as text: a function reads the number with leadingNumber, works on it as a
 * double and writes text again. A number that is not finite gives back the text it came from. The
 * functions keep no state. notTransposable is a separate test for texts without a number, because
 * transpose itself does not refuse them.
 */
#include "entry/lens_rules.h"

#include "entry/check_rules.h"
#include "store/number_forms.h"
#include "store/text_helpers.h"

#include <cmath>
#include <utility>

namespace entry {

namespace {

// "##.00" with "+" in front of a positive value.
QString signedDioptres(double value)
{
    const QString text = formatNumber(value, u"##.00");
    return value > 0 ? u'+' + text : text;
}

} // namespace

QString fieldCode(LensBox box)
{
    // Indexed by the LensBox value, so the order must stay that of the enum: AxisR is 6 and gives
    // "RAxis".
    static const char* const codes[] = { "LSphere", "LCyl", "LAxis", "LAdd", "RSphere", "RCyl", "RAxis", "RAdd" };
    return QString::fromLatin1(codes[static_cast<int>(box)]);
}

QString signRuleText(LensField field, const QString& text, bool addMinus, bool addPlus)
{
    const double value = leadingNumber(text);
    if (!std::isfinite(value))
        return text;
    // The minus goes in front of the typed text, so its digits stay as entered: "1.5" becomes
    // "-1.5", not "-1.50".
    if (field == LensField::Cylinder && addMinus && value > 0)
        return u'-' + withoutLeadingBlanks(text);
    if (field == LensField::Add && addPlus)
        return formatNumber(std::fabs(value), u"##.00");
    return text;
}

std::optional<QString> reversedSphere(QStringView sphere)
{
    if (sphere.isEmpty())
        return std::nullopt;
    const double value = leadingNumber(sphere);
    if (!std::isfinite(value))
        return sphere.toString();
    return formatNumber(-value, u"###.#0");
}

std::optional<Transposed> transpose(QStringView sphere, QStringView cylinder, QStringView axis)
{
    if (sphere.isEmpty())
        return std::nullopt;
    const double s = leadingNumber(sphere);
    const double c = leadingNumber(cylinder);
    const double a = leadingNumber(axis);

    Transposed t;
    // +3.00 with cylinder -1.50 at axis 170 gives +1.50, cylinder +1.50 and axis 80, since 170 +
    // 90 = 260 less 180.
    const double newSphere = s + c;
    t.sphere = std::isfinite(newSphere) ? signedDioptres(newSphere) : sphere.toString();
    t.cylinder = std::isfinite(c) ? signedDioptres(-c) : cylinder.toString();

    double newAxis = std::nearbyint(a + 90); // halves to the even neighbour
    if (newAxis >= 180)
        newAxis -= 180;
    t.axis = std::isfinite(newAxis) ? formatNumber(newAxis, u"###") : axis.toString();
    // Axis 90 turns into 180 and then 0, which "###" can leave without a digit. A lens with a
    // cylinder needs its axis written out; without one the axis may stay empty.
    if (leadingNumber(t.cylinder) != 0 && t.axis.isEmpty())
        t.axis = QStringLiteral("0");
    return t;
}

std::optional<LensField> notTransposable(QStringView sphere, QStringView cylinder, QStringView axis)
{
    const std::pair<LensField, QStringView> fields[]
        = { { LensField::Sphere, sphere }, { LensField::Cylinder, cylinder }, { LensField::Axis, axis } };
    for (const auto& [field, text] : fields) {
        if (!text.trimmed().isEmpty() && !isNumber(text))
            return field;
    }
    return std::nullopt;
}

} // namespace entry
