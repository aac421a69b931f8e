/*
 * Checks the guard that turns away nested requests and the calls that open a file in a viewer. The
 * opening is tested at two depths: RecordedViewer takes the viewer's place and notes what it was
 * asked for, while FakeDesktopOpener lets the real calls run against scripts found through PATH.
 * Those scripts are steered by environment variables and write to a log, which the tests read
 * back. Both helpers change state of the whole process and undo it when they end.
 */
#include "platform/busy_guard.h"
#include "platform/clock.h"
#include "platform/desktop_open.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(BusyGuard, ASecondRequestIsSkippedUntilTheFirstReturns)
{
    platform::BusyFlag flag;
    {
        platform::BusyGuard first(flag);
        ASSERT_TRUE(first.acquired());
        EXPECT_TRUE(flag.isSet());
        // The flag is already held, so this guard gets nothing and has nothing to give back.
        platform::BusyGuard nested(flag);
        EXPECT_FALSE(nested.acquired());
    }
    // At the brace the guards go in reverse order, nested first, then first, which clears the
    // flag.
    EXPECT_FALSE(flag.isSet()) << "the nested guard must not release the first one's hold";
    // A temporary guard takes the free flag and releases it at the end of this statement.
    EXPECT_TRUE(platform::BusyGuard(flag).acquired());
}

// Stands in for the viewer as long as it lives. The callback holds this object's address, so the
// destructor takes it out before the list of requests is gone.
struct RecordedViewer {
    std::vector<std::pair<platform::ViewerKind, QString>> requests;
    RecordedViewer()
    {
        platform::setViewerForTest([this](platform::ViewerKind kind, const QString& path) {
            requests.emplace_back(kind, path);
            return platform::OpenResult { true, false, {} };
        });
    }
    ~RecordedViewer() { platform::setViewerForTest({}); }
};

TEST(DesktopOpen, ThePathReachesTheViewerUnchanged)
{
    QTemporaryDir dir;
#ifdef Q_OS_WIN
    // Windows allows no quote in a name; these are what its command interpreter acts on.
    const QString path = dir.filePath(QStringLiteral("a $(b) ;c %d% ^ & e.txt"));
#else
    const QString path = dir.filePath(QStringLiteral("a $(b) ;c \"d\" & e.txt"));
#endif
    // The file has to exist: for a missing one no viewer is asked, as the next test shows.
    QFile(path).open(QIODevice::WriteOnly);
    RecordedViewer viewer;
    EXPECT_TRUE(platform::openTextFile(path).ok);
    EXPECT_TRUE(platform::openDocument(path).ok);
    ASSERT_EQ(viewer.requests.size(), 2u);
    EXPECT_EQ(viewer.requests[0], std::make_pair(platform::ViewerKind::TextFile, path));
    EXPECT_EQ(viewer.requests[1].first, platform::ViewerKind::Document);
}

TEST(DesktopOpen, AMissingFileStartsNoViewer)
{
    QTemporaryDir dir;
    RecordedViewer viewer;
    const platform::OpenResult result = platform::openDocument(dir.filePath(QStringLiteral("gone.pdf")));
    EXPECT_FALSE(result.ok);
    // The missing flag tells a file that is not there from one that no application could open.
    EXPECT_TRUE(result.missing);
    EXPECT_TRUE(viewer.requests.empty());
}

// The desktop's opener and its type lookup replaced by scripts on PATH, which
// log each argument they were given on a line of its own.
class FakeDesktopOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tools.isValid());
        // Saved before the skip below, because TearDown runs for a skipped test too and would
        // otherwise put back an empty PATH.
        m_savedPath = qgetenv("PATH");
#ifdef Q_OS_WIN
        GTEST_SKIP() << "xdg-open and xdg-mime are the Linux desktop's; on Windows Notepad shows a text file "
                        "(Notepad.TheReportOpensInNotepadWithItsPath) and the shell a document";
#endif
        // Logs the number of arguments first and then each one, so a path split at its blanks
        // would show as a higher count. It ends with the exit code the test has set, after a line
        // on its error output.
        write(QStringLiteral("xdg-open"),
            "#!/bin/sh\n"
            "printf 'argc %s\\n' \"$#\" >> \"$FAKE_LOG\"\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$FAKE_LOG\"; done\n"
            "echo 'xdg-open: no method available' >&2\n"
            "exit \"$FAKE_OPEN_EXIT\"\n");
        // Answers by its second argument. The type comes with a charset behind it, while the test
        // expects the bare "text/plain"; with FAKE_DEFAULT empty it prints nothing for the default
        // application, yet still exits with 0.
        write(QStringLiteral("xdg-mime"),
            "#!/bin/sh\n"
            "case \"$2\" in\n"
            "filetype) echo 'text/plain; charset=us-ascii' ;;\n"
            "default) [ -n \"$FAKE_DEFAULT\" ] && echo \"$FAKE_DEFAULT\" ;;\n"
            "esac\n"
            "exit 0\n");
        // The folder with the scripts comes first, so they are found before any real tools of the
        // same name.
        qputenv("PATH", QFile::encodeName(m_tools.path()) + ":/usr/bin:/bin");
        qputenv("FAKE_LOG", QFile::encodeName(m_tools.filePath(QStringLiteral("log"))));
    }
    void TearDown() override
    {
        qputenv("PATH", m_savedPath);
        qunsetenv("FAKE_LOG");
        qunsetenv("FAKE_DEFAULT");
        qunsetenv("FAKE_OPEN_EXIT");
    }

    void write(const QString& name, const char* script)
    {
        QFile file(m_tools.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.close();
        // Without the execute permission a search of PATH passes over the script and might find a
        // real opener further on.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // No log yet gives an empty list, which is how a test sees that the opener never ran.
    QStringList logged() const
    {
        QFile file(m_tools.filePath(QStringLiteral("log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir m_tools;
    // Kept apart from the scripts, so that a test can put this folder alone on PATH and have no
    // opener there.
    QTemporaryDir m_files;
    QByteArray m_savedPath;
};

TEST_F(FakeDesktopOpener, OnlyAViewerThatTookTheFileCountsAsOpened)
{
    struct Case {
        const char* behaviour;
        const char* defaultApplication; // xdg-mime's answer for the type
        const char* openerExit;
        bool ok; // the answer at once
        bool lateFailure; // reported afterwards from the event loop
    };
    // With no default application the opener's exit code is part of the answer: 3 fails at once, 0
    // succeeds. With one set the answer is ok straight away, and exit code 4 reaches the callback
    // later.
    const Case cases[] = {
        { "an application is set and takes the file", "viewer.desktop", "0", true, false },
        { "nothing is set and the opener gives up", "", "3", false, false },
        { "nothing is set but the opener's fallback shows it", "", "0", true, false },
        { "an application is set but fails to open it", "viewer.desktop", "4", true, true },
    };
    const QString path = m_files.filePath(QStringLiteral("Gender report $(x) 'a' \"b\".txt"));
    QFile(path).open(QIODevice::WriteOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The script appends, so lines from the row before would spoil the count.
        QFile::remove(m_tools.filePath(QStringLiteral("log")));
        qputenv("FAKE_DEFAULT", c.defaultApplication);
        qputenv("FAKE_OPEN_EXIT", c.openerExit);
        // New for each row. The callback writes to it by reference, so the wait below holds on
        // until an expected late failure has come, or 20 seconds have passed.
        std::optional<std::pair<QString, QString>> late;
        const platform::OpenResult result
            = platform::openTextFile(path, [&late](const QString& where, const platform::OpenResult& failed) {
                  late.emplace(where, failed.errorText);
              });
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_FALSE(result.missing);
        if (!c.ok) {
            // One row alone fails at once, the one with exit code 3, so the values here can be
            // fixed.
            EXPECT_TRUE(result.errorText.contains(QStringLiteral("text/plain"))) << qPrintable(result.errorText);
            EXPECT_TRUE(result.errorText.contains(QStringLiteral("code 3"))) << qPrintable(result.errorText);
            EXPECT_EQ(result.failure, platform::OpenFailure::NoApplication);
            EXPECT_EQ(result.type, QStringLiteral("text/plain"));
            EXPECT_EQ(result.exitCode, 3);
        }
        // Whatever the answer, the opener ran once with the path as its one argument.
        platform::waitWithEvents(
            platform::Deadline(20000), [&] { return logged().size() >= 2 && (late || !c.lateFailure); });
        // Blanks, quotes and $(x) in the name would give more arguments or another text if a shell
        // had read the path again.
        EXPECT_EQ(logged(), QStringList({ QStringLiteral("argc 1"), path }));
        ASSERT_EQ(late.has_value(), c.lateFailure);
        if (late) {
            EXPECT_EQ(late->first, path);
            EXPECT_TRUE(late->second.contains(QStringLiteral("code 4"))) << qPrintable(late->second);
        }
    }
}

TEST_F(FakeDesktopOpener, WithoutTheOpenerTheReasonNamesIt)
{
    // Leaves neither the scripts nor the system's folders to search, so the opener cannot be
    // found.
    qputenv("PATH", QFile::encodeName(m_files.path()));
    const QString path = m_files.filePath(QStringLiteral("help.pdf"));
    QFile(path).open(QIODevice::WriteOnly);
    const platform::OpenResult result = platform::openDocument(path);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.errorText.contains(QStringLiteral("xdg-open"))) << qPrintable(result.errorText);
    EXPECT_EQ(result.failure, platform::OpenFailure::OpenerMissing);
    EXPECT_TRUE(logged().isEmpty());
}

} // namespace
