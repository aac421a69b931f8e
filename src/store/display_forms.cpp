#include "store/display_forms.h"

#include "store/number_forms.h"

namespace {

constexpr int kValueWidth = 6;
constexpr int kAxisWidth = 3;

} // namespace

QString displayLensText(double value)
{
    return formatNumber(value, u"##.00").rightJustified(kValueWidth, u' ');
}

QString displayAxisText(double value)
{
    return formatNumber(value, u"##0").rightJustified(kAxisWidth, u' ');
}
