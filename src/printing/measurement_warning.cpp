/*
 * Checks a measured pair for unlikely values and collects a warning text with notes for the log.
 * The add checks come first and can both contribute; the clear-glass check comes last because it
 * overwrites their text.
 */
#include "printing/measurement_warning.h"

#include "store/number_forms.h"

#include <cmath>

namespace {

// Ends each line with a carriage return and closes with a rule, so a second block can simply be
// appended.
QString warningBlock(std::initializer_list<QString> lines)
{
    QString block;
    for (const QString& line : lines)
        block += line + u'\r';
    return block + QString(36, u'=') + u'\r';
}

} // namespace

MeasurementWarning measurementWarning(const PairValues& pair, double minAdd, const QString& minAddText)
{
    MeasurementWarning warning;
    const double addR = leadingNumber(pair.RightADD), addL = leadingNumber(pair.LeftADD);
    if (addR != 0 || addL != 0) {
        // Adds of 2.50 and 1.50 warn; 2.25 and 1.50 do not.
        if (std::fabs(addL - addR) >= 1) {
            warning.text = warningBlock({ QStringLiteral("Left & right add difference should not be greater than .75"),
                QStringLiteral(" Ideally the difference should be .25 or no greater than .50"),
                QStringLiteral("  You should remeasure these glasses to verify.") });
            warning.logNotes.append(QStringLiteral("Left & right add difference should not be greater than .75 .  "));
        }
        // One low add is enough: with a least add of 1.00, adds of 2.00 and 0 warn here. Two zero
        // adds never get this far.
        if (minAdd >= addL || minAdd >= addR) {
            warning.text += warningBlock(
                { QStringLiteral("Left or right add should not be less than or equal to ") + minAddText + u'.',
                    QStringLiteral(" Optometrists never prescribe glasses with this low an add."),
                    QStringLiteral("  These may not be Progressive or BiFocal glasses."),
                    QStringLiteral("   You should remeasure these glasses to verify.") });
        }
    }
    const auto clear = [](const QString& box) { return std::fabs(leadingNumber(box)) <= 0.25; };
    if (clear(pair.RightSphere) && clear(pair.RightCylinder) && clear(pair.LeftSphere) && clear(pair.LeftCylinder)
        && !pair.mark(PairMark::BiTrifocal)) {
        // Assigned, not appended, so any add warning is dropped from the text, while a note
        // already logged for it stays.
        warning.text
            = warningBlock({ QStringLiteral("Glasses are clear glass and cannot be useful in an optical clinic."),
                QStringLiteral(" Set these glasses aside to be evaluated.") });
        warning.logNotes.append(QStringLiteral("Glasses were measured as clear glass.  "));
    }
    return warning;
}
