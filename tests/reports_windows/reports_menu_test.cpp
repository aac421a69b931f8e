/*
 * Triggers the report actions of the main window's menu and checks what the operator gets: the
 * file's folder, name and content, the path handed to the viewer, the status line and the message
 * box. A trigger runs the report before it returns, so the results can be read at once from disk,
 * m_opened and ScriptedDialogs. The clock stands still, which makes file names known in advance
 * but also lets a second run meet the file of the first. Where a message box is expected, its
 * answer is queued before the trigger.
 */
#include "reports_fixture.h"

#include "options/Frm_GetOptions.h"
#include "platform/busy_guard.h"
#include "platform/clock.h"
#include "platform/desktop_open.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "reports/Frm_InventoryAnalysis.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <functional>

namespace {

using ReportsMenu = ReportsWindowTest;

// One menu item and the file it should produce. The item is the action's object name, the folder
// is either the options' inventory folder or the data folder, and a file without a stamp keeps the
// same name on each run.
struct MenuCase {
    const char* item;
    bool inInventoryFolder;
    const char* fileName;
    bool stamped;
    const char* firstLine;
};

TEST_F(ReportsMenu, EachItemWritesItsFileAndOpensItInTheViewer)
{
    const MenuCase cases[] = {
        { "ErrorReport", true, "Total_Inventory_Errors_Report.txt", true,
            "---------- Numbers of Erroneous Glasses in Inventory. -----------" },
        { "RejectedItemReport", true, "Total_Inventory_Rejected_Report.txt", true, " " },
        { "VacancyReport", false, "Inventory_report.txt", true,
            "---------- Open Location Numbers in Inventory. -----------" },
        { "GenderReport", false, "Gender_report.txt", true, "GENDER OF EYEGLASSES IN INVENTORY" },
        { "DisplayListOfReadersInInventory", false, "Reader_Inventory_Report.txt", false,
            "---------- Numbers of Reading Glasses in Inventory. -----------" },
    };
    for (const MenuCase& c : cases) {
        // The action is looked up by its object name at run time, so a renamed action gives a null
        // pointer here and not a compile error.
        auto* item = m_main->findChild<QAction*>(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        m_opened.clear();
        item->trigger();
        const QString name = c.stamped ? stamped(c.fileName) : QString::fromLatin1(c.fileName);
        const QString path = QDir(c.inInventoryFolder ? m_inventory : m_data).filePath(name);
        // Comparing the whole list checks the folder, the name and that the viewer was called
        // exactly once.
        EXPECT_EQ(m_opened, QStringList { path }) << c.item;
        const QStringList lines = linesOf(path);
        ASSERT_FALSE(lines.isEmpty()) << c.item;
        EXPECT_EQ(lines.first(), QString::fromLatin1(c.firstLine)) << c.item;
    }
    EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
}

TEST_F(ReportsMenu, SpanishReportIsWrittenInTheCodePageWithCrLf)
{
    m_main->LanguageNumber = 2;
    occupy(5).Gender = 3;
    m_main->MaximumInventoryNr = 5;
    m_main->GenderReport->trigger();
    const QByteArray asOf = "    A partir de: " + platform::regionalShortDate(When.date()).toLatin1() + ' '
        + platform::regionalLongTime(When.time()).toLatin1();
    // Compares raw bytes, since linesOf would hide a wrong encoding or line end. The accented
    // letters are one byte each, C9 and F1, where UTF-8 would take two. The hex escapes end where
    // they should because the letters after them, N and o, are no hex digits.
    EXPECT_EQ(bytesOf(QDir(m_data).filePath(stamped("Gender_report.txt"))),
        "G\xC9NERO DE ANTEOJOS EN INVENTARIO\r\n" + asOf
            + "\r\nAnteojos para:\r\n   Hombre     = 0\r\n   Mujer      = 0\r\n   Cualquiera = 0\r\n"
              "   Ni\xF1o       = 1\r\nCon un recuento total de 1\r\n");
}

TEST_F(ReportsMenu, ClearGlassReportWaitsForAnAnalysis)
{
    // A pair in stock is not enough: without a finished analysis the report must stop at the
    // message, with no file and no viewer.
    occupy(1);
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    m_main->ClearGlassReport->trigger();
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    const platform::MessageRequest& box = ScriptedDialogs::instance().messages().front();
    EXPECT_EQ(box.text, "Do Inventory Analysis First.");
    EXPECT_EQ(box.title, "Inventory Analysis Required!");
    EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(namesIn(m_data).isEmpty());
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(ReportsMenu, FileThatCannotBeWrittenIsReportedAndOpensNothing)
{
    const QString gender = stamped("Gender_report.txt");
    // An ordinary file whose path is then used as the data folder, so that no report can be
    // created below it.
    QFile blocker(m_root.filePath("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const std::pair<const char*, QString> folders[] = {
        { "missing folder", m_root.filePath("no-such-folder") },
        { "folder that is a file", blocker.fileName() },
    };
    for (const auto& [what, folder] : folders) {
        m_main->DataFileLocation = folder;
        m_opened.clear();
        // Starts each case with no messages and no answers left from the one before, so the count
        // of exactly one message holds for this case alone.
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        m_main->GenderReport->trigger();
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u) << what;
        EXPECT_TRUE(ScriptedDialogs::instance().messages().front().text.contains(gender)) << what;
        EXPECT_TRUE(m_opened.isEmpty()) << what;
    }
}

TEST_F(ReportsMenu, WithFileOutputOffTheInventoryReportsGoToTheDataFolder)
{
    // The save takes the word in any letter case; so do the reports.
    for (const char* word : { "NOFILE", "nofile" }) {
        SCOPED_TRACE(word);
        // The clock does not move, so files left by the first word would push the second round's
        // reports to other names.
        for (const QString& name : namesIn(m_data))
            QFile::remove(m_data + u'/' + name);
        Forms::GetOptions().Txt_FilePath->setText(word);
        const QString before = QDir::currentPath();
        // If the word were taken for a path, it would be relative and end up in the current
        // folder. Moving that to the temporary root puts such a file where the search below finds
        // it.
        QDir::setCurrent(m_root.path());
        m_main->ErrorReport->trigger();
        m_main->RejectedItemReport->trigger();
        QDir::setCurrent(before);
        EXPECT_EQ(namesIn(m_data),
            QStringList(
                { stamped("Total_Inventory_Errors_Report.txt"), stamped("Total_Inventory_Rejected_Report.txt") }));
        // The name filter is blind to letter case.
        EXPECT_TRUE(QDir(m_root.path()).entryList({ "NOFILE*" }, QDir::AllEntries).isEmpty());
    }
}

// Asked for again within the same second, a report gets a name of its own:
// the one before it stays as it was, also when it was made read-only.
TEST_F(ReportsMenu, RerunWithinTheSameSecondKeepsTheReportBefore)
{
    struct Case {
        const char* item;
        bool inInventoryFolder;
        const char* fileName;
    };
    const Case cases[] = {
        { "ErrorReport", true, "Total_Inventory_Errors_Report.txt" },
        { "RejectedItemReport", true, "Total_Inventory_Rejected_Report.txt" },
        { "VacancyReport", false, "Inventory_report.txt" },
        { "GenderReport", false, "Gender_report.txt" },
        { "ClearGlassReport", false, "Clear_Glass_report.txt" },
    };
    // Lets the clear glass report run without opening the analysis window first.
    m_main->AnalysisDone = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QDir folder(c.inInventoryFolder ? m_inventory : m_data);
        // The test itself puts a file under the name the report would take, so even the first run
        // finds it in use.
        const QString first = folder.filePath(stamped(c.fileName));
        QFile old(first);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the report before\r\n");
        old.close();
        ASSERT_TRUE(platform::setReadOnly(first));

        auto* item = m_main->findChild<QAction*>(QString::fromLatin1(c.item));
        // The second run finds both the old file and the one with -2, and has to go on to -3. For
        // the gender report the names end in -PM-2.txt and -PM-3.txt.
        for (const char* suffix : { "-2", "-3" }) {
            m_opened.clear();
            item->trigger();
            const QString again = QString(first).replace(QStringLiteral("-PM."), QStringLiteral("-PM") + suffix + u'.');
            EXPECT_EQ(m_opened, QStringList { again });
            EXPECT_EQ(
                m_main->Txt_Status->text(), QStringLiteral("Report written to: ") + QDir::toNativeSeparators(again));
            EXPECT_FALSE(linesOf(again).isEmpty());
        }
        EXPECT_EQ(bytesOf(first), "the report before\r\n");
        // Windows refuses to delete a read-only file, which would keep the temporary folder from
        // being removed.
        platform::clearReadOnly(first);
    }
    EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
}

TEST_F(ReportsMenu, ViewerGetsThePathAsItIs)
{
#ifdef Q_OS_WIN
    // Windows allows no quote in a name; these are what its command interpreter acts on.
    const QString folder = m_root.filePath("Glasses 'data' %PATH% ^& (rm y)");
#else
    // Quotes, the dollar form and the semicolon mean something to a shell. The path must reach the
    // viewer with none of them changed or escaped.
    const QString folder = m_root.filePath("Glasses \"data\" $(touch x); rm y");
#endif
    QDir().mkpath(folder);
    m_main->DataFileLocation = folder;
    m_main->VacancyReport->trigger();
    EXPECT_EQ(m_opened, QStringList { QDir(folder).filePath(stamped("Inventory_report.txt")) });
}

TEST_F(ReportsMenu, TheStatusLineSaysWhereTheFileIsAndAMissingViewerIsNamed)
{
    const QString path = QDir(m_data).filePath(stamped("Gender_report.txt"));
    // The file is written in both rounds, so the status line is the same; the message box comes
    // only when the viewer fails.
    for (const bool viewerWorks : { true, false }) {
        SCOPED_TRACE(viewerWorks ? "the viewer shows it" : "no viewer");
        m_viewerWorks = viewerWorks;
        auto& dialogs = ScriptedDialogs::instance();
        dialogs.reset();
        if (!viewerWorks)
            dialogs.answer(platform::MsgAnswer::Ok);
        m_main->Txt_Status->clear();
        m_main->GenderReport->trigger();
        EXPECT_EQ(m_main->Txt_Status->text(), QStringLiteral("Report written to: ") + QDir::toNativeSeparators(path));
        ASSERT_EQ(dialogs.messages().size(), viewerWorks ? 0u : 1u);
        if (!viewerWorks) {
            // The message must name both the file and its folder, because the operator now has to
            // open the report by hand.
            const QString& text = dialogs.messages()[0].text;
            EXPECT_TRUE(text.contains(QFileInfo(path).fileName()) && text.contains(QDir::toNativeSeparators(m_data)))
                << qPrintable(text);
        }
        // The next run, within the same second, would take another name.
        QFile::remove(path);
    }
}

// The operator reads which report, in which folder, and what the computer
// lacks, in the operator's language; the opener's own words (which name the
// path again) go to the diagnostic log.
TEST_F(ReportsMenu, WhyNoViewerOpenedTheReportIsSaidInTheOperatorsLanguage)
{
    using platform::OpenFailure;
    // What the opener answers and the reason expected in each language. The kind of failure alone
    // does not settle the wording: NoApplication with exit code 3 says that no program is
    // installed, with 4 that the program could not open the file.
    struct Case {
        const char* behaviour;
        OpenFailure failure;
        int exitCode;
        const char* english;
        const char* spanish;
    };
    const Case cases[] = {
        { "no application for the type", OpenFailure::NoApplication, 3,
            "no program to show text files is installed on this computer",
            "no hay instalado en este equipo ningún programa para ver archivos de texto" },
        { "the application set for the type needs a terminal there is none of", OpenFailure::NoApplication, 4,
            "the program for text files on this computer could not open it",
            "el programa para archivos de texto de este equipo no pudo abrirlo" },
        { "no opener installed", OpenFailure::OpenerMissing, 0,
            "no program to show text files is installed on this computer",
            "no hay instalado en este equipo ningún programa para ver archivos de texto" },
    };
    const QString report = stamped("Gender_report.txt");
    const QString path = QDir(m_data).filePath(report);
    const QString openersWords = QStringLiteral("/usr/bin/xdg-open: 811: x-terminal-emulator: not found");
    const QString log = QDir(m_data).filePath("DiagnosticFile.txt");
    for (const Case& c : cases) {
        for (const int language : { 1, 2 }) {
            SCOPED_TRACE(std::string(c.behaviour) + (language == 2 ? ", Spanish" : ", English"));
            // Takes the place of the fixture's viewer, so m_opened stays empty in this test. The
            // result carries the opener's words in both detail and errorText, and neither may show
            // up in the message.
            platform::setViewerForTest([&c, &openersWords](platform::ViewerKind, const QString&) {
                platform::OpenResult result;
                result.failure = c.failure;
                result.type = QStringLiteral("text/plain");
                result.exitCode = c.exitCode;
                result.detail = openersWords;
                result.errorText = QStringLiteral("xdg-open ended with code %1: ").arg(c.exitCode) + openersWords;
                return result;
            });
            // Removed before each run, so that the words found in the log afterwards come from
            // this run.
            QFile::remove(log);
            m_main->LanguageNumber = qint16(language);
            auto& dialogs = ScriptedDialogs::instance();
            dialogs.reset();
            dialogs.answer(platform::MsgAnswer::Ok);
            m_main->GenderReport->trigger();
            ASSERT_EQ(dialogs.messages().size(), 1u);
            const QString folder = QDir::toNativeSeparators(m_data);
            const QString expected = language == 2
                ? QString::fromUtf8("El informe %1 está escrito en la carpeta %2, pero %3.")
                      .arg(report, folder, QString::fromUtf8(c.spanish))
                : QStringLiteral("The report %1 is written in the folder %2, but %3.")
                      .arg(report, folder, QString::fromUtf8(c.english));
            // The full text is compared, which also proves that the opener's English words and
            // exit code are not in it.
            EXPECT_EQ(dialogs.messages()[0].text, expected);
            EXPECT_TRUE(linesOf(log).join(u'\n').contains(openersWords)) << "the opener's words are kept";
            // Without this the next round would write a file ending in -2, and the name expected
            // in the message would no longer fit.
            QFile::remove(path);
        }
    }
}

TEST_F(ReportsMenu, PairsSavedAboveTheLoadedMaximumAreInEveryWalk)
{
    // Pair 500 lies far above this maximum, so a report that stopped at 10 would find pair 3
    // alone.
    m_main->MaximumInventoryNr = 10;
    for (int n : { 3, 500 }) {
        InventorySlot& pair = occupy(n);
        pair.RightSphere = pair.LeftSphere = 2.5;
    }
    m_main->DisplayListOfReadersInInventory->trigger();
    EXPECT_EQ(m_main->ReaderCount, 2);
    // The list is filled from index 1, and ReaderCount is also the index of the last entry.
    EXPECT_EQ(m_main->ReaderList[1], 3);
    EXPECT_EQ(m_main->ReaderList[2], 500);
    EXPECT_EQ(linesOf(QDir(m_data).filePath("Reader_Inventory_Report.txt")).mid(2),
        QStringList({ "00003 00500  ", " ", "Number of readers = 2" }));

    m_main->GenderReport->trigger();
    EXPECT_EQ(linesOf(QDir(m_data).filePath(stamped("Gender_report.txt"))).last(), "With a Total Count of 2");
    m_main->VacancyReport->trigger();
    // The walk covers 1 to 500, and the two pairs in stock leave 498 openings.
    EXPECT_EQ(linesOf(QDir(m_data).filePath(stamped("Inventory_report.txt"))).last(), "Number of Openings= 498");
}

TEST_F(ReportsMenu, ReaderBoundsAreReadLiveFromTheOptions)
{
    InventorySlot& pair = occupy(4);
    // Below the minimum the options start with, so the first search finds nothing.
    pair.RightSphere = pair.LeftSphere = 0.5;
    m_main->MaximumInventoryNr = 4;
    m_main->FindReadersInInventory();
    EXPECT_EQ(m_main->ReaderCount, 0);
    Forms::GetOptions().Txt_MinReader->setText("none"); // no number counts as 0
    // With the minimum now 0, the sphere of 0.5 is within the bounds. No other call is needed
    // between changing the option and searching, as the text is read at each search.
    m_main->FindReadersInInventory();
    EXPECT_EQ(m_main->ReaderCount, 1);
    // The pair now fails at the other end: 0.5 is above 0.25.
    Forms::GetOptions().Txt_MaxReader->setText("0.25");
    m_main->FindReadersInInventory();
    EXPECT_EQ(m_main->ReaderCount, 0);
}

// The writer words its reasons in English; a Spanish operator reads why the
// report is missing in Spanish too, and no viewer opens on a file not written.
TEST_F(ReportsMenu, WhyAReportWasNotWrittenIsSaidInTheOperatorsLanguage)
{
    using platform::FileFault;
    using platform::FileStep;
    const QString readerName = QStringLiteral("Reader_Inventory_Report.txt");
    // One way for a report to fail. The item has to be the one that writes the path returned by
    // arrange, or the checks would look at the wrong file. A null English reason means that only
    // the start of the message is compared.
    struct Case {
        const char* behaviour;
        const char* item;
        std::function<QString()> arrange; // returns the path that is not written
        const char* english; // nullptr: the system's words; %1 the file, %2 its folder
        const char* spanish;
    };
    const Case cases[] = {
        { "missing folder", "GenderReport",
            [&] {
                m_main->DataFileLocation = m_root.filePath("no-such-folder");
                return QDir(m_main->DataFileLocation).filePath(stamped("Gender_report.txt"));
            },
            nullptr, "la carpeta %2 no existe" },
        { "a file where the folder should be", "VacancyReport",
            [&] {
                QFile plain(m_root.filePath("plain-file"));
                EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
                m_main->DataFileLocation = plain.fileName();
                return QDir(m_main->DataFileLocation).filePath(stamped("Inventory_report.txt"));
            },
            nullptr, "%2 es un archivo, no una carpeta" },
        { "a folder in place of the file", "DisplayListOfReadersInInventory",
            [&] {
                // This report keeps a fixed name, so an obstacle can be placed exactly where it
                // will write. The stamped reports would move on to another name.
                const QString path = QDir(m_data).filePath(readerName);
                QDir().mkpath(path);
                return path;
            },
            "%1 is a folder", "%1 es una carpeta" },
        { "read-only old file", "DisplayListOfReadersInInventory",
            [&] {
                const QString path = QDir(m_data).filePath(readerName);
                QFile old(path);
                EXPECT_TRUE(old.open(QIODevice::WriteOnly));
                old.close();
                EXPECT_TRUE(platform::setReadOnly(path));
                return path;
            },
            "%1 is read-only", "%1 es de solo lectura" },
        { "disk full while writing", "ErrorReport",
            [&] {
                // The fault is armed ahead of the run and strikes when the report writes its file.
                platform::armFileFaultForTest(FileFault { FileStep::Write, 10 });
                return QDir(m_inventory).filePath(stamped("Total_Inventory_Errors_Report.txt"));
            },
#ifdef Q_OS_WIN
            nullptr, // Windows' own words for a full disk
#else
            "no space left on device",
#endif
            "no queda espacio en el disco de %2" },
        { "the new file cannot take the old one's place", "RejectedItemReport",
            [&] {
                // The content is written without trouble here, and the step that fails is the move
                // to the final name. The directory comparison further down shows whether the new
                // file was left lying beside it.
                platform::armFileFaultForTest(FileFault { FileStep::Rename });
                return QDir(m_inventory).filePath(stamped("Total_Inventory_Rejected_Report.txt"));
            },
            "the new file could not take the place of the old one",
            "el sistema no lo permitió: the new file could not take the place of the old one" },
    };
    // Kept apart because the first two cases point DataFileLocation elsewhere; each round starts
    // again from this folder.
    const QString dataFolder = m_data;
    for (const Case& c : cases) {
        for (const int language : { 1, 2 }) {
            SCOPED_TRACE(std::string(c.behaviour) + (language == 2 ? ", Spanish" : ", English"));
            m_main->DataFileLocation = m_main->InventoryLocation = dataFolder;
            const QString path = c.arrange();
            // Taken after arrange, which may itself put files there, and before the trigger. What
            // the run adds is then the only difference. A folder that does not exist gives an
            // empty list.
            const QStringList before = namesIn(QFileInfo(path).absolutePath());
            m_main->LanguageNumber = qint16(language);
            m_opened.clear();
            auto& dialogs = ScriptedDialogs::instance();
            dialogs.reset();
            dialogs.answer(platform::MsgAnswer::Ok);
            m_main->findChild<QAction*>(QString::fromLatin1(c.item))->trigger();
            // A fault that the run did not reach would otherwise strike in the next case.
            platform::clearFileFaultsForTest();

            ASSERT_EQ(dialogs.messages().size(), 1u);
            const QString text = dialogs.messages()[0].text;
            EXPECT_EQ(m_main->Txt_Status->text(), text) << "the status line tells it too";
            const QString shown = QDir::toNativeSeparators(path);
            const char* reason = language == 2 ? c.spanish : c.english;
            // The markers are filled with replace because a reason may hold just one of them.
            // QString::arg fills the lowest marker it finds, so for a text with only %2 the first
            // call would put the file's path where the folder belongs.
            const QString expected
                = QString::fromUtf8(reason ? reason : "")
                      .replace(QStringLiteral("%1"), shown)
                      .replace(QStringLiteral("%2"), QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
            // A reason that names the file stands in for the name: it is told once.
            if (expected.contains(shown)) {
                // The reason already names the file, so the sentence has no name of its own and
                // ends with the reason and a full stop. An example is "The report could not be
                // written: ... is read-only."
                EXPECT_EQ(text,
                    (language == 2 ? QStringLiteral("No se pudo escribir el informe: ")
                                   : QStringLiteral("The report could not be written: "))
                        + expected + u'.');
            } else {
                // Here the sentence names the file first and puts the reason in brackets at the
                // end. Cases with a null reason come this way too, since their expected text is
                // empty and cannot contain the path.
                EXPECT_TRUE(text.startsWith(language == 2 ? QStringLiteral("No se pudo escribir el informe ") + shown
                                                          : QStringLiteral("The report ") + shown))
                    << qPrintable(text);
                // With the system's own words the ending differs from one system to another and is
                // left unchecked.
                if (reason) {
                    EXPECT_TRUE(text.endsWith(u'(' + expected + QStringLiteral(")."))) << qPrintable(text);
                }
            }
            // Holds for both forms of the sentence: the path must not be told a second time by the
            // reason.
            EXPECT_EQ(text.count(shown), 1) << qPrintable(text);
            EXPECT_TRUE(m_opened.isEmpty());
            EXPECT_EQ(namesIn(QFileInfo(path).absolutePath()), before) << "nothing new left beside it";
        }
        const QString path = QDir(dataFolder).filePath(readerName);
        platform::clearReadOnly(path);
        QFile::remove(path);
        QDir().rmdir(path);
    }
}

// The readers' list keeps its name: a run that fails must not leave the
// last run's "written" on the status line.
TEST_F(ReportsMenu, AFailedRunTakesBackTheStatusOfTheRunBefore)
{
    // In the form the operator sees, with the separators of the system, because it is compared
    // with the status line and not used to open the file.
    const QString path = QDir::toNativeSeparators(QDir(m_data).filePath("Reader_Inventory_Report.txt"));
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language == 2 ? "Spanish" : "English");
        m_main->LanguageNumber = qint16(language);
        // A good run first, so the status line really holds a path that the failing run has to
        // replace.
        m_main->DisplayListOfReadersInInventory->trigger();
        ASSERT_TRUE(m_main->Txt_Status->text().endsWith(path));
        auto& dialogs = ScriptedDialogs::instance();
        dialogs.reset();
        dialogs.answer(platform::MsgAnswer::Ok);
        {
            // The fault lasts for this block only, so the good run of the next language is not hit
            // by it.
            const platform::ScopedFileFault full({ platform::FileStep::Write, 5 });
            m_main->DisplayListOfReadersInInventory->trigger();
        }
        ASSERT_EQ(dialogs.messages().size(), 1u);
        // The status line must hold the same words as the message box, which also shows that the
        // earlier path is gone.
        EXPECT_EQ(m_main->Txt_Status->text(), dialogs.messages()[0].text);
        EXPECT_TRUE(m_main->Txt_Status->text().startsWith(
            language == 2 ? QStringLiteral("No se pudo escribir") : QStringLiteral("The report ")));
    }
}

// While a load, the sorted rewrite or the hand-over holds the inventory,
// every report says why it waits and writes nothing.
TEST_F(ReportsMenu, EveryReportIsRefusedWhileTheInventoryIsBusy)
{
    // The inventory is given something to report, so the absence of files below comes from the
    // refusal and not from an empty table.
    occupy(1).ErrorFlag = true;
    m_main->MaximumInventoryNr = 1;
    // Otherwise the clear glass report would ask for an analysis first and never get to say that
    // the inventory is busy.
    m_main->AnalysisDone = true;
    bool analysisShown = false;
    // A way out in case the analysis does open: its modal showing would stop the test for good. It
    // closes the window and remembers that it was there, so the test fails at the end instead of
    // hanging.
    const auto closeAnalysis = [&] {
        if (Forms::isInventoryAnalysisLoaded() && Forms::InventoryAnalysis().isVisible()) {
            analysisShown = true;
            Forms::InventoryAnalysis().Cmd_Close->click();
        }
    };
    // Held until the end of the test, so all items in both languages meet the busy state.
    const platform::BusyGuard busy(m_main->StoreBusy);
    const std::pair<int, const char*> reasons[] = {
        { 1, "The inventory is busy (loading, sorting or handing over); try again when it is done." },
        { 2, "El inventario está ocupado (carga, orden o entrega); inténtelo cuando termine." },
    };
    for (const auto& [language, reason] : reasons) {
        m_main->LanguageNumber = qint16(language);
        for (const char* item : { "ErrorReport", "RejectedItemReport", "VacancyReport", "GenderReport",
                 "InventoryAnalysisReport", "ClearGlassReport", "DisplayListOfReadersInInventory" }) {
            SCOPED_TRACE(std::string(item) + (language == 2 ? ", Spanish" : ", English"));
            // Cleared for each item, as the text is the same throughout and a silent item would
            // otherwise pass on the words of the one before.
            m_main->Txt_Status->clear();
            // A report that went ahead would show the analysis window modally.
            QTimer::singleShot(0, m_main, closeAnalysis);
            m_main->findChild<QAction*>(QString::fromLatin1(item))->trigger();
            // A refused report returns at once, so the queued closeAnalysis has not run yet. It is
            // run here and does not carry over into the next item.
            QCoreApplication::processEvents();
            EXPECT_EQ(m_main->Txt_Status->text(), QString::fromUtf8(reason));
        }
    }
    EXPECT_FALSE(analysisShown);
    // Looked at once after all the rounds: a single file from any item or language is enough to
    // fail, in the data folder or the inventory folder.
    EXPECT_TRUE(namesIn(m_data).isEmpty());
    EXPECT_TRUE(namesIn(m_inventory).isEmpty());
    EXPECT_TRUE(m_opened.isEmpty());
    // The refusal is told on the status line alone, with no message box to answer.
    EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
}

} // namespace
