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
