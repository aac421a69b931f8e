/*
 * Drives the vacancy list command and the vacancy label dialog through their windows and checks
 * the files, print jobs, messages and status texts they leave. The fixture sets up a small
 * inventory with 5, 7 and 9 vacant among the first ten numbers, two test printers and a job
 * record. A command holds its caller while its dialog is up, so a test queues the operator's
 * clicks first and then fires the command. Answers to message boxes are queued before the run that
 * asks. Windows are shared through Forms, so loops over cases reset what an earlier pass left.
 */
#include "../entry/layout_check.h"
#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "pdf_read_back.h"
#include "platform/clock.h"
#include "platform/file_attributes.h"
#include "platform/file_replace.h"
#include "platform/print_job.h"
#include "platform/printers.h"
#include "printing/Frm_PrintVacancyLabels.h"
#include "store/Frm_MaximumEntries.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "support/window_test.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

using platform::MsgAnswer;

const QString kLabelWriter = QStringLiteral("LabelWriter 450");

class VacancyDialogsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The first printer takes its jobs and is the current one; the second refuses them, and a
        // test switches to it by name. Tests that need no printer, or one that writes PDF files,
        // replace this whole list.
        platform::setInstalledPrintersForTest(
            { { kLabelWriter, platform::labelPrinterPapers(), platform::PrinterOutput::Discard },
                { QStringLiteral("Jammed"), platform::labelPrinterPapers(), platform::PrinterOutput::Refuse } },
            kLabelWriter);
        platform::startRecordingJobs();
        // The closing slash is kept in the text because the tests append file names to m_folder
        // directly. The folder must exist before a test puts a list into it.
        m_folder = m_root.filePath(QStringLiteral("Inventory")) + u'/';
        QDir().mkpath(m_folder);
        Forms::GetOptions().Txt_FilePath->setText(m_folder);
        Frm_Vistrel& main = Forms::Vistrel();
        main.LanguageNumber = 1;
        // A second folder beside the inventory folder, so a test can tell from the place of a list
        // which of the two settings was followed.
        main.DataFileLocation = m_root.filePath(QStringLiteral("Data"));
        QDir().mkpath(main.DataFileLocation);
        // Leaves 5, 7 and 9 vacant among the first ten numbers; the expected lists and labels
        // below rest on these three. Slots above 10 are not filled here, so a maximum beyond 10
        // makes them count as vacant too.
        for (int n = 1; n <= 10; ++n)
            main.InventoryTable[n].Occupied = n != 5 && n != 7 && n != 9;
        // The highest number read is what the maximum dialog proposes, and it also ends a vacancy
        // label run, even where the range typed goes further.
        main.Txt_HighestNrRead->setText(QStringLiteral("10"));
    }
    void TearDown() override
    {
        platform::stopRecordingJobs();
        WindowTest::TearDown();
    }

    static Frm_Vistrel& main() { return Forms::Vistrel(); }
    static const std::vector<platform::MessageRequest>& asked() { return ScriptedDialogs::instance().messages(); }

    // Runs `operate` once the dialog the command shows is up.
    static void whileShown(const std::function<void()>& operate, const std::function<void()>& command)
    {
        // The timer has to be queued first, since the command does not return while its dialog is
        // up; the dialog's own event loop then fires the timer. The operation must close the
        // dialog, or the command never returns and the test hangs.
        QTimer::singleShot(0, operate);
        command();
    }

    // Fires the menu item and prints one run of the kind `choice` ticks.
    static void printLabelsOfKind(OptionButton* Frm_PrintVacancyLabels::*choice)
    {
        whileShown(
            [choice] {
                Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
                (dialog.*choice)->setValue(true);
                // The print click returns with the dialog still open, so Cancel is needed to end
                // the command. Message boxes the run raises take their answers from the script,
                // which the caller must have filled before.
                dialog.Cmd_DoLabelPrint->click();
                dialog.Cmd_Cancel->click();
            },
            [] { main().PrintUpdateAndOrdinaryVacancyLabels->trigger(); });
    }

    QByteArray vacancies(const QString& folder) const
    {
        QFile file(QDir(folder).filePath(QStringLiteral("Vacancies.txt")));
        // A list that cannot be opened reads as "(none)", which keeps it apart from a list that
        // was written but holds no numbers and reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    QString m_folder;
};

// Checks which numbers reach the list for a maximum left as proposed, one below the lowest number
// and one past the last slot. A maximum of 0 still writes the file, with nothing in it, and
// reports success.
TEST_F(VacancyDialogsTest, VacancyListUpToTheConfirmedMaximum)
{
    struct Case {
        const char* behaviour;
        const char* maximum; // nullptr: as proposed
        QByteArray content;
    };
    const std::vector<Case> cases = {
        { "the highest number read", nullptr, "5\r\n7\r\n9\r\n" }, { "a maximum below the lowest number", "0", "" },
        { "not beyond the last slot", "32405", "" }, // content checked below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        whileShown(
            [&c] {
                Frm_MaximumEntries& dialog = Forms::MaximumEntries();
                EXPECT_TRUE(dialog.isModal());
                // Each opening proposes the highest number read afresh: the third pass finds 10
                // again although the second typed 0. The label dialog differs, as its fields keep
                // what was typed.
                EXPECT_EQ(dialog.Txt_MaximumOpenings->text(), QStringLiteral("10"));
                if (c.maximum)
                    dialog.Txt_MaximumOpenings->setText(QString::fromLatin1(c.maximum));
                dialog.Cmd_Continue->click();
            },
            [] { main().CreateVacancyListFile->trigger(); });
        EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("Vacancies.txt file created for labels."));
        if (c.maximum && QByteArray(c.maximum) == "32405") {
            const QList<QByteArray> lines = vacancies(m_folder).split('\n');
            // The list holds 5, 7 and 9, then 11 to 32401, which is 32401 - 10 = 32391 more
            // numbers. Splitting at the line feeds adds one empty piece after the last of them, so
            // 32391 + 3 + 1 = 32395 pieces.
            EXPECT_EQ(lines.size(), 32401 - 10 + 3 + 1);
            // The last piece is the empty one, so the last number is the one before it. It keeps
            // its carriage return because the split takes away only the line feed.
            EXPECT_EQ(lines.value(lines.size() - 2), QByteArray("32401\r"));
        } else {
            EXPECT_EQ(vacancies(m_folder), c.content);
        }
    }
}

TEST_F(VacancyDialogsTest, AMaximumBeyondEveryIntegerStillMeansEverySlot)
{
    // Each text breaks a different limit: 40000 is past a signed 16-bit integer, 3000000000 past a
    // signed 32-bit one, 99999999999 past an unsigned 32-bit one, and 1e30 past 64 bits and
    // written with an exponent. A wrapped value could turn negative or small and shorten the list.
    for (const char* maximum : { "40000", "3000000000", "99999999999", "1e30" }) {
        SCOPED_TRACE(maximum);
        whileShown(
            [maximum] {
                Frm_MaximumEntries& dialog = Forms::MaximumEntries();
                dialog.Txt_MaximumOpenings->setText(QString::fromLatin1(maximum));
                dialog.Cmd_Continue->click();
            },
            [] { main().CreateVacancyListFile->trigger(); });
        const QList<QByteArray> lines = vacancies(m_folder).split('\n');
        EXPECT_EQ(lines.size(), 32401 - 10 + 3 + 1);
        // The first and last entries are checked along with the count, so a list of the right
        // length that starts or ends at the wrong number fails too.
        EXPECT_EQ(lines.value(0), QByteArray("5\r"));
        EXPECT_EQ(lines.value(lines.size() - 2), QByteArray("32401\r"));
    }
}

// The close box has to count as Cancel: neither way may leave the continue flag set, write a list
// or touch the status line. The status gets a marker text first, so that even a cleared line would
// be noticed.
TEST_F(VacancyDialogsTest, CancelOrClosingWritesNothing)
{
    main().Txt_Status->setText(QStringLiteral("before"));
    for (const bool byCloseBox : { false, true }) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Cancel");
        whileShown(
            [byCloseBox] {
                Frm_MaximumEntries& dialog = Forms::MaximumEntries();
                if (byCloseBox)
                    dialog.close();
                else
                    dialog.Cmd_Cancel->click();
            },
            [] { main().CreateVacancyListFile->trigger(); });
        EXPECT_FALSE(main().LoadMaxEntriesContinue);
        EXPECT_EQ(vacancies(m_folder), QByteArray("(none)"));
        EXPECT_EQ(main().Txt_Status->text(), QStringLiteral("before"));
    }
}

TEST_F(VacancyDialogsTest, FailedWriteKeepsTheOldListAndSaysSo)
{
    QFile old(m_folder + QStringLiteral("Vacancies.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("3\r\n");
    old.close();
    // Makes the replacing of the old file fail, so the test reaches the point where new content is
    // at hand but must not take the old list's place.
    platform::setReplaceFailureForTest(true);
    whileShown([] { Forms::MaximumEntries().Cmd_Continue->click(); }, [] { main().CreateVacancyListFile->trigger(); });
    EXPECT_EQ(vacancies(m_folder), QByteArray("3\r\n"));
    // Only the start and the end of the status are compared; the reason between the parentheses is
    // left open here. The test of the read-only list below compares such a text whole.
    EXPECT_TRUE(main().Txt_Status->text().startsWith(QStringLiteral("Vacancies.txt NOT written (")));
    EXPECT_TRUE(main().Txt_Status->text().endsWith(QStringLiteral("). The previous list is kept.")));
}

// A Spanish session hears why in Spanish, not in the writer's English words.
TEST_F(VacancyDialogsTest, AReadOnlyListIsNamedInTheOperatorsLanguage)
{
    const QString path = m_folder + QStringLiteral("Vacancies.txt");
    const struct {
        int language;
        const char* status;
    } cases[] = {
        { 1, "Vacancies.txt NOT written (%1 is read-only). The previous list is kept." },
        { 2, "Vacancies.txt NO escrito (%1 es de solo lectura). Se conserva la lista anterior." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        main().LanguageNumber = qint16(c.language);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("3\r\n");
        old.close();
        // Set only after the old list is written and closed. The mark is taken off again right
        // after the command, since the next pass opens the same file for writing and would fail on
        // it.
        ASSERT_TRUE(platform::setReadOnly(path));
        whileShown(
            [] { Forms::MaximumEntries().Cmd_Continue->click(); }, [] { main().CreateVacancyListFile->trigger(); });
        platform::clearReadOnly(path);
        EXPECT_EQ(vacancies(m_folder), QByteArray("3\r\n"));
        // The status names the file by its absolute path with the platform's own separators, which
        // are backslashes on Windows, so the expected text is built the same way.
        EXPECT_EQ(main().Txt_Status->text(),
            QString::fromUtf8(c.status).arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    }
}

TEST_F(VacancyDialogsTest, WithoutFileOutputTheListGoesToTheDataFolderInSpanishCaptions)
{
    // With NOFILE in the folder box the list goes to the data folder. The text must not be used as
    // a folder name.
    Forms::GetOptions().Txt_FilePath->setText(QStringLiteral("NOFILE"));
    main().LanguageNumber = 2;
    whileShown(
        [] {
            Frm_MaximumEntries& dialog = Forms::MaximumEntries();
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Configurar el máximo número de entradas"));
            EXPECT_EQ(dialog.Cmd_Continue->text(), QStringLiteral("Continuar"));
            EXPECT_EQ(dialog.Cmd_Cancel->text(), QStringLiteral("Cancelar"));
            dialog.Cmd_Continue->click();
        },
        [] { main().CreateVacancyListFile->trigger(); });
    EXPECT_EQ(vacancies(main().DataFileLocation), QByteArray("5\r\n7\r\n9\r\n"));
    // Joining the box's text and the file name as they are would make a file of this name in the
    // working directory; this check catches that.
    EXPECT_FALSE(QFile::exists(QStringLiteral("NOFILEVacancies.txt")));
}

TEST_F(VacancyDialogsTest, LabelDialogCaptionsFollowTheLanguage)
{
    for (const int language : { 1, 2 }) {
        main().LanguageNumber = qint16(language);
        whileShown(
            [language] {
                Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
                EXPECT_TRUE(dialog.isModal());
                // The title has 171 characters in both languages, so its length is checked as well
                // as its opening words, which are what tells the languages apart.
                EXPECT_EQ(dialog.windowTitle().size(), 171);
                EXPECT_TRUE(dialog.windowTitle().startsWith(language == 1
                        ? QStringLiteral("Print Vacancy and Update Labels.")
                        : QStringLiteral("Imprimir Etiquetas de Vacantes y Actualizaciones")));
                EXPECT_EQ(dialog.Txt_UpdateLabels->toolTip(), dialog.Txt_VacancyLabels->toolTip());
                EXPECT_EQ(dialog.Txt_SkipUPD->toolTip(), dialog.Txt_SkipVacancies->toolTip());
                EXPECT_EQ(dialog.Cmd_DoLabelPrint->text(),
                    language == 1 ? QStringLiteral("Start Label Printing")
                                  : QStringLiteral("Iniciar Impresión de Etiquetas"));
                EXPECT_EQ(dialog.Label2->text(), QStringLiteral("SKIP NR:"));
                EXPECT_FALSE(dialog.Opt_InkjetPrinter->isEnabled());
                // Every caption whole as the command gives it, with every
                // control shown that any state shows.
                EXPECT_EQ(windowFaults(&dialog).join(u"; ").toStdString(), "");
                // Controls hidden in the opening state are shown for a second check, since their
                // captions could be cut off without the first one noticing. Comparing the joined
                // faults with an empty text makes a failure print the faults themselves.
                showAllControls(&dialog);
                EXPECT_EQ(windowFaults(&dialog).join(u"; ").toStdString(), "");
                dialog.Cmd_Cancel->click();
            },
            [] { main().PrintUpdateAndOrdinaryVacancyLabels->trigger(); });
        // Cancel must clear the flag and hide the dialog, or the second language's pass would
        // start from a window still on screen.
        EXPECT_FALSE(main().PrintLabelsContinue);
        EXPECT_FALSE(Forms::PrintVacancyLabels().isVisible());
    }
}

// One dialog session holds two tries: a run from 6 that prints, then one with a last number below
// the first that only raises the range message. The command is then given again to see that the
// typed fields are still there.
TEST_F(VacancyDialogsTest, RunsPrintInsideTheDialogAndItsSettingsStay)
{
    ScriptedDialogs::instance().answer(MsgAnswer::Ok); // the range error
    whileShown(
        [] {
            Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
            // Typing the first number moves the last one to 79 above it, a range of 80 numbers: 6
            // gives 85. A test that wants another last number must therefore set it after the
            // first.
            dialog.Txt_First->setText(QStringLiteral("6"));
            EXPECT_EQ(dialog.Txt_Last->text(), QStringLiteral("85"));
            dialog.Cmd_DoLabelPrint->click();
            // Now 6 to 3, an empty range: the click has to raise the message answered above and
            // add no job.
            dialog.Txt_Last->setText(QStringLiteral("3"));
            dialog.Cmd_DoLabelPrint->click();
            dialog.reject(); // Escape
        },
        [] { main().PrintUpdateAndOrdinaryVacancyLabels->trigger(); });
    // Both jobs come from the first click. From 6 on, the vacant numbers up to the highest read
    // are 7 and 9, with one job for each; 5 lies below the start, and 6, 8 and 10 are occupied.
    ASSERT_EQ(platform::recordedJobs().size(), 2);
    EXPECT_EQ(platform::recordedJobs()[0].lines.value(1).text, QStringLiteral("   7  "));
    EXPECT_EQ(platform::recordedJobs()[1].lines.value(3).text, QStringLiteral("   9  "));
    EXPECT_EQ(platform::currentPaper()->name, QStringLiteral("30333 1/2 in x 1 in (2 up)"));
    ASSERT_EQ(asked().size(), 1u);
    EXPECT_EQ(asked()[0].text,
        QStringLiteral("First Label number cannot be greater than or equal to the last label number.\r\n")
            + QString(33, u' ') + QStringLiteral("Change the fields and try again."));
    EXPECT_EQ(asked()[0].title, QStringLiteral("Entry Error!"));
    EXPECT_FALSE(main().PrintLabelsContinue);

    whileShown(
        [] {
            Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
            EXPECT_EQ(dialog.Txt_First->text(), QStringLiteral("6"));
            EXPECT_EQ(dialog.Txt_Last->text(), QStringLiteral("3"));
            // Typed numbers beyond 16 bits.
            dialog.Txt_First->setText(QStringLiteral("40000"));
            // 40000 + 79 = 40079. Both numbers exceed 32767, the largest signed 16-bit value, so
            // the sum must not be worked out in 16 bits. Only the run checks the upper limit, not
            // the typing.
            EXPECT_EQ(dialog.Txt_Last->text(), QStringLiteral("40079"));
            dialog.Cmd_Cancel->click();
        },
        [] { main().PrintUpdateAndOrdinaryVacancyLabels->trigger(); });
}

TEST_F(VacancyDialogsTest, NoControlOverlapsAnother)
{
    for (QWidget* dialog : std::initializer_list<QWidget*> { &Forms::PrintVacancyLabels(), &Forms::MaximumEntries() }) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // Hidden controls are shown first, so a control that appears only in some states is held
        // against its neighbours too.
        showAllControls(dialog);
        EXPECT_EQ(layoutFaults(dialog).join(QStringLiteral("; ")), QString());
    }
}

// Works on the dialog without opening it. Qt's own isVisible is false for a control in a hidden
// window, so the checks go through Visible, which has to tell whether the control itself is shown.
TEST_F(VacancyDialogsTest, LabelTypesAndTheirControls)
{
    Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
    dialog.Txt_FirstUPD->setText(QStringLiteral("4177"));
    dialog.Txt_LastUPD->setText(QStringLiteral("4175"));
    EXPECT_TRUE(Visible(dialog.Lbl_TooLow));
    // Equal numbers form a range of one, so 4177 to 4177 clears the warning that 4177 to 4175
    // raised.
    dialog.Txt_LastUPD->setText(QStringLiteral("4177"));
    EXPECT_FALSE(Visible(dialog.Lbl_TooLow));

    dialog.Txt_SkipVacancies->setText(QStringLiteral("3"));
    // Ticking the box turns the vacancy type into selected labels: the captions change, and the
    // skip field is hidden and set back to 0, so the 3 typed before cannot act unseen.
    dialog.Chk_PrintAll->setValue(1);
    EXPECT_EQ(dialog.Frm_Label_Range->title(), QStringLiteral("Range of Selected labels (Opt 3) to print."));
    EXPECT_EQ(dialog.Opt_VacancyLabels->text(), QStringLiteral("3. Selected Labels"));
    EXPECT_FALSE(Visible(dialog.Txt_SkipVacancies));
    EXPECT_EQ(dialog.Txt_SkipVacancies->text(), QStringLiteral("0"));

    // Choosing another type passes through the vacancy captions and unticks.
    dialog.Opt_UPDLabels->setValue(true);
    EXPECT_TRUE(dialog.Opt_UPDLabels->value());
    EXPECT_EQ(dialog.Chk_PrintAll->value(), 0);
    EXPECT_EQ(dialog.Opt_VacancyLabels->text(), QStringLiteral("3. Vacancy Labels"));
    EXPECT_TRUE(Visible(dialog.Txt_SkipVacancies));
}

// A number box whose text is no whole number within reach starts no run: the
// operator is told which box and why, and nothing is printed.
TEST_F(VacancyDialogsTest, ANumberBoxThatHoldsNoUsableNumberPrintsNothing)
{
    // The pairs to skip belong to the update labels, whose run also needs a list. With a good list
    // in place, the message of that case can only be about the box.
    QFile list(m_folder + QStringLiteral("Vacancy_list.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(" 20758, 175\r\n");
    list.close();
    using Dialog = Frm_PrintVacancyLabels;
    // Each case names its option button and its text box by a pointer to member, so one loop can
    // spoil a different box of the shared dialog in each pass.
    struct Case {
        const char* behaviour;
        OptionButton* Dialog::*type;
        TextBox* Dialog::*box;
        const char* typed;
        int language;
        const char* message;
    };
    // The first number and the UPD numbers have an upper limit, but the last label number has none
    // in its message. The dialog itself proposes last numbers beyond the slots in use, such as 85
    // when only 10 have been read, and the run ends earlier.
    const Case cases[] = {
        { "a letter O in the first number", &Dialog::Opt_VacancyLabels, &Dialog::Txt_First, "1O0", 1,
            "The first label number must be a whole number from 1 to 32401, not \"1O0\". Nothing was printed." },
        { "a first number past the last slot", &Dialog::Opt_VacancyLabels, &Dialog::Txt_First, "40000", 1,
            "The first label number must be a whole number from 1 to 32401, not \"40000\". Nothing was printed." },
        { "an empty last number", &Dialog::Opt_VacancyLabels, &Dialog::Txt_Last, "", 1,
            "The last label number must be a whole number of 1 or more, not \"\". Nothing was printed." },
        { "a negative skip", &Dialog::Opt_VacancyLabels, &Dialog::Txt_SkipVacancies, "-1", 1,
            "The count of numbers to skip must be a whole number of 0 or more, not \"-1\". Nothing was printed." },
        { "no batch for the UPD labels, which would never ask", &Dialog::Opt_UPDLabels, &Dialog::Txt_HowMany, "0", 1,
            "The count of label pairs to print at a time must be a whole number of 1 or more, not \"0\". Nothing was "
            "printed." },
        { "a UPD number past any update number", &Dialog::Opt_UPDLabels, &Dialog::Txt_LastUPD, "99999", 1,
            "The last UPD number must be a whole number from 1 to 32767, not \"99999\". Nothing was printed." },
        { "a UPD number with a point, in Spanish", &Dialog::Opt_UPDLabels, &Dialog::Txt_FirstUPD, "1.5", 2,
            "El primer número UPD debe ser un número entero de 1 a 32767, no \"1.5\". No se imprimió nada." },
        { "letters in the pairs to skip, in Spanish", &Dialog::Opt_UpdateLabels, &Dialog::Txt_SkipUPD, "dos", 2,
            "La cantidad de pares a saltar debe ser un número entero de 0 o más, no \"dos\". No se imprimió nada." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        main().LanguageNumber = qint16(c.language);
        // Clears the messages and answers of the pass before; the check for exactly one message
        // counts from here. The new answer must come after the reset, or it would be thrown away.
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(MsgAnswer::Ok);
        platform::stopRecordingJobs();
        platform::startRecordingJobs();
        whileShown(
            [&c] {
                Dialog& dialog = Forms::PrintVacancyLabels();
                (dialog.*c.type)->setValue(true);
                // Puts a usable number into every box, because the dialog keeps the text an
                // earlier case left. The first number goes in before the last, which it would
                // otherwise overwrite, and the box under test is spoiled after all the others so
                // that nothing replaces its text.
                dialog.Txt_First->setText(QStringLiteral("1"));
                dialog.Txt_Last->setText(QStringLiteral("80"));
                dialog.Txt_SkipVacancies->setText(QStringLiteral("0"));
                dialog.Txt_SkipUPD->setText(QStringLiteral("0"));
                dialog.Txt_FirstUPD->setText(QStringLiteral("1"));
                dialog.Txt_LastUPD->setText(QStringLiteral("3"));
                dialog.Txt_HowMany->setText(QStringLiteral("20"));
                (dialog.*c.box)->setText(QString::fromLatin1(c.typed));
                dialog.Cmd_DoLabelPrint->click();
                dialog.Cmd_Cancel->click();
            },
            [] { main().PrintUpdateAndOrdinaryVacancyLabels->trigger(); });
        // A fatal check, because the lines below index the first message and must not run on an
        // empty list. More than one message would mean that the run went on after the refusal.
        ASSERT_EQ(asked().size(), 1u);
        EXPECT_EQ(asked()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(asked()[0].title, QString::fromUtf8(c.language == 2 ? "¡Error de entrada!" : "Entry Error!"));
        EXPECT_TRUE(platform::recordedJobs().isEmpty());
    }

    // The same boxes with plain numbers, blanks around them, print again.
    main().LanguageNumber = 1;
    ScriptedDialogs::instance().reset();
    whileShown(
        [] {
            Dialog& dialog = Forms::PrintVacancyLabels();
            dialog.Opt_VacancyLabels->setValue(true);
            dialog.Txt_First->setText(QStringLiteral(" 6 "));
            dialog.Cmd_DoLabelPrint->click();
            dialog.Cmd_Cancel->click();
        },
        [] { main().PrintUpdateAndOrdinaryVacancyLabels->trigger(); });
    // The blanks around 6 are ignored, and the vacant numbers 7 and 9 give one job each as in a
    // plain run from 6.
    EXPECT_EQ(platform::recordedJobs().size(), 2);
    EXPECT_TRUE(asked().empty());
}

// The list's name is written in capitals, which matters on file systems that tell cases apart.
// Afterwards the printer is changed while the dialog is up, and the next run must go to the new
// one and stop at its refusal.
TEST_F(VacancyDialogsTest, UpdateListInAnyCaseAndARefusingPrinter)
{
    QFile list(m_folder + QStringLiteral("VACANCY_LIST.TXT"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(" 20758, 175\r\n 20759, 176\r\n 20760, 177\r\n");
    list.close();
    // Answers are used up in the order given: the first is for the end of the update list, the
    // second for the refusing printer.
    ScriptedDialogs::instance().answer(MsgAnswer::Ok); // no more to print
    ScriptedDialogs::instance().answer(MsgAnswer::Ok); // the refusal
    whileShown(
        [] {
            Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
            dialog.Opt_UpdateLabels->setValue(true);
            dialog.Cmd_DoLabelPrint->click();
            platform::setCurrentPrinter(QStringLiteral("Jammed"));
            dialog.Opt_UPDLabels->setValue(true);
            dialog.Cmd_DoLabelPrint->click();
            dialog.Cmd_Cancel->click();
        },
        [] { main().PrintUpdateAndOrdinaryVacancyLabels->trigger(); });
    // Three records at two labels to a job make two jobs, 175 with 176 and then 177 alone. The
    // third entry is the job the second printer refused; the record keeps it with its taken mark
    // off, and the run tries no further label.
    ASSERT_EQ(platform::recordedJobs().size(), 3);
    EXPECT_EQ(platform::recordedJobs()[1].lines.value(0).text, QStringLiteral("   177"));
    EXPECT_FALSE(platform::recordedJobs()[2].taken);
    ASSERT_EQ(asked().size(), 2u);
    EXPECT_EQ(asked()[0].text, QStringLiteral("No more to print!"));
    EXPECT_EQ(asked()[1].text, QStringLiteral("Printing stopped: the printer \"Jammed\" did not take a label."));
    // An answer left over would mean that an expected message was never asked, so unused answers
    // fail the test.
    ScriptedDialogs::instance().expectAllUsed();
}

// Without any printer the run stops at its first label and says why, in the
// operator's language, for each label type.
TEST_F(VacancyDialogsTest, WithoutAPrinterTheRunSaysSo)
{
    // Takes away the printers the fixture installed, so no current printer is left for the run to
    // use.
    platform::setInstalledPrintersForTest({});
    struct Case {
        int language;
        OptionButton* Frm_PrintVacancyLabels::*type;
        const char* said;
    };
    const Case cases[] = {
        { 1, &Frm_PrintVacancyLabels::Opt_VacancyLabels, "Printing stopped: no printer is chosen." },
        { 2, &Frm_PrintVacancyLabels::Opt_UPDLabels, "Impresi\u00f3n detenida: no hay ninguna impresora elegida." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(MsgAnswer::Ok);
        main().LanguageNumber = qint16(c.language);
        printLabelsOfKind(c.type);
        ASSERT_EQ(asked().size(), 1u);
        EXPECT_EQ(asked()[0].text, QString::fromUtf8(c.said));
        ScriptedDialogs::instance().expectAllUsed();
    }
    // Recording is not restarted between the passes, so this counts both: each run gets as far as
    // one job and stops there.
    EXPECT_EQ(platform::recordedJobs().size(), 2);
}

// An update list an editor saved as UTF-8 starts with a byte-order mark; its
// first record still gets its labels.
TEST_F(VacancyDialogsTest, AnUpdateListSavedByAnEditorPrintsFromItsFirstRecord)
{
    const QByteArray bom("\xEF\xBB\xBF");
    // The mark is tried with both layouts: padded fields with carriage returns, and bare fields
    // with line feeds only. Taken as part of the first field, it would make the first number
    // unreadable in either.
    const QByteArray lists[] = {
        bom + " 20758, 175\r\n 20759, 176\r\n",
        bom + "20758,175\n20759,176\n",
    };
    for (const QByteArray& contents : lists) {
        SCOPED_TRACE(contents.toStdString());
        // Starting again empties the record, so each pass finds exactly its own job.
        platform::startRecordingJobs();
        ScriptedDialogs::instance().reset();
        QFile list(m_folder + QStringLiteral("Vacancy_list.txt"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(contents);
        list.close();
        ScriptedDialogs::instance().answer(MsgAnswer::Ok); // no more to print
        printLabelsOfKind(&Frm_PrintVacancyLabels::Opt_UpdateLabels);
        ASSERT_EQ(platform::recordedJobs().size(), 1);
        const QList<platform::PrintLine>& lines = platform::recordedJobs()[0].lines;
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines[0].text, QStringLiteral("   175"));
        EXPECT_EQ(lines[1].text, QStringLiteral("   (20758)"));
        EXPECT_EQ(lines[3].text, QStringLiteral("   176"));
        ASSERT_EQ(asked().size(), 1u);
        EXPECT_EQ(asked()[0].text, QStringLiteral("No more to print!"));
    }
}

// Read in pairs of fields, a damaged line of the update list would shift
// every label after it: an update number printed as an inventory number.
// Such a list prints nothing and names the line; a missing one says so.
TEST_F(VacancyDialogsTest, ADamagedOrMissingUpdateListPrintsNothingAndSaysWhy)
{
    // A message holding a bar is not literal but a line number and that line's text, to be put
    // into the template below. A message without a bar is the whole text expected.
    struct Case {
        const char* behaviour;
        const char* list; // nullptr: no list
        int language;
        const char* message;
        const char* title; // nullptr: the message box's own
    };
    const char* damaged = "Line %1 of Vacancy_list.txt is not an update number and an inventory number (1 to "
                          "32401): \"%2\". Nothing was printed; correct the line and try again.";
    // Lines are counted from 1 and blank ones count too. A blank line is damage only when a record
    // follows it; at the end of the list it is passed over and the record before it prints.
    const Case cases[] = {
        { "a line of one field", "20758\r\n20759, 176\r\n", 1, "1|20758", "Entry Error!" },
        { "letters in a number", " 20758, 175\r\n 20759, 17x\r\n", 1, "2| 20759, 17x", "Entry Error!" },
        { "a blank line amid the list", "20758, 175\r\n\r\n20759, 176\r\n", 1, "2|", "Entry Error!" },
        { "three fields", "20758, 175, 3\n", 1, "1|20758, 175, 3", "Entry Error!" },
        { "an inventory number past the last slot", "20758, 40000\r\n", 1, "1|20758, 40000", "Entry Error!" },
        { "no list", nullptr, 1, "No update list file present!\r\nLoad update inventory.", "Missing Update file." },
        { "no list, in Spanish", nullptr, 2,
            "¡No hay ningún archivo de lista de actualizaciones presente!\r\nCargar inventario de actualización.",
            "Falta el archivo de actualización." },
        { "blank lines at the end are no damage", " 20758, 175\r\n\r\n \r\n", 1, "No more to print!", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        main().LanguageNumber = qint16(c.language);
        // Each pass starts without a list, or the cases for a missing one would find the file the
        // previous case wrote.
        QFile::remove(m_folder + QStringLiteral("Vacancy_list.txt"));
        if (c.list) {
            QFile list(m_folder + QStringLiteral("Vacancy_list.txt"));
            ASSERT_TRUE(list.open(QIODevice::WriteOnly));
            list.write(c.list);
            list.close();
        }
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(MsgAnswer::Ok);
        platform::stopRecordingJobs();
        platform::startRecordingJobs();
        printLabelsOfKind(&Frm_PrintVacancyLabels::Opt_UpdateLabels);
        const QString expected = QString::fromUtf8(c.message).contains(u'|')
            ? QString::fromUtf8(damaged).arg(
                QString::fromUtf8(c.message).section(u'|', 0, 0), QString::fromUtf8(c.message).section(u'|', 1))
            : QString::fromUtf8(c.message);
        ASSERT_EQ(asked().size(), 1u);
        EXPECT_EQ(asked()[0].text, expected);
        if (c.title) {
            EXPECT_EQ(asked()[0].title, QString::fromUtf8(c.title));
        }
        // The case without a title is the one whose list is good: its single record makes one job.
        // In the other cases not even the good records before the damaged line may print.
        EXPECT_EQ(platform::recordedJobs().size(), c.title ? 0 : 1);
    }
}

// Read as the list, a pipe would hold the dialog for good and a link to a
// device fill the memory; a folder is no list either. Each is named, nothing
// is printed, and it stays as it is.
TEST_F(VacancyDialogsTest, AnUpdateListThatIsNoFileIsNamedAndPrintsNothing)
{
    const QString list = m_folder + QStringLiteral("Vacancy_list.txt");
    const QString shown = QDir::toNativeSeparators(list);
    for (const auto kind : { testfiles::NoFile::NamedPipe, testfiles::NoFile::DeviceLink, testfiles::NoFile::Folder }) {
        SCOPED_TRACE(testfiles::nameOf(kind));
        // The first call takes away a pipe or a link left by the pass before, the second a folder,
        // which a plain file removal does not delete.
        QFile::remove(list);
        QDir(list).removeRecursively();
        // Where the platform cannot make this kind of entry the pass is skipped with a note, and
        // the remaining kinds are still tried.
        if (!testfiles::makeNoFile(kind, list)) {
            std::printf("%s cannot lie in a Windows folder: not tried\n", testfiles::nameOf(kind));
            continue;
        }
        // Taken after the entry is made and before the run, so that comparing it at the end shows
        // whether the run added, removed or changed something in the folder.
        const QMap<QString, QByteArray> before = testfiles::treeOf(m_folder);
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(MsgAnswer::Ok);
        platform::stopRecordingJobs();
        platform::startRecordingJobs();
        printLabelsOfKind(&Frm_PrintVacancyLabels::Opt_UpdateLabels);
        ASSERT_EQ(asked().size(), 1u);
        EXPECT_EQ(asked()[0].text,
            shown
                + (kind == testfiles::NoFile::Folder
                        ? QStringLiteral(" is a folder, not a file")
                        : QStringLiteral(" is no ordinary file (a device or a pipe); nothing was read from it"))
                + QStringLiteral(". Nothing was printed."));
        EXPECT_EQ(asked()[0].title, QStringLiteral("Entry Error!"));
        EXPECT_TRUE(platform::recordedJobs().isEmpty());
        EXPECT_EQ(testfiles::treeOf(m_folder), before);
    }
}

// The update load writes its list into the inventory folder also when the
// folder's name lacks its closing separator; the labels read it from there.
TEST_F(VacancyDialogsTest, UpdateLabelsFindTheListTheLoadWrote)
{
    QString folder = m_folder;
    // Drops the slash the fixture put at the end. Plain joining would now look for
    // "InventoryVacancy_list.txt" beside the folder, not for the list inside it.
    folder.chop(1);
    Forms::GetOptions().Txt_FilePath->setText(folder);
    QFile list(QDir(folder).filePath(QStringLiteral("Vacancy_list.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("20758,175\r\n");
    list.close();
    ScriptedDialogs::instance().answer(MsgAnswer::Ok); // no more to print
    printLabelsOfKind(&Frm_PrintVacancyLabels::Opt_UpdateLabels);
    ASSERT_EQ(platform::recordedJobs().size(), 1);
    EXPECT_EQ(platform::recordedJobs()[0].lines.value(0).text, QStringLiteral("   175"));
    EXPECT_EQ(platform::recordedJobs()[0].lines.value(1).text, QStringLiteral("   (20758)"));
    ScriptedDialogs::instance().expectAllUsed();
}

// The small two-up labels hold five-digit numbers whole.
TEST_F(VacancyDialogsTest, LongNumbersStayWholeOnTheSmallLabels)
{
    QTemporaryDir pdfs;
    const QString pdfPrinter = QStringLiteral("LabelWriter PDF");
    // Replaces the fixture's printers with one that writes each label as a PDF file into the
    // temporary folder, so the printed words and their places can be read back.
    platform::setInstalledPrintersForTest(
        { { pdfPrinter, platform::labelPrinterPapers(), platform::PrinterOutput::PdfFolder, pdfs.path() } },
        pdfPrinter);
    // A vacancy run ends at the highest number read; with the fixture's 10 it would never reach
    // 32400.
    main().Txt_HighestNrRead->setText(QStringLiteral("32401"));
    QFile list(m_folder + QStringLiteral("Vacancy_list.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(" 20758, 32401\r\n 20759, 32400\r\n");
    list.close();
    constexpr double Margin = 4.5; // the label printer's, in points
    // The choice is a function because each kind needs other fields. The word list counts repeats:
    // a number printed on both halves of a label is listed twice.
    struct Case {
        const char* behaviour;
        std::function<void(Frm_PrintVacancyLabels&)> choose;
        int labels;
        QStringList words; // found whole on the labels, as often as listed
    };
    const Case cases[] = {
        { "vacancy labels",
            [](Frm_PrintVacancyLabels& dialog) {
                // The range runs from 32400 to the last slot, 32401, which makes two labels. Each
                // shows its number on both halves, hence four words.
                dialog.Chk_PrintAll->setValue(1);
                dialog.Txt_First->setText(QStringLiteral("32400"));
            },
            2, { "32400", "32400", "32401", "32401" } },
        { "UPD number labels",
            [](Frm_PrintVacancyLabels& dialog) {
                // Changing the type also unticks the box the case before left ticked. 32400 to
                // 32401 gives two labels, each with its number twice and "(UPD)" twice.
                dialog.Opt_UPDLabels->setValue(true);
                dialog.Txt_FirstUPD->setText(QStringLiteral("32400"));
                dialog.Txt_LastUPD->setText(QStringLiteral("32401"));
            },
            2, { "32400", "32400", "32401", "32401", "(UPD)", "(UPD)", "(UPD)", "(UPD)" } },
        { "update inventory labels",
            [](Frm_PrintVacancyLabels& dialog) {
                // Queued here and not before the loop, because of the three runs only this one
                // ends with a question. Its two records share one label, so each number appears
                // once.
                ScriptedDialogs::instance().answer(MsgAnswer::Ok); // no more to print
                dialog.Opt_UpdateLabels->setValue(true);
            },
            1, { "32401", "(20758)", "32400", "(20759)" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The names are not known beforehand, so the files of the last case are deleted to make
        // the count below that of this run alone.
        for (const QString& old : QDir(pdfs.path()).entryList(QDir::Files))
            QFile::remove(QDir(pdfs.path()).filePath(old));
        whileShown(
            [&c] {
                Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
                c.choose(dialog);
                dialog.Cmd_DoLabelPrint->click();
                dialog.Cmd_Cancel->click();
            },
            [] { main().PrintUpdateAndOrdinaryVacancyLabels->trigger(); });

        const QStringList labels = QDir(pdfs.path()).entryList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name);
        ASSERT_EQ(labels.size(), c.labels);
        QStringList found;
        for (const QString& label : labels) {
            const QString pdf = QDir(pdfs.path()).filePath(label);
            // The right-hand limit comes from the page's own width, so the check does not rest on
            // a fixed label size.
            const double width = readBack(pdf).points.width();
            for (const PdfWord& word : wordsOf(pdf)) {
                found.append(word.text);
                // Half a point of tolerance is allowed on both sides: with a margin of 4.5, a word
                // may start at 4.0 but no further left.
                EXPECT_GE(word.box.left(), Margin - 0.5) << word.text.toStdString();
                EXPECT_LE(word.box.right(), width - Margin + 0.5) << word.text.toStdString();
            }
        }
        // Each match is taken out of the found words, so a word listed twice has to be printed
        // twice. A number broken across two lines would be read as two shorter words and not
        // match.
        for (const QString& word : c.words)
            EXPECT_TRUE(found.removeOne(word)) << word.toStdString() << " in " << found.join(u' ').toStdString();
    }
    ScriptedDialogs::instance().expectAllUsed();
}

// The entry screen's label print waits with events for a reading; a label run
// asked for meanwhile is refused with the reason, and prints once it is over.
TEST_F(VacancyDialogsTest, ARunAskedForWhileTheEntryLabelWaitsIsRefusedWithItsReason)
{
    platform::setMonotonicForTest(0);
    platform::setMonotonicStepForTest(50);
    const QString busy = QStringLiteral("A label is being printed; try again when it is done.");
    const QString zeros = QStringLiteral("Cannot print an all zeros label.");
    struct Case {
        const char* name;
        std::function<void()> run; // the label print of the entry screen waits inside
        bool dialogShown;
        std::vector<QString> asked;
        const char* status;
    };
    // Queued before the command is tried, this looks from inside whichever event loop runs next.
    // It notes whether the dialog came up and cancels it if so; without that, a dialog wrongly
    // opened would hold the test for good.
    const auto cancelIfShown = [](bool& shown) {
        QTimer::singleShot(0, [&shown] {
            Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
            shown = dialog.isVisible();
            if (shown)
                dialog.Cmd_Cancel->click();
        });
    };
    bool shown = false;
    // Gives the closing run of each pass a range with vacant numbers in it, 7 and 9.
    Forms::PrintVacancyLabels().Txt_First->setText(QStringLiteral("6"));
    const Case cases[] = {
        { "the menu item during the wait",
            [&] {
                // The timer is queued before the click, whose wait handles events, so the menu
                // item fires in the middle of the wait. The look at the dialog is queued ahead of
                // the menu item for the same reason.
                QTimer::singleShot(0, [&] {
                    cancelIfShown(shown);
                    main().PrintUpdateAndOrdinaryVacancyLabels->trigger();
                });
                main().Cmd_PrintSelection->click();
            },
            false, { zeros }, "A label is being printed; try again when it is done." },
        { "the dialog's print during a wait begun while it is up",
            [&] {
                whileShown(
                    [&] {
                        Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
                        // Fires during the wait that the next click begins, so the dialog's print
                        // button is pressed while the entry label is still pending.
                        QTimer::singleShot(0, [&dialog] { dialog.Cmd_DoLabelPrint->click(); });
                        // As a reading's automatic print does.
                        main().Cmd_PrintSelection->click();
                        // Reached only once the entry print has returned, still inside the
                        // dialog's session, so the dialog can now be cancelled and the command
                        // ends.
                        shown = true;
                        dialog.Cmd_Cancel->click();
                    },
                    [] { main().PrintUpdateAndOrdinaryVacancyLabels->trigger(); });
            },
            true, { busy, zeros }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs::instance().reset();
        platform::stopRecordingJobs();
        platform::startRecordingJobs();
        // Cleared so that the status expected below can only come from this pass; the second case
        // expects it to stay empty.
        main().Txt_Status->clear();
        // One answer for each message the case expects, so no box is left waiting.
        for (std::size_t i = 0; i < c.asked.size(); ++i)
            ScriptedDialogs::instance().answer(MsgAnswer::Ok);
        shown = false;
        c.run();
        EXPECT_EQ(shown, c.dialogShown);
        EXPECT_TRUE(platform::recordedJobs().isEmpty());
        std::vector<QString> texts;
        for (const platform::MessageRequest& request : asked())
            texts.push_back(request.text);
        // Compares the order as well as the texts: the refusal has to come while the entry label
        // waits, not after it.
        EXPECT_EQ(texts, c.asked);
        EXPECT_EQ(main().Txt_Status->text(), QString::fromUtf8(c.status));

        // The same run now goes through, which shows that the busy state ends with the wait. The
        // record was found empty just before, so a job in it now comes from this run.
        printLabelsOfKind(&Frm_PrintVacancyLabels::Opt_VacancyLabels);
        EXPECT_FALSE(platform::recordedJobs().isEmpty());
    }
}

} // namespace
