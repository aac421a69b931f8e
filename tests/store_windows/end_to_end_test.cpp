#include "store_fixture.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/desktop_open.h"
#include "platform/file_faults.h"
#include "platform/line_append.h"
#include "store/Frm_LoadRange.h"
#include "store/Frm_Notice.h"
#include "store/inventory_record.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class EndToEndTest : public StoreTest {
protected:
    // Pairs 1 and 2 loaded and the lowest allowed number 1.
    static inline const QString kOpenedOn3
        = QStringLiteral("  Loaded:  2  Skipped:  0 records.  Number 1 holds a stored pair: showing 3, the next free "
                         "number.");

    // Keys -2.25 into the left sphere and -2.00 into the right on the keypad.
    static void keyInAPair(Frm_Vistrel& window)
    {
        const auto key = [](TextBox* box) { emit box->clicked(); };
        window.Cmd_Minus->click();
        key(window.Txt_2);
        key(window.Txt_25);
        key(window.Txt_SphereL);
        window.Cmd_Minus->click();
        key(window.Txt_2);
        key(window.Txt_00);
        key(window.Txt_SphereR);
    }
};

// The program starts on an inventory, a pair is keyed in and saved with the
// button, and the next start has it.
TEST_F(EndToEndTest, LoadSaveAndLoadAgain)
{
    writeFile(inventoryPath(), crlf({ record("1", "-1.00"), record("2", "-1.50") }));
    writeOptions(lineWith({ { 13, "3" } }));
    Frm_Vistrel& first = start();
    EXPECT_EQ(first.Txt_Status->text(), kOpenedOn3);
    EXPECT_EQ(first.Txt_HighestNrRead->text(), QStringLiteral("2"));
    // The lowest allowed number holds a pair: the start shows the first empty one.
    ASSERT_EQ(first.Txt_InventoryNr->text(), QStringLiteral("3"));

    keyInAPair(first);
    ASSERT_EQ(first.LeftSphere, QStringLiteral("-2.25"));
    ASSERT_EQ(first.RightSphere, QStringLiteral("-2.00"));
    first.Cmd_SaveClear->click();
    EXPECT_EQ(first.Lbl_Success->text(), QStringLiteral("3 saved successfully..."));
    EXPECT_EQ(first.Txt_InventoryNr->text(), QStringLiteral("4"));
    const QList<QByteArray> lines = bytesOf(inventoryPath()).split('\n');
    ASSERT_EQ(lines.size(), 4); // three lines and what follows the last line end
    EXPECT_TRUE(lines[2].startsWith("3,-2.25,,,,-2.00,,,, 0,0,0,0,0,M, 0,")) << lines[2].constData();

    Forms::unloadAll();
    Frm_Vistrel& second = start();
    EXPECT_EQ(second.Txt_Status->text(),
        QStringLiteral("  Loaded:  3  Skipped:  0 records.  Number 1 holds a stored pair: showing 4, the next free "
                       "number."));
    EXPECT_EQ(second.Txt_InventoryNr->text(), QStringLiteral("4"));
    EXPECT_EQ(second.InventoryTable[3].LeftSphere, -2.25);
    EXPECT_EQ(second.InventoryTable[3].RightSphere, -2.00);
}

// Another station appends to the shared inventory while this one runs: its
// lines are the last entered for their numbers, and the sorted rewrite from
// the table keeps them rather than the older records the table loaded.
TEST_F(EndToEndTest, TheRewriteKeepsWhatAnotherStationAppendedAfterTheLoad)
{
    writeFile(inventoryPath(), crlf({ record("1", "-1.00"), record("2", "-1.50") }));
    writeOptions(lineWith({ { 13, "3" } }));
    Frm_Vistrel& window = start();
    ASSERT_EQ(window.Txt_Status->text(), kOpenedOn3);
    const auto anotherStation = [](const QStringList& lines) {
        QFile file(inventoryPath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(crlf(lines));
    };
    anotherStation({ record("2", "-6.00"), record("5", "-5.00") });

    // This station saves pair 3 after the other's lines, then the other
    // station replaces pair 1.
    ASSERT_EQ(window.Txt_InventoryNr->text(), QStringLiteral("3"));
    keyInAPair(window);
    window.Cmd_SaveClear->click();
    ASSERT_EQ(window.Lbl_Success->text(), QStringLiteral("3 saved successfully..."));
    anotherStation({ record("1", "-7.00") });

    QTimer::singleShot(0, &Forms::Notice(), [] { Forms::Notice().Cmd_Continue->click(); });
    window.Cmd_ReWriteInventory->click();

    const QList<QByteArray> lines = bytesOf(inventoryPath()).split('\n');
    ASSERT_EQ(lines.size(), 5) << bytesOf(inventoryPath()).constData();
    EXPECT_EQ(lines[0], record("1", "-7.00").toLatin1() + '\r');
    EXPECT_EQ(lines[1], record("2", "-6.00").toLatin1() + '\r');
    EXPECT_TRUE(lines[2].startsWith("3,-2.25,")) << lines[2].constData();
    EXPECT_EQ(lines[3], record("5", "-5.00").toLatin1() + '\r');
    EXPECT_TRUE(window.Txt_Status->text().endsWith(
        QStringLiteral(" Pairs kept as another program wrote them after the load: 1, 2.")))
        << window.Txt_Status->text().toStdString();

    // What the rewrite wrote is this station's own again: a second rewrite
    // keeps the same lines and names none.
    const QByteArray rewritten = bytesOf(inventoryPath());
    QTimer::singleShot(0, &Forms::Notice(), [] { Forms::Notice().Cmd_Continue->click(); });
    window.Cmd_ReWriteInventory->click();
    EXPECT_EQ(bytesOf(inventoryPath()), rewritten);
    EXPECT_FALSE(window.Txt_Status->text().contains(QStringLiteral("Pairs kept")))
        << window.Txt_Status->text().toStdString();
}

// Another station's pair comes while this one is busy with the file: its
// line is appended between this station's open and write of a save, or
// before a load of a range of the inventory itself. Either way it is newer
// than the pair this station's table loaded, and the rewrite keeps it.
TEST_F(EndToEndTest, AnotherStationsPairAppendedWhileThisOneWorksOutlivesTheRewrite)
{
    const auto anotherStationSaves = [] {
        RecordValues values;
        values.InventoryNr = QStringLiteral("1");
        values.LeftSphere = QStringLiteral("-7.00");
        values.RightSphere = QStringLiteral("-7.25");
        values.Size = QStringLiteral("M");
        values.Tag = QStringLiteral("Manually BB");
        values.Date = QStringLiteral("3/7/2024");
        values.Time = QStringLiteral("3:05:09 PM");
        ASSERT_TRUE(platform::appendLines(inventoryPath(), { buildInventoryRecord(values).line() }).ok);
    };
    const struct {
        const char* name;
        std::function<void(Frm_Vistrel&)> work; // this station's, while the other saves
    } cases[] = {
        { "during this station's save",
            [&](Frm_Vistrel& window) {
                ASSERT_EQ(window.Txt_InventoryNr->text(), QStringLiteral("3"));
                keyInAPair(window);
                platform::ScopedFileFault meanwhile(
                    { platform::FileStep::Write, 0, QStringLiteral("Total_Inventory.txt"), 1, anotherStationSaves });
                window.Cmd_SaveClear->click();
                ASSERT_EQ(window.Lbl_Success->text(), QStringLiteral("3 saved successfully..."));
            } },
        { "before a load of numbers 2 on",
            [&](Frm_Vistrel& window) {
                anotherStationSaves();
                whenModal([] {
                    Forms::LoadRange().Txt_LowestNr->setText(QStringLiteral("2"));
                    QTest::mouseClick(Forms::LoadRange().Cmd_Continue, Qt::LeftButton);
                });
                ScriptedDialogs::instance().chooseFile(inventoryPath());
                window.BrouseLoadInventoryFile->trigger();
                ASSERT_EQ(window.LowestNr, 2);
                ScriptedDialogs::instance().expectAllUsed();
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(inventoryPath(), crlf({ record("1", "-1.00"), record("2", "-1.50") }));
        writeOptions(lineWith({ { 13, "3" } }));
        Frm_Vistrel& window = start();
        ASSERT_EQ(window.Txt_Status->text(), kOpenedOn3);
        c.work(window);
        ASSERT_FALSE(HasFatalFailure());

        QTimer::singleShot(0, &Forms::Notice(), [] { Forms::Notice().Cmd_Continue->click(); });
        window.Cmd_ReWriteInventory->click();
        const QList<QByteArray> lines = bytesOf(inventoryPath()).split('\n');
        ASSERT_GE(lines.size(), 3) << bytesOf(inventoryPath()).constData();
        EXPECT_TRUE(lines[0].startsWith("1,-7.00,,,,-7.25,")) << lines[0].constData();
        EXPECT_TRUE(lines[1].startsWith("2,-1.50,")) << lines[1].constData();
        EXPECT_TRUE(window.Txt_Status->text().endsWith(
            QStringLiteral(" Pairs kept as another program wrote them after the load: 1.")))
            << window.Txt_Status->text().toStdString();
        Forms::unloadAll();
    }
}

// Two stations save the same new number at the same moment, each finding
// it free: the file holds both pairs, and the operator hears of it.
TEST_F(EndToEndTest, ANumberAnotherStationSavesAtTheSameMomentIsToldOf)
{
    writeFile(inventoryPath(), crlf({ record("1", "-1.00"), record("2", "-1.50") }));
    writeOptions(lineWith({ { 13, "3" } }));
    Frm_Vistrel& window = start();
    ASSERT_EQ(window.Txt_InventoryNr->text(), QStringLiteral("3"));
    const auto key = [](TextBox* box) { emit box->clicked(); };
    keyInAPair(window);
    const auto anotherStationSaves
        = [] { ASSERT_TRUE(platform::appendLines(inventoryPath(), { record("3", "-7.00") }).ok); };
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    {
        platform::ScopedFileFault meanwhile(
            { platform::FileStep::Write, 0, QStringLiteral("Total_Inventory.txt"), 1, anotherStationSaves });
        window.Cmd_SaveClear->click();
    }
    ASSERT_EQ(window.Lbl_Success->text(), QStringLiteral("3 saved successfully..."));
    ScriptedDialogs::instance().expectAllUsed();
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_TRUE(ScriptedDialogs::instance().messages()[0].text.startsWith(
        QStringLiteral("Another station saved a pair under number 3 at the same moment.")))
        << ScriptedDialogs::instance().messages()[0].text.toStdString();
    EXPECT_TRUE(window.Txt_Status->text().startsWith(QStringLiteral("Another station saved a pair under number 3")));
    const QList<QByteArray> lines = bytesOf(inventoryPath()).split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], record("3", "-7.00").toLatin1() + '\r');
    EXPECT_TRUE(lines[3].startsWith("3,-2.25,")) << lines[3].constData();

    // A line for another number at that moment is no concern of this save.
    window.Cmd_Minus->click();
    key(window.Txt_1);
    key(window.Txt_00);
    key(window.Txt_SphereL);
    window.Cmd_Minus->click();
    key(window.Txt_1);
    key(window.Txt_00);
    key(window.Txt_SphereR);
    {
        platform::ScopedFileFault meanwhile({ platform::FileStep::Write, 0, QStringLiteral("Total_Inventory.txt"), 1,
            [] { ASSERT_TRUE(platform::appendLines(inventoryPath(), { record("9", "-7.00") }).ok); } });
        window.Cmd_SaveClear->click();
    }
    ASSERT_EQ(window.Lbl_Success->text(), QStringLiteral("4 saved successfully..."));
    EXPECT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
}

// A day at the station repeats each command many times: none may keep a file
// open, or by the evening no save could open the inventory.
TEST_F(EndToEndTest, CommandsRepeatedAllDayLeaveNoDescriptorOpen)
{
    writeFile(inventoryPath(), crlf({ record("1", "-1.00"), record("2", "-1.50") }));
    writeOptions(lineWith({ { 13, "3" } }));
    Frm_Vistrel& window = start();
    int viewed = 0;
    platform::setViewerForTest([&viewed](platform::ViewerKind, const QString&) {
        ++viewed;
        return platform::OpenResult { true, false, {} };
    });
    const auto key = [](TextBox* box) { emit box->clicked(); };
    const struct {
        const char* command;
        std::function<void()> fire;
        std::function<bool()> done;
    } commands[] = {
        { "Save & Clear",
            [&] {
                window.Cmd_NextBlank->click();
                window.Cmd_Minus->click();
                key(window.Txt_2);
                key(window.Txt_25);
                key(window.Txt_SphereL);
                key(window.Txt_SphereR);
                window.Cmd_SaveClear->click();
            },
            [&] { return window.Lbl_Success->text().endsWith(QStringLiteral(" saved successfully...")); } },
        { "the sorted rewrite",
            [&] {
                window.InventoryChanged = true;
                QTimer::singleShot(0, &Forms::Notice(), [] { Forms::Notice().Cmd_Continue->click(); });
                window.Cmd_ReWriteInventory->click();
            },
            [&] { return window.Txt_Status->text().contains(QStringLiteral("Records written")); } },
        { "the load", [&] { window.LoadInventoryFile->trigger(); },
            [&] { return window.Txt_Status->text().startsWith(QStringLiteral("  Loaded:")); } },
        { "a report", [&] { window.GenderReport->trigger(); },
            [&] { return window.Txt_Status->text().startsWith(QStringLiteral("Report written to: ")); } },
        { "the options saved",
            [&] {
                whenModal([] {
                    Frm_GetOptions& options = Forms::GetOptions();
                    QTest::mouseClick(options.Cmd_Save, Qt::LeftButton);
                    options.Cmd_Continue->click();
                });
                window.Options->trigger();
            },
            [] { return Forms::GetOptions().LastSaveError.isEmpty() && !Forms::GetOptions().isVisible(); } },
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        c.fire();
        ASSERT_TRUE(c.done());
        const int open = testfiles::openDescriptorCount();
        for (int i = 0; i < 20; ++i) {
            c.fire();
            ASSERT_TRUE(c.done()) << "round " << i;
        }
        EXPECT_EQ(testfiles::openDescriptorCount(), open);
    }
    EXPECT_EQ(viewed, 21);
    platform::setViewerForTest({});
}

} // namespace
