/*
 * Follows bar-code entry from the typed scan to the line in the inventory file. A scan goes into
 * the data box of the bar-code window and is parsed on a timer tick; it fills the main window's
 * boxes, and a save, scanned or clicked, writes them as one comma-separated record that the tests
 * read back. Other tests cover what happens when two things meet: a scan arriving while a save
 * waits for its answer, and the window being asked for while the store is busy. The program has to
 * be started through startForBarCodes before anything is scanned.
 */
#include "../store_windows/store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "platform/clock.h"
#include "store/inventory_file.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QDateTime Now(QDate(2022, 1, 17), QTime(15, 5, 9));

// The program started for bar-code entry on inventory number 57, with an
// empty inventory; the reader types into the bar-code window.
class BarFlowTest : public StoreTest {
protected:
    // Fixes the clock before the start, so that a time read during start-up is the fixed one too.
    // The bar-code window is not opened here: a test that needs it open sets BarReaderSbowing
    // itself or clicks Cmd_BarCapture.
    Frm_Vistrel& startForBarCodes()
    {
        platform::setClockForTest(Now);
        Frm_Vistrel& window = startWith({ { 1, "BARCODE INPUT" }, { 13, "57" } });
        window.Txt_InventoryNr->setText(QStringLiteral("57"));
        return window;
    }

    // Types the text in one go, then calls the timer's handler four times, which is how long an
    // unchanged text waits before it is parsed. No real time passes. If parsing is held back, the
    // text is still in the data box afterwards.
    void scan(const char* text)
    {
        Frm_BarReader& bar = Forms::BarReader();
        QTest::keyClicks(bar.Txt_BarData, QString::fromLatin1(text));
        for (int tick = 0; tick < 4; ++tick)
            bar.Tim_BarCode_Timer();
    }

    static QString storedLine(int index = 0)
    {
        // File names are matched without regard to case.
        const QList<QByteArray> lines = bytesOf(resolveInventoryFile(inventoryFolder()).path).split('\n');
        // An index past the end gives an empty string, so a test can check that no record was
        // written. Trimming takes off the carriage return that splitting at the line feed leaves
        // behind.
        return index < lines.size() ? QString::fromLatin1(lines[index]).trimmed() : QString();
    }
};

TEST_F(BarFlowTest, BothLensCodesAndSaveWriteTheRecord)
{
    Frm_Vistrel& window = startForBarCodes();
    Frm_BarReader& bar = Forms::BarReader();
    window.BarReaderSbowing = true;
    bar.show();

    scan("D-1.3/-.5/180/2./8A");
    scan("S-2.8/-.3/90/2./64");
    EXPECT_TRUE(Visible(bar.Lbl_RightOK));
    EXPECT_TRUE(Visible(bar.Lbl_LeftOK));
    scan("SAVE");

    // The 19 fields are the number, four values of the left lens, four of the right, five flags,
    // PD or size, gender, comment, date and time. The right code was scanned first, yet the left
    // lens comes first in the file. The scanned -2.8 is stored as -2.75 and -.3 as -.25: one
    // decimal on the label stands for a quarter step.
    const QStringList fields = storedLine().split(u',');
    ASSERT_EQ(fields.size(), 19) << storedLine().toStdString();
    EXPECT_EQ(fields.mid(0, 9).join(u','), QStringLiteral("57,-2.75,-.25,90,2.00,-1.25,-.50,180,2.00"));
    // Sunglasses, reading, scratched, progressive, bi/trifocal; the PD; female.
    EXPECT_EQ(fields.mid(9, 7).join(u','), QStringLiteral(" 1,0,1,0,0,64, 1"));
    EXPECT_EQ(fields[16], QStringLiteral("BarcodedOn BARCODE"));
    EXPECT_TRUE(window.Txt_SphereL->text().isEmpty());
}

// Answers Yes, after the reader has typed a scan and the timer has ticked
// on, as it does while a box is open.
class ScanWhileAsked final : public platform::DialogResponder {
public:
    std::function<void()> whileOpen;
    QStringList asked;
    platform::MsgAnswer message(const platform::MessageRequest& request) override
    {
        asked << request.text;
        // The action is taken out before it runs, so it runs once even if a second box comes up.
        if (auto action = std::exchange(whileOpen, nullptr))
            action();
        return platform::MsgAnswer::Yes;
    }
    std::optional<QString> openFile(const platform::FileRequest&) override { return std::nullopt; }
};

// While the save asks whether to replace the stored pair, a scan waits: the
// pair written is the one asked about, under the number asked about.
TEST_F(BarFlowTest, AScanWaitsWhileTheSaveAsks)
{
    for (const char* scanned : { "CLEAR", "NEXT", "RESET", "LEFTCLR", "S-3/0/0/0/LG" }) {
        SCOPED_TRACE(scanned);
        writeFile(inventoryPath(), crlf({ record("57", "-1.00") }));
        Frm_Vistrel& window = startForBarCodes();
        Frm_BarReader& bar = Forms::BarReader();
        window.BarReaderSbowing = true;
        // The stored pair's lenses make way for the new pair's.
        scan("RIGHTCLR");
        scan("LEFTCLR");
        scan("D-2/0/0/0/08");
        scan("S-2/0/0/0/MD");
        ScanWhileAsked responder;
        // Runs inside the click on Save. Its four ticks would normally parse the scan, so finding
        // the text still in the data box afterwards shows that it was held back.
        responder.whileOpen = [&] { scan(scanned); };
        platform::setDialogResponder(&responder);
        QTest::mouseClick(bar.Cmd_Save, Qt::LeftButton);
        // The responder belongs to this round, so the scripted one is put back before it goes out
        // of scope.
        platform::setDialogResponder(&ScriptedDialogs::instance());

        EXPECT_EQ(responder.asked.size(), 1) << responder.asked.join(u'|').toStdString();
        // The new record is the second line, after the stored pair. Sections 0 to 15 stop before
        // the comment, date and time. The 1 among the flags is the scratched flag from the tail
        // 08.
        EXPECT_EQ(storedLine(1).section(u',', 0, 15).toStdString(), "57,-2.00,,,,-2.00,,,, 0,0,1,0,0,MD, 0");
        EXPECT_EQ(bar.Txt_BarData->text(), QString::fromLatin1(scanned)) << "parsed after the save";
        Forms::unloadAll();
    }
}

TEST_F(BarFlowTest, SaveOnClearGlassWritesNothing)
{
    Frm_Vistrel& window = startForBarCodes();
    scan("SAVE");
    EXPECT_EQ(window.Txt_Status->text(), QStringLiteral("Clear Glass: Check it out!"));
    EXPECT_EQ(storedLine(), QString());
}

TEST_F(BarFlowTest, TheNextPairWithTheSamePdIsSavedWithIt)
{
    startForBarCodes();
    for (const char* sphere : { "-1", "-2" }) {
        // The byte array behind constData lives until the end of the whole statement, long enough
        // for scan to use it.
        scan((QStringLiteral("D%1/0/0/0/00").arg(QString::fromLatin1(sphere))).toLatin1().constData());
        scan((QStringLiteral("S%1/0/0/0/64").arg(QString::fromLatin1(sphere))).toLatin1().constData());
        scan("SAVE");
    }
    for (int line = 0; line < 2; ++line) {
        const QStringList fields = storedLine(line).split(u',');
        ASSERT_EQ(fields.size(), 19) << line;
        EXPECT_EQ(fields[14], QStringLiteral("64")) << line;
    }
}

TEST_F(BarFlowTest, TheCaptureButtonOpensTheWindowForAWholePair)
{
    Frm_Vistrel& window = startForBarCodes();
    ASSERT_TRUE(Visible(window.Cmd_BarCapture));
    Frm_BarReader& bar = Forms::BarReader();
    bool shown = false;
    // The click on Cmd_BarCapture returns only when the window is closed, so the work inside the
    // window is set up first. Hide can close it because parsing SAVE has emptied the data box.
    whenModal([&] {
        shown = bar.isVisible() && window.BarReaderSbowing;
        scan("D-1.3/-.5/180/2./84");
        scan("S-1.8/0/0/2./SM");
        scan("SAVE");
        bar.Cmd_BarReaderHide->click();
    });
    window.Cmd_BarCapture->click();

    EXPECT_TRUE(shown);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_FALSE(window.BarReaderSbowing);
    EXPECT_EQ(bar.HeightTwips(), 1995);
    const QStringList fields = storedLine().split(u',');
    ASSERT_EQ(fields.size(), 19) << storedLine().toStdString();
    EXPECT_EQ(fields.mid(0, 16).join(u','), QStringLiteral("57,-1.75,,,2.00,-1.25,-.50,180,2.00, 1,0,0,0,0,SM, 2"))
        << storedLine().toStdString();
}

// A load, rewrite or hand-over holds the store while it lets events run; the
// window opened then would hold it in turn until closed.
TEST_F(BarFlowTest, TheCaptureButtonIsRefusedWithTheReasonWhileTheStoreIsBusy)
{
    Frm_Vistrel& window = startForBarCodes();
    const struct {
        int language;
        const char* status;
    } cases[] = {
        { 1, "The inventory is busy (loading, sorting or handing over); try again when it is done." },
        { 2, "El inventario está ocupado (carga, orden o entrega); inténtelo cuando termine." },
    };
    for (const auto& c : cases) {
        window.LanguageNumber = qint16(c.language);
        QString shown;
        // A safeguard for failure: should the window open after all, the click below would wait
        // for it to close. This timer then fires inside that wait, notes the window's name and
        // closes it, so the test fails instead of hanging.
        QTimer::singleShot(0, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = modal->objectName();
                Forms::BarReader().Cmd_BarReaderHide->click();
            }
        });
        {
            // Marks the store as busy until the end of this block, as a load would. The same click
            // succeeds after the loop, once the guard is gone, which shows that the guard alone
            // caused the refusal.
            const platform::BusyGuard loading(window.StoreBusy);
            QTest::mouseClick(window.Cmd_BarCapture, Qt::LeftButton);
        }
        // Lets the timer fire if no window opened, while the string it refers to still exists.
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown) << " opened";
        EXPECT_FALSE(window.BarReaderSbowing);
        EXPECT_EQ(window.Txt_Status->text(), QString::fromUtf8(c.status));
    }
    bool shownOnceFree = false;
    whenModal([&] {
        shownOnceFree = Forms::BarReader().isVisible();
        Forms::BarReader().Cmd_BarReaderHide->click();
    });
    QTest::mouseClick(window.Cmd_BarCapture, Qt::LeftButton);
    EXPECT_TRUE(shownOnceFree);
}

// The window's Save button over a stored pair asks before replacing it; a
// command scanned just before waits for the answer instead of changing the
// pair asked about.
TEST_F(BarFlowTest, AScanWaitingWhileTheSaveAsksIsParsedAfterIt)
{
    const struct {
        const char* waiting;
        bool occupy58; // so Next moves on to 59
        const char* numberAfter; // once the waiting scan was parsed
    } cases[] = {
        { "CLEAR", false, "58" },
        { "NEXT", true, "59" },
        { "RIGHTCLR", false, "58" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waiting);
        writeFile(inventoryPath(), "57,-1.50,,,,-1.25,,,, 0,0,0,0,0,M, 0,old,1/2/2022,2:00:00 PM\r\n");
        Frm_Vistrel& window = startForBarCodes();
        Frm_BarReader& bar = Forms::BarReader();
        window.BarReaderSbowing = true;
        bar.show();
        window.Chk_Male->setValue(1);
        window.InventoryTable[58].Occupied = c.occupy58;
        // Typed but not ticked, so the scan is already waiting when Save is clicked. The five
        // ticks inside the question are more than the four that would parse it.
        QTest::keyClicks(bar.Txt_BarData, QString::fromLatin1(c.waiting));
        struct TicksWhileAsked : platform::DialogResponder {
            Frm_BarReader& bar;
            std::vector<QString> asked;
            explicit TicksWhileAsked(Frm_BarReader& reader)
                : bar(reader)
            {
            }
            platform::MsgAnswer message(const platform::MessageRequest& request) override
            {
                asked.push_back(request.title);
                for (int tick = 0; tick < 5; ++tick)
                    bar.Tim_BarCode_Timer();
                return platform::MsgAnswer::Yes;
            }
            std::optional<QString> openFile(const platform::FileRequest&) override { return std::nullopt; }
        } answering(bar);
        platform::setDialogResponder(&answering);
        bar.Cmd_Save->click();
        platform::setDialogResponder(&ScriptedDialogs::instance());
        EXPECT_EQ(answering.asked, std::vector<QString> { QStringLiteral("Replace the stored pair?") });
        // The stored pair's empty cylinder and axis are written back as .00 and 0. The first 40
        // characters end just after the fifth flag.
        EXPECT_EQ(storedLine(1).left(40), QStringLiteral("57,-1.50,.00,0,,-1.25,.00,0,, 0,0,0,0,0,"))
            << "the pair asked about";
        // Gender 2 comes from the Male box ticked above; the stored record has 0. The line was
        // therefore built from the boxes on the screen.
        EXPECT_EQ(storedLine(1).split(u',').value(15), QStringLiteral(" 2"));
        EXPECT_EQ(storedLine(2), QString());
        // The save itself goes on to 58 even when that slot is marked occupied. The step to 59
        // comes from the NEXT that waited.
        EXPECT_EQ(window.Txt_InventoryNr->text(), QStringLiteral("58"));

        for (int tick = 0; tick < 5; ++tick)
            bar.Tim_BarCode_Timer();
        EXPECT_EQ(window.Txt_InventoryNr->text(), QString::fromLatin1(c.numberAfter));
        EXPECT_TRUE(bar.Txt_BarData->text().isEmpty());
        bar.hide();
        Forms::unloadAll();
    }
}

} // namespace
