#include "store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/single_instance.h"
#include "store/Frm_LoadUpdate.h"
#include "store/Frm_Notice.h"
#include "store/number_forms.h"
#include "support/child_helper.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <limits>
#include <memory>

namespace {

using platform::FileStep;

enum class After { Exit, Rewrite, OptionsSave };

// An update load of three pairs into a table of five, the program killed at
// one step of what follows, and what the next start and its update load find.
struct UpdateKillCase {
    const char* behaviour;
    After after;
    FileStep step; // the kill: at this step of a write of `fileName`
    const char* fileName; // empty: killed once the command returned
    bool backup; // the rewrite made its dated copy of the old file
    bool stored; // the update's pairs are in the inventory file
};

const UpdateKillCase kCases[] = {
    { "an exit killed at the sort question's rewrite, before the new file took the old one's place", After::Exit,
        FileStep::Rename, "Total_Inventory.txt", true, false },
    { "an exit killed after the rewrite stored the update, before the marker goes", After::Exit, FileStep::Remove,
        "Need_sort.flg", true, true },
    { "a rewrite from the menu, killed before the exit", After::Rewrite, FileStep::Remove, "Need_sort.flg", true,
        true },
    { "the options saved from their dialog, killed before any rewrite", After::OptionsSave, FileStep::Open, "", false,
        false },
};

constexpr int kStored = 5;
constexpr int kUpdates = 3;

class UpdateKillTest : public StoreTest {
protected:
    static QString lockTitle()
    {
        // The parent's own number: the child is told it, the parent knows it.
        return QStringLiteral("VistrelUpdateKilled-%1")
            .arg(qEnvironmentVariable("VISTREL_KILL_LOCK", QString::number(QCoreApplication::applicationPid())));
    }

    // The update command as the operator gives it: the dialog's own proposal
    // taken, `file` chosen.
    static void updateLoad(Frm_Vistrel& window, const QString& file)
    {
        whenModal([] { Forms::LoadUpdate().Cmd_Continue->click(); });
        ScriptedDialogs::instance().chooseFile(file);
        window.LoadUpdateInventory->trigger();
    }

    static QByteArray lines(int from, int to, const char* sphere)
    {
        QStringList records;
        for (int number = from; number <= to; ++number)
            records.append(record(QString::number(number), sphere));
        return crlf(records);
    }
};

// In the child: the update loaded, then the case's command with the kill
// armed at its step.
VISTREL_CHILD_HELPER(UpdateKillTest, UpdateThenKilled)
{
    const UpdateKillCase& c = kCases[qEnvironmentVariableIntValue("VISTREL_KILL_CASE")];
    const QString folder = qEnvironmentVariable("VISTREL_KILL_FOLDER");
    platform::takeSingleInstanceLock(lockTitle());
    ASSERT_FALSE(platform::anotherInstanceRunning());
    writeOptions(lineWith({ { 3, qPrintable(folder) }, { 23, "AB" } }));
    std::printf("options %s\n", qPrintable(optionsFile()));
    Frm_Vistrel& window = start();
    window.FormStartup = false;
    updateLoad(window, qEnvironmentVariable("VISTREL_KILL_UPDATE"));
    ASSERT_TRUE(window.InventoryTable[kStored + kUpdates].Occupied) << window.Txt_Status->text().toStdString();
    childhelper::say("updated");

    if (*c.fileName)
        platform::armFileFaultForTest(platform::FileFault { c.step, 0, QString::fromLatin1(c.fileName), 1, [] {
                                                               childhelper::say("stopped");
                                                               childhelper::killSelf();
                                                           } });
    switch (c.after) {
    case After::Exit:
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes); // sort now
        // The rewrite's notice comes after the question.
        pollEventLoop(
            [](int) {
                if (!Forms::Notice().isVisible())
                    return false;
                Forms::Notice().Cmd_Continue->click();
                return true;
            },
            std::numeric_limits<int>::max());
        QTest::mouseClick(window.Cmd_Exit, Qt::LeftButton);
        break;
    case After::Rewrite:
        QTimer::singleShot(0, &Forms::Notice(), [] { Forms::Notice().Cmd_Continue->click(); });
        window.Cmd_ReWriteInventory->click();
        break;
    case After::OptionsSave:
        Forms::GetOptions().show();
        QTest::mouseClick(Forms::GetOptions().Cmd_Save, Qt::LeftButton);
        childhelper::say("stopped");
        childhelper::killSelf();
        break;
    }
    childhelper::say("went on");
}

TEST_F(UpdateKillTest, TheNextUpdateLoadTakesAnUpdateCutByAKillOnceAndOnlyOnce)
{
    for (int index = 0; index < int(std::size(kCases)); ++index) {
        const UpdateKillCase& c = kCases[index];
        SCOPED_TRACE(c.behaviour);
        const QString folder = m_root.filePath(QStringLiteral("home%1").arg(index)) + QDir::separator();
        QDir().mkpath(folder);
        const QByteArray before = lines(1, kStored, "-1.75");
        writeFile(folder + QStringLiteral("Total_Inventory.txt"), before);
        writeFile(folder + QStringLiteral("Need_sort.flg"), "left by an earlier exit");
        const QString update = m_root.filePath(QStringLiteral("update%1.txt").arg(index));
        writeFile(update, lines(1, kUpdates, "-3.25"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VISTREL_KILL_UPDATE"), update);
        const QStringList said = saidByKilledChild("UpdateThenKilled", index, folder, environment);
        ASSERT_TRUE(said.contains(QStringLiteral("updated"))) << said.join(u'\n').toStdString();

        // The file whole, every pair stored before in its place, the update's
        // pairs in the vacant numbers after them or not at all.
        const QByteArray inventory = bytesOf(folder + QStringLiteral("Total_Inventory.txt"));
        QList<QByteArray> records = inventory.split('\n');
        EXPECT_TRUE(records.takeLast().isEmpty()) << "no torn line";
        ASSERT_EQ(records.size(), kStored + (c.stored ? kUpdates : 0)) << inventory.constData();
        for (int number = 1; number <= int(records.size()); ++number) {
            const QList<QByteArray> fields = records[number - 1].split(',');
            EXPECT_EQ(fields.size(), 19);
            EXPECT_TRUE(records[number - 1].endsWith('\r'));
            EXPECT_EQ(fields.value(0), QByteArray::number(number));
            EXPECT_EQ(fields.value(1), number <= kStored ? "-1.75" : "-3.25");
        }
        const QStringList backups = QDir(folder)
                                        .entryList(QDir::Files)
                                        .filter(QRegularExpression(QStringLiteral("^total_Inventory-.*\\.txt$"),
                                            QRegularExpression::CaseInsensitiveOption));
        EXPECT_EQ(!backups.isEmpty(), c.backup) << "a dated copy before the replace";
        if (!backups.isEmpty()) {
            EXPECT_EQ(bytesOf(folder + backups.front()), before);
        }

        const QString childOptions = said.filter(QStringLiteral("options ")).value(0).mid(8);
        const QByteArray optionsLine = bytesOf(childOptions);
        ASSERT_EQ(optionsLine.count('\n'), 1) << "one whole line";
        const QByteArray lastUpdate = optionsLine.split(',').value(19).trimmed();
        EXPECT_EQ(leadingNumber(lastUpdate), c.stored ? kUpdates : 0) << lastUpdate.constData();

        // The next start, in the same folders, loads the same update again as
        // an operator told to redo it would: it takes what was not stored.
        Frm_Vistrel& next = startAgainOn(childOptions, lockTitle());
        next.FormStartup = false;
        for (int number = 1; number <= kStored + (c.stored ? kUpdates : 0); ++number)
            EXPECT_TRUE(next.InventoryTable[number].Occupied) << number;
        updateLoad(next, update);
        EXPECT_EQ(next.InventoryTable.occupiedCount(), kStored + kUpdates)
            << "each update pair once: " << next.Txt_Status->text().toStdString();
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

} // namespace
