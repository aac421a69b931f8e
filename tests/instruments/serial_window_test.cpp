#include "../store_windows/store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "entry/screen_colors.h"
#include "instruments/Frm_BarReader.h"
#include "instruments/reading_checks.h"
#include "lensmeter_messages.h"
#include "options/Frm_GetOptions.h"
#include "platform/busy_guard.h"
#include "platform/clock.h"
#include "platform/file_faults.h"
#include "platform/process.h"
#include "platform/serial_port.h"
#include "platform/text_file.h"
#include "pty_simulator.h"
#include "store/Frm_Notice.h"
#include "store/inventory_file.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "texts/text_numbers.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include <memory>
#include <random>
#include <stdexcept>

namespace {

const QDateTime Now(QDate(2022, 1, 14), QTime(15, 5, 7));

// A Tomey TL-900 print-out of one pair.
QString tl900(const char16_t* leftSphere, const char16_t* rightSphere, const char16_t* cylinder = u" -0.50",
    const char16_t* add = u"2.00")
{
    return layout({ { 1, u"LL" }, { 3, leftSphere }, { 9, cylinder }, { 15, u" 90" }, { 22, add }, { 40, u"LR" },
               { 42, rightSphere }, { 48, cylinder }, { 54, u"180" }, { 61, add } })
        + u"\r\n"_qs;
}

// The program started on the lensmeter line, its port the far end of a
// pseudo-terminal; the test runs Timer1's ticks itself.
class SerialWindowTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        VISTREL_NEEDS_PSEUDO_TERMINAL();
    }
    void TearDown() override
    {
        m_lensmeter.reset();
        StoreTest::TearDown();
    }

    // With a link path the port's name is that link; `plugged` false starts
    // with nothing behind it.
    Frm_Vistrel& startOn(
        const char* key, const QString& linkPath = {}, bool plugged = true, const char* language = nullptr)
    {
        platform::setClockForTest(Now);
        platform::setMonotonicForTest(0);
        m_lensmeter = std::make_unique<PtySimulator>(1, linkPath);
        if (!plugged)
            m_lensmeter->unplug();
        std::vector<std::pair<int, const char*>> fields { { 1, key }, { 2, " 1" }, { 13, "57" } };
        if (language)
            fields.emplace_back(31, language); // 2: Spanish
        Frm_Vistrel& window = startWith(fields);
        // The ticks are the test's own from here on.
        window.Timer1->stop();
        // Without the port the program would try again on ticks the test
        // never runs, and the test would wait for its reading in vain. The
        // window is returned, so no ASSERT: the test ends here all the same.
        if (plugged && !window.MSComm1->PortOpen())
            throw std::runtime_error("the port did not open: " + window.Lbl_ReadingInvalid->text().toStdString());
        window.Txt_InventoryNr->setText(QStringLiteral("57"));
        window.Txt_Initials->setText(QStringLiteral("AB"));
        return window;
    }

    // Every character the program took from the port, also those it had no
    // room for.
    qsizetype received() const
    {
        const Frm_Vistrel& window = main();
        return window.RawReading[1].size() + window.RawReading[2].size() + window.ReceiveActivity.lost[1]
            + window.ReceiveActivity.lost[2];
    }

    void play(const QString& message, const PtySimulator::Delivery& delivery = PtySimulator::deliveries[0])
    {
        m_ticksSinceLast = 0;
        ASSERT_TRUE(m_lensmeter->play(
            platform::encodeWindows1252(message), delivery, [this] { return received(); }, [this] { tick(); }));
        m_ticksSinceLast = 0;
    }

    // Sends a message that finds no buffer free; true once the program has
    // heard it.
    bool sendDropped(const QString& message)
    {
        const auto heard = [this] { return main().ReceiveActivity.droppedMs; };
        const auto before = heard();
        return m_lensmeter->write(platform::encodeWindows1252(message))
            && PtySimulator::waitFor([&] { return heard() != before; });
    }

    // A clear-glass pair on screen whose save the operator refused, and a
    // whole reading behind it: the refused pair holds the line.
    void holdRefusedClearGlass()
    {
        play(tl900(u"  0.00", u"  0.00", u"  0.00", u"    "));
        ASSERT_GT(ticksUntilShown(u"  0.00"_qs), 0);
        play(tl900(u" -3.00", u" -2.50"));
        ScriptedDialogs::instance().answer(platform::MsgAnswer::No); // keep the clear glass? no
        for (int i = 0; i < 60; ++i)
            tick();
    }

    // Number 57 shows a measured pair, the sorted rewrite runs, and the next
    // pair is measured while the rewrite's notice stands.
    Frm_Vistrel& measureDuringTheRewritesNotice()
    {
        writeFile(inventoryPath(), "3,-1.00,,,,-1.25,,,, 0,0,0,0,0,M, 0,old3,1/1/2022,1:00:00 PM\r\n");
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        play(tl900(u" -1.25", u" +0.75"));
        EXPECT_GT(ticksUntilShown(u" -1.25"_qs), 0);
        QTimer::singleShot(0, &Forms::Notice(), [this] {
            play(tl900(u" -3.00", u" -2.50"));
            for (int i = 0; i < 60; ++i)
                tick();
            Forms::Notice().Cmd_Continue->click();
        });
        QTest::mouseClick(window.Cmd_ReWriteInventory, Qt::LeftButton);
        return window;
    }

    // The lensmeter sends `reading` as far as its first "+0.75" and is pulled
    // out: the link is lost while a reading arrives.
    void unplugWithin(Frm_Vistrel& window, const QString& reading)
    {
        const QString cut = reading.left(reading.indexOf(u"+0.75"_qs) + 4);
        ASSERT_TRUE(m_lensmeter->write(platform::encodeWindows1252(cut)));
        ASSERT_TRUE(PtySimulator::waitFor([&] { return received() == cut.size(); }));
        tick();
        m_lensmeter->unplug();
        ASSERT_TRUE(PtySimulator::waitFor([&] { return !window.MSComm1->PortOpen(); }));
    }

    // One tick of Timer1, the clock moved on by its interval.
    void tick()
    {
        ++m_ticksSinceLast;
        platform::advanceMonotonicForTest(200);
        main().Timer1_Timer();
    }

    // Ticks until the left sphere box shows `sphere`; the ticks since the
    // message's last character, 0 when it never does.
    int ticksUntilShown(const QString& sphere, int limit = 40)
    {
        for (int i = 0; i < limit; ++i) {
            tick();
            if (main().Txt_SphereL->text() == sphere)
                return m_ticksSinceLast;
        }
        return 0;
    }

    // For the next case of a table: a new run on new files.
    void startAfresh()
    {
        m_lensmeter.reset();
        StoreTest::TearDown();
        StoreTest::SetUp();
        QFile::remove(resolveInventoryFile(inventoryFolder()).path);
        QFile::remove(diagnosticLogPath());
    }

    static QString logText()
    {
        QFile file(diagnosticLogPath());
        return file.open(QIODevice::ReadOnly) ? platform::decodeWindows1252(file.readAll()) : QString();
    }

    static QString inventoryText()
    {
        QFile file(resolveInventoryFile(inventoryFolder()).path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    Frm_Vistrel& wholeReadingBehindALoggedPair(bool printed);

    std::unique_ptr<PtySimulator> m_lensmeter;
    int m_ticksSinceLast = 0;
};

TEST_F(SerialWindowTest, StartUpStartsAPreciseTimerThatBuildingTheWindowDoesNot)
{
    EXPECT_FALSE(Forms::Vistrel().Timer1->isActive());
    platform::setClockForTest(Now);
    Frm_Vistrel& window = startWith({ { 1, "TOMEY TL-900" } });
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 200);
    EXPECT_EQ(window.Timer1->timerType(), Qt::PreciseTimer);
    window.Timer1->stop();
    EXPECT_FALSE(Visible(window.Lbl_Timer));
    window.ComputeTimer = 0;
    window.MultiplyTimer = 5;
    for (int i = 0; i < 5; ++i)
        window.Timer1_Timer();
    EXPECT_EQ(window.Lbl_Timer->text(), u" 1");
}

// Whatever way the pair arrives, it shows in time; the next pair saves it.
TEST_F(SerialWindowTest, EachPairShowsInTimeAndTheNextOneSavesIt)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    ASSERT_TRUE(window.MSComm1->PortOpen());
    for (const auto& delivery : PtySimulator::deliveries) {
        SCOPED_TRACE(delivery.name);
        const qsizetype stored = inventoryText().size();
        play(tl900(u" -1.25", u" +0.75"), delivery);
        const int ticks = ticksUntilShown(u" -1.25"_qs);
        ASSERT_GT(ticks, 0);
        EXPECT_LE(ticks, 22);
        EXPECT_EQ(window.Txt_SphereR->text(), u" +0.75");
        EXPECT_EQ(window.Txt_AxisR->text(), u"180");
        EXPECT_EQ(window.Txt_Reading->text(), QString(tl900(u" -1.25", u" +0.75")).replace(u'\r', u' '));

        play(tl900(u" -3.00", u" -2.50"), delivery);
        ASSERT_GT(ticksUntilShown(u" -3.00"_qs), 0);
        EXPECT_EQ(window.Txt_SphereR->text(), u" -2.50");
        const QString saved = inventoryText().mid(stored);
        EXPECT_EQ(saved.section(u',', 1, 8), u"-1.25,-0.50,90,2.00,+0.75,-0.50,180,2.00") << saved.toStdString();
        EXPECT_EQ(saved.count(u'\n'), 1);
        // Saved by hand: the screen is clear for the next delivery.
        window.Cmd_SaveClear_Click();
        ASSERT_TRUE(window.Txt_SphereL->text().isEmpty());
    }
}

// A keyed or scanned entry never reaches the log: without an instrument
// reading shown, nothing is written and nothing discarded.
TEST_F(SerialWindowTest, LogWithoutAReadingShownDoesNothing)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    play(u"LL -1.25"_qs);
    ASSERT_TRUE(window.Txt_Reading->text().isEmpty());
    window.LogErrorValue(u"Glasses were measured as clear glass.  "_qs);
    EXPECT_FALSE(QFile::exists(diagnosticLogPath()));
    EXPECT_EQ(window.RawReading[2], u"LL -1.25");
}

TEST_F(SerialWindowTest, OneLensPrintOutIsDiscardedAtTheSixthParse)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    const QString oneLens = tl900(u" -1.25", u" +0.75").left(30);
    play(oneLens);
    int parses = 0;
    for (int i = 0; i < 80 && !Visible(window.Lbl_ReadingInvalid); ++i) {
        tick();
        if (window.ParseTicks == 0 && !window.Txt_Reading->text().isEmpty())
            ++parses;
    }
    EXPECT_EQ(parses, 5) << "five parses show it, the sixth discards it";
    EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
    EXPECT_EQ(
        window.Lbl_ReadingInvalid->text(), u"Reading error!  Must include both left and right readings.  Redo test.");
    EXPECT_TRUE(window.Txt_Reading->text().isEmpty());
    EXPECT_TRUE(window.RawReading[window.ParseIndex].isEmpty());
    EXPECT_EQ(logText(),
        u"Left and/or right readings missing.By:AB on 1-14-2022 3-05-07-PM  Data Received: "_qs
            + QString(oneLens).replace(u'\r', u' ') + u"\r\n"_qs);
    EXPECT_TRUE(window.Txt_SphereL->text().isEmpty()) << "a one-lens reading is never shown";

    // A complete reading takes the banner away.
    play(tl900(u" -1.25", u" +0.75"));
    ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0);
    EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
    EXPECT_TRUE(window.Lbl_ReadingInvalid->text().isEmpty());
}

// A value keyed in before the lensmeter's reading came raised a star; the
// reading replaces the value, so the star goes with it and the next reading
// saves the pair as measured.
TEST_F(SerialWindowTest, AReadingOverAKeyedFaultTakesItsStarAway)
{
    const struct {
        const char* box;
        const char* value;
        bool left;
        int field;
    } cases[] = {
        { "Txt_SphereL", "-30", true, 0 },
        { "Txt_AxisR", "200", false, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        QTest::mouseClick(window.Chk_Enter, Qt::LeftButton);
        window.Txt_Value->setText(QString::fromLatin1(c.value));
        QTest::mouseClick(window.findChild<TextBox*>(QString::fromLatin1(c.box)), Qt::LeftButton);
        Label* const star = (c.left ? window.Lbl_StarL : window.Lbl_StarR)[c.field];
        ASSERT_TRUE(Visible(star));

        play(tl900(u" -1.25", u" +0.75"));
        ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0);
        EXPECT_FALSE(Visible(star));
        EXPECT_EQ(window.Txt_Status->text(), window.Translate(1, 34));

        play(tl900(u" -3.00", u" -2.50"));
        ASSERT_GT(ticksUntilShown(u" -3.00"_qs), 0);
        EXPECT_EQ(inventoryText().section(u',', 1, 8), u"-1.25,-0.50,90,2.00,+0.75,-0.50,180,2.00")
            << inventoryText().toStdString();
        startAfresh();
    }
}

// The lens boxes show a minus value in yellow, a reading's values too, and
// whatever colour the keyed values before it gave them.
TEST_F(SerialWindowTest, AReadingColoursItsMinusValuesYellowAndTheOthersGrey)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    QTest::mouseClick(window.Chk_Enter, Qt::LeftButton);
    for (const auto& [box, value] : { std::pair { window.Txt_SphereL, "-3" }, { window.Txt_SphereR, "2" } }) {
        window.Txt_Value->setText(QString::fromLatin1(value));
        QTest::mouseClick(box, Qt::LeftButton);
    }
    ASSERT_EQ(BackColor(window.Txt_SphereL), LightYellow());
    ASSERT_EQ(BackColor(window.Txt_SphereR), LightGrey());

    play(tl900(u" +1.25", u" -0.75"));
    ASSERT_GT(ticksUntilShown(u" +1.25"_qs), 0);
    const struct {
        TextBox* box;
        bool yellow;
    } boxes[] = { { window.Txt_SphereL, false }, { window.Txt_CylinderL, true }, { window.Txt_AxisL, false },
        { window.Txt_AddL, false }, { window.Txt_SphereR, true }, { window.Txt_CylinderR, true },
        { window.Txt_AxisR, false }, { window.Txt_AddR, false } };
    for (const auto& b : boxes)
        EXPECT_EQ(BackColor(b.box), b.yellow ? LightYellow() : LightGrey())
            << b.box->objectName().toStdString() << " " << b.box->text().toStdString();
}

// A lensmeter that prints a field as blanks sends no value there: the save
// refuses the pair as it refuses a keyed one, and writes nothing.
TEST_F(SerialWindowTest, ABlankSphereOrAxisOfAReadingIsRefusedByTheSave)
{
    const struct {
        const char16_t* leftSphere;
        const char16_t* rightSphere;
        const char16_t* axis;
        int refusal;
    } cases[] = {
        { u" -1.25", u"      ", u" 90", 244 },
        { u"      ", u" +0.75", u" 90", 243 },
        { u" -1.25", u" +0.75", u"   ", 245 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        const QString reading
            = layout({ { 1, u"LL" }, { 3, c.leftSphere }, { 9, u" -0.50" }, { 15, c.axis }, { 22, u"2.00" },
                  { 40, u"LR" }, { 42, c.rightSphere }, { 48, u" -0.50" }, { 54, u"180" }, { 61, u"2.00" } })
            + u"\r\n"_qs;
        play(reading);
        for (int i = 0; i < 30 && window.Txt_Reading->text().isEmpty(); ++i)
            tick();
        ASSERT_FALSE(window.Txt_Reading->text().isEmpty());
        EXPECT_EQ(window.Txt_CylinderR->text(), u" -0.50") << "the reading is shown";
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        EXPECT_EQ(window.Txt_Status->text(), window.Translate(1, c.refusal));
        EXPECT_TRUE(inventoryText().isEmpty()) << inventoryText().toStdString();
        startAfresh();
    }
}

// While the operator's save asks about the pair on screen, a reading that
// comes meanwhile waits: the pair asked about is written, and the reading is
// shown after the save. One more that comes after its silence, while no tick
// counts it, is not joined to it, which would throw both away, but dropped
// and said.
TEST_F(SerialWindowTest, AReadingDuringTheSavesQuestionWaitsForTheSave)
{
    for (const bool another : { false, true }) {
        SCOPED_TRACE(another ? "and another after it" : "one reading");
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        QTest::mouseClick(window.Chk_Enter, Qt::LeftButton);
        for (TextBox* box : { window.Txt_SphereL, window.Txt_SphereR }) {
            window.Txt_Value->setText(u"0"_qs);
            QTest::mouseClick(box, Qt::LeftButton);
        }
        // The clear-glass question stands while the lensmeter sends a pair.
        struct Meanwhile : platform::DialogResponder {
            std::function<void()> run;
            platform::MsgAnswer message(const platform::MessageRequest&) override
            {
                run();
                return platform::MsgAnswer::Yes;
            }
            std::optional<QString> openFile(const platform::FileRequest&) override { return std::nullopt; }
        } meanwhile;
        bool dropped = false;
        meanwhile.run = [&] {
            play(tl900(u" -1.25", u" +0.75"));
            for (int i = 0; i < 30; ++i)
                tick();
            if (another)
                dropped = sendDropped(tl900(u" -3.00", u" -2.50"));
        };
        platform::setDialogResponder(&meanwhile);
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        platform::setDialogResponder(&ScriptedDialogs::instance());
        EXPECT_EQ(inventoryText().section(u',', 0, 8), u"57,0,,,,0,,,") << inventoryText().toStdString();
        EXPECT_GT(ticksUntilShown(u" -1.25"_qs), 0) << "the reading follows the save";
        EXPECT_EQ(window.Txt_SphereR->text(), u" +0.75");
        EXPECT_EQ(dropped, another);
        EXPECT_EQ(window.Lbl_ReadingInvalid->text().contains(u"it was not taken"), another);
        startAfresh();
    }
}

// Number 57 stored, then a measured pair on it whose reading the log took,
// its label printed or not, and the next reading whole behind it.
Frm_Vistrel& SerialWindowTest::wholeReadingBehindALoggedPair(bool printed)
{
    writeFile(inventoryPath(), "57,-1.50,,,,-1.25,,,, 0,0,0,0,0,M, 0,old,1/2/2022,2:00:00 PM\r\n");
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    play(tl900(u" -1.25", u" +0.75"));
    EXPECT_GT(ticksUntilShown(u" -1.25"_qs), 0);
    window.LogErrorValue(u"Left & right add difference should not be greater than .75 .  "_qs);
    EXPECT_TRUE(window.RawReading[window.ParseIndex].isEmpty());
    if (printed)
        window.LastPrinted = 57;
    play(tl900(u" -3.00", u" -2.50"));
    return window;
}

// Answers the questions alike, the first (whether to replace the stored 57)
// or another after the lensmeter sent the next pair meanwhile.
struct MeasuredDuringTheQuestion : platform::DialogResponder {
    std::function<void()> measure;
    platform::MsgAnswer answer = platform::MsgAnswer::Yes;
    int asked = 0;
    int during = 1; // the question the lensmeter measures during
    platform::MsgAnswer message(const platform::MessageRequest&) override
    {
        if (++asked == during && measure)
            measure();
        return answer;
    }
    std::optional<QString> openFile(const platform::FileRequest&) override { return std::nullopt; }
};

// The pair on screen has no reading of its own while the next reading is
// whole, but no tick has taken it for the parse buffer yet: the ticks that
// counted its silence came quicker than the clock, or the one that completes
// it first saves the printed pair. A third reading, measured during the
// save's question, gives the whole one the parse buffer's place. The save's
// end leaves it: it shows after the save, and the third follows.
TEST_F(SerialWindowTest, AWholeReadingNoTickTookOutlivesTheSavesQuestion)
{
    const struct {
        const char* save;
        bool printed; // the tick saves the printed pair; else the operator clicks
    } cases[] = {
        { "the operator's save after ticks quicker than the interval", false },
        { "the save of the printed pair by the tick that completes it", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        Frm_Vistrel& window = wholeReadingBehindALoggedPair(c.printed);
        MeasuredDuringTheQuestion meanwhile;
        meanwhile.measure = [this] { play(tl900(u" +1.25", u" +1.50")); };
        platform::setDialogResponder(&meanwhile);
        if (c.printed) {
            for (int i = 0; i < 40 && meanwhile.asked == 0; ++i)
                tick();
        } else {
            for (int i = 0; i < 20; ++i) {
                platform::advanceMonotonicForTest(50);
                window.Timer1_Timer();
            }
            platform::advanceMonotonicForTest(LensmeterLine::SilenceMs);
            QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        }
        platform::setDialogResponder(&ScriptedDialogs::instance());
        ASSERT_EQ(meanwhile.asked, 1);
        EXPECT_TRUE(inventoryText().contains(u"\r\n57,-1.25,"_qs)) << inventoryText().toStdString();
        EXPECT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the whole reading shows after the save";
        EXPECT_EQ(window.Txt_InventoryNr->text(), u"58");
        EXPECT_GT(ticksUntilShown(u" +1.25"_qs, 60), 0) << "the one measured during the question follows";
        EXPECT_TRUE(inventoryText().contains(u"\r\n58,-3.00,"_qs)) << inventoryText().toStdString();
        EXPECT_FALSE(window.Lbl_ReadingInvalid->text().contains(u"it was not taken"));
        ScriptedDialogs::instance().expectAllUsed();
        startAfresh();
    }
}

// The same printed pair's save declined: the pair and its label stay, and
// the whole reading waits behind it for the operator's save, as after any
// declined save of a printed pair. The reading measured during the question
// finds no buffer free, and is said dropped.
TEST_F(SerialWindowTest, AReadingDuringADeclinedSaveOfAPrintedPairIsSaidDropped)
{
    Frm_Vistrel& window = wholeReadingBehindALoggedPair(true);
    const QByteArray stored = bytesOf(inventoryPath());
    MeasuredDuringTheQuestion meanwhile;
    meanwhile.answer = platform::MsgAnswer::No;
    meanwhile.measure = [this] { play(tl900(u" +1.25", u" +1.50")); };
    platform::setDialogResponder(&meanwhile);
    for (int i = 0; i < 60; ++i)
        tick();
    platform::setDialogResponder(&ScriptedDialogs::instance());
    ASSERT_EQ(meanwhile.asked, 1) << "asked once, not at every tick";
    EXPECT_EQ(window.Txt_SphereL->text(), u" -1.25") << "the printed pair stays";
    EXPECT_EQ(bytesOf(inventoryPath()), stored);
    EXPECT_TRUE(window.Txt_Status->text().contains(u"it was not taken")) << window.Txt_Status->text().toStdString();
    EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
    EXPECT_TRUE(window.Lbl_ReadingInvalid->text().contains(u"it was not taken"));

    ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes); // replace the stored 57? yes
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_TRUE(inventoryText().contains(u"\r\n57,-1.25,"_qs)) << inventoryText().toStdString();
    EXPECT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the whole reading follows the save";
    EXPECT_EQ(window.Txt_InventoryNr->text(), u"58");
    ScriptedDialogs::instance().expectAllUsed();
}

// The pair on screen has no reading of its own (the log took it) and a tick
// has made the next reading the parse buffer, up to a second before a parse
// shows it. What leaves the pair in that second (the operator's save, Clear
// Record, a step to another number with or without the pair's save) empties
// only what a parse showed: the reading shows after it, on the number then
// shown. So does one that a third reading gave the parse buffer during the
// question of the save a step asks for.
TEST_F(SerialWindowTest, AReadingNoParseShowedOutlivesWhatLeavesThePair)
{
    const struct {
        const char* behaviour;
        const char* control;
        platform::MsgAnswer answer; // to every question
        int questions;
        bool takenDuringTheSave; // else taken by a tick before the click
        const char* stored; // the line the file gains; none when empty
        bool cleared; // slot 57 is freed
        const char* shownOn;
    } cases[] = {
        { "Save & Clear", "Cmd_SaveClear", platform::MsgAnswer::Yes, 1, false, "57,-1.25,", false, "58" },
        { "Clear Record", "Cmd_ClearRecord", platform::MsgAnswer::Yes, 1, false, "", true, "57" },
        { "a step that saves the pair", "Cmd_UpInvNr1", platform::MsgAnswer::Yes, 2, false, "57,-1.25,", false, "58" },
        { "a step that lets the pair go", "Cmd_UpInvNr1", platform::MsgAnswer::No, 1, false, "", false, "58" },
        { "a step whose save a reading comes during", "Cmd_UpInvNr1", platform::MsgAnswer::Yes, 2, true, "57,-1.25,",
            false, "58" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = wholeReadingBehindALoggedPair(false);
        const QString before = inventoryText();
        const QString next = tl900(u" -3.00", u" -2.50");
        MeasuredDuringTheQuestion meanwhile;
        meanwhile.answer = c.answer;
        if (c.takenDuringTheSave) {
            // Whole, but none of these ticks quicker than the clock took it.
            for (int i = 0; i < 20; ++i) {
                platform::advanceMonotonicForTest(50);
                window.Timer1_Timer();
            }
            platform::advanceMonotonicForTest(LensmeterLine::SilenceMs);
            meanwhile.during = 2; // whether to replace the stored 57
            meanwhile.measure = [this] { play(tl900(u" +1.25", u" +1.50")); };
        } else {
            for (int i = 0; i < 40 && window.RawReading[window.ParseIndex] != next; ++i)
                tick();
            ASSERT_EQ(window.RawReading[window.ParseIndex], next) << "a tick took it for the parse";
        }
        ASSERT_EQ(window.Txt_SphereL->text(), u" -1.25") << "no parse has shown it";
        platform::setDialogResponder(&meanwhile);
        QTest::mouseClick(window.findChild<QWidget*>(QString::fromLatin1(c.control)), Qt::LeftButton);
        platform::setDialogResponder(&ScriptedDialogs::instance());
        EXPECT_EQ(meanwhile.asked, c.questions);
        if (*c.stored)
            EXPECT_TRUE(inventoryText().contains(u"\r\n"_qs + QString::fromLatin1(c.stored)))
                << inventoryText().toStdString();
        else
            EXPECT_EQ(inventoryText(), before);
        EXPECT_EQ(window.InventoryTable[57].Occupied, !c.cleared);
        EXPECT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the reading shows after";
        EXPECT_EQ(window.Txt_SphereR->text(), u" -2.50");
        EXPECT_EQ(window.Txt_InventoryNr->text(), QString::fromLatin1(c.shownOn));
        ScriptedDialogs::instance().expectAllUsed();
        startAfresh();
    }
}

// Clear Record asks before it frees a stored pair. A reading the lensmeter
// sends meanwhile waits, as during the save's questions: shown, it would
// have been taken from the screen, and its buffer emptied, with the slot;
// handed over, it would first have saved a measured pair on screen into the
// slot being freed.
TEST_F(SerialWindowTest, AReadingDuringClearRecordsQuestionShowsAfterTheClear)
{
    for (const bool measured : { false, true }) {
        SCOPED_TRACE(measured ? "a measured pair on screen" : "the stored pair on screen");
        writeFile(inventoryPath(), "57,-1.50,,,,-1.25,,,, 0,0,0,0,0,M, 0,old,1/2/2022,2:00:00 PM\r\n");
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        if (measured) {
            play(tl900(u" -1.25", u" +0.75"));
            ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0);
        }
        const QByteArray stored = bytesOf(inventoryPath());
        MeasuredDuringTheQuestion meanwhile;
        meanwhile.measure = [this] {
            play(tl900(u" -3.00", u" -2.50"));
            for (int i = 0; i < 40; ++i)
                tick();
        };
        platform::setDialogResponder(&meanwhile);
        QTest::mouseClick(window.Cmd_ClearRecord, Qt::LeftButton);
        platform::setDialogResponder(&ScriptedDialogs::instance());
        EXPECT_EQ(meanwhile.asked, 1) << "asked only whether to clear";
        EXPECT_EQ(bytesOf(inventoryPath()), stored);
        EXPECT_FALSE(window.InventoryTable[57].Occupied);
        EXPECT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the reading shows after the clear";
        EXPECT_EQ(window.Txt_SphereR->text(), u" -2.50");
        EXPECT_EQ(window.Txt_InventoryNr->text(), u"57");
        ScriptedDialogs::instance().expectAllUsed();
        startAfresh();
    }
}

// A pair the lensmeter measures while the exit's sort question stands came
// after the exit asked about the screen: before the end it is asked about
// as any unsaved pair. Yes writes it, No lets it go, Cancel stays.
TEST_F(SerialWindowTest, APairMeasuredDuringTheExitsSortQuestionIsAskedAbout)
{
    const struct {
        const char* behaviour;
        platform::MsgAnswer answer;
        bool ends;
        bool written;
    } cases[] = {
        { "Yes saves it, then ends", platform::MsgAnswer::Yes, true, true },
        { "No ends without it", platform::MsgAnswer::No, true, false },
        { "Cancel stays with the pair", platform::MsgAnswer::Cancel, false, false },
    };
    int endCode = -1;
    platform::setEndProgramHookForTest([&endCode](int code) { endCode = code; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        window.InventoryChanged = true;
        endCode = -1;
        // The sort question, answered No once a pair has been measured; then
        // the question about that pair.
        struct Meanwhile : platform::DialogResponder {
            std::function<void()> run;
            platform::MsgAnswer later;
            QStringList asked;
            platform::MsgAnswer message(const platform::MessageRequest& request) override
            {
                asked << request.text;
                if (auto measure = std::exchange(run, nullptr)) {
                    measure();
                    return platform::MsgAnswer::No;
                }
                return later;
            }
            std::optional<QString> openFile(const platform::FileRequest&) override { return std::nullopt; }
        } meanwhile;
        meanwhile.later = c.answer;
        meanwhile.run = [this] {
            play(tl900(u" -1.25", u" +0.75"));
            ticksUntilShown(u" -1.25"_qs);
        };
        platform::setDialogResponder(&meanwhile);
        QTest::mouseClick(window.Cmd_Exit, Qt::LeftButton);
        platform::setDialogResponder(&ScriptedDialogs::instance());

        ASSERT_EQ(meanwhile.asked.size(), 2) << meanwhile.asked.join(u'|').toStdString();
        EXPECT_EQ(meanwhile.asked[1], u"The pair on the screen is not saved.\r\nSave it before exit?"_qs);
        EXPECT_EQ(endCode, c.ends ? 0 : -1);
        EXPECT_EQ(inventoryText().startsWith(u"57,-1.25,"_qs), c.written) << inventoryText().toStdString();
        EXPECT_EQ(window.Txt_SphereL->text(), c.written ? u""_qs : u" -1.25"_qs);
        startAfresh();
    }
}

// "Make ADDs Equal" gives the lens without an add the add just read for the
// other lens, whatever the add box held before the reading.
TEST_F(SerialWindowTest, MakeAddsEqualCopiesTheAddOfTheReading)
{
    Frm_Vistrel& window = startOn("TOPCON CL-100");
    Forms::GetOptions().Chk_AddEqual->setValue(1);
    QTest::mouseClick(window.Chk_Enter, Qt::LeftButton);
    for (const auto& [box, value] : { std::pair { window.Txt_AddL, "1" }, { window.Txt_AddR, "2" } }) {
        window.Txt_Value->setText(QString::fromLatin1(value));
        QTest::mouseClick(box, Qt::LeftButton);
    }
    ASSERT_EQ(window.Txt_AddR->text(), u"2.00");

    QString reading = sampleReading(u"TOPCON CL-100");
    reading.replace(29, 6, u"000.00"_qs).replace(59, 6, u" +2.50"_qs);
    play(reading);
    ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0);
    EXPECT_EQ(window.Txt_AddR->text(), u" +2.50");
    EXPECT_EQ(window.Txt_AddL->text(), u" +2.50");
    EXPECT_EQ(window.LeftADD, u" +2.50");
    for (int i = 0; i < 12; ++i)
        tick();
    EXPECT_EQ(window.Txt_AddL->text(), u" +2.50") << "parsed again, the same";
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_EQ(inventoryText().section(u',', 4, 4) + u'|' + inventoryText().section(u',', 8, 8), u"+2.50|+2.50")
        << inventoryText().toStdString();
}

// A reading that holds one lens is not shown; neither is it saved under the
// keyed pair the boxes show, when the operator saves that pair before the
// reading is thrown away.
TEST_F(SerialWindowTest, AOneLensReadingLeavesTheKeyedPairToBeSavedAsShown)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    QTest::mouseClick(window.Chk_Enter, Qt::LeftButton);
    for (const auto& [box, value] : { std::pair { window.Txt_SphereL, "-2" }, { window.Txt_SphereR, "-1.5" } }) {
        window.Txt_Value->setText(QString::fromLatin1(value));
        QTest::mouseClick(box, Qt::LeftButton);
    }
    play(tl900(u" -4.25", u" +0.75").left(30));
    for (int i = 0; i < 24; ++i)
        tick();
    ASSERT_FALSE(window.Txt_Reading->text().isEmpty()) << "parsed, not yet thrown away";
    ASSERT_EQ(window.Txt_SphereL->text(), u"-2");
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_EQ(inventoryText().section(u',', 0, 8), u"57,-2,,,,-1.5,,,") << inventoryText().toStdString();
}

// With diagnostic recording on, an implausible sphere is reported once and
// logged, and its reading discarded; the values still show but are not
// printed automatically.
TEST_F(SerialWindowTest, ImplausibleSphereGivesTheMessageAndALogLine)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    Frm_GetOptions& options = Forms::GetOptions();
    options.Chk_Diagnostic->setValue(1);
    options.Opt_AfterON->setValue(true);
    const QString reading = tl900(u"-19.00", u" 20.00");
    play(reading);
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    ASSERT_GT(ticksUntilShown(u"-19.00"_qs), 0);
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    const platform::MessageRequest& message = ScriptedDialogs::instance().messages().front();
    EXPECT_EQ(message.text, window.Translate(1, 156) + u"\r\n"_qs + window.Translate(1, 160));
    EXPECT_EQ(message.title, window.Translate(1, 156));
    EXPECT_EQ(message.icon, platform::MsgIcon::Critical);
    EXPECT_EQ(logText(),
        window.Translate(1, 161) + u"By:AB on 1-14-2022 3-05-07-PM  Data Received: "_qs
            + QString(reading).replace(u'\r', u' ') + u"\r\n"_qs);
    EXPECT_TRUE(window.Txt_Reading->text().isEmpty());
    EXPECT_EQ(window.LastPrinted, -1) << "no automatic print of a discarded reading";
}

// A log that cannot be written loses the line, and the operator who asked
// for recording learns it, in the operator's language; the reading is
// discarded all the same.
TEST_F(SerialWindowTest, ALogLineThatCannotBeWrittenIsSaidLost)
{
    const struct {
        const char* name;
        int language;
        const char* said; // the system's own words stand between the two parts in English
        const char* end;
    } cases[] = {
        { "English", 1, "  DiagnosticFile.txt could not be written (%1", "); its line was lost." },
        { "Spanish", 2, "  No se pudo escribir DiagnosticFile.txt (%1 es una carpeta", "); se perdió su línea." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAfresh();
        ASSERT_TRUE(QDir().mkpath(diagnosticLogPath()));
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        window.LanguageNumber = qint16(c.language);
        Forms::GetOptions().Chk_Diagnostic->setValue(1);
        play(tl900(u"-19.00", u" 20.00"));
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        ASSERT_GT(ticksUntilShown(u"-19.00"_qs), 0);
        EXPECT_TRUE(window.Txt_Reading->text().isEmpty());
        const QString status = window.Txt_Status->text();
        EXPECT_TRUE(status.contains(QString::fromUtf8(c.said).arg(QDir::toNativeSeparators(diagnosticLogPath()))))
            << status.toStdString();
        EXPECT_TRUE(status.endsWith(QString::fromUtf8(c.end))) << status.toStdString();
        QDir(diagnosticLogPath()).removeRecursively();
    }
}

// A pair the save refuses at the hand-over stays on screen with its reading;
// the newer pair waits for the operator, and the question is not asked again
// on every tick.
TEST_F(SerialWindowTest, RefusedHandOverKeepsThePairAndTheNewerOneWaits)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    // Clear glass: the save asks whether to keep it, and the operator says No.
    play(tl900(u"  0.00", u"  0.00", u"  0.00", u"    "));
    ASSERT_GT(ticksUntilShown(u"  0.00"_qs), 0);
    play(tl900(u" -3.00", u" -2.50"));
    ScriptedDialogs::instance().answer(platform::MsgAnswer::No);
    for (int i = 0; i < 60; ++i)
        tick();
    EXPECT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_EQ(window.Txt_SphereL->text(), u"  0.00");
    EXPECT_FALSE(window.Txt_Reading->text().isEmpty());
    EXPECT_TRUE(inventoryText().isEmpty());

    ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes);
    window.Cmd_SaveClear_Click();
    EXPECT_TRUE(inventoryText().startsWith(u"57,"_qs)) << inventoryText().toStdString();
    ASSERT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the waiting pair follows";
}

// A refused pair printed after measurement keeps the line when the print's
// warning logs its reading away, printed or not: the reading waiting behind
// it neither replaces it unsaved nor asks its save again; it follows the
// operator's save.
TEST_F(SerialWindowTest, RefusedPairWhoseReadingThePrintLoggedStillHoldsTheWaitingOne)
{
    for (const auto printAnyway : { platform::MsgAnswer::Cancel, platform::MsgAnswer::Ok }) {
        const std::size_t askedBefore = ScriptedDialogs::instance().messages().size();
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        platform::setMonotonicStepForTest(50);
        ASSERT_NO_FATAL_FAILURE(holdRefusedClearGlass());
        ASSERT_EQ(window.Txt_SphereL->text(), u"  0.00");

        // The next parse of the held pair prints it: clear glass, says the warning.
        Forms::GetOptions().Opt_AfterON->setValue(true);
        ScriptedDialogs::instance().answer(printAnyway);
        for (int i = 0; i < 60; ++i)
            tick();
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), askedBefore + 2) << int(printAnyway);
        ASSERT_EQ(window.Txt_SphereL->text(), u"  0.00") << "the refused pair stays";
        EXPECT_TRUE(window.Txt_Reading->text().isEmpty()) << "the warning logged the reading";
        EXPECT_TRUE(inventoryText().isEmpty());

        ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes); // keep the clear glass? yes
        QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
        EXPECT_TRUE(inventoryText().startsWith(u"57,0.00,"_qs)) << inventoryText().toStdString();
        EXPECT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the waiting pair follows";
        ScriptedDialogs::instance().expectAllUsed();
        startAfresh();
    }
}

// A reading that comes while a refused pair holds the line is not taken, and
// says so in the operator's language: on the status line, and on the banner
// until the pair it asks to save or clear leaves the screen, also once other
// messages have taken the status line. The pair on screen and the one waiting
// stay; the waiting one follows the save or the clear.
TEST_F(SerialWindowTest, AReadingDroppedWhileARefusedPairHoldsTheLineIsSaid)
{
    const struct {
        const char* language;
        bool clear; // Clear Record rather than Save & Clear
        QString said;
    } cases[] = {
        { "1", false,
            u"Reading error!  A reading came while the pair on screen and the reading after it wait to be saved: "
            "it was not taken.  Save or clear the pair, then redo test."_qs },
        { "2", false,
            u"¡Error de lectura!  Llegó una lectura mientras el par en pantalla y la lectura siguiente esperan ser "
            "guardados: no se tomó.  Guarde o borre el par y repita la prueba."_qs },
        { "1", true,
            u"Reading error!  A reading came while the pair on screen and the reading after it wait to be saved: "
            "it was not taken.  Save or clear the pair, then redo test."_qs },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SCOPED_TRACE(c.clear ? "cleared" : "saved");
        Frm_Vistrel& window = startOn("TOMEY TL-900", {}, true, c.language);
        ASSERT_NO_FATAL_FAILURE(holdRefusedClearGlass());
        ASSERT_EQ(window.HeldReading, window.ParseIndex);
        window.Txt_Status->setText(u"another message"_qs);

        ASSERT_TRUE(sendDropped(tl900(u" +1.25", u" +1.50")));
        EXPECT_EQ(window.Txt_Status->text(), c.said);
        for (int i = 0; i < 60; ++i)
            tick();
        window.Txt_Status->setText(u"another message"_qs);
        EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_EQ(window.Lbl_ReadingInvalid->text(), c.said);
        EXPECT_EQ(window.Txt_SphereL->text(), u"  0.00");
        EXPECT_TRUE(inventoryText().isEmpty());
        // A second one is said again.
        ASSERT_TRUE(sendDropped(tl900(u" +2.25", u" +2.50")));
        EXPECT_EQ(window.Txt_Status->text(), c.said);
        for (int i = 0; i < 20; ++i)
            tick();

        if (c.clear) {
            QTest::mouseClick(window.Cmd_ClearRecord, Qt::LeftButton);
        } else {
            ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes); // keep the clear glass? yes
            QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
            EXPECT_TRUE(inventoryText().startsWith(u"57,0.00,"_qs)) << inventoryText().toStdString();
        }
        EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid)) << "the pair it asked about is gone";
        ASSERT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the waiting pair follows";
        EXPECT_FALSE(window.Lbl_ReadingInvalid->text().contains(u"it was not taken"));
        play(tl900(u" +1.25", u" +1.50"));
        ASSERT_GT(ticksUntilShown(u" +1.25"_qs), 0);
        EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
        if (!c.clear) {
            EXPECT_TRUE(inventoryText().contains(u"\r\n58,-3.00,"_qs)) << inventoryText().toStdString();
            EXPECT_EQ(inventoryText().count(u'\n'), 2);
        }
        ScriptedDialogs::instance().expectAllUsed();
        startAfresh();
    }
}

// A reading that comes while the hand-over's save asks about the pair on
// screen finds the reading after it waiting whole: it is not joined to it,
// which would throw both away, but dropped and said; the waiting one shows.
TEST_F(SerialWindowTest, AReadingDuringTheHandOversQuestionLeavesTheWaitingOneWhole)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    play(tl900(u"  0.00", u"  0.00", u"  0.00", u"    "));
    ASSERT_GT(ticksUntilShown(u"  0.00"_qs), 0);
    struct Meanwhile : platform::DialogResponder {
        std::function<bool()> run;
        bool sent = false;
        platform::MsgAnswer message(const platform::MessageRequest&) override
        {
            if (auto send = std::exchange(run, nullptr))
                sent = send();
            return platform::MsgAnswer::Yes; // keep the clear glass
        }
        std::optional<QString> openFile(const platform::FileRequest&) override { return std::nullopt; }
    } meanwhile;
    meanwhile.run = [this] { return sendDropped(tl900(u" +1.25", u" +1.50")); };
    platform::setDialogResponder(&meanwhile);
    play(tl900(u" -3.00", u" -2.50"));
    const int shown = ticksUntilShown(u" -3.00"_qs, 60);
    platform::setDialogResponder(&ScriptedDialogs::instance());
    ASSERT_TRUE(meanwhile.sent);
    EXPECT_GT(shown, 0) << "the waiting pair shows";
    EXPECT_EQ(window.Txt_SphereR->text(), u" -2.50");
    EXPECT_TRUE(inventoryText().startsWith(u"57,0.00,"_qs)) << inventoryText().toStdString();
    EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
    EXPECT_TRUE(window.Lbl_ReadingInvalid->text().contains(u"it was not taken"));
    EXPECT_TRUE(logText().isEmpty()) << logText().toStdString();
}

// A reading that comes once the waiting one has stood silent is a reading of
// its own, also before the next tick: no pair shown is made of two glasses.
TEST_F(SerialWindowTest, AReadingRightAfterTheHeldPairsSaveDoesNotJoinTheWaitingOne)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    ASSERT_NO_FATAL_FAILURE(holdRefusedClearGlass());
    ASSERT_EQ(window.Txt_SphereL->text(), u"  0.00");

    ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes);
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    // The next print-out comes at once, before the timer ticks again.
    ASSERT_TRUE(m_lensmeter->play(
        platform::encodeWindows1252(tl900(u" +1.25", u" +1.50")), PtySimulator::deliveries[0],
        [this] { return received(); }, [] {}));
    ASSERT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the waiting pair shows";
    EXPECT_EQ(window.Txt_SphereR->text(), u" -2.50");
    ASSERT_GT(ticksUntilShown(u" +1.25"_qs, 60), 0) << "the next one follows on its own";
    EXPECT_EQ(window.Txt_SphereR->text(), u" +1.50");
    EXPECT_TRUE(inventoryText().contains(u"\r\n58,-3.00,"_qs)) << inventoryText().toStdString();
    ScriptedDialogs::instance().expectAllUsed();
}

// A pair measured before the sorted rewrite, and the next one measured while
// its notice is up, are both kept: the rewrite leaves the first on screen for
// its save, and the second follows it.
TEST_F(SerialWindowTest, PairsMeasuredAroundTheRewritesNoticeAreKept)
{
    Frm_Vistrel& window = measureDuringTheRewritesNotice();
    EXPECT_TRUE(inventoryText().startsWith(u"3,"_qs)) << inventoryText().toStdString();
    EXPECT_EQ(window.Txt_InventoryNr->text(), u"57");
    EXPECT_EQ(window.Txt_SphereL->text(), u" -1.25");

    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_TRUE(inventoryText().contains(u"\r\n57,-1.25,"_qs)) << inventoryText().toStdString();
    EXPECT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the pair measured during the notice follows";
}

// A pair measured while the rewrite's notice stands waits for the store: once
// the rewrite is done it saves the pair on screen and shows, as any next
// pair does, rather than being held behind a save refused as busy.
TEST_F(SerialWindowTest, APairMeasuredDuringTheRewriteIsHandedOverAfterIt)
{
    Frm_Vistrel& window = measureDuringTheRewritesNotice();
    ASSERT_EQ(window.Txt_SphereL->text(), u" -1.25");
    EXPECT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the pair measured during the notice follows";
    EXPECT_TRUE(inventoryText().startsWith(u"3,"_qs)) << inventoryText().toStdString();
    EXPECT_TRUE(inventoryText().contains(u"\r\n57,-1.25,"_qs)) << inventoryText().toStdString();
    EXPECT_EQ(window.Txt_InventoryNr->text(), u"58");
    ScriptedDialogs::instance().expectAllUsed();
}

// A reading taken while the screen shows a stored pair replaces it only when
// the operator says so: the hand-over asks, and after No the file is as it
// was, the pair stays and the newer reading waits as for any refused save.
class StoredPairHandOver : public SerialWindowTest {
protected:
    static inline const QByteArray kStored = "57,-1.50,,,,-1.25,,,, 0,0,0,0,0,M, 0,old,1/2/2022,2:00:00 PM\r\n";

    // Two readings on number 57, the second hand-over answered `answer`.
    Frm_Vistrel& measureTwiceOverStored57(platform::MsgAnswer answer)
    {
        writeFile(inventoryPath(), kStored);
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        EXPECT_TRUE(window.InventoryTable[57].Occupied);
        play(tl900(u" -1.25", u" +0.75"));
        EXPECT_GT(ticksUntilShown(u" -1.25"_qs), 0);
        play(tl900(u" -3.00", u" -2.50"));
        ScriptedDialogs::instance().answer(answer);
        for (int i = 0; i < 60; ++i)
            tick();
        const auto& boxes = ScriptedDialogs::instance().messages();
        EXPECT_EQ(boxes.size(), 1u) << "asked once, not at every tick";
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].title, u"Replace the stored pair?");
            EXPECT_TRUE(boxes[0].text.contains(u"1/2/2022 2:00:00 PM"));
        }
        return window;
    }

    // The line appended after the stored one: the first reading under 57.
    static void expectFirstReadingAppended()
    {
        const QByteArray file = bytesOf(inventoryPath());
        ASSERT_TRUE(file.startsWith(kStored));
        const QByteArray added = file.mid(kStored.size());
        EXPECT_TRUE(added.startsWith("57,-1.25,-0.50,90,2.00,+0.75,-0.50,180,2.00,")) << added.constData();
        EXPECT_EQ(added.count('\n'), 1);
        EXPECT_TRUE(added.endsWith("\r\n"));
    }
};

TEST_F(StoredPairHandOver, NoKeepsTheFileAndThePairAndTheNewerReadingWaits)
{
    Frm_Vistrel& window = measureTwiceOverStored57(platform::MsgAnswer::No);
    EXPECT_EQ(bytesOf(inventoryPath()), kStored);
    EXPECT_EQ(window.Txt_InventoryNr->text(), u"57");
    EXPECT_EQ(window.Txt_SphereL->text(), u" -1.25");

    // The operator saves it after all; the waiting reading then follows.
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes);
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    expectFirstReadingAppended();
    ASSERT_GT(ticksUntilShown(u" -3.00"_qs), 0);
    EXPECT_EQ(window.Txt_InventoryNr->text(), u"58");
    ScriptedDialogs::instance().expectAllUsed();
}

TEST_F(StoredPairHandOver, YesReplacesItAndTheNewerReadingFollows)
{
    Frm_Vistrel& window = measureTwiceOverStored57(platform::MsgAnswer::Yes);
    expectFirstReadingAppended();
    EXPECT_EQ(window.Txt_InventoryNr->text(), u"58");
    EXPECT_EQ(window.Txt_SphereL->text(), u" -3.00");
    ScriptedDialogs::instance().expectAllUsed();
}

// A pair whose label was printed keeps its number's label: when the log has
// discarded its reading, the next reading saves it before taking the screen.
TEST_F(SerialWindowTest, PrintedPairWhoseReadingWasLoggedIsSavedBeforeTheNext)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    play(tl900(u" -1.25", u" +0.75"));
    ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0);
    window.LastPrinted = 57; // its label came out
    window.LogErrorValue(u"Left & right add difference should not be greater than .75 .  "_qs);
    ASSERT_TRUE(window.RawReading[window.ParseIndex].isEmpty());

    play(tl900(u" -3.00", u" -2.50"));
    ASSERT_GT(ticksUntilShown(u" -3.00"_qs), 0);
    EXPECT_EQ(inventoryText().section(u',', 0, 8), u"57,-1.25,-0.50,90,2.00,+0.75,-0.50,180,2.00");
}

// A printed pair, once saved, is the stored pair of its number: shown again,
// it holds no later reading for a save of its own.
TEST_F(SerialWindowTest, PrintedPairSavedAndShownAgainLetsTheNextReadingShow)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    Forms::GetOptions().Opt_AfterON->setValue(true);
    platform::setMonotonicStepForTest(50);
    play(tl900(u" -1.25", u" +0.75"));
    ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0);
    ASSERT_EQ(window.LastPrinted, 57);
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    ASSERT_EQ(window.Txt_InventoryNr->text(), u"58");
    QTest::mouseClick(window.Cmd_DownInvNr1, Qt::LeftButton);
    ASSERT_EQ(window.Txt_InventoryNr->text(), u"57");
    ASSERT_EQ(window.Txt_SphereL->text().trimmed(), u"-1.25") << "the stored pair is shown";

    play(tl900(u" -3.00", u" -2.50"));
    EXPECT_GT(ticksUntilShown(u" -3.00"_qs), 0) << "the next reading shows";
    EXPECT_EQ(inventoryText().count(u'\n'), 1) << inventoryText().toStdString();
    ScriptedDialogs::instance().expectAllUsed();
}

// A printed pair whose sphere the operator emptied is refused when the next
// reading comes, as the first save after the start: the refusal is said,
// not swallowed, while the newer reading waits.
TEST_F(SerialWindowTest, FirstSaveOfAPrintedPairAtTheNextReadingSaysWhyItIsRefused)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    Forms::GetOptions().Opt_AfterON->setValue(true);
    platform::setMonotonicStepForTest(50);
    play(tl900(u" +0.00", u" +0.00", u" +0.00", u"    "));
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok); // print the clear glass anyway
    for (int i = 0; i < 40; ++i)
        tick();
    ASSERT_EQ(window.LastPrinted, 57);
    QTest::mouseDClick(window.Txt_SphereR, Qt::LeftButton);
    ASSERT_TRUE(window.Txt_SphereR->text().isEmpty());

    play(tl900(u" +1.25", u" +1.50"));
    for (int i = 0; i < 60; ++i)
        tick();
    EXPECT_EQ(window.Txt_SphereL->text(), u" +0.00") << "the printed pair stays";
    EXPECT_EQ(window.Txt_Status->text().toStdString(), window.Translate(1, TextNr::RightSphereBlank).toStdString());
    EXPECT_TRUE(inventoryText().isEmpty());
    ScriptedDialogs::instance().expectAllUsed();
}

// A printed pair whose save the operator declines when the next reading
// comes is asked about once: the newer reading waits for the operator's save.
TEST_F(SerialWindowTest, DeclinedSaveOfAPrintedPairIsNotAskedAgainOnEveryTick)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    Forms::GetOptions().Opt_AfterON->setValue(true);
    platform::setMonotonicStepForTest(50);
    play(tl900(u" +0.00", u" +0.00", u" +0.00", u"    "));
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok); // print the clear glass anyway
    for (int i = 0; i < 40; ++i)
        tick();
    ASSERT_EQ(window.LastPrinted, 57);
    play(tl900(u" +1.25", u" +1.50"));
    ScriptedDialogs::instance().answer(platform::MsgAnswer::No); // keep the clear glass? no
    for (int i = 0; i < 60; ++i)
        tick();
    EXPECT_EQ(ScriptedDialogs::instance().messages().size(), 2u) << "asked once, not at every tick";
    EXPECT_EQ(window.Txt_SphereL->text(), u" +0.00");
    EXPECT_TRUE(inventoryText().isEmpty());

    ScriptedDialogs::instance().answer(platform::MsgAnswer::Yes);
    QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
    EXPECT_TRUE(inventoryText().startsWith(u"57,"_qs)) << inventoryText().toStdString();
    EXPECT_GT(ticksUntilShown(u" +1.25"_qs), 0) << "the waiting reading follows";
    ScriptedDialogs::instance().expectAllUsed();
}

TEST_F(SerialWindowTest, WhileTheBarCodeWindowShowsAOneLensReadingIsNotCounted)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    window.BarReaderSbowing = true;
    const QString oneLens = tl900(u" -1.25", u" +0.75").left(30);
    play(oneLens);
    for (int i = 0; i < 80; ++i)
        tick();
    EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
    EXPECT_EQ(window.RawReading[window.ParseIndex], QString(oneLens).replace(u'\r', u' '));
    EXPECT_TRUE(logText().isEmpty());
}

// While the first reading arrives the parse reads the empty other buffer: it
// must leave what the operator ticked and keyed alone.
TEST_F(SerialWindowTest, ParseOfAnEmptyBufferChangesNothingOnScreen)
{
    Frm_Vistrel& window = startOn("HUMPHREY LA360");
    window.Chk_Bi_Trifocal->setValue(1);
    window.Chk_Progressive->setValue(1);
    window.LeftADD = QStringLiteral("2.00");
    play(sampleReading(u"HUMPHREY LA360").left(50));
    for (int i = 0; i < 12; ++i)
        tick();
    EXPECT_EQ(window.Chk_Progressive->value(), 1);
    EXPECT_EQ(window.Chk_Bi_Trifocal->value(), 1);
    EXPECT_EQ(window.LeftADD, u"2.00");
}

// Two adds other than 0 with Progressive unticked end the parse with
// Bi-Trifocal ticked, whatever the parser did; with diagnostic recording a
// VX40 progressive type without adds is reported and logged.
TEST_F(SerialWindowTest, AfterTheDisplayTwoAddsTickBiTrifocal)
{
    Frm_Vistrel& window = startOn("TOMEY TL-3000");
    play(sampleReading(u"TOMEY TL-3000"));
    ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0);
    EXPECT_EQ(window.pd, u"63.5");
    window.Chk_Bi_Trifocal->setValue(0);
    for (int i = 0; i < 6; ++i)
        tick();
    EXPECT_EQ(window.Chk_Bi_Trifocal->value(), 1);
}

TEST_F(SerialWindowTest, VX40ProgressiveTypeWithoutAddsIsReportedAndLogged)
{
    Frm_Vistrel& window = startOn("VISIONX VX40");
    Forms::GetOptions().Chk_Diagnostic->setValue(1);
    const QString reading
        = sampleReading(u"VISIONX VX40").replace(u"AD1="_qs, u"XXX="_qs).replace(u"LTYP=BIF"_qs, u"LTYP=PRO"_qs);
    play(reading);
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    ASSERT_GT(ticksUntilShown(u"-1.25"_qs), 0);
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_EQ(ScriptedDialogs::instance().messages().front().title, window.Translate(1, 369));
    EXPECT_TRUE(logText().startsWith(u"PRO Received in Error. By:AB on "_qs)) << logText().toStdString();
    EXPECT_TRUE(logText().contains(reading.left(20))) << "the line carries the reading just parsed";
    EXPECT_TRUE(window.Txt_Reading->text().isEmpty());
}

TEST_F(SerialWindowTest, NoiseUnderKeypadEntryIsReadAndDropped)
{
    Frm_Vistrel& window = startOn("KEYBOARD INPUT");
    ASSERT_EQ(window.Chk_Enter->value(), 1);
    ASSERT_TRUE(window.MSComm1->PortOpen());
    ASSERT_TRUE(m_lensmeter->write("noise on the line"));
    // The port is read: nothing stays waiting in it.
    ASSERT_TRUE(PtySimulator::waitFor([&] { return window.MSComm1->Input().isEmpty() && received() == 0; }));
    QTest::qWait(0);
    EXPECT_EQ(window.Chk_Enter->value(), 1);
    EXPECT_TRUE(window.RawReading[1].isEmpty() && window.RawReading[2].isEmpty());
}

TEST_F(SerialWindowTest, ManualEntryThrowsAHalfReceivedReadingAway)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    play(tl900(u" -1.25", u" +0.75").left(20));
    ASSERT_EQ(window.Chk_Enter->value(), 0);
    window.Chk_Enter->setValue(1);
    EXPECT_TRUE(window.RawReading[1].isEmpty() && window.RawReading[2].isEmpty());
    EXPECT_EQ(window.ReceiveIndex, 1);
    EXPECT_TRUE(Visible(window.Frm_Entry));
    // Characters on the line switch manual entry off again.
    play(u"LL"_qs);
    EXPECT_EQ(window.Chk_Enter->value(), 0);
    EXPECT_FALSE(Visible(window.Frm_Entry));
}

// A reading found with no sphere makes the automatic print wait for one; the
// wait is a deadline, so the tick that started it returns.
TEST_F(SerialWindowTest, AutomaticPrintFromATickDoesNotFreezeTheLine)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    Forms::GetOptions().Opt_AfterON->setValue(true);
    platform::setMonotonicStepForTest(50);
    // Both lenses found, both spheres ended at once by a control character.
    play(u"LL\x01"_qs + QString(30, u' ') + u"LR\x01"_qs);
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    for (int i = 0; i < 40 && ScriptedDialogs::instance().messages().empty(); ++i)
        tick();
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_EQ(ScriptedDialogs::instance().messages().front().text, window.Translate(1, 345));
    platform::setMonotonicStepForTest(0);
    const qint16 before = window.ParseTicks;
    tick();
    EXPECT_NE(window.ParseTicks, before) << "the next tick runs";
}

// A tick and a bar-code parse both change the pair on screen: while one runs
// the other is skipped, not queued.
TEST_F(SerialWindowTest, TickAndBarCodeParseExcludeEachOther)
{
    Frm_Vistrel& window = startOn("TOMEY TL-900");
    play(u"LL"_qs);
    Frm_BarReader& bar = Forms::BarReader();
    {
        platform::BusyGuard scanning(window.InstrumentInputBusy);
        const qint16 before = window.StableTicks[2];
        tick();
        EXPECT_EQ(window.StableTicks[2], before);
        EXPECT_EQ(window.ParseTicks, 0);
        QTest::keyClicks(bar.Txt_BarData, u"D-1.3/-.5/180/2./8A"_qs);
        for (int i = 0; i < 6; ++i)
            bar.Tim_BarCode_Timer();
        EXPECT_FALSE(bar.Txt_BarData->text().isEmpty()) << "the scan waits";
    }
    for (int i = 0; i < 6; ++i)
        bar.Tim_BarCode_Timer();
    EXPECT_TRUE(bar.Txt_BarData->text().isEmpty());
    tick();
    EXPECT_EQ(window.ParseTicks, 1);
}

// The readers verdict is forgotten when a new reading shows, not every time
// the same reading is parsed again.
TEST_F(SerialWindowTest, ReparsingTheSameReadingKeepsTheReadersVerdict)
{
    Frm_Vistrel& window = startOn("REICHERT LENSCHEK");
    play(sampleReading(u"REICHERT LENSCHEK"));
    ASSERT_GT(ticksUntilShown(u"-1.25"_qs), 0);
    window.ReaderFlagged = true;
    for (int i = 0; i < 7; ++i)
        tick();
    EXPECT_TRUE(window.ReaderFlagged);
}

// A message cut short (the operator measured again, the instrument sent
// again) and the next one close behind it, or two whole readings without the
// silence between them, arrive as one reading: parsed, it would show the left
// lens of one and the right of the other, a pair never measured, and the next
// reading would save it. It is thrown away with the banner and a log line,
// in the operator's language; one message sent twice whole is the reading.
TEST_F(SerialWindowTest, TwoMessagesAsOneReadingAreDiscardedButOneSentTwiceIsTaken)
{
    const char* key = "TOMEY TL-900";
    const QString a = sampleReading(QString::fromLatin1(key));
    QString b = a;
    b.replace(u"-1.25"_qs, u"-4.25"_qs).replace(u"+0.75"_qs, u"+3.25"_qs);
    const QString english = u"Reading error!  Two messages arrived as one reading.  Redo test."_qs;
    const QString spanish = u"¡Error de lectura!  Llegaron dos mensajes como una sola lectura.  Repita la prueba."_qs;
    const struct {
        const char* name;
        QString first, second;
        const char* language;
        QString banner; // empty: the reading is taken
    } cases[] = {
        { "a message cut short, then another", a.left(a.size() / 2), b, nullptr, english },
        { "the same in Spanish", a.left(a.size() / 2), b, "2", spanish },
        { "two whole readings close together", a, b, nullptr, english },
        { "one message sent twice", a, a, nullptr, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frm_Vistrel& window = startOn(key, {}, true, c.language);
        play(c.first);
        play(c.second);
        for (int i = 0; i < 30; ++i)
            tick();
        if (c.banner.isEmpty()) {
            EXPECT_EQ(window.Txt_SphereL->text(), u" -1.25");
            EXPECT_EQ(window.Txt_SphereR->text(), u" +0.75");
            EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
            EXPECT_TRUE(logText().isEmpty()) << logText().toStdString();
            startAfresh();
            continue;
        }
        EXPECT_TRUE(window.Txt_SphereL->text().isEmpty()) << window.Txt_SphereL->text().toStdString();
        EXPECT_TRUE(window.Txt_SphereR->text().isEmpty()) << window.Txt_SphereR->text().toStdString();
        EXPECT_TRUE(window.Txt_Reading->text().isEmpty());
        EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_EQ(window.Lbl_ReadingInvalid->text(), c.banner);
        EXPECT_TRUE(logText().startsWith(QString::fromUtf16(SeveralMessagesLog) + u"By:AB on "_qs))
            << logText().toStdString();
        EXPECT_EQ(logText().count(u"\r\n"_qs), 1) << "one line";

        // The next reading is taken as usual; nothing was saved for the
        // discarded one.
        play(tl900(u" -2.00", u" -1.00"));
        ASSERT_GT(ticksUntilShown(u" -2.00"_qs), 0);
        EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_TRUE(inventoryText().isEmpty()) << inventoryText().toStdString();
        startAfresh();
    }
}

// Garbage at a wrong baud rate or a lensmeter that never stops sending: the
// reading lost characters, so it is thrown away with the banner and a log
// line; it saves neither itself nor the pair on screen. The next reading
// after the silence is taken as usual.
TEST_F(SerialWindowTest, GarbageOrAnEndlessStreamSavesNothing)
{
    std::mt19937 random(19);
    QByteArray noise(1 << 20, '\0');
    for (char& byte : noise)
        byte = char(random() & 0xFF);
    // 25 s of a reading sent again and again, four copies every 200 ms.
    const QByteArray reading = platform::encodeWindows1252(tl900(u" -3.00", u" -2.50"));
    const QByteArray repeated = reading.repeated(4 * 125);
    const struct {
        const char* name;
        const QByteArray& bytes;
        PtySimulator::Delivery delivery;
    } cases[] = {
        { "1 MB of random bytes", noise, { "4 kB a tick", 4096, 0, 1 } },
        { "a reading repeated without pause for 25 s", repeated,
            { "4 readings a tick", int(reading.size()) * 4, 0, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        play(tl900(u" -1.25", u" +0.75"));
        ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0);

        ASSERT_TRUE(m_lensmeter->play(
            c.bytes, c.delivery, [this] { return received(); }, [this] { tick(); }));
        for (int b : { 1, 2 })
            EXPECT_LE(window.RawReading[b].size(), LensmeterLine::Capacity);
        for (int i = 0; i < 30; ++i)
            tick();
        EXPECT_TRUE(inventoryText().isEmpty()) << inventoryText().toStdString();
        EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_EQ(window.Lbl_ReadingInvalid->text(),
            u"Reading error!  Characters were lost on the lensmeter line.  Redo test.");
        EXPECT_TRUE(logText().startsWith(u"Reading lost characters: 32767 kept, "_qs)) << logText().toStdString();
        EXPECT_EQ(logText().count(u"\r\n"_qs), 1) << "one line";
        EXPECT_EQ(window.Txt_SphereL->text(), u" -1.25") << "the pair on screen is left alone";
        EXPECT_EQ(window.Txt_SphereR->text(), u" +0.75");

        play(tl900(u" -2.00", u" -1.00"));
        ASSERT_GT(ticksUntilShown(u" -2.00"_qs), 0);
        EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_EQ(inventoryText().section(u',', 0, 8), u"57,-1.25,-0.50,90,2.00,+0.75,-0.50,180,2.00")
            << "the next reading saves the pair on screen, as always";
        EXPECT_EQ(inventoryText().count(u'\n'), 1);
        startAfresh();
    }
}

// A line that never falls silent, flooded or trickling: no reading can
// complete, and the operator learns why while it lasts, not only once it
// stops. The pair on screen stays, nothing is saved, and the ticks go on.
TEST_F(SerialWindowTest, ALineThatNeverFallsSilentIsSaidWhileItLasts)
{
    const QString flooded = u"The lensmeter line does not fall silent: no reading can be taken. Check the "
                            u"lensmeter's settings and its cable."_qs;
    const struct {
        const char* name;
        QByteArray chunk; // sent before every tick
        int ticks;
    } cases[] = {
        { "4 kB of noise every tick", QByteArray(4096, '\xa5'), 20 },
        { "a byte every tick for over 30 s", QByteArray(1, '\0'), 160 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        play(tl900(u" -1.25", u" +0.75"));
        ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0);
        for (int i = 0; i < c.ticks; ++i) {
            const qsizetype before = received();
            ASSERT_TRUE(m_lensmeter->write(c.chunk));
            ASSERT_TRUE(PtySimulator::waitFor([&] { return received() >= before + c.chunk.size(); }));
            tick();
        }
        EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_EQ(window.Lbl_ReadingInvalid->text(), flooded);
        EXPECT_EQ(window.Txt_Status->text(), flooded);
        EXPECT_EQ(window.Txt_SphereL->text(), u" -1.25") << "the pair on screen is left alone";
        EXPECT_TRUE(inventoryText().isEmpty()) << inventoryText().toStdString();

        // Silent at last: what the line sent is judged as any reading.
        for (int i = 0; i < 40; ++i)
            tick();
        EXPECT_NE(window.Lbl_ReadingInvalid->text(), flooded);
        startAfresh();
    }
}

// Noise inside a value, or an axis no lens has, refuses the whole reading
// with its reason: nothing of it is shown, and the next reading's hand-over
// has nothing to save. The next clean reading is taken as usual.
TEST_F(SerialWindowTest, ReadingWithAValueNoLensCarriesIsRefusedWithItsReason)
{
    const struct {
        const char* key;
        QByteArray from, to;
        const char16_t* banner;
    } cases[] = {
        { "TOMEY TL-900", "-1.25", QByteArray("-1\0.25", 6),
            u"Reading error!  Left sphere \" -1?.2\" is not a number.  Redo test." },
        { "HUVITZ CLM-3100P", "-1.25", "-1.X5", u"Reading error!  Left sphere \"-1.X5\" is not a number.  Redo test." },
        { "VL-3000", "+0.75", "+0\xff\xff\xff",
            u"Reading error!  Right sphere \" +0\u00ff\u00ff\u00ff\" is not a number.  Redo test." },
        { "JUSTICE JS-700", "180", "181", u"Reading error!  Right axis 181 is beyond 0 to 180.  Redo test." },
        // A byte that pushes the value's last digit beyond its field.
        { "HUVITZ CLM-3100P", "-1.25",
            QByteArray("-1.2\0"
                       "5",
                6),
            u"Reading error!  Left sphere \"-1.2?\" is not a number.  Redo test." },
        { "JUSTICE JS-700", "-1.25",
            QByteArray("-1.2\0"
                       "5",
                6),
            u"Reading error!  Left sphere \" -1.2?\" is not a number.  Redo test." },
        // A lone line end inside a number, where the layout takes blanks out.
        { "HUVITZ HLM-7000", "-1.25", "-1.\r25",
            u"Reading error!  Left sphere \"-1. 2\" is not a number.  Redo test." },
        { "HUVITZ HLM-7000P", "-1.25", "-1.\n25",
            u"Reading error!  Left sphere \"-1. 2\" is not a number.  Redo test." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Frm_Vistrel& window = startOn(c.key);
        const QString key = QString::fromLatin1(c.key);
        QByteArray reading = platform::encodeWindows1252(sampleReading(key));
        reading.replace(reading.indexOf(c.from), c.from.size(), c.to);
        m_ticksSinceLast = 0;
        ASSERT_TRUE(m_lensmeter->play(
            reading, PtySimulator::deliveries[0], [this] { return received(); }, [this] { tick(); }));
        for (int i = 0; i < 30; ++i)
            tick();
        for (TextBox* box : { window.Txt_SphereL, window.Txt_CylinderL, window.Txt_AxisL, window.Txt_SphereR,
                 window.Txt_CylinderR, window.Txt_AxisR })
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString() << ": " << box->text().toStdString();
        EXPECT_TRUE(window.LeftSphere.isEmpty() && window.RightSphere.isEmpty() && window.RightAxis.isEmpty());
        EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_EQ(window.Lbl_ReadingInvalid->text(), QString::fromUtf16(c.banner));
        EXPECT_TRUE(logText().startsWith(u"Unreadable reading: "_qs)) << logText().toStdString();
        EXPECT_EQ(logText().count(u"\r\n"_qs), 1) << "one line, though parsed again";
        EXPECT_TRUE(window.RawReading[1].isEmpty() && window.RawReading[2].isEmpty());

        play(sampleReading(key));
        for (int i = 0; i < 30 && window.Txt_SphereL->text().isEmpty(); ++i)
            tick();
        EXPECT_FALSE(window.Txt_SphereL->text().isEmpty()) << "the clean reading follows";
        EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_TRUE(inventoryText().isEmpty())
            << "nothing of the refused reading was saved: " << inventoryText().toStdString();
        startAfresh();
    }
}

// The processor time the program's own event loop takes over `ms`.
double processorSecondsOver(int ms)
{
    const auto used = [] {
#ifdef Q_OS_WIN
        FILETIME created, ended, kernel, user;
        GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
        const auto seconds
            = [](const FILETIME& t) { return double((quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7; };
        return seconds(kernel) + seconds(user);
#else
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
#endif
    };
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    const double before = used();
    loop.exec();
    return used() - before;
}

// The lensmeter goes away and comes back behind the same name: the reading
// that came whole before stays; the loss is said with the port and the
// reason; the port is tried again on the clock; the return is said and the
// next reading taken.
TEST_F(SerialWindowTest, LostLinkIsSaidRetriedAndTakenBack)
{
    QTemporaryDir links;
    const QString link = links.filePath(u"lensmeter"_qs);
    Frm_Vistrel& window = startOn("TOMEY TL-900", link);
    ASSERT_TRUE(window.MSComm1->PortOpen());
    play(tl900(u" -1.25", u" +0.75"));

    m_lensmeter->unplug();
    ASSERT_TRUE(PtySimulator::waitFor([&] { return !window.MSComm1->PortOpen(); }));
    const QString lost = u"Lensmeter link lost on COM1 ("_qs + m_lensmeter->portDevice()
        + u"): the device stopped answering (unplugged?). Retrying every 3 s."_qs;
    EXPECT_EQ(window.Txt_Status->text(), lost);
    EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
    EXPECT_EQ(window.Lbl_ReadingInvalid->text(), lost);
    ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0) << "the reading that came whole before the loss";
    EXPECT_EQ(window.Txt_SphereR->text(), u" +0.75");

    // Tried again and still missing: the banner keeps saying so.
    for (int i = 0; i < 20; ++i)
        tick();
    EXPECT_FALSE(window.MSComm1->PortOpen());
    EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
    EXPECT_TRUE(window.Lbl_ReadingInvalid->text().startsWith(u"Lensmeter link lost on COM1"_qs));

    ASSERT_TRUE(m_lensmeter->plugIn());
    for (int i = 0; i < 14 && !window.MSComm1->PortOpen(); ++i)
        tick();
    ASSERT_TRUE(window.MSComm1->PortOpen()) << "within one retry period";
    EXPECT_EQ(window.Txt_Status->text(), u"Lensmeter link back on COM1 ("_qs + m_lensmeter->portDevice() + u")."_qs);
    EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
    play(tl900(u" -3.00", u" -2.50"));
    ASSERT_GT(ticksUntilShown(u" -3.00"_qs), 0);
    EXPECT_EQ(inventoryText().section(u',', 0, 1), u"57,-1.25");
}

// The adapter is pulled while a reading arrives: what came of it is no pair
// that was measured (the right sphere cut to +0.7, the rest missing). It is
// thrown away with a log line, the banner says so beside the lost link, and
// the reading taken after the adapter is back shows as usual.
TEST_F(SerialWindowTest, AReadingCutShortByTheLostLinkIsDiscardedAndSaid)
{
    for (const char* key : { "TOMEY TL-900", "HUVITZ CLM-3100P", "VL-3000", "SEIKO SL-7000" }) {
        SCOPED_TRACE(key);
        QTemporaryDir links;
        const QString link = links.filePath(u"lensmeter"_qs);
        Frm_Vistrel& window = startOn(key, link);
        const QString reading = sampleReading(QString::fromLatin1(key));
        ASSERT_NO_FATAL_FAILURE(unplugWithin(window, reading));
        const QString discarded = u" The reading that was arriving was discarded: redo test."_qs;
        EXPECT_EQ(window.Txt_Status->text(),
            u"Lensmeter link lost on COM1 ("_qs + m_lensmeter->portDevice()
                + u"): the device stopped answering (unplugged?). Retrying every 3 s."_qs + discarded);
        for (int i = 0; i < 30; ++i)
            tick();
        for (TextBox* box : { window.Txt_SphereL, window.Txt_SphereR, window.Txt_CylinderR })
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString() << ": " << box->text().toStdString();
        EXPECT_TRUE(window.RawReading[1].isEmpty() && window.RawReading[2].isEmpty());
        EXPECT_TRUE(
            logText().startsWith(u"Reading cut short: the lensmeter link was lost while it arrived. By:AB on "_qs))
            << logText().toStdString();
        EXPECT_EQ(logText().count(u"\r\n"_qs), 1);
        EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_TRUE(window.Lbl_ReadingInvalid->text().endsWith(discarded)) << "the retries keep saying it";

        ASSERT_TRUE(m_lensmeter->plugIn());
        for (int i = 0; i < 20 && !window.MSComm1->PortOpen(); ++i)
            tick();
        ASSERT_TRUE(window.MSComm1->PortOpen());
        play(reading);
        for (int i = 0; i < 30 && window.Txt_SphereL->text().isEmpty(); ++i)
            tick();
        EXPECT_FALSE(window.Txt_SphereR->text().isEmpty()) << "the reading after the return";
        EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_TRUE(inventoryText().isEmpty()) << inventoryText().toStdString();
        startAfresh();
    }
}

// The log line of a reading the lost link cut short is no less asked for:
// one the log cannot take is said beside the banner's text.
TEST_F(SerialWindowTest, ACutReadingsLogLineThatCannotBeWrittenIsSaidLost)
{
    QTemporaryDir links;
    const QString link = links.filePath(u"lensmeter"_qs);
    Frm_Vistrel& window = startOn("TOMEY TL-900", link);
    const platform::ScopedFileFault refused({ platform::FileStep::Open, 0, u"DiagnosticFile.txt"_qs, -1 });
    ASSERT_NO_FATAL_FAILURE(unplugWithin(window, sampleReading(u"TOMEY TL-900"_qs)));
    const QString status = window.Txt_Status->text();
    EXPECT_TRUE(status.startsWith(u"Lensmeter link lost on COM1 ("_qs + m_lensmeter->portDevice()))
        << status.toStdString();
    EXPECT_TRUE(status.contains(u" The reading that was arriving was discarded: redo test.  DiagnosticFile.txt "
                                u"could not be written ("_qs))
        << status.toStdString();
    EXPECT_TRUE(status.endsWith(u"); its line was lost."_qs)) << status.toStdString();
    EXPECT_FALSE(QFile::exists(diagnosticLogPath()));
}

// While the device is gone the program sleeps: its processor time over a few
// seconds with the timer running and the port retried stays of the order of
// an idle second's, not the spin on a dead descriptor.
TEST_F(SerialWindowTest, LostLinkLeavesTheProcessorIdle)
{
    QTemporaryDir links;
    Frm_Vistrel& window = startOn("TOMEY TL-900", links.filePath(u"lensmeter"_qs));
    platform::setMonotonicForTest(std::nullopt);
    window.Timer1->start();
    const double idle = processorSecondsOver(1000);
    m_lensmeter->unplug();
    const double lostPerSecond = processorSecondsOver(4000) / 4;
    window.Timer1->stop();
    EXPECT_LT(lostPerSecond, 5 * std::max(idle, 0.01))
        << "idle second " << idle << " s, lost " << lostPerSecond << " s";
    EXPECT_FALSE(window.MSComm1->PortOpen());
}

// A day of the lensmeter pulled and plugged in again, of a port tried while
// nothing is there and of noise that overfills the line: each leaves no
// descriptor behind, or the saves would fail by the evening.
TEST_F(SerialWindowTest, ALensmeterComingAndGoingAllDayLeavesNoDescriptorOpen)
{
    QTemporaryDir links;
    Frm_Vistrel& window = startOn("TOMEY TL-900", links.filePath(u"lensmeter"_qs));
    ASSERT_TRUE(window.MSComm1->PortOpen());
    const auto plugBackIn = [&] {
        ASSERT_TRUE(m_lensmeter->plugIn());
        for (int i = 0; i < 20 && !window.MSComm1->PortOpen(); ++i)
            tick();
        ASSERT_TRUE(window.MSComm1->PortOpen());
    };
    const auto pull = [&] {
        m_lensmeter->unplug();
        ASSERT_TRUE(PtySimulator::waitFor([&] { return !window.MSComm1->PortOpen(); }));
    };
    const struct {
        const char* action;
        std::function<void()> before, repeated, after;
    } actions[] = {
        { "pulled and plugged in again", {},
            [&] {
                pull();
                tick();
                plugBackIn();
            },
            {} },
        { "tried again while nothing is there", pull,
            [&] {
                for (int i = 0; i < 16; ++i)
                    tick();
            },
            plugBackIn },
        { "noise beyond the receive buffer", {},
            [&] {
                const qsizetype before = received();
                ASSERT_TRUE(m_lensmeter->write(QByteArray(4000, 'x')));
                ASSERT_TRUE(PtySimulator::waitFor([&] { return received() >= before + 4000; }));
                tick();
            },
            {} },
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.action);
        if (a.before)
            a.before();
        a.repeated();
        const int open = testfiles::openDescriptorCount();
        for (int i = 0; i < 20; ++i)
            a.repeated();
        EXPECT_EQ(testfiles::openDescriptorCount(), open);
        for (int i : { 1, 2 })
            EXPECT_LE(window.RawReading[i].size(), LensmeterLine::Capacity);
        if (a.after)
            a.after();
    }
}

// A port that does not open at the start is said at once, with its device
// and the reason; once the device is there, Continue in the options or a tick
// of the lensmeter box opens it at once, as the retry would.
TEST_F(SerialWindowTest, PortThatDoesNotOpenIsSaidAndTakenWhenItAppears)
{
#ifdef Q_OS_WIN
    // Seen under Wine 8: once the feeder's terminal has been unplugged, COM<n>
    // still opens and then fails its settings ("Invalid function."), where
    // Windows finds no such port. The lost-link tests cover the Windows line.
    GTEST_SKIP() << "under Wine an unplugged COM port still opens (\"Invalid function.\"), where Windows finds none";
#endif
    const struct {
        const char* name;
        std::function<void(Frm_Vistrel&)> fire;
    } cases[] = {
        { "Continue",
            [](Frm_Vistrel&) {
                Frm_GetOptions& options = Forms::GetOptions();
                options.show();
                QTest::mouseClick(options.Cmd_Continue, Qt::LeftButton);
            } },
        { "Lensmeter ticked",
            [](Frm_Vistrel& window) {
                window.Chk_Lensmeter->setFocus();
                QTest::keyClick(window.Chk_Lensmeter, Qt::Key_Space);
                ASSERT_EQ(window.Chk_Lensmeter->value(), 0);
                QTest::keyClick(window.Chk_Lensmeter, Qt::Key_Space);
                ASSERT_EQ(window.Chk_Lensmeter->value(), 1);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir links;
        const QString link = links.filePath(u"lensmeter"_qs);
        Frm_Vistrel& window = startOn("TOMEY TL-900", link, false);
        EXPECT_FALSE(window.MSComm1->PortOpen());
        EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_EQ(window.Lbl_ReadingInvalid->text(),
            u"Lensmeter port COM1 ("_qs + m_lensmeter->portDevice()
                + u") cannot be opened: no such device. Retrying every 3 s."_qs);

        ASSERT_TRUE(m_lensmeter->plugIn());
        c.fire(window);
        EXPECT_TRUE(window.MSComm1->PortOpen());
        EXPECT_EQ(
            window.Txt_Status->text(), u"Lensmeter link back on COM1 ("_qs + m_lensmeter->portDevice() + u")."_qs);
        EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
        play(tl900(u" -1.25", u" +0.75"));
        EXPECT_GT(ticksUntilShown(u" -1.25"_qs), 0);
        startAfresh();
    }
}

// A port named after a file is said to be no serial port, in the operator's
// words rather than the system's.
TEST_F(SerialWindowTest, PortNamedAfterAFileIsSaidToBeNoSerialPort)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a port on Windows is a COM name, never a file's path";
#endif
    QTemporaryDir folder;
    const QString file = folder.filePath(u"lensmeter.txt"_qs);
    writeFile(file, "LL -1.25");
    qputenv("VISTREL_COM1", file.toLocal8Bit());
    platform::setClockForTest(Now);
    platform::setMonotonicForTest(0);
    Frm_Vistrel& window = startWith({ { 1, "TOMEY TL-900" }, { 2, " 1" } });
    window.Timer1->stop();
    qunsetenv("VISTREL_COM1");
    EXPECT_FALSE(window.MSComm1->PortOpen());
    EXPECT_EQ(window.Lbl_ReadingInvalid->text(),
        u"Lensmeter port COM1 ("_qs + file + u") cannot be opened: not a serial port. Retrying every 3 s."_qs);
}

// Under keypad entry the line is not wanted: a missing port is no news.
TEST_F(SerialWindowTest, KeypadEntryDoesNotAskForThePort)
{
    QTemporaryDir links;
    Frm_Vistrel& window = startOn("KEYBOARD INPUT", links.filePath(u"lensmeter"_qs), false);
    EXPECT_FALSE(window.MSComm1->PortOpen());
    EXPECT_FALSE(Visible(window.Lbl_ReadingInvalid));
    EXPECT_FALSE(window.Txt_Status->text().contains(u"lensmeter"_qs, Qt::CaseInsensitive));
}

// In Spanish the same news in Spanish.
TEST_F(SerialWindowTest, ThePortIsSaidInTheOperatorsLanguage)
{
#ifdef Q_OS_WIN
    // Seen under Wine 8: once the feeder's terminal has been unplugged, COM<n>
    // still opens and then fails its settings ("Invalid function."), where
    // Windows finds no such port. The lost-link tests cover the Windows line.
    GTEST_SKIP() << "under Wine an unplugged COM port still opens (\"Invalid function.\"), where Windows finds none";
#endif
    QTemporaryDir links;
    const QString link = links.filePath(u"lensmeter"_qs);
    platform::setClockForTest(Now);
    platform::setMonotonicForTest(0);
    m_lensmeter = std::make_unique<PtySimulator>(1, link);
    m_lensmeter->unplug();
    Frm_Vistrel& window = startWith({ { 1, "TOMEY TL-900" }, { 2, " 1" }, { 31, "2" } });
    window.Timer1->stop();
    const QString spanish = u"No se puede abrir el puerto del lensómetro COM1 ("_qs + m_lensmeter->portDevice()
        + u"): no existe el dispositivo. Se reintenta cada 3 s."_qs;
    EXPECT_EQ(window.Lbl_ReadingInvalid->text(), spanish);

    // A re-captioning keeps the news of the link on the banner, in the words
    // of the language it leaves in force.
    const struct {
        const char* behaviour;
        CheckBox* box;
        QString banner;
    } clicks[] = {
        { "the Spanish box, making both pairs agree", window.Chk_SelectSpanish, spanish },
        { "the English box, switching to English", window.Chk_SelectEnglish,
            u"Lensmeter port COM1 ("_qs + m_lensmeter->portDevice()
                + u") cannot be opened: no such device. Retrying every 3 s."_qs },
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.behaviour);
        QTest::mouseClick(click.box, Qt::LeftButton);
        ASSERT_EQ(click.box->value(), 1);
        EXPECT_TRUE(Visible(window.Lbl_ReadingInvalid));
        EXPECT_EQ(window.Lbl_ReadingInvalid->text(), click.banner);
    }
}

// The exit asks about the pair on screen while the lensmeter sends the next
// one, whose hand-over saves the pair asked about: the answer is not about
// the pair now on screen, which is asked about in its turn, not dropped with
// the program. So is one measured during the sort question.
TEST_F(SerialWindowTest, AReadingDuringTheExitsQuestionIsAskedAboutInItsTurn)
{
    const struct {
        const char* name;
        platform::MsgAnswer second; // to the question about the newer pair
        const char* stored; // the numbers and left spheres in the file
    } cases[] = {
        // The next pair's hand-over saves the one let go, as any does.
        { "No lets the newer pair go", platform::MsgAnswer::No, "57,-1.25|58,-3.00|" },
        { "Yes saves it", platform::MsgAnswer::Yes, "57,-1.25|58,-3.00|" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frm_Vistrel& window = startOn("TOMEY TL-900");
        play(tl900(u" -1.25", u" +0.75"));
        ASSERT_GT(ticksUntilShown(u" -1.25"_qs), 0);
        int ended = -1;
        platform::setEndProgramHookForTest([&](int code) { ended = code; });
        struct Meanwhile : platform::DialogResponder {
            std::function<void(int)> run;
            std::vector<QString> asked;
            platform::MsgAnswer second {};
            platform::MsgAnswer message(const platform::MessageRequest& request) override
            {
                asked.push_back(request.text.section(u'\n', 0, 0));
                run(int(asked.size()));
                return asked.size() == 2 ? second : platform::MsgAnswer::No;
            }
            std::optional<QString> openFile(const platform::FileRequest&) override { return std::nullopt; }
        } meanwhile;
        meanwhile.second = c.second;
        // The next pair during the first question, another during the sort's.
        meanwhile.run = [this](int box) {
            if (box != 1 && box != 3)
                return;
            play(tl900(box == 1 ? u" -3.00" : u" -4.00", u" -2.50"));
            for (int i = 0; i < 40; ++i)
                tick();
        };
        platform::setDialogResponder(&meanwhile);
        QTest::mouseClick(window.Cmd_Exit, Qt::LeftButton);
        platform::setDialogResponder(&ScriptedDialogs::instance());
        platform::setEndProgramHookForTest({});
        EXPECT_EQ(ended, 0);
        ASSERT_EQ(meanwhile.asked.size(), 4u);
        EXPECT_EQ(meanwhile.asked[0], u"The pair on the screen is not saved.\r");
        EXPECT_EQ(meanwhile.asked[1], u"The pair on the screen is not saved.\r") << "asked about the newer pair";
        EXPECT_EQ(meanwhile.asked[2], u"Records have changed.\r");
        EXPECT_EQ(meanwhile.asked[3], u"The pair on the screen is not saved.\r") << "asked about the sort's pair";
        QString stored;
        for (const QString& line : inventoryText().split(u"\r\n"_qs, Qt::SkipEmptyParts))
            stored += line.section(u',', 0, 1) + u'|';
        EXPECT_EQ(stored, QString::fromLatin1(c.stored));
        startAfresh();
    }
}

} // namespace
