/*
 * Checks how a printer and its paper are chosen, and what the platform functions report
 * afterwards. The choice is state shared by those functions, not held in an object, so the fixture
 * installs a known list of two printers before each of its tests. Changing the printer drops the
 * paper set for the previous one, and a refused change leaves the current choice standing. The
 * last test leaves the fixture's list aside and adds a PDF printer through an environment
 * variable.
 */
#include "platform/printers.h"

#include <gtest/gtest.h>

namespace {

class Printers : public ::testing::Test {
protected:
    // Each printer pairs its name with papers given as code and name; the last argument names the
    // default. Installing the list anew also clears the choices of the test before, which the
    // checks for an unset paper size rely on.
    void SetUp() override
    {
        platform::setInstalledPrintersForTest(
            {
                { QStringLiteral("Office Laser"), { { 1, QStringLiteral("Letter") }, { 5, QStringLiteral("Legal") } } },
                { QStringLiteral("DYMO LabelWriter 450"), { { 256, QStringLiteral("30256 Shipping") } } },
            },
            QStringLiteral("Office Laser"));
    }
};

TEST_F(Printers, ListInOrderWithTheDefaultCurrent)
{
    EXPECT_EQ(platform::installedPrinterNames(),
        (QStringList { QStringLiteral("Office Laser"), QStringLiteral("DYMO LabelWriter 450") }));
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("Office Laser"));
    ASSERT_EQ(platform::currentPrinterPapers().size(), 2);
    EXPECT_EQ(platform::currentPrinterPapers()[1].name, QStringLiteral("Legal"));
}

TEST_F(Printers, OnlyAnExactDeviceNameChangesTheCurrentPrinter)
{
    // These are an unknown name, one in the wrong case, one with a trailing space and an empty
    // one: no trimming or case folding may turn them into a match.
    for (const QString& name : { QStringLiteral("Default"), QStringLiteral("dymo labelwriter 450"),
             QStringLiteral("DYMO LabelWriter 450 "), QString() }) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(platform::setCurrentPrinter(name));
        EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("Office Laser"));
    }
    EXPECT_TRUE(platform::setCurrentPrinter(QStringLiteral("DYMO LabelWriter 450")));
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("DYMO LabelWriter 450"));
    EXPECT_EQ(platform::currentPrinterPapers()[0].code, 256);
}

TEST_F(Printers, PaperSizeTakesOnlyACodeThePrinterLists)
{
    // No size counts as set until one is chosen, even though currentPaper() already falls back to
    // the first paper.
    EXPECT_FALSE(platform::currentPaperSize().has_value());
    EXPECT_TRUE(platform::setCurrentPaperSize(5));
    EXPECT_FALSE(platform::setCurrentPaperSize(-1));
    EXPECT_FALSE(platform::setCurrentPaperSize(256)); // another printer's paper
    EXPECT_EQ(platform::currentPaperSize(), 5);

    // Another printer starts from its own paper.
    ASSERT_TRUE(platform::setCurrentPrinter(QStringLiteral("DYMO LabelWriter 450")));
    EXPECT_FALSE(platform::currentPaperSize().has_value());
}

TEST_F(Printers, NoPrinterInstalled)
{
    // With an empty list the getters return empty values, and even code 1, valid a moment ago, is
    // refused.
    platform::setInstalledPrintersForTest({});
    EXPECT_TRUE(platform::installedPrinterNames().isEmpty());
    EXPECT_TRUE(platform::currentPrinterName().isEmpty());
    EXPECT_TRUE(platform::currentPrinterPapers().isEmpty());
    EXPECT_FALSE(platform::setCurrentPaperSize(1));
}

TEST_F(Printers, CurrentPaperIsTheOneSetElseTheFirst)
{
    // Nothing is set yet, so the first paper, Letter with code 1, is returned; setting code 5 then
    // gives Legal.
    EXPECT_EQ(platform::currentPaper()->name, QStringLiteral("Letter"));
    ASSERT_TRUE(platform::setCurrentPaperSize(5));
    EXPECT_EQ(platform::currentPaper()->name, QStringLiteral("Legal"));
    EXPECT_EQ(platform::currentPrinterTarget()->output, platform::PrinterOutput::Discard);
    platform::setInstalledPrintersForTest({});
    EXPECT_FALSE(platform::currentPaper().has_value());
    EXPECT_FALSE(platform::currentPrinterTarget().has_value());
}

TEST(PdfPrinter, TheEnvironmentAddsAPrinterWritingIntoItsFolder)
{
    platform::useRealPrinters();
    qputenv("VISTREL_PDF_PRINTER", "/tmp/labels");
    // The variable was set after useRealPrinters(), yet the printer is listed, and it disappears
    // below once the variable is unset, with no further reset between.
    EXPECT_TRUE(platform::installedPrinterNames().contains(platform::pdfPrinterName()));
    ASSERT_TRUE(platform::setCurrentPrinter(platform::pdfPrinterName()));
    const std::optional<platform::PrinterTarget> target = platform::currentPrinterTarget();
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->output, platform::PrinterOutput::PdfFolder);
    EXPECT_EQ(target->pdfFolder, QStringLiteral("/tmp/labels"));
    EXPECT_EQ(platform::currentPrinterPapers(), platform::labelPrinterPapers());
    qunsetenv("VISTREL_PDF_PRINTER");
    EXPECT_FALSE(platform::installedPrinterNames().contains(platform::pdfPrinterName()));
    platform::useRealPrinters();
}

} // namespace
