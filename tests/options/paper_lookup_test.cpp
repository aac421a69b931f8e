/*
 * Checks how GetPaperID turns a paper's name into the code that the current printer gives it. The
 * fixture installs a made-up list of printers before each test, so no result depends on the
 * printers of the machine. A test that needs another printer, or none at all, changes that shared
 * platform state first and then asks again.
 */
#include "platform/printers.h"
#include "printing/paper_lookup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 60 letters and the 4 of WIDE fill a slot of 64 exactly. kLong70 has 64 and 6 more, so its first
// 64 characters are all y.
const QString kExactly64 = QString(60, u'x') + QStringLiteral("WIDE");
const QString kLong70 = QString(64, u'y') + QStringLiteral("TAIL..");

class PaperLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of the papers counts: 256 and 259 have names that differ only in case, and the
        // lower row has to win. The last argument names the current printer.
        platform::setInstalledPrintersForTest(
            {
                { QStringLiteral("Office Laser"), { { 1, QStringLiteral("Letter") } } },
                { QStringLiteral("DYMO LabelWriter 450"),
                    {
                        { 1, QStringLiteral("Letter") },
                        { 256, QStringLiteral("30256 Shipping") },
                        { 257, QStringLiteral("Continuous, Wide") },
                        { 258, QStringLiteral("30252 Address") },
                        { 259, QStringLiteral("30256 SHIPPING") },
                        { 260, kExactly64 },
                        { 261, kLong70 },
                        { 262, QStringLiteral("30333 1/2 in x 1 in (2 up)") },
                    } },
                { QStringLiteral("Empty Driver"), {} },
                { QStringLiteral("Unnamed Paper"), { { 300, QString() }, { 301, QStringLiteral("A4") } } },
            },
            QStringLiteral("DYMO LabelWriter 450"));
    }
};

TEST_F(PaperLookup, FindsTheCurrentPrintersCodeIgnoringCaseOnly)
{
    struct Case {
        const char* behaviour;
        QString name;
        qint16 code;
    };
    const std::vector<Case> cases = {
        { "the driver's own spelling", QStringLiteral("30256 Shipping"), 256 },
        { "any mix of case; the first of two equal names wins", QStringLiteral("30256 sHIPPING"), 256 },
        { "a comma in the name", QStringLiteral("Continuous, Wide"), 257 },
        { "the fixed name of the vacancy labels", QStringLiteral("30333 1/2 IN X 1 IN (2 UP)"), 262 },
        { "a trailing blank", QStringLiteral("30256 Shipping "), -1 },
        { "a missing word", QStringLiteral("30252"), -1 },
        { "the stock's own name is not the paper's", QStringLiteral("30256 Shipping Label"), -1 },
        { "a name of a whole slot", kExactly64.toLower(), 260 },
        { "a name longer than a slot is cut to it", kLong70.left(64), 261 },
        { "so the full long name is not found", kLong70, -1 },
        { "an empty name where no paper is unnamed", QString(), -1 },
        { "a paper of another printer", QStringLiteral("A4"), -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The table holds one name per rule; -1 means that no paper of the current printer
        // matched.
        EXPECT_EQ(GetPaperID(c.name), c.code);
    }
}

TEST_F(PaperLookup, AnswersMinusOneWhenThePrinterCannotHelp)
{
    ASSERT_TRUE(platform::setCurrentPrinter(QStringLiteral("Empty Driver")));
    EXPECT_EQ(GetPaperID(QStringLiteral("Letter")), -1);

    // An empty list leaves no current printer to ask, which must give the same -1 as a printer
    // without papers.
    platform::setInstalledPrintersForTest({});
    EXPECT_EQ(GetPaperID(QStringLiteral("Letter")), -1);
}

TEST_F(PaperLookup, EmptyNameFindsAnUnnamedPaper)
{
    ASSERT_TRUE(platform::setCurrentPrinter(QStringLiteral("Unnamed Paper")));
    // The same empty name gives -1 on the label printer, where every paper has a name.
    EXPECT_EQ(GetPaperID(QString()), 300);
    EXPECT_EQ(GetPaperID(QStringLiteral("a4")), 301);
}

} // namespace
