#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "options/options_line.h"
#include "platform/file_attributes.h"
#include "platform/file_lookup.h"
#include "platform/process.h"
#include "support/scripted_dialogs.h"
#include "texts/string_table.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

using platform::MsgAnswer;

class ExitTest : public OptionsStartTest {
protected:
    void SetUp() override
    {
        OptionsStartTest::SetUp();
        platform::setEndProgramHookForTest([this](int code) { m_endCode = code; });
    }
    void TearDown() override
    {
        platform::setEndProgramHookForTest({});
        platform::setReplaceFailureForTest(false);
        OptionsStartTest::TearDown();
    }

    QString marker() const { return platform::resolvePath(options().Txt_FilePath->text() + "Need_sort.flg"); }
    // Field 13 of the options file on disk.
    QString nextNumberOnDisk() const { return QString::fromLatin1(optionsOnDisk()).split(u',').value(12); }

    int m_endCode = -1;
};

struct ExitCase {
    const char* behaviour;
    bool changed;
    const char* folder;
    std::vector<MsgAnswer> answers;
    bool markerLeft;
};

TEST_F(ExitTest, TheSortQuestionComesOnlyForChangedRecordsWithFileOutput)
{
    const ExitCase cases[] = {
        { "nothing changed ends without a question", false, "{docs}{sep}Glasses_Data{sep}", {}, false },
        { "without file output no question and no marker", true, "NOFILE", {}, false },
        { "No keeps the marker for the next start", true, "{docs}{sep}Glasses_Data{sep}", { MsgAnswer::No }, true },
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const bool noFile = QString::fromLatin1(c.folder) == u"NOFILE";
        // A file written without file output never reads into memory.
        writeOptions(lineWith({ { 3, c.folder }, { 16, noFile ? "NO" : "YES" } }));
        Frm_Vistrel& window = start();
        window.InventoryChanged = c.changed;
        for (MsgAnswer answer : c.answers)
            ScriptedDialogs::instance().answer(answer);
        m_endCode = -1;
        window.Cmd_Exit_Click();
        ScriptedDialogs::instance().expectAllUsed();
        EXPECT_EQ(m_endCode, 0);
        if (!noFile) {
            EXPECT_EQ(QFile::exists(marker()), c.markerLeft);
            if (c.markerLeft)
                EXPECT_FALSE(platform::isReadOnly(marker())) << "the rewrite must be able to delete it";
        }
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

TEST_F(ExitTest, TheNextNumberKeptIsAWholeNumber)
{
    const struct {
        const char* current;
        const char* stored;
        const char* kept;
    } cases[] = { { "120", "00100", "120" }, { "80", "00100", "00100" }, { "12a", "00005", "12" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        writeOptions(lineWith({ { 13, c.stored } }));
        Frm_Vistrel& window = start();
        window.Txt_InventoryNr->setText(QString::fromLatin1(c.current));
        window.Cmd_Exit_Click();
        EXPECT_EQ(nextNumberOnDisk().toStdString(), c.kept);
        Forms::unloadAll();
    }
}

TEST_F(ExitTest, AFailedOptionsWriteIsShownBeforeTheEnd)
{
    writeOptions(firstSetUpLine());
    Frm_Vistrel& window = start();
    platform::setReplaceFailureForTest(true);
    ScriptedDialogs::instance().answer(MsgAnswer::Ok);
    window.Cmd_Exit_Click();
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    EXPECT_TRUE(ScriptedDialogs::instance().messages()[0].text.startsWith(QStringLiteral("Options file not saved")));
    EXPECT_EQ(m_endCode, 0);
}

TEST_F(ExitTest, AnUnsavedPairIsNotDroppedSilently)
{
    writeOptions(lineWith({ { 3, "NOFILE" } }));
    Frm_Vistrel& window = start();
    window.Txt_SphereL->setText(QStringLiteral("-1.25"));

    ScriptedDialogs::instance().answer(MsgAnswer::Cancel);
    window.Cmd_Exit_Click();
    EXPECT_EQ(m_endCode, -1) << "Cancel changes nothing";
    EXPECT_EQ(window.Txt_SphereL->text(), QStringLiteral("-1.25"));

    ScriptedDialogs::instance().answer(MsgAnswer::No);
    window.Cmd_Exit_Click();
    EXPECT_EQ(m_endCode, 0) << "No drops the pair and ends";
    ScriptedDialogs::instance().expectAllUsed();
}

TEST_F(ExitTest, TheCloseBoxRunsTheExit)
{
    writeOptions(firstSetUpLine());
    Frm_Vistrel& window = start();
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_EQ(m_endCode, 0);
}

TEST_F(ExitTest, AnExitDuringARunningCommandWaitsForItsEnd)
{
    writeOptions(firstSetUpLine());
    Frm_Vistrel& window = start();
    {
        platform::BusyGuard loading(window.StoreBusy);
        window.Cmd_Exit_Click();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(m_endCode, -1) << "no end while the command runs";
    }
    QElapsedTimer waited;
    waited.start();
    while (m_endCode == -1 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(m_endCode, 0) << "the exit comes once the command returned";
}

} // namespace
