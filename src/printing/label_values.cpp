/*
 * Turns one lens's box texts into the column texts and bar fields of a label. The bar fields are
 * read back from the finished column texts, not from the boxes, so a change to a column's format
 * also reaches the bar code.
 */
#include "printing/label_values.h"

#include "store/number_forms.h"
#include "store/text_helpers.h"

namespace {

QString sphereText(double value)
{
    // Trimming keeps blanks from standing between the plus and the first digit; zero gets a plus
    // too.
    if (value >= 0)
        return u'+' + FixLength(formatNumber(value, u"##.00"), 5).trimmed();
    return FixLength(formatNumber(value, u"##.00"), 6);
}

// One leading zero becomes a blank, so 90 prints as " 90" and 5 as " 05". Zero itself is put back
// to "000".
QString axisText(double value)
{
    QString text = FixLength(formatNumber(value, u"000"), 3);
    if (text.startsWith(u'0'))
        text[0] = u' ';
    if (leadingNumber(text) == 0)
        text = QStringLiteral("000");
    return text;
}

// The bar form writes zero as the point alone, which reads back as nothing.
QString barField(const QString& columnText, QStringView pattern)
{
    const QString field = formatNumber(leadingNumber(columnText), pattern);
    return field == u"." ? QStringLiteral("0") : field;
}

} // namespace

LensLabelValues lensLabelValues(const LensBoxes& boxes, bool addShown, LabelStyle style)
{
    LensLabelValues values;
    values.SphereText = sphereText(leadingNumber(boxes.sphere));
    values.CylinderText = FixLength(formatNumber(leadingNumber(boxes.cylinder), u"##.00"), 6);
    values.AxisText = axisText(leadingNumber(boxes.axis));
    // AddText stays empty for a pair without a multifocal add or with an empty box; an entered
    // zero prints as "0.00".
    if (addShown && !boxes.add.isEmpty()) {
        values.AddText = FixLength(formatNumber(leadingNumber(boxes.add), u"##.00"), 6);
        if (leadingNumber(values.AddText) == 0)
            values.AddText = QStringLiteral("0.00");
    }

    // Only Detailed keeps the second decimal in its bar fields, so 2.25 is rounded to one decimal
    // in the other styles.
    const bool twoDecimals = style == LabelStyle::Detailed;
    const QStringView valueForm = twoDecimals ? u"###.##" : u"###.#";
    const QStringView addForm = twoDecimals ? u"#.##" : u"#.#";
    values.SphereBar = barField(values.SphereText, valueForm);
    values.CylinderBar = barField(values.CylinderText, valueForm);
    values.AxisBar = formatNumber(leadingNumber(values.AxisText), u"##0");
    values.AddBar = barField(values.AddText, addForm);
    return values;
}
