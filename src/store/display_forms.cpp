#include "store/display_forms.h"

#include "store/number_forms.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kValueWidth = 6;
constexpr int kAxisWidth = 3;

QString lensText(double value)
{
    return displayLensValue(value).rightJustified(kValueWidth, u' ');
}

QString axisText(double value)
{
    return displayAxisValue(value).rightJustified(kAxisWidth, u' ');
}

} // namespace

QString displayLensValue(double value)
{
    return formatNumber(value, u"##.00");
}

QString displayAxisValue(double value)
{
    return formatNumber(value, u"##0");
}

QString displayLensText(double value)
{
    // Stored values are nearly all quarter steps: their box texts are made
    // once, by the same form, and shared.
    constexpr int kQuarters = 4 * 100;
    static const std::vector<QString> quarters = [] {
        std::vector<QString> texts;
        for (int i = -kQuarters; i <= kQuarters; ++i)
            texts.push_back(lensText(i / 4.0));
        return texts;
    }();
    const double steps = value * 4;
    if (steps == std::trunc(steps) && std::fabs(steps) <= kQuarters)
        return quarters[static_cast<std::size_t>(static_cast<int>(steps) + kQuarters)];
    return lensText(value);
}

QString displayAxisText(double value)
{
    return axisText(value);
}
