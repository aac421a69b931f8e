/*
 * Turns stored lens numbers into text through formatNumber, using fixed patterns.
 */
#include "store/display_forms.h"

#include "store/number_forms.h"

QString displayLensValue(double value)
{
    return formatNumber(value, u"##.00");
}

QString displayAxisValue(double value)
{
    return formatNumber(value, u"##0");
}
