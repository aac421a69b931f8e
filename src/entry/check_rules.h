#pragma once

#include "options/settings.h"
#include "store/pair_values.h"

#include <QString>
#include <QStringView>

#include <array>

// What the prescription checks decide about one lens value, without a window:
// the fault text for the status line, the star, and whether a pass shows "NO ERRORS.".
namespace entry {

// Only the exact "LEFT" names the left lens; every other side is the right.
inline bool isLeftSide(QStringView LensSide)
{
    return LensSide == u"LEFT";
}

// A decimal number: blanks around it, an optional sign, and digits with at
// most one point. At least one digit: a lone sign or point is no number.
bool isNumber(QStringView text);
// A second "-" (or ".") somewhere after the first one.
bool hasDoubleMinus(QStringView text);
bool hasDoubleDecimal(QStringView text);

struct CheckResult {
    bool fault = false;
    int text = 0; // the last failing test's text, 0 when none failed
    bool statusToValid = false; // a pass that puts text 34 on white
};

// Stars are indexed 0 sphere, 1 cylinder, 2 axis, 3 add.
using LensStars = std::array<bool, 4>;

CheckResult checkSphere(QStringView sphere, double maxSphere);
CheckResult checkCylinder(QStringView cylinder, double maxCylinder, const LensStars& stars);
CheckResult checkAxis(QStringView axis, bool leftLens, const LensStars& stars);
// An add that is no number loses its blanks first; the check writes that text
// back into the box and tests it. Same text when nothing is removed.
QString addWithoutBlanks(QStringView add);
// `add` as addWithoutBlanks left it; `stars` as they stood before the check.
CheckResult checkAdd(QStringView add, double maxAdd, double minAdd, const LensStars& stars);

struct CheckLimits {
    double maxSphere = 0, maxCylinder = 0, maxAdd = 0, minAdd = 0;
};
// The fault text the check of one field (the star index) leaves for `value`, 0
// when it passes: what a star still up stands for.
int faultText(int field, bool leftLens, QStringView value, const CheckLimits& limits);
// What the status line says beside the stars still up: the fault of the first
// raised star, in box order, whose value in `shown` still fails `settings`.
struct StarredFault {
    bool starred = false;
    bool leftLens = false;
    int text = 0; // 0: every raised star's value passes now (the limits changed)
};
StarredFault starredFault(
    const LensStars& left, const LensStars& right, const PairValues& shown, const Settings& settings);

// Sphere plus half the cylinder, as the SE box shows it: "##.00", at most six
// characters (else six "*"), no blanks.
QString sphericalEquivalentText(QStringView sphere, QStringView cylinder);

} // namespace entry
