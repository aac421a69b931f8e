#include "printing/measurement_warning.h"

#include <cmath>

namespace {

QString warningBlock(std::initializer_list<QString> lines)
{
    QString block;
    for (const QString& line : lines)
        block += line + u'\r';
    return block + QString(36, u'=') + u'\r';
}

} // namespace

MeasurementWarning measurementWarning(const MeasuredPair& pair, double minAdd, const QString& minAddText)
{
    MeasurementWarning warning;
    if (pair.addR != 0 || pair.addL != 0) {
        if (std::fabs(pair.addL - pair.addR) >= 1) {
            warning.text = warningBlock({ QStringLiteral("Left & right add difference should not be greater than .75"),
                QStringLiteral(" Ideally the difference should be .25 or no greater than .50"),
                QStringLiteral("  You should remeasure these glasses to verify.") });
            warning.logNotes.append(QStringLiteral("Left & right add difference should not be greater than .75 .  "));
        }
        if (minAdd >= pair.addL || minAdd >= pair.addR) {
            warning.text += warningBlock(
                { QStringLiteral("Left or right add should not be less than or equal to ") + minAddText + u'.',
                    QStringLiteral(" Optometrists never prescribe glasses with this low an add."),
                    QStringLiteral("  These may not be Progressive or BiFocal glasses."),
                    QStringLiteral("   You should remeasure these glasses to verify.") });
        }
    }
    const auto clear = [](double value) { return std::fabs(value) <= 0.25; };
    if (clear(pair.sphereR) && clear(pair.cylinderR) && clear(pair.sphereL) && clear(pair.cylinderL)
        && !pair.biTrifocal) {
        warning.text
            = warningBlock({ QStringLiteral("Glasses are clear glass and cannot be useful in an optical clinic."),
                QStringLiteral(" Set these glasses aside to be evaluated.") });
        warning.logNotes.append(QStringLiteral("Glasses were measured as clear glass.  "));
    }
    return warning;
}
