#include "store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "platform/desktop_open.h"
#include "platform/text_file.h"
#include "store/Frm_MaximumEntries.h"
#include "store/Frm_Notice.h"
#include "store/Frm_NoticeCopy.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>

namespace {

// The same pairs give the same files on every system the program runs on:
// this test runs in the Linux build and, cross-built, under Wine, against the
// one set of expected files kept beside it. The records and reports carry
// the regional date and time; the expected files hold US English's forms, the
// ones the C locale and Wine's default locale give.
class WrittenFilesTest : public StoreTest {
protected:
    struct Pair {
        const char* number;
        std::array<const char*, 8> lenses; // left sphere, cylinder, axis, add, then the right lens
        CheckBox* Frm_Vistrel::*gender;
        CheckBox* Frm_Vistrel::*size;
        CheckBox* Frm_Vistrel::*flag; // or nullptr
        const char* comment; // UTF-8, typed
    };

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // On its mark; a box that is ticked already stays ticked, as a click would clear it.
    static void tick(CheckBox* box)
    {
        if (box->value() != 1)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    // Keys the pair into the entry screen and saves it with the button.
    static void save(Frm_Vistrel& w, const Pair& pair)
    {
        w.Txt_InventoryNr->selectAll();
        QTest::keyClicks(w.Txt_InventoryNr, QString::fromLatin1(pair.number));
        const std::array<std::pair<TextBox*, QString*>, 8> lenses { { { w.Txt_SphereL, &w.LeftSphere },
            { w.Txt_CylinderL, &w.LeftCylinder }, { w.Txt_AxisL, &w.LeftAxis }, { w.Txt_AddL, &w.LeftADD },
            { w.Txt_SphereR, &w.RightSphere }, { w.Txt_CylinderR, &w.RightCylinder }, { w.Txt_AxisR, &w.RightAxis },
            { w.Txt_AddR, &w.RightADD } } };
        for (std::size_t i = 0; i < lenses.size(); ++i) {
            lenses[i].first->setText(QString::fromLatin1(pair.lenses[i]));
            *lenses[i].second = QString::fromLatin1(pair.lenses[i]);
        }
        tick(w.*pair.gender);
        tick(w.*pair.size);
        if (pair.flag)
            tick(w.*pair.flag);
        // As a keyboard sends them: letters beyond ASCII are keys of their own.
        for (const QChar letter : QString::fromUtf8(pair.comment))
            QTest::sendKeyEvent(QTest::Click, w.Txt_comment, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        click(w.Cmd_SaveClear);
        EXPECT_EQ(w.Lbl_Success->text(), QString::fromLatin1(pair.number) + QStringLiteral(" saved successfully..."))
            << w.Txt_Status->text().toStdString();
    }

    // Runs `command`; the modal `dialog` it opens gets `button` clicked.
    static void answered(QWidget& dialog, QAbstractButton* button, const std::function<void()>& command)
    {
        QTimer::singleShot(0, &dialog, [&dialog, button] {
            EXPECT_TRUE(dialog.isVisible()) << dialog.objectName().toStdString();
            click(button);
        });
        command();
    }

    static QByteArray expected(const QString& name)
    {
        QFile file(QStringLiteral(EXPECTED_FILES "/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "no expected file " << name.toStdString();
        return file.readAll();
    }
};

TEST_F(WrittenFilesTest, EveryFileIsByteForByteTheExpectedOne)
{
    const QDateTime when(QDate(2022, 1, 17), QTime(15, 5, 9));
    platform::setClockForTest(when);
    platform::setViewerForTest([](platform::ViewerKind, const QString&) {
        return platform::OpenResult { true, false, {} };
    });
    // Initials beyond ASCII go into the tag of every comment and into the
    // options file. Port 18 names no device: under Wine COM1 is the build
    // machine's /dev/ttyS0, where the wait for a character holds the start.
    Frm_Vistrel& w = startWith({ { 2, " 18" }, { 13, "1" }, { 23, "JÑ" } });
    const QString network = m_root.filePath(QStringLiteral("Network"));
    ASSERT_TRUE(QDir().mkpath(network));
    QStringList tallyraFields;
    for (int i = 1; i <= 44; ++i)
        tallyraFields << QStringLiteral("f");
    tallyraFields << QStringLiteral("YES") << network;
    writeFile(w.InventoryOptionsFileLocation + QStringLiteral("/Tallyra-Options.txt"),
        platform::encodeLines({ tallyraFields.join(u',') }));

    using F = Frm_Vistrel;
    const Pair pairs[] = {
        { "3", { "-2.25", "-.50", "90", "", "-2.00", "-.75", "85", "" }, &F::Chk_Male, &F::Chk_Medium, nullptr,
            "montura de niño" },
        { "1", { "+1.50", "", "", "", "+1.75", "", "", "" }, &F::Chk_Female, &F::Chk_Small, &F::Chk_Scratched,
            "café, rayado" },
        { "6", { "-4.00", "-1.25", "180", "", "-3.75", "-1.00", "5", "" }, &F::Chk_Child, &F::Chk_Large,
            &F::Chk_Sunglasses, "" },
        { "2", { "+.75", "", "", "", "+1.00", "", "", "" }, &F::Chk_Either, &F::Chk_Medium, nullptr, "plain  " },
    };
    for (const Pair& pair : pairs)
        save(w, pair);

    answered(Forms::Notice(), Forms::Notice().Cmd_Continue, [&] { click(w.Cmd_ReWriteInventory); });

    w.ErrorReport->trigger();
    w.RejectedItemReport->trigger();
    w.VacancyReport->trigger();
    w.DisplayListOfReadersInInventory->trigger();
    click(w.Chk_SelectSpanish);
    w.GenderReport->trigger();

    Frm_MaximumEntries& maximum = Forms::MaximumEntries();
    QTimer::singleShot(0, &maximum, [&maximum] {
        maximum.Txt_MaximumOpenings->selectAll();
        QTest::keyClicks(maximum.Txt_MaximumOpenings, QStringLiteral("8"));
        click(maximum.Cmd_Continue);
    });
    w.CreateVacancyListFile->trigger();
    answered(Forms::NoticeCopy(), Forms::NoticeCopy().Cmd_Continue, [&] { w.TransferToTallyra->trigger(); });

    options().show();
    click(options().Cmd_Save);
    ScriptedDialogs::instance().expectAllUsed();

    // The options name the inventory folder, this test's temporary one written
    // with the system's separators: it alone is replaced by a placeholder.
    QByteArray optionsBytes = optionsOnDisk();
    optionsBytes.replace(platform::encodeWindows1252(inventoryFolder()), "{inventory folder}");

    // Every file in the inventory folder and the network folder, by the name
    // the program gave it, the network's in a folder of their own.
    std::vector<std::pair<QString, QByteArray>> written { { QStringLiteral("Vistrel-Options.txt"), optionsBytes } };
    for (const auto& [folder, expectedIn] : { std::pair { inventoryFolder(), QString() },
             std::pair { network + QStringLiteral("/"), QStringLiteral("network/") } }) {
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
            written.emplace_back(expectedIn + name, bytesOf(folder + name));
    }
    QStringList names;
    for (const auto& [name, bytes] : written)
        names << name;
    names.sort();
    EXPECT_EQ(names,
        QStringList({ "Gender_report-1-17-2022-3-05-09-PM.txt", "Inventory_report-1-17-2022-3-05-09-PM.txt",
            "Reader_Inventory_Report.txt", "Total_Inventory_Errors_Report-1-17-2022-3-05-09-PM.txt",
            "Total_Inventory_Rejected_Report-1-17-2022-3-05-09-PM.txt", "Total_inventory.txt", "Vacancies.txt",
            "Vistrel-Options.txt", "network/JournalFile.txt", "network/MoveNetworkInventory.bat",
            "network/Total_Inventory.txt", "total_Inventory-1-17-2022-3-05-09-PM.txt" }));
    for (const auto& [name, bytes] : written)
        EXPECT_EQ(bytes, expected(name)) << name.toStdString();
}

} // namespace
