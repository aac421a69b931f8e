/*
 * Checks the warning for a measured pair: whether there is a text for the operator, and which
 * notes go to the log. Each pair is written as numbers in Measured, which turns itself into the
 * text fields that measurementWarning takes. The text and the notes are checked apart, because a
 * warning can be shown without being logged.
 */
#include "printing/measurement_warning.h"

#include <gtest/gtest.h>

namespace {

// The boxes of a pair holding these values: right sphere, cylinder and add,
// then the left.
struct Measured {
    double sphereR = 0, cylinderR = 0, addR = 0;
    double sphereL = 0, cylinderL = 0, addL = 0;
    bool biTrifocal = false;

    // Zero becomes the text "0" and not an empty field, so these cases do not cover empty boxes.
    operator PairValues() const
    {
        PairValues pair;
        pair.RightSphere = QString::number(sphereR);
        pair.RightCylinder = QString::number(cylinderR);
        pair.RightADD = QString::number(addR);
        pair.LeftSphere = QString::number(sphereL);
        pair.LeftCylinder = QString::number(cylinderL);
        pair.LeftADD = QString::number(addL);
        pair.mark(PairMark::BiTrifocal) = biTrifocal;
        return pair;
    }
};

TEST(MeasurementWarning, SaysWhatTheLogKeeps)
{
    struct Case {
        const char* behaviour;
        Measured pair;
        bool warned;
        QStringList logNotes;
    };
    const QString difference = QStringLiteral("Left & right add difference should not be greater than .75 .  ");
    const QString clear = QStringLiteral("Glasses were measured as clear glass.  ");
    // The minimum add is 1.5 here. Adds of 2 and 1.5 differ by .5, so just the low add warns, and
    // it leaves no note. Adds of 2.25 and 1.25 differ by 1, more than .75, and that is logged.
    const Case cases[] = {
        { "an add low on one side only warns, logs nothing", { -1, 0, 2, -1, 0, 1.5, true }, true, {} },
        { "adds a dioptre apart", { -1, 0, 2.25, -1, 0, 1.25, true }, true, { difference } },
        { "clear glass keeps the difference's note", { 0.25, 0, 2, 0, 0, 0.75, false }, true, { difference, clear } },
        { "a bifocal with clear distance lenses", { 0.25, 0.25, 0, 0, 0, 0, true }, false, {} },
        { "no add, no warning of adds", { -2, -0.5, 0, -2, -0.5, 0, false }, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const MeasurementWarning warning = measurementWarning(c.pair, 1.5, QStringLiteral("1.50"));
        EXPECT_EQ(!warning.text.isEmpty(), c.warned);
        EXPECT_EQ(warning.logNotes, c.logNotes);
    }
}

TEST(MeasurementWarning, ClearGlassReplacesTheAddWarnings)
{
    const MeasurementWarning warning
        = measurementWarning(Measured { 0, 0, 2, 0, 0, 0.5, false }, 0.75, QStringLiteral(".75"));
    EXPECT_TRUE(warning.text.startsWith(QStringLiteral("Glasses are clear glass")));
    EXPECT_FALSE(warning.text.contains(QStringLiteral("add")));
}

} // namespace
