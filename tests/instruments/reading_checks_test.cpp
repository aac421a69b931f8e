/*
 * Checks what happens to a reading between its parse and the operator: limits on the values, the
 * count of incomplete parses, values that cannot be read, and the banner and log texts that report
 * them. For the unreadable values a sample is damaged, parsed by its model's dispatch row and
 * handed to firstUnreadableValue, whose result also feeds the banner and log wording. The log
 * tests write real files, in a temporary folder that stands in for the user's documents.
 */
#include "instruments/lensmeter_dispatch.h"
#include "instruments/reading_checks.h"
#include "lensmeter_messages.h"
#include "platform/known_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The six texts stand in the order firstImplausibleValue takes them: spheres before cylinders,
// left before right, then the two maxima.
struct PlausibilityCase {
    const char* why;
    const char16_t *leftSphere, *rightSphere, *leftCylinder, *rightCylinder, *maxSphere, *maxCylinder;
    int messageText; // 0: all pass
};

TEST(ReadingChecks, FirstImplausibleValueWins)
{
    // Rows with two bad values pin the order of the checks. With a maximum of 18, -19.00 on the
    // left and 20 on the right both fail and the left is reported (156); +18.25 is reported (157)
    // ahead of the cylinder -9. The sign does not matter, and a value equal to its maximum passes.
    const PlausibilityCase cases[] = {
        { "all within", u"-2.00", u"+1.00", u"-0.50", u"-0.75", u"18", u"8", 0 },
        { "equal to the maximum passes", u"18.00", u"-18.00", u"-8.00", u"8", u"18", u"8", 0 },
        { "left sphere below minus the maximum", u"-19.00", u"20", u"", u"", u"18", u"8", 156 },
        { "right sphere", u"1", u"+18.25", u"-9", u"", u"18", u"8", 157 },
        { "left cylinder", u"", u"", u"-8.25", u"-9", u"18", u"8", 158 },
        { "right cylinder", u"", u"", u"", u"8.5", u"18", u"8", 159 },
        { "empty maximum is 0: any value fails", u"", u"", u"", u"-0.25", u"", u"", 159 },
        { "non-numeric values count as 0", u"MD", u"x", u"", u"", u"0", u"0", 0 },
    };
    for (const auto& c : cases) {
        const auto failed = firstImplausibleValue(QString::fromUtf16(c.leftSphere), QString::fromUtf16(c.rightSphere),
            QString::fromUtf16(c.leftCylinder), QString::fromUtf16(c.rightCylinder), QString::fromUtf16(c.maxSphere),
            QString::fromUtf16(c.maxCylinder));
        EXPECT_EQ(failed ? failed->messageText : 0, c.messageText) << c.why;
        if (failed) {
            // The log text's number lies 5 above the message's, so 156 goes with 161.
            EXPECT_EQ(failed->logText, failed->messageText + 5) << c.why;
        }
    }
}

TEST(ReadingChecks, SixthIncompleteParseInARowDiscards)
{
    // The caller owns the count and passes it to every call; the function raises it and sets it
    // back to 0.
    qint16 ticks = 0;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(countIncompleteReading(ticks, true, false));
    EXPECT_TRUE(countIncompleteReading(ticks, true, false));
    EXPECT_EQ(ticks, 0);

    // Five more calls bring the count to the edge of a discard, so the next call would return true
    // if the complete parse did not reset it.
    for (int i = 0; i < 5; ++i)
        countIncompleteReading(ticks, true, false);
    EXPECT_FALSE(countIncompleteReading(ticks, true, true)) << "a complete parse starts again";
    EXPECT_EQ(ticks, 0);
    for (int i = 0; i < 5; ++i)
        countIncompleteReading(ticks, true, false);
    EXPECT_FALSE(countIncompleteReading(ticks, false, false)) << "no reading shown starts again";
    EXPECT_EQ(ticks, 0);
}

// The model's sample reading with the first `from` replaced by `to`.
QString damagedSample(QStringView key, QStringView from, QStringView to)
{
    QString text = sampleReading(key);
    const qsizetype at = text.indexOf(from);
    // If the sample no longer holds the text to be damaged, the test fails here and does not pass
    // on an undamaged reading.
    EXPECT_GE(at, 0) << key.toString().toStdString();
    return text.replace(at, from.size(), to.toString());
}

// Line noise inside a value, or a value no lens has, is named whatever the
// model does with its numbers afterwards (cut as is, trimmed, or read by its
// leading number and written again); values that can be read pass.
TEST(ReadingChecks, AValueNoLensCarriesIsNamed)
{
    const struct {
        const char* why;
        const char16_t *key, *from, *to;
        bool found, left;
        // 0 is the sphere, 1 the cylinder, 2 the axis and 3 the add.
        int field;
        // The value as it is reported: control bytes and commas appear as a question mark, while
        // high characters such as 0xff stay. An inserted byte also pushes the end out of the
        // field: " -1", XON, ".25" comes back as " -1?.2", without the 5.
        const char16_t* text;
        // Tells a readable number outside 0 to 180, such as 181 or -90, from text that is not a
        // number.
        bool axisOutOfRange;
    } cases[] = {
        { "a clean reading", u"TOMEY TL-900", u"LL", u"LL", false, false, 0, u"", false },
        { "a control byte ending a value early", u"TOMEY TL-900", u" 90 ", u" 90\x03", false, false, 0, u"", false },
        { "an axis of 0", u"SEIKO SL-7000", u" 90", u"  0", false, false, 0, u"", false },
        { "an XON inside the sphere", u"TOMEY TL-900", u"-1.25", u"-1\x11.25", true, true, 0, u" -1?.2", false },
        { "an STX inside the add", u"NIKON NL-2", u" 2.00", u" 2\x02.00", true, true, 3, u" 2?.0", false },
        { "a comma inside the cylinder", u"REICHERT AL500", u"-1.00", u"-1,00", true, false, 1, u"-1?00", false },
        { "a framing burst", u"SEIKO SL-7000", u"-1.25", u"-1\u00ff\u00ff\u00ff", true, true, 0,
            u" -1\u00ff\u00ff\u00ff", false },
        { "a letter, read by its number", u"HUVITZ CLM-3100P", u"-1.25", u"-1.X5", true, true, 0, u"-1.X5", false },
        { "an exponent, read by its number", u"LM-1000", u"-1.00", u"-1E+0", true, false, 1, u" -1E+0", false },
        { "a high-bit byte", u"VL-3000", u"+0.75", u"+0\u00b7.7", true, false, 0, u" +0\u00b7.7", false },
        { "axis 181", u"JUSTICE JS-700", u"180", u"181", true, false, 2, u"181", true },
        { "a negative axis", u"HUMPHREY LA360", u" 90", u"-90", true, true, 2, u"-90", true },
        { "a letter in the LensChek's add", u"REICHERT LENSCHEK", u"+2.00", u"+2.0O", true, true, 3, u"+2.0O", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QStringView key(c.key);
        LensmeterState state;
        state.LeftID = u"LEFT "_qs;
        state.RightID = u"RIGHT"_qs;
        // Each carriage return becomes one space, so no later character changes its position.
        LensmeterParse parse(damagedSample(key, c.from, c.to).replace(u'\r', u' '), state);
        // Every key in the cases has to name a row of the table, because the result is
        // dereferenced at once.
        runDispatchRow(*findDispatchRow(key), parse);
        // Lenses not found are passed over by the check, so without this a case that expects no
        // finding could pass for the wrong reason.
        ASSERT_TRUE(parse.LeftFound && parse.RightFound);
        const auto unreadable = firstUnreadableValue(parse);
        ASSERT_EQ(unreadable.has_value(), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(unreadable->left, c.left);
        EXPECT_EQ(unreadable->field, c.field);
        EXPECT_EQ(unreadable->text, QString::fromUtf16(c.text));
        EXPECT_EQ(unreadable->axisOutOfRange, c.axisOutOfRange);
    }
}

// A lens not found is the incomplete-reading check's affair.
TEST(ReadingChecks, OnlyTheLensesFoundAreJudged)
{
    // Both lenses start as not found, so the two bad values set below go unreported until
    // RightFound is set; the left one is still ignored after that.
    LensmeterParse parse(u"x"_qs, {});
    parse.state.Left.Sphere = u"-1.X5"_qs;
    parse.state.Right.Axis = u"999"_qs;
    EXPECT_FALSE(firstUnreadableValue(parse));
    parse.RightFound = true;
    ASSERT_TRUE(firstUnreadableValue(parse));
    EXPECT_FALSE(firstUnreadableValue(parse)->left);
}

TEST(ReadingChecks, TheRefusalSaysWhichValueAndWhyInTheOperatorsLanguage)
{
    // Text that is not a number is quoted, which keeps a leading space visible, while an axis out
    // of range stands bare. The log text is in English whatever the operator's language and leaves
    // out the request to redo the test.
    const struct {
        UnreadableValue value;
        const char16_t *english, *spanish, *log;
    } cases[] = {
        { { true, 0, u" -1?.2"_qs, false }, u"Reading error!  Left sphere \" -1?.2\" is not a number.  Redo test.",
            u"¡Error de lectura!  La esfera izquierda « -1?.2» no es un número.  Repita la prueba.",
            u"Unreadable reading: Left sphere \" -1?.2\" is not a number. " },
        { { false, 2, u"181"_qs, true }, u"Reading error!  Right axis 181 is beyond 0 to 180.  Redo test.",
            u"¡Error de lectura!  El eje derecho 181 está fuera de 0 a 180.  Repita la prueba.",
            u"Unreadable reading: Right axis 181 is beyond 0 to 180. " },
        { { false, 3, u"2.0O"_qs, false }, u"Reading error!  Right add \"2.0O\" is not a number.  Redo test.",
            u"¡Error de lectura!  La adición derecha «2.0O» no es un número.  Repita la prueba.",
            u"Unreadable reading: Right add \"2.0O\" is not a number. " },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unreadableValueBanner(1, c.value), QString::fromUtf16(c.english));
        EXPECT_EQ(unreadableValueBanner(2, c.value), QString::fromUtf16(c.spanish));
        EXPECT_EQ(unreadableValueLog(c.value), QString::fromUtf16(c.log));
    }
}

// Gives each test its own empty documents folder, so no test sees a log written by another.
class DiagnosticLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_documents.isValid());
        platform::setKnownFolderOverride(platform::KnownFolder::MyDocuments, m_documents.path());
    }
    // Runs before m_documents is destroyed and its folder deleted, so the override does not go on
    // naming a folder that is gone.
    void TearDown() override { platform::setKnownFolderOverride(platform::KnownFolder::MyDocuments, QString()); }

    QTemporaryDir m_documents;
};

TEST_F(DiagnosticLog, LinesAreAppendedInWindows1252WithCrLf)
{
    // appendDiagnosticLine does not create this folder, so it has to exist before the first line
    // is written.
    ASSERT_TRUE(QDir(m_documents.path()).mkdir(u"Glasses_Data"_qs));
    const QString line
        = diagnosticLine(u"Left sphere unusually high."_qs, u"AB"_qs, u"1-14-2022 3-05-07-PM"_qs, u"LL -19.00 é\n"_qs);
    EXPECT_EQ(line, u"Left sphere unusually high.By:AB on 1-14-2022 3-05-07-PM  Data Received: LL -19.00 é\n");
    appendDiagnosticLine(line);
    // With no operator given, the line still keeps its fixed words and reads "By: on d".
    appendDiagnosticLine(diagnosticLine(QString::fromUtf16(IncompleteReadingLog), {}, u"d"_qs, u"r"_qs));
    QFile file(diagnosticLogPath());
    // Opened without text mode, so the bytes are compared as they are on disk.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The é must be the single byte E9. The line feed that ends the received data is kept and the
    // line's own CR LF follows it, which gives \n\r\n.
    EXPECT_EQ(file.readAll(),
        QByteArray("Left sphere unusually high.By:AB on 1-14-2022 3-05-07-PM  Data Received: "
                   "LL -19.00 \xe9\n\r\n"
                   "Left and/or right readings missing.By: on d  Data Received: r\r\n"));
}

TEST_F(DiagnosticLog, MissingFolderLosesTheLineQuietly)
{
    // The folder is left out on purpose here, so the append has nowhere to write and must simply
    // return.
    appendDiagnosticLine(u"lost"_qs);
    EXPECT_FALSE(QFile::exists(diagnosticLogPath()));
    EXPECT_FALSE(QDir(m_documents.path()).exists(u"Glasses_Data"_qs)) << "the log makes no folder";
}

} // namespace
