#include "instruments/reading_checks.h"

#include "platform/known_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct PlausibilityCase {
    const char* why;
    const char16_t *leftSphere, *rightSphere, *leftCylinder, *rightCylinder, *maxSphere, *maxCylinder;
    int messageText; // 0: all pass
};

TEST(ReadingChecks, FirstImplausibleValueWins)
{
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
            EXPECT_EQ(failed->logText, failed->messageText + 5) << c.why;
        }
    }
}

TEST(ReadingChecks, SixthIncompleteParseInARowDiscards)
{
    qint16 ticks = 0;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(countIncompleteReading(ticks, true, false));
    EXPECT_TRUE(countIncompleteReading(ticks, true, false));
    EXPECT_EQ(ticks, 0);

    for (int i = 0; i < 5; ++i)
        countIncompleteReading(ticks, true, false);
    EXPECT_FALSE(countIncompleteReading(ticks, true, true)) << "a complete parse starts again";
    EXPECT_EQ(ticks, 0);
    for (int i = 0; i < 5; ++i)
        countIncompleteReading(ticks, true, false);
    EXPECT_FALSE(countIncompleteReading(ticks, false, false)) << "no reading shown starts again";
    EXPECT_EQ(ticks, 0);
}

class DiagnosticLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_documents.isValid());
        platform::setKnownFolderOverride(platform::KnownFolder::MyDocuments, m_documents.path());
    }
    void TearDown() override { platform::setKnownFolderOverride(platform::KnownFolder::MyDocuments, QString()); }

    QTemporaryDir m_documents;
};

TEST_F(DiagnosticLog, LinesAreAppendedInWindows1252WithCrLf)
{
    ASSERT_TRUE(QDir(m_documents.path()).mkdir(u"Glasses_Data"_qs));
    const QString line
        = diagnosticLine(u"Left sphere unusually high."_qs, u"AB"_qs, u"1-14-2022 3-05-07-PM"_qs, u"LL -19.00 é\n"_qs);
    EXPECT_EQ(line, u"Left sphere unusually high.By:AB on 1-14-2022 3-05-07-PM  Data Received: LL -19.00 é\n");
    appendDiagnosticLine(line);
    appendDiagnosticLine(diagnosticLine(QString::fromUtf16(IncompleteReadingLog), {}, u"d"_qs, u"r"_qs));
    QFile file(diagnosticLogPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
        QByteArray("Left sphere unusually high.By:AB on 1-14-2022 3-05-07-PM  Data Received: "
                   "LL -19.00 \xe9\n\r\n"
                   "Left and/or right readings missing.By: on d  Data Received: r\r\n"));
}

TEST_F(DiagnosticLog, MissingFolderLosesTheLineQuietly)
{
    appendDiagnosticLine(u"lost"_qs);
    EXPECT_FALSE(QFile::exists(diagnosticLogPath()));
    EXPECT_FALSE(QDir(m_documents.path()).exists(u"Glasses_Data"_qs)) << "the log makes no folder";
}

} // namespace
