/*
 * Checks the ways the program ends: a rebuild from the options window, which deletes the options
 * file, and a start refused because another copy runs. The end is observed in three ways: a hook
 * that notes the code and returns, a hook that throws so the steps stop there, and death tests
 * that let a child process really exit. Dialog answers are queued before the step that opens the
 * dialogs. Where a test loops over cases in one process, each pass ends by resetting the dialogs
 * and unloading the forms, so that the next start begins afresh.
 */
#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/file_lookup.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "store/Frm_Notice.h"
#include "support/scripted_dialogs.h"
#include "texts/string_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using platform::MsgAnswer;

class ProgramEndTest : public OptionsStartTest {
protected:
    // Runs after each test, also when an assertion left it early, so the locks do not last into
    // the next one.
    void TearDown() override
    {
        platform::releaseSingleInstanceLock();
        m_otherCopy.reset();
        OptionsStartTest::TearDown();
    }

    // Catches the end, so the test sees what came before it.
    void catchEnd()
    {
        // The hook returns, so the code that asked for the end runs on and the test can still look
        // at windows and files.
        platform::setEndProgramHookForTest([this](int code) { m_endCode = code; });
    }

    // The code the program ends with during `steps`, which end there as the
    // program would; -1 when they go on to their end.
    static int endCodeOf(const std::function<void()>& steps)
    {
        struct ProgramEnded {
            int code;
        };
        // Throwing leaves the steps at the very point of the end. Exceptions must not pass through
        // Qt's signal handling, so this suits steps that call the program directly, as start()
        // does; clicks go with catchEnd.
        platform::setEndProgramHookForTest([](int code) { throw ProgramEnded { code }; });
        int code = -1;
        try {
            steps();
        } catch (const ProgramEnded& ended) {
            code = ended.code;
        }
        // The throwing hook must not stay, as a later end would throw where nothing catches it.
        platform::setEndProgramHookForTest({});
        return code;
    }

    // As if another copy had been running when this one started.
    void startBesideAnotherCopy()
    {
        // The process id keeps test processes running side by side from taking each other for the
        // other copy.
        const QString title = QStringLiteral("VistrelTest-%1").arg(QCoreApplication::applicationPid());
        // The other copy's lock has to exist before this process takes its own, or this one would
        // count as the first.
        m_otherCopy = std::make_unique<platform::SingleInstanceLock>(title);
        platform::takeSingleInstanceLock(title);
        ASSERT_TRUE(platform::anotherInstanceRunning());
    }

    // The folder text already ends in a separator, so the file name is appended directly. It reads
    // the options window, so call it before the forms are unloaded.
    QString marker() const { return platform::resolvePath(options().Txt_FilePath->text() + "Need_sort.flg"); }

    // -1 means that no end was asked for; the ends tested here give 0 or 1.
    int m_endCode = -1;
    std::unique_ptr<platform::SingleInstanceLock> m_otherCopy;
};

struct RebuildCase {
    const char* behaviour;
    bool recordsChanged;
    const char* folder; // field 3
    // One answer for each message expected, in order; their number is also the number of messages
    // checked.
    std::vector<MsgAnswer> answers;
    bool fileKept;
    bool markerMade;
    int endCode;
};

// The first Yes deletes the file and ends with 0. A marker and a second question come only when
// records changed and there is a data folder: in the third case Yes then No leaves no options
// file, a marker and code 0.
TEST_F(ProgramEndTest, RebuildDeletesTheOptionsAndKeepsTheSortQuestion)
{
    const RebuildCase cases[] = {
        { "No changes nothing", true, "{docs}{sep}Glasses_Data{sep}", { MsgAnswer::No }, true, false, -1 },
        { "Yes with nothing changed ends at once", false, "{docs}{sep}Glasses_Data{sep}", { MsgAnswer::Yes }, false,
            false, 0 },
        { "changed records leave the marker and ask to sort, answered No", true, "{docs}{sep}Glasses_Data{sep}",
            { MsgAnswer::Yes, MsgAnswer::No }, false, true, 0 },
        { "changed records answered Yes run the rewrite, whose cancel keeps the marker", true,
            "{docs}{sep}Glasses_Data{sep}", { MsgAnswer::Yes, MsgAnswer::Yes }, false, true, 0 },
        { "without file output no marker and no question", true, "NOFILE", { MsgAnswer::Yes }, false, false, 0 },
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Written for each case, since the case before may have deleted it.
        writeOptions(lineWith({ { 3, c.folder } }));
        Frm_Vistrel& window = start();
        window.InventoryChanged = c.recordsChanged;
        for (MsgAnswer answer : c.answers)
            ScriptedDialogs::instance().answer(answer);
        m_endCode = -1;
        catchEnd();
        // The second Yes opens the notice of the rewrite, and the click below may not return until
        // someone cancels it. The timer is therefore set first and fires from the event loop
        // inside that click.
        if (c.answers.size() > 1 && c.answers[1] == MsgAnswer::Yes) {
            QTimer::singleShot(0, [] {
                if (Forms::Notice().isVisible())
                    Forms::Notice().Cmd_Cancel->click();
            });
        }
        options().cmd_ClickAndRebuild->click();

        ScriptedDialogs::instance().expectAllUsed();
        const std::vector<platform::MessageRequest>& asked = ScriptedDialogs::instance().messages();
        // An assertion, because the messages are indexed below.
        ASSERT_EQ(asked.size(), c.answers.size());
        EXPECT_EQ(asked[0].text, Translate(1, 330) + "\r\n" + Translate(1, 331) + "\r\n" + Translate(1, 332));
        EXPECT_EQ(asked[0].title, Translate(1, 333));
        EXPECT_EQ(asked[0].buttons, platform::MsgButtons::YesNo);
        if (asked.size() > 1) {
            EXPECT_EQ(asked[1].text, Translate(1, 125));
            EXPECT_EQ(asked[1].title, Translate(1, 126));
            EXPECT_EQ(asked[1].buttons, platform::MsgButtons::YesNo);
            EXPECT_EQ(asked[1].icon, platform::MsgIcon::Question);
        }
        EXPECT_EQ(QFile::exists(platform::resolvePath(optionsFile())), c.fileKept);
        // With NOFILE there is no data folder in which to look for a marker.
        if (c.folder != QStringLiteral("NOFILE")) {
            EXPECT_EQ(QFile::exists(marker()), c.markerMade);
        }
        EXPECT_EQ(m_endCode, c.endCode);

        // All cases with a folder share it, so a marker left here would falsify the next check.
        // This must come before unloadAll, as marker() reads the window.
        QFile::remove(marker());
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

// A rebuild whose options file stays would bring no first set-up: the
// operator learns it in the language in force, and the file keeps its marks.
TEST_F(ProgramEndTest, AnOptionsFileTheRebuildCannotDeleteIsSaid)
{
    // The message is compared at its start, with the path put in for %1, and at its end; what
    // stands between is left open.
    const struct {
        const char* language;
        const char* field;
        const char* lead;
        const char* end;
    } cases[] = {
        { "English", "1", "The options file was not deleted (%1",
            "): the next start reads it again instead of asking for a new set-up." },
        { "Spanish", "2", "No se borró el archivo de opciones (%1",
            "): el próximo inicio lo lee otra vez en lugar de pedir una nueva configuración." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        writeOptions(lineWith({ { 31, c.field } }));
        start();
        const QString file = platform::resolvePath(optionsFile());
        const QByteArray before = optionsOnDisk();
        // Set after the start and in force until this pass ends, so the deletion during the click
        // is refused.
        const platform::ScopedFileFault refused(
            { platform::FileStep::Remove, 0, QStringLiteral("Vistrel-Options.txt"), -1 });
        ScriptedDialogs::instance().answer(MsgAnswer::Yes);
        ScriptedDialogs::instance().answer(MsgAnswer::Ok);
        m_endCode = -1;
        catchEnd();
        options().cmd_ClickAndRebuild->click();

        ScriptedDialogs::instance().expectAllUsed();
        const std::vector<platform::MessageRequest>& asked = ScriptedDialogs::instance().messages();
        ASSERT_EQ(asked.size(), 2u);
        const QString lead = QString::fromUtf8(c.lead).arg(QDir::toNativeSeparators(file));
        EXPECT_TRUE(asked[1].text.startsWith(lead)) << asked[1].text.toStdString();
        EXPECT_TRUE(asked[1].text.endsWith(QString::fromUtf8(c.end))) << asked[1].text.toStdString();
        EXPECT_EQ(asked[1].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(optionsOnDisk(), before);
        EXPECT_TRUE(platform::isReadOnly(file));
        // The refused deletion is reported but does not stop the end, which still has code 0.
        EXPECT_EQ(m_endCode, 0);
        ScriptedDialogs::instance().reset();
        Forms::unloadAll();
    }
}

TEST_F(ProgramEndTest, SecondCopyIsRefusedAlsoAtAFirstSetUp)
{
    for (const bool withOptionsFile : { true, false }) {
        SCOPED_TRACE(withOptionsFile ? "with an options file" : "at a first set-up");
        if (withOptionsFile)
            writeOptions(firstSetUpLine());
        else
            QFile::remove(platform::resolvePath(optionsFile()));
        startBesideAnotherCopy();
        ScriptedDialogs::instance().answer(MsgAnswer::Ok);
        // The throw leaves start() at the refusal; -1 would mean that the start went through.
        EXPECT_EQ(endCodeOf([] { start(); }), 1);
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const platform::MessageRequest& message = ScriptedDialogs::instance().messages().front();
        EXPECT_EQ(message.text, QStringLiteral("Vistrel is already running"));
        EXPECT_EQ(message.title, QStringLiteral("Vistrel"));
        EXPECT_EQ(message.icon, platform::MsgIcon::Critical);
        // At a first set-up the refusal has to come before the set-up window is shown.
        EXPECT_FALSE(options().isVisible());

        ScriptedDialogs::instance().reset();
        // The next pass builds both locks again under the same title, so neither may still be
        // held.
        platform::releaseSingleInstanceLock();
        m_otherCopy.reset();
        Forms::unloadAll();
    }
}

using ProgramEndDeathTest = ProgramEndTest;

// GoogleTest runs suites whose name ends in DeathTest before the others.
TEST_F(ProgramEndDeathTest, RebuildEndsTheProgram)
{
    // This style runs the test binary anew for the child instead of going on in a forked copy,
    // which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool withOptionsFile : { true, false }) {
        writeOptions(firstSetUpLine());
        // The block runs in the child with no hook set, so the real end is taken. The answer is
        // queued inside because the dialogs' state in the parent is separate. In the second pass
        // the file disappears between start and click, and the rebuild still exits with 0.
        EXPECT_EXIT(
            {
                start();
                if (!withOptionsFile)
                    QFile::remove(platform::resolvePath(optionsFile()));
                ScriptedDialogs::instance().answer(MsgAnswer::Yes);
                options().cmd_ClickAndRebuild->click();
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(ProgramEndDeathTest, SecondCopyWithoutOptionsEndsAtItsStart)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both locks are taken in the child and vanish with it, so the parent has nothing to release.
    EXPECT_EXIT(
        {
            startBesideAnotherCopy();
            ScriptedDialogs::instance().answer(MsgAnswer::Ok);
            start();
        },
        ::testing::ExitedWithCode(1), "");
}

} // namespace
