#include "store/display_forms.h"

#include "store/number_forms.h"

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
    static const QuarterStepTexts quarters(lensText);
    if (const QString* text = quarters.find(value))
        return *text;
    return lensText(value);
}

QString displayAxisText(double value)
{
    return axisText(value);
}
