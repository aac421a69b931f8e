#include "support/child_helper.h"
#include "support/scripted_dialogs.h"

#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/desktop_open.h"
#include "platform/early_loads.h"
#include "platform/file_faults.h"
#include "platform/printers.h"
#include "platform/process.h"
#include "platform/screen_fit.h"

#include <QApplication>
#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

// The offscreen screen is smaller than the windows' design: they open on a
// screen they fit, unless a test chooses another.
const QRect DesignScreen(0, 0, 1920, 1050);

// Every test starts on the real clock, files and printers, with no viewer,
// command line or end of the program replaced, whatever the last one set.
class TestHooksReset final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        platform::setClockForTest(QDateTime());
        platform::setMonotonicForTest(std::nullopt); // the step with it
        platform::clearFileFaultsForTest(); // the replace failure with them
        platform::setViewerForTest({});
        platform::setCommandLineForTest(std::nullopt);
        platform::setEndProgramHookForTest({});
        platform::useRealPrinters(); // the installed printers and the current one
        platform::setScreenAreaForTest(DesignScreen);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // Before the application object exists, or Qt looks for a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // Qt's messages (a qFatal a death test awaits) go to stderr, not the
    // debugger, though no console window is open.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
#endif
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vistrel"));
    platform::useProgramFonts(QStringLiteral(VISTREL_FONT_FOLDER));
#ifdef VISTREL_COURIER_STAND_IN
    // Offscreen, a Windows program sees no face but those it adds itself:
    // the labels' Courier is one of the same widths.
    QFontDatabase::addApplicationFont(QStringLiteral(VISTREL_COURIER_STAND_IN));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("DejaVu Sans Mono"));
#endif
    ::testing::InitGoogleTest(&argc, argv);
    platform::setScreenAreaForTest(DesignScreen);
    childhelper::selectFromArguments(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestHooksReset);
    ::testing::AddGlobalTestEnvironment(new ScriptedDialogsEnvironment);
    return RUN_ALL_TESTS();
}
