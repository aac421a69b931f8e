/*
 * Runs the whole start-up of the main window and checks what it leaves on screen, in the inventory
 * table and on disk. A test first lays out the options line and the files it needs, queues answers
 * for message boxes and, where the options dialog may open, a zero-delay timer that plays the
 * operator. That order matters, because a modal dialog or box comes up inside start() and holds it
 * until it is closed. Tests that start more than once unload the forms between rounds.
 */
#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/file_lookup.h"
#include "platform/known_folders.h"
#include "platform/process.h"
#include "platform/serial_port.h"
#include "platform/text_file.h"
#include "support/pty_simulator.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "texts/string_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

#include <optional>
#include <set>

namespace {

using testfiles::writeFile;

QString dataFolder()
{
    return platform::knownFolder(platform::KnownFolder::MyDocuments) + platform::folderSeparator()
        + QStringLiteral("Glasses_Data") + platform::folderSeparator();
}

QByteArray record(int number, const char* leftSphere)
{
    // Only the number and the left sphere vary: record(5, "-2.25") gives a line that begins
    // 5,-2.25,-0.50,90. The line carries its own CR LF, so records can be joined with + into a
    // whole file.
    return QByteArray::number(number) + ',' + leftSphere
        + ",-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n";
}

class StartUpSequenceTest : public OptionsStartTest {
protected:
    void SetUp() override
    {
        OptionsStartTest::SetUp();
        // A request to end the program is recorded here, so a test can tell that it was made.
        platform::setEndProgramHookForTest([this](int code) { m_endCode = code; });
    }

    std::set<int> occupied() const
    {
        std::set<int> numbers;
        // Slots count from 1, and MaxEntries is itself a slot, so the loop includes it.
        for (int n = 1; n <= InventoryTable::MaxEntries; ++n) {
            if (main().InventoryTable[n].Occupied)
                numbers.insert(n);
        }
        return numbers;
    }

    // Optional rather than a plain int, so that an end with code 0 differs from no end.
    std::optional<int> m_endCode;
};

struct StartCase {
    const char* behaviour;
    bool optionsFile;
    const char* readIntoMemory; // options field 16
    bool inventory;
    bool marker;
    const char* commandLine;
    // What the start-up leaves.
    bool firstSetUpShown;
    std::set<int> table;
    const char* numberShown;
    const char* status;
    bool inventoryChanged;
    bool ranToTheEnd; // LowAddPopupFlag set, Lbl_BarcodeHelp hidden
};

// A load that fails stops the start-up: LowAddPopupFlag stays false, the bar-code help stays
// visible and a marker lying there is not taken up. With reading into memory off nothing is
// loaded, yet the later steps run and the marker counts.
TEST_F(StartUpSequenceTest, StartUpRunsItsStepsUpToWhereTheLoadLetsIt)
{
    // In the first row the options put 00012 in the box and allow numbers from 5. Records 12 and 5
    // load, so 5 is taken and the box moves on to 6. With NO the table stays empty and 5 itself is
    // free, hence 00005. When the load fails, the box keeps 00012.
    const StartCase cases[] = {
        { "a load keeps its report and opens on the first free number from the lowest allowed one", true, "YES", true,
            false, "", false, { 5, 12 }, "6",
            "  Loaded:  2  Skipped:  0 records.  Number 5 holds a stored pair: showing 6, the next free number.", false,
            true },
        { "a marker marks the inventory changed", true, "YES", true, true, "", false, { 5, 12 }, "6",
            "  Loaded:  2  Skipped:  0 records.  Number 5 holds a stored pair: showing 6, the next free number.", true,
            true },
        { "without reading into memory the file is left alone", true, "NO", true, true, "", false, {}, "00005", "",
            true, true },
        { "a missing inventory ends the start-up: no marker, no hand-over", true, "YES", false, true, "transfer", false,
            {}, "00012", "Input File Open Error.", false, false },
        { "a first set-up, then the missing inventory ends the start-up", false, "YES", false, false, "", true, {},
            "000001", "Input File Open Error.", false, false },
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Options, inventory and marker are removed first, so a row sees just what it lays out
        // itself.
        removeOptions();
        QFile::remove(dataFolder() + QStringLiteral("Total_Inventory.txt"));
        QFile::remove(dataFolder() + QStringLiteral("Need_sort.flg"));
        if (c.optionsFile)
            writeOptions(lineWith({ { 13, "00012" }, { 16, c.readIntoMemory }, { 24, "00005" } }));
        if (c.inventory)
            writeFile(dataFolder() + QStringLiteral("Total_Inventory.txt"), record(12, "-1.75") + record(5, "-2.25"));
        if (c.marker)
            writeFile(dataFolder() + QStringLiteral("Need_sort.flg"), "options");
        platform::setCommandLineForTest(QStringList { QString::fromLatin1(c.commandLine) });
        bool firstSetUp = false;
        // The timer fires once an event loop runs, which for a first set-up is the dialog's own.
        // If the dialog is not visible, the lambda leaves without a click and firstSetUp stays
        // false.
        QTimer::singleShot(0, &options(), [&firstSetUp] {
            Frm_GetOptions& dialog = OptionsStartTest::options();
            if (!dialog.isVisible())
                return;
            firstSetUp = dialog.isModal();
            dialog.Cmd_Continue->click();
        });
        m_endCode.reset();

        Frm_Vistrel& window = start();
        EXPECT_EQ(firstSetUp, c.firstSetUpShown);
        EXPECT_FALSE(m_endCode) << "nothing here ends the program";
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(occupied(), c.table);
        EXPECT_EQ(window.Txt_InventoryNr->text(), QString::fromLatin1(c.numberShown));
        EXPECT_EQ(window.Txt_Status->text(), QString::fromLatin1(c.status));
        EXPECT_EQ(window.InventoryChanged, c.inventoryChanged);
        EXPECT_EQ(window.LowAddPopupFlag, c.ranToTheEnd);
        EXPECT_EQ(Visible(window.Lbl_BarcodeHelp), !c.ranToTheEnd);
        // The Recall Last snapshot is taken before the load, on the number
        // the options left in the box.
        EXPECT_EQ(window.LastEntry.InventoryNr, c.optionsFile ? QStringLiteral("00012") : QStringLiteral("000001"));
        // Rows that load have 5 and 12 in the table. The screen stands on the free slot 6, so the
        // left sphere must be blank rather than show pair 5's -2.25.
        if (c.table.count(5)) {
            EXPECT_EQ(window.Txt_SphereL->text(), QString()) << "slot 6 is on screen";
            EXPECT_EQ(window.InventoryNumber, 6);
        }
        if (!c.inventory && QString::fromLatin1(c.readIntoMemory) == u"YES") {
            EXPECT_EQ(window.Txt_DateTime->text(), QStringLiteral("Total_Inventory.txt file missing."));
        }
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        // The next round must not inherit this window's table or flags.
        Forms::unloadAll();
    }
}

// Pairs 1 to 8 stored and the lowest allowed number 1: the first reading
// after the start must find a free number, and the volunteer must know why
// the screen does not show 1. Going back to a stored pair on purpose still
// asks before it is replaced.
TEST_F(StartUpSequenceTest, AStartOnAStoredPairOpensOnTheFirstFreeNumberFromThere)
{
    // An empty note marks the row without a free number. With a maximum of 32000 the search from 1
    // reaches 9; with a maximum of 8 it finds nothing, so the box keeps 00001 as the options wrote
    // it.
    const struct {
        const char* behaviour;
        const char* language; // options field 31
        const char* maxLocations; // field 19
        const char* numberShown;
        const char* note;
    } cases[] = {
        { "in English", "1", "32000", "9", "Number 1 holds a stored pair: showing 9, the next free number." },
        { "in Spanish", "2", "32000", "9", "El número 1 tiene un par guardado: se muestra el 9, el siguiente libre." },
        { "no free number up to the maximum of locations", "1", "8", "00001", "" },
    };
    QByteArray inventory;
    for (int number = 1; number <= 8; ++number)
        inventory += record(number, "-1.75");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writeOptions(lineWith({ { 16, "YES" }, { 19, c.maxLocations }, { 24, "00001" }, { 31, c.language } }));
        writeFile(dataFolder() + QStringLiteral("Total_Inventory.txt"), inventory);

        Frm_Vistrel& window = start();
        EXPECT_EQ(occupied(), (std::set<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
        EXPECT_EQ(window.Txt_InventoryNr->text(), QString::fromLatin1(c.numberShown));
        // The free number 9 has a blank sphere; with no free number the screen shows stored pair
        // 1, whose sphere is -1.75.
        EXPECT_EQ(window.Txt_SphereL->text().trimmed(), *c.note ? u""_qs : u"-1.75"_qs);
        // After the load's report, which stays.
        const QString status = window.Txt_Status->text();
        EXPECT_TRUE(*c.note ? status.endsWith(u"  "_qs + QString::fromUtf8(c.note)) : !status.contains(u"stored pair"))
            << status.toStdString();

        if (*c.note) {
            // One step down from 9 lands on 8, a stored pair, which must be recalled to the
            // screen.
            QTest::mouseClick(window.Cmd_DownInvNr1, Qt::LeftButton);
            EXPECT_EQ(window.Txt_InventoryNr->text(), u"8"_qs);
            EXPECT_EQ(window.Txt_SphereL->text().trimmed(), u"-1.75"_qs) << "8's stored pair is on screen";
            window.Txt_SphereL->setText(QStringLiteral("-2.00"));
            window.LeftSphere = QStringLiteral("-2.00");
            // Queued before the click, because the question is asked while the click is still
            // being handled.
            ScriptedDialogs::instance().answer(platform::MsgAnswer::No);
            QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
            ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
            EXPECT_TRUE(ScriptedDialogs::instance().messages()[0].text.contains(u"8"));
            EXPECT_EQ(window.Txt_InventoryNr->text(), u"8"_qs) << "No keeps the stored pair";
        }
        ScriptedDialogs::instance().expectAllUsed();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

TEST_F(StartUpSequenceTest, BoxesAskedAtAFirstSetUpComeInEnglish)
{
    // No options file: the language is not chosen yet.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::No);
    QString question;
    // The rebuild button asks its question inside click(), so the text can be read right after it.
    // The check for empty keeps [0] in range; without a message, question stays empty and the
    // comparison after start() fails.
    QTimer::singleShot(0, &options(), [&question] {
        Frm_GetOptions& dialog = OptionsStartTest::options();
        dialog.cmd_ClickAndRebuild->click();
        if (!ScriptedDialogs::instance().messages().empty())
            question = ScriptedDialogs::instance().messages()[0].text;
        dialog.Cmd_Continue->click();
    });
    start();
    EXPECT_TRUE(question.startsWith(Translate(1, 330))) << question.toStdString();
    // Every string starts with an empty one, so an empty text 330 would let the check above pass
    // for nothing.
    EXPECT_FALSE(Translate(1, 330).isEmpty());
}

TEST_F(StartUpSequenceTest, FolderThatCannotBeMadeIsNamedAndTheStartGoesOn)
{
    // A plain file where the folder should be.
    writeFile(platform::knownFolder(platform::KnownFolder::MyDocuments) + QStringLiteral("/Tallyra"), "in the way");
    // Without reading into memory the start needs no inventory, so a missing one cannot be what
    // stops it.
    writeOptions(lineWith({ { 16, "NO" } }));
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    Frm_Vistrel& window = start();
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_TRUE(ScriptedDialogs::instance().messages()[0].text.contains(
        QDir::toNativeSeparators(window.InventoryDataFileLocation)));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.LowAddPopupFlag) << "the start-up ran to its end";
}

// A folder setting gains a closing separator when it lacks one and is not given a second when it
// has it. The word NOFILE is kept as it stands and ticks the no-path box.
TEST_F(StartUpSequenceTest, InventoryFolderIsCompletedOrMarkedAsNoFileOutput)
{
    const struct {
        const char* field;
        const char* folder;
        int noPath;
    } cases[] = {
        { "NOFILE", "NOFILE", 1 },
        { "{docs}{sep}Stock", "{docs}{sep}Stock{sep}", 0 },
        { "{docs}{sep}Stock{sep}", "{docs}{sep}Stock{sep}", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // File output off and reading into memory exclude each other.
        writeOptions(lineWith({ { 3, c.field }, { 16, c.noPath ? "NO" : "YES" } }));
        Frm_Vistrel& window = start();
        EXPECT_EQ(window.Filepath, expandPlaceholders(c.folder));
        EXPECT_EQ(options().Txt_FilePath->text(), expandPlaceholders(c.folder));
        EXPECT_EQ(options().Chk_NOPATH->value(), c.noPath);
        Forms::unloadAll();
    }
}

// A rewrite killed before its replace leaves its new file beside the
// inventory; the next start removes it and every other file a killed replace
// left there, and nothing else: not a name only like ours, not a folder, not
// what lies in another folder.
TEST_F(StartUpSequenceTest, TheStartRemovesWhatKilledReplacesLeftInTheInventoryFolder)
{
    // These names share a form: a leading dot, the target's file name, .vistrel-, eight lower-case
    // letters or digits, and .tmp. The targets differ, so removing leftovers of the inventory file
    // alone is not enough.
    const QStringList ours = {
        QStringLiteral(".Total_Inventory.txt.vistrel-k3f9x0qa.tmp"),
        QStringLiteral(".total_Inventory-1-17-2022 3-05-09-PM.txt.vistrel-a1b2c3d4.tmp"),
        QStringLiteral(".Vacancies.txt.vistrel-00000000.tmp"),
    };
    // Besides the inventory itself these are near misses: seven characters in place of eight, a
    // further suffix, no leading dot, no file name before .vistrel-, and a plain .tmp.
    const QStringList notOurs = {
        QStringLiteral("Total_Inventory.txt"),
        QStringLiteral(".Total_Inventory.txt.vistrel-k3f9x0q.tmp"),
        QStringLiteral(".Total_Inventory.txt.vistrel-k3f9x0qa.tmp.bak"),
        QStringLiteral("Total_Inventory.txt.vistrel-k3f9x0qa.tmp"),
        QStringLiteral("..vistrel-k3f9x0qa.tmp"),
        QStringLiteral("notes.tmp"),
    };
    // The inventory gets a real record, so the load can show that it is still readable after the
    // removal.
    for (const QString& name : ours + notOurs)
        writeFile(dataFolder() + name, name == u"Total_Inventory.txt" ? record(5, "-2.25") : QByteArray("x"));
    const QString folderLikeOurs = dataFolder() + QStringLiteral(".Old.txt.vistrel-abcdefgh.tmp");
    ASSERT_TRUE(QDir().mkpath(folderLikeOurs));
    const QString elsewhere = platform::knownFolder(platform::KnownFolder::MyDocuments)
        + QStringLiteral("/.Total_Inventory.txt.vistrel-k3f9x0qa.tmp");
    writeFile(elsewhere, "x");

    writeOptions(firstSetUpLine());
    Frm_Vistrel& window = start();
    EXPECT_EQ(occupied(), std::set<int>({ 5 }));
    // Names with a leading dot are hidden on Unix, so without QDir::Hidden they would be missing
    // from the list. QDir::Files leaves out the folder, which is checked by itself below.
    QStringList left = QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList expected = notOurs;
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QFileInfo(folderLikeOurs).isDir());
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    EXPECT_TRUE(window.isVisible());
}

// The lensmeter's port is a pseudo-terminal named through VISTREL_COM3.
TEST_F(StartUpSequenceTest, StartUpOpensTheLensmetersPortWithItsSettings)
{
    VISTREL_NEEDS_PSEUDO_TERMINAL();
    PtySimulator lensmeter(3);
    ASSERT_TRUE(lensmeter.isOpen());
    // Field 2 holds the port number with a leading space, the form in which the options dialog
    // saves it.
    writeOptions(lineWith({ { 1, "REICHERT AL200" }, { 2, " 3" }, { 16, "NO" } }));

    Frm_Vistrel& window = start();
    window.Timer1->stop(); // the reading stays in its buffer
    ASSERT_TRUE(window.MSComm1->PortOpen()) << window.Lbl_ReadingInvalid->text().toStdString();
#ifndef Q_OS_WIN
    // A second handle on the same terminal reads back the settings the program gave the line.
    // O_NOCTTY keeps it from becoming the controlling terminal of the test process.
    const int terminal = ::open(QFile::encodeName(lensmeter.device()).constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    termios line {};
    ASSERT_EQ(::tcgetattr(terminal, &line), 0);
    ::close(terminal);
    // The line must run at 9600 baud with eight data bits and no parity. CSIZE masks several bits,
    // so the masked value is compared with CS8 as a whole.
    EXPECT_EQ(::cfgetispeed(&line), speed_t(B9600));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(line.c_cflag & PARENB, tcflag_t(0));
#endif

    const QByteArray reading = "SPH -1.25 CYL -0.50\r";
    ASSERT_TRUE(lensmeter.write(reading));
    const auto received = [&window] { return window.RawReading[1] + window.RawReading[2]; };
    // The wait ends once the 20 characters of the reading are there, carriage return included,
    // counted over both strings. Extra characters would end it too, and then fail the exact
    // comparison.
    EXPECT_TRUE(PtySimulator::waitFor([&] { return received().size() >= reading.size(); }));
    EXPECT_EQ(received(), QString::fromLatin1(reading)) << "every character arrives, in order";
}

// "None" opens no port, neither at the first set-up nor at a later start,
// though port 1, the number a port takes by default, is there: under Wine
// COM1 is the machine's own serial device, whose wait never returns.
TEST_F(StartUpSequenceTest, PortNoneOpensNoPortAtTheFirstSetUpOrLater)
{
    VISTREL_NEEDS_PSEUDO_TERMINAL();
    // With a port 1 that can be opened, a start that fell back to it would show up as an open
    // port.
    PtySimulator portOne(1);
    ASSERT_TRUE(portOne.isOpen());
    // Fires in the first round, where no options file exists and the set-up waits. Save writes the
    // choice, so the second round reads it from disk without a dialog.
    QTimer::singleShot(0, &options(), [] {
        Frm_GetOptions& dialog = OptionsStartTest::options();
        dialog.Opt_ReichertAL200->setValue(true);
        dialog.Opt_Comm[0]->setValue(true);
        dialog.Cmd_Save->click();
    });
    for (const char* startUp : { "the first set-up", "the next start" }) {
        SCOPED_TRACE(startUp);
        Frm_Vistrel& window = start();
        ASSERT_EQ(window.TypeLensmeter, u"REICHERT AL200"_qs);
        EXPECT_EQ(window.MSComm1->CommPort(), platform::SerialPort::NoPort);
        EXPECT_FALSE(window.MSComm1->PortOpen());
        // Nor later, and no port is said to be missing.
        platform::advanceMonotonicForTest(60'000);
        // Called directly after the clock was moved, so the test sees a later tick without waiting
        // for it.
        window.Timer1_Timer();
        EXPECT_FALSE(window.MSComm1->PortOpen());
        EXPECT_FALSE(window.Txt_Status->text().contains(u"COM"_qs)) << window.Txt_Status->text().toStdString();
        EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
        Forms::unloadAll();
    }
    // None is saved as an empty field 2, not as a port number 0.
    EXPECT_EQ(optionsOnDisk(), platform::encodeLines({ lineWith({ { 1, "REICHERT AL200" }, { 2, "" } }) }));
}

} // namespace
