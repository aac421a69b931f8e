/*
 * Runs the store's main window against made-up printers and records the jobs instead of printing
 * them. Each start reads an options file whose fields name the printer and the language; the tests
 * then print as an operator would and compare the message shown with the jobs that were taken. The
 * printers must be in place before the window starts, because that is when the named one is looked
 * up.
 */
#include "../store_windows/store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/print_job.h"
#include "platform/printers.h"
#include "printing/Frm_PrintVacancyLabels.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kOffice = QStringLiteral("Office");
const QString kLabelWriter = QStringLiteral("Label Writer");

// The options file names the printer labels go to. One that is not installed
// at the start (taken away, or the print service not running) must not hand
// them to the default printer in its place, and the operator is told.
class ChosenPrinterTest : public StoreTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the recording lies wholly within
        // its lifetime.
        StoreTest::SetUp();
        platform::setInstalledPrintersForTest(
            { { kOffice, platform::labelPrinterPapers(), platform::PrinterOutput::Discard },
                { kLabelWriter, platform::labelPrinterPapers(), platform::PrinterOutput::Discard } },
            kOffice);
        platform::startRecordingJobs();
    }
    void TearDown() override
    {
        platform::stopRecordingJobs();
        StoreTest::TearDown();
    }

    // Keys the sphere of both lenses and a frame size, which is enough for a label to be printed.
    static void keyPair(Frm_Vistrel& m)
    {
        m.Txt_SphereR->setText(QStringLiteral("-1.25"));
        m.Txt_SphereL->setText(QStringLiteral("-1.00"));
        m.Chk_Medium->setValue(1);
    }

    // Printers the options may find at the start.
    static void installOnly(const QStringList& names)
    {
        QList<platform::PrinterForTest> printers;
        for (const QString& name : names)
            printers.append({ name, platform::labelPrinterPapers(), platform::PrinterOutput::Discard });
        // The first name becomes the default printer. For an empty list value(0) is a null string,
        // so there is then neither a printer nor a default.
        platform::setInstalledPrintersForTest(printers, names.value(0));
    }
};

TEST_F(ChosenPrinterTest, ALabelGoesOnlyToThePrinterTheOptionsName)
{
    const QStringList both = { kOffice, kLabelWriter };
    struct Case {
        const char* behaviour;
        QStringList installed; // the first is the system's default
        const char* printer; // field 17 of the options file
        const char* language; // field 31
        const char* printedOn; // nullptr: on no printer
        const char* said; // %1 the inventory number
    };
    // A name matches an installed printer whatever its letter case, and the job then carries the
    // installed spelling. The text "Default" is no printer's name here and leads to Office, the
    // first in the list. "LabelWriter 450" resembles "Label Writer" but must not be taken for it.
    const Case cases[] = {
        { "the printer named is installed", both, "Label Writer", "1", "Label Writer", "%1 printed successfully..." },
        { "a name in other letter case", both, "LABEL writer", "1", "Label Writer", "%1 printed successfully..." },
        { "the design text is the default printer", both, "Default", "1", "Office", "%1 printed successfully..." },
        { "a printer taken away prints on no other", both, "LabelWriter 450", "1", nullptr,
            "%1 NOT printed: the printer \"LabelWriter 450\" is not installed, or the print service is not "
            "running." },
        { "the same in Spanish", both, "LabelWriter 450", "2", nullptr,
            "%1 NO impresa: la impresora \"LabelWriter 450\" no est\u00e1 instalada o el servicio de impresi\u00f3n "
            "no funciona." },
        { "no printer at all, as when the print service is not running", {}, "Label Writer", "1", nullptr,
            "%1 NOT printed: the printer \"Label Writer\" is not installed, or the print service is not running." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Started again for each case, so that the count below holds this case's jobs alone.
        platform::startRecordingJobs();
        installOnly(c.installed);
        Frm_Vistrel& m = startWith({ { 4, "YES" }, { 17, c.printer }, { 31, c.language } });
        // The window shows the name as the options file spells it: "LABEL writer" stays so, though
        // its job goes to "Label Writer".
        EXPECT_EQ(m.Lbl_PrinterName->text(), QString::fromLatin1(c.printer));
        keyPair(m);
        QTest::mouseClick(m.Cmd_PrintSelection, Qt::LeftButton);

        // The Spanish texts hold accented letters, so the expected message is decoded as UTF-8,
        // not as Latin-1. The inventory number is put in where %1 stands.
        const QString said = QString::fromUtf8(c.said).arg(m.Txt_InventoryNr->text());
        EXPECT_EQ(m.Lbl_PrintSuccess->text().toStdString(), said.toStdString());
        qsizetype taken = 0;
        for (const platform::RecordedJob& job : platform::recordedJobs()) {
            // A job can be recorded without having been taken, so the length of the list alone
            // does not tell what was printed.
            if (job.taken) {
                ++taken;
                EXPECT_EQ(job.printerName.toStdString(), c.printedOn ? c.printedOn : "");
            }
        }
        EXPECT_EQ(taken, c.printedOn ? 1 : 0);
        if (!c.printedOn) {
            EXPECT_EQ(m.Txt_Status->text().toStdString(), said.toStdString());
            // A label that failed does not count as the first print, so the flag must still be
            // set.
            EXPECT_TRUE(m.FirstTimePrint);
        }
        // The forms keep the options they started with; without this the next case would run on
        // the old printer and language.
        Forms::unloadAll();
    }
}

TEST_F(ChosenPrinterTest, AVacancyRunOnAPrinterTakenAwaySaysSo)
{
    Frm_Vistrel& m = startWith({ { 17, "LabelWriter 450" } });
    m.Txt_HighestNrRead->setText(QStringLiteral("3"));
    // Queued beforehand, because the message comes up while trigger() is still running and the
    // test cannot answer it then.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    // A zero timer fires once an event loop runs, so this works the dialog from within while
    // trigger() below has not yet returned. Set up after trigger() it would come too late.
    QTimer::singleShot(0, [] {
        Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
        dialog.Opt_UPDLabels->setValue(true);
        dialog.Cmd_DoLabelPrint->click();
        dialog.Cmd_Cancel->click();
    });
    m.PrintUpdateAndOrdinaryVacancyLabels->trigger();
    const std::vector<platform::MessageRequest>& asked = ScriptedDialogs::instance().messages();
    // One message for the whole run, not one for each label. The assertion also guards the index
    // below.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text.toStdString(),
        std::string("Printing stopped: the printer \"LabelWriter 450\" is not installed, or the print service is "
                    "not running."));
    for (const platform::RecordedJob& job : platform::recordedJobs())
        EXPECT_FALSE(job.taken) << job.printerName.toStdString();
    // Fails if the queued Ok was never asked for, that is, if the message did not come up.
    ScriptedDialogs::instance().expectAllUsed();
}

} // namespace
