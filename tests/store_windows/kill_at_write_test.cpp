/*
 * Kills the program at a chosen step of a file write and checks that the next start still finds
 * the saved pairs. The parent prepares a folder per table row and runs the test binary again as a
 * child, which takes its row number and folder from environment variables, saves pair 58 and fires
 * the row's command with a fault armed. Before it dies the child prints lines that tell the parent
 * where its options file is and how far it got. The parent then compares the files on disk with
 * the row and opens the program on the same folder and options.
 */
#include "store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "options/options_line.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/file_replace.h"
#include "platform/single_instance.h"
#include "store/Frm_Notice.h"
#include "support/child_helper.h"
#include "support/scripted_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using platform::FileFault;
using platform::FileStep;

// A Start is killed inside the start itself, so its fault is armed before the window exists. The
// other three are fired from a running window, with the fault armed after pair 58 is stored.
enum class Command { Start, Save, Rewrite, Exit };

// The program killed at one step of a write the charity relies on, and what
// the next start in the same folders finds.
struct KillCase {
    // Names the row in the failure trace; nothing is decided by it.
    const char* behaviour;
    Command command; // fired after pair 58 was saved; a start is killed before
    FileStep step;
    const char* fileName; // empty: the first file that reaches the step
    qint64 afterBytes;
    const char* lines; // the numbers of the whole lines on disk, in order
    bool tornTail; // a cut line at its end, which the next start mends
    bool marker; // Need_sort.flg is still there
    bool backup; // a dated copy of the inventory is beside it
    bool newOptions; // the options file holds the exit's initials and update number
};

// The child picks its row by index from this same table, so both processes must agree on the
// order. Pair 58 stands in each row that is not a Start, because its save ended before the fault
// was armed. A cut line is left out of the numbers: in the first row the file ends in a piece of
// 59, yet the list is 12 5 58.
const KillCase kCases[] = {
    { "a save cut in the middle of its line", Command::Save, FileStep::Write, "Total_Inventory.txt", 30, "12 5 58",
        true, true, false, false },
    { "a save whose line is written but not yet synced", Command::Save, FileStep::Sync, "Total_Inventory.txt", 0,
        "12 5 58 59", false, true, false, false },
    { "a start mending a torn line, with its copy made", Command::Start, FileStep::Rename, "Total_Inventory.txt", 0,
        "12 5", true, true, true, false },
    { "a rewrite before its backup is in place", Command::Rewrite, FileStep::Rename, "", 0, "12 5 58", false, true,
        false, false },
    { "a rewrite between its backup and the new file", Command::Rewrite, FileStep::Open, "Total_Inventory.txt", 0,
        "12 5 58", false, true, true, false },
    { "a rewrite with the new file written, before it takes the old one's place", Command::Rewrite, FileStep::Rename,
        "Total_Inventory.txt", 0, "12 5 58", false, true, true, false },
    { "a rewrite after the new file took its place, before the marker goes", Command::Rewrite, FileStep::Remove,
        "Need_sort.flg", 0, "5 12 58", false, true, true, false },
    { "an exit before its options file takes the old one's place", Command::Exit, FileStep::Rename,
        "Vistrel-Options.txt", 0, "12 5 58", false, true, false, false },
    { "an exit after its options are saved, making the marker", Command::Exit, FileStep::Rename, "Need_sort.flg", 0,
        "12 5 58", false, true, false, true },
};

// 12 stands before 5 so that the order of the lines tells whether the sorted file took the old
// one's place: 12 5 58 before it, 5 12 58 after.
const QByteArray kUnsorted = "12,-1.75,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n"
                             "5,-2.25,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n";

// Shared by parent and child: the child is a test of this same fixture, so its options, folders
// and window come from the same helpers.
class KillAtWriteTest : public StoreTest {
protected:
    // Parent and child get the same title, so the start after the kill asks for the very lock the
    // killed child held. The process number keeps test runs side by side from sharing one.
    static QString lockTitle()
    {
        // The parent's own number: the child is told it, the parent knows it.
        return QStringLiteral("VistrelKilled-%1")
            .arg(qEnvironmentVariable("VISTREL_KILL_LOCK", QString::number(QCoreApplication::applicationPid())));
    }

    // Enters a pair as if measured and clicks the save button. The window's start-up flags must
    // already be cleared by the caller. The result tells that the table took the pair; what
    // reached the file is for the parent to check.
    static bool savePair(Frm_Vistrel& window, int number)
    {
        window.Txt_InventoryNr->setText(QString::number(number));
        // As a reading leaves them: shown and held.
        window.Txt_SphereL->setText(window.LeftSphere = QStringLiteral("-2.25"));
        // The box and the field behind it get the same text in one statement, since the save is to
        // find them in agreement.
        window.Txt_SphereR->setText(window.RightSphere = QStringLiteral("-2.00"));
        window.Txt_comment->setText(QStringLiteral("pair %1").arg(number));
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        return window.InventoryTable[number].Occupied;
    }
};

// In the child: the program on the folder given, a pair saved, then the
// command fired with the kill armed at its step.
VISTREL_CHILD_HELPER(KillAtWriteTest, KilledAtTheStep)
{
    // An unset variable reads as 0, which is the first row.
    const KillCase& c = kCases[qEnvironmentVariableIntValue("VISTREL_KILL_CASE")];
    const QString folder = qEnvironmentVariable("VISTREL_KILL_FOLDER");
    // Taken before the window starts, in the order a real start has; the next line proves that no
    // earlier child still holds it.
    platform::takeSingleInstanceLock(lockTitle());
    ASSERT_FALSE(platform::anotherInstanceRunning());
    const auto arm = [&c] {
        // The message must go out before the kill, as nothing runs in this process after it.
        platform::armFileFaultForTest(FileFault { c.step, c.afterBytes, QString::fromLatin1(c.fileName), 1, [] {
                                                     childhelper::say("stopped");
                                                     childhelper::killSelf();
                                                 } });
    };
    // Counted from 1, field 23 holds the initials. The parent finds AB there at index 22 unless
    // the exit's new options took the file's place.
    writeOptions(lineWith({ { 3, qPrintable(folder) }, { 23, "AB" } }));
    // Printed before a fault is armed, so the parent learns the path in each row, the killed
    // starts included.
    std::printf("options %s\n", qPrintable(optionsFile()));
    if (c.command == Command::Start)
        arm();
    // In a Start row the kill comes inside this call, and nothing below it runs.
    Frm_Vistrel& window = start();
    window.FormStartup = false;
    window.KeyboardNoSave = false;
    window.ExtendCommentOK = false;
    // Without a stored pair 58 the later checks would prove nothing, so the child stops here if
    // the save failed.
    ASSERT_TRUE(savePair(window, 58)) << window.Txt_Status->text().toStdString();
    childhelper::say("saved 58");

    // Armed only now: earlier, the writes of pair 58's own save could have set off the fault.
    arm();
    switch (c.command) {
    case Command::Start:
        break;
    case Command::Save:
        savePair(window, 59);
        break;
    case Command::Rewrite:
        // Queued before the click because the rewrite waits on its notice; the timer fires in the
        // notice's event loop and presses Continue.
        QTimer::singleShot(0, &Forms::Notice(), [] { Forms::Notice().Cmd_Continue->click(); });
        window.Cmd_ReWriteInventory->click();
        break;
    case Command::Exit:
        // Differs from the AB written above, so the options line on disk shows whether the old or
        // the new file is in place.
        window.Txt_Initials->setText(QStringLiteral("KX"));
        // As an update load leaves it; the exit keeps it with the initials.
        Forms::GetOptions().Txt_LastUpdateNr->setText(QStringLiteral(" 77"));
        QTest::mouseClick(window.Cmd_Exit, Qt::LeftButton);
        break;
    }
    // Reached only if the armed step never came.
    childhelper::say("went on");
}

// Lists hidden files too, so that a leftover with a hidden name is seen; folders are left out.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST_F(KillAtWriteTest, TheNextStartFindsEverySavedPairAndAWholeFile)
{
    // Each row works in a folder of its own, home0, home1 and so on, so a copy or marker left by
    // one kill cannot satisfy the next row.
    for (int index = 0; index < int(std::size(kCases)); ++index) {
        const KillCase& c = kCases[index];
        SCOPED_TRACE(c.behaviour);
        const QString folder = m_root.filePath(QStringLiteral("home%1").arg(index)) + QDir::separator();
        QDir().mkpath(folder);
        writeFile(folder + QStringLiteral("Total_Inventory.txt"),
            c.command == Command::Start ? kUnsorted + "59,-2.25,,,,-2" : kUnsorted);
        // The marker is there before the child starts, so a run that took it away too early would
        // show as a missing file.
        writeFile(folder + QStringLiteral("Need_sort.flg"), "left by an earlier exit");

        const QStringList said = saidByKilledChild("KilledAtTheStep", index, folder);
        ASSERT_FALSE(said.isEmpty());
        // Proves where the kill fell: a Start must die before the first save, the other commands
        // after it.
        ASSERT_EQ(said.contains(QStringLiteral("saved 58")), c.command != Command::Start);

        const QByteArray inventory = bytesOf(folder + QStringLiteral("Total_Inventory.txt"));
        // Splitting a file that ends in a line end leaves one empty piece, which is dropped below.
        // With a torn tail the last piece is the cut line itself.
        QList<QByteArray> lines = inventory.split('\n');
        EXPECT_EQ(!inventory.endsWith('\n'), c.tornTail);
        if (c.tornTail)
            EXPECT_TRUE(lines.takeLast().startsWith("59,"));
        else
            lines.removeLast();
        QList<QByteArray> numbers;
        for (const QByteArray& line : lines) {
            // Eighteen commas make the 19 fields of a whole record.
            EXPECT_EQ(line.count(','), 18) << line.constData();
            EXPECT_TRUE(line.endsWith('\r')) << line.constData();
            numbers.append(line.left(line.indexOf(',')));
        }
        const QList<QByteArray> whole = QByteArray(c.lines).split(' ');
        // Compares the order as well as the numbers, which tells the sorted file from the unsorted
        // one.
        EXPECT_EQ(numbers, whole);
        const QStringList names = namesIn(folder);
        EXPECT_EQ(names.contains(QStringLiteral("Need_sort.flg")), c.marker);
        // The hyphen after the name keeps the inventory itself out of the match; the dated copies
        // have it.
        const QStringList backups = names.filter(QRegularExpression(
            QStringLiteral("^total_Inventory-.*\\.txt$"), QRegularExpression::CaseInsensitiveOption));
        EXPECT_EQ(!backups.isEmpty(), c.backup) << names.join(u' ').toStdString();

        // Drops the eight characters of the word and its blank, leaving the path the child
        // printed.
        const QString childOptions = said.filter(QStringLiteral("options ")).value(0).mid(8);
        const QByteArray optionsLine = bytesOf(childOptions);
        ASSERT_EQ(optionsLine.count('\n'), 1) << "one whole line";
        const QList<QByteArray> fields = optionsLine.split(',');
        EXPECT_EQ(fields.value(22), c.newOptions ? QByteArray("KX") : QByteArray("AB"));
        // Field 20, the update number, must have changed together with the initials or not at all.
        // The old value is taken from the default line and not written out here.
        EXPECT_EQ(fields.value(19).trimmed(),
            c.newOptions ? QByteArray("77") : lineWith({}).toLatin1().split(',').value(19).trimmed());
        // Holds for the old file and for the new one: a kill during the exit must not leave the
        // options writable.
        EXPECT_TRUE(platform::isReadOnly(childOptions));

        // The next start, in the same folders.
        Frm_Vistrel& next = startAgainOn(childOptions, lockTitle());
        EXPECT_EQ(next.InventoryChanged, c.marker) << "the marker brings the sort question back";
        for (const QByteArray& number : whole)
            EXPECT_TRUE(next.InventoryTable[number.toInt()].Occupied) << number.constData();
        // Pair 59 loads only in the row where its whole line was written before the kill. The cut
        // pieces of 59 must not become a pair.
        EXPECT_EQ(next.InventoryTable[59].Occupied, whole.contains("59"));
        const QString status = next.Txt_Status->text();
        EXPECT_EQ(status.contains(QStringLiteral("A broken last line was cut off the inventory")), c.tornTail)
            << status.toStdString();
        // By now the start has mended a torn tail, so the next append begins on a line of its own.
        EXPECT_TRUE(bytesOf(folder + QStringLiteral("Total_Inventory.txt")).endsWith("\r\n"));
        Forms::unloadAll();
    }
}

} // namespace
