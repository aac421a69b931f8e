/*
 * Hands an existing file to the desktop's viewer and reports the outcome as an OpenResult.
 * openDocument and openTextFile both lead to open, which turns away a missing file, then asks the
 * test hook if one is set, and otherwise goes to the platform's opener. On Unix other than macOS
 * that is xdg-open as a child process, after xdg-mime has been asked for the file's type and
 * application. Failures known in time are returned; a later one from xdg-open arrives through
 * onLateFailure, after the caller already got ok.
 */
#include "platform/desktop_open.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {

ViewerHook& viewerHook()
{
    static ViewerHook hook;
    return hook;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

// The type lookups are small scripts; a hung one must not hold the window.
constexpr int kQueryMs = 3000;
// Without an application set for the type the opener tries its fallbacks,
// which give up at once or keep the viewer they found in the foreground.
constexpr int kFallbackMs = 2000;

// QProcess takes a negative timeout as "wait forever", so a spent deadline still yields 1 ms.
int remaining(const Deadline& deadline)
{
    return static_cast<int>(std::max<qint64>(deadline.remainingMs(), 1));
}

// The first line the tool writes; empty when it fails or hangs.
QString query(const QString& program, const QStringList& arguments)
{
    // One deadline covers both waits: if starting takes 1000 ms, about 2000 ms are left for
    // finishing.
    const Deadline deadline(kQueryMs);
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    // Leaving here destroys `process`, and QProcess kills a child that still runs, so a hung tool
    // is not left behind.
    if (!process.waitForStarted(remaining(deadline)) || !process.waitForFinished(remaining(deadline)))
        return {};
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
}

QString shownType(const QString& type)
{
    return type.isEmpty() ? QStringLiteral("this file") : type + QStringLiteral(" files");
}

OpenResult openerFailure(QProcess& opener, const QString& type)
{
    OpenResult result;
    result.type = type;
    // Trimmed before the split, or a final newline would make the last line empty: "a\nb\n" gives
    // "b".
    result.detail = QString::fromLocal8Bit(opener.readAllStandardError()).trimmed().section(u'\n', -1).trimmed();
    // An exit code means something only after a normal exit, so a crashed opener leaves exitCode
    // at 0.
    if (opener.exitStatus() == QProcess::NormalExit) {
        result.failure = OpenFailure::NoApplication;
        result.exitCode = opener.exitCode();
        result.errorText = QStringLiteral("no application opens %1 (xdg-open ended with code %2)")
                               .arg(shownType(type))
                               .arg(result.exitCode);
    } else {
        result.failure = OpenFailure::OpenerStopped;
        result.errorText = QStringLiteral("no application opens %1 (xdg-open stopped)").arg(shownType(type));
    }
    if (!result.detail.isEmpty())
        result.errorText += QStringLiteral(": ") + result.detail;
    return result;
}

// xdg-open reports success only once a viewer took the file, but it may keep
// that viewer in the foreground: its answer is awaited only where no
// application is set for the file's type, and watched from the event loop
// otherwise.
OpenResult openWithDesktop(const QString& path, const LateOpenFailure& onLateFailure)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return { false, false, QStringLiteral("the desktop's opener xdg-open is not installed (package xdg-utils)"),
            OpenFailure::OpenerMissing };
    QString type;
    QString application;
    if (const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime")); !mimeTool.isEmpty()) {
        // Parameters after the type are cut off: "text/plain; charset=utf-8" becomes "text/plain".
        // A failed query leaves type and application empty, which leads to the bounded wait below.
        type = query(mimeTool, { QStringLiteral("query"), QStringLiteral("filetype"), path })
                   .section(u';', 0, 0)
                   .trimmed();
        if (!type.isEmpty())
            application = query(mimeTool, { QStringLiteral("query"), QStringLiteral("default"), type });
    }
    // On the heap because the opener may outlive this call. The application object is only the
    // fallback owner: the early returns delete it, and otherwise the finished handler does.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({ path });
    process->setStandardInputFile(QProcess::nullDevice());
    // Only the standard output is dropped; openerFailure still needs the error output.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(kQueryMs)) {
        const QString detail = process->errorString();
        delete process;
        return { false, false, QStringLiteral("xdg-open could not be started (%1)").arg(detail),
            OpenFailure::OpenerNotStarted, {}, 0, detail };
    }
    // With an application set, the wait is skipped altogether. Without one, an opener still
    // running after 2000 ms is taken to have found a viewer and is watched like the others.
    if (application.isEmpty() && process->waitForFinished(kFallbackMs)) {
        const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        // Built before the delete, since openerFailure reads from the process.
        const OpenResult result = opened ? OpenResult { true, false, {} } : openerFailure(*process, type);
        delete process;
        return result;
    }
    // The captures are copies, as this function's locals are gone when the handler runs.
    QObject::connect(process, &QProcess::finished, process,
        [process, path, type, onLateFailure](int exitCode, QProcess::ExitStatus status) {
            if ((status != QProcess::NormalExit || exitCode != 0) && onLateFailure)
                onLateFailure(path, openerFailure(*process, type));
            // Deferred, because the process is still emitting its own signal here.
            process->deleteLater();
        });
    return { true, false, {} };
}

#else

// The answer is known at once here, so the late callback is never used.
OpenResult openWithDesktop(const QString& path, const LateOpenFailure&)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return { true, false, {} };
    return { false, false, QStringLiteral("no viewer could be started for this file"), OpenFailure::NoViewer };
}

#endif

OpenResult open(ViewerKind kind, const QString& path, const LateOpenFailure& onLateFailure)
{
    // A folder also fails this test and is reported as missing.
    if (!QFileInfo(path).isFile())
        return { false, true, QStringLiteral("the file does not exist") };
    if (viewerHook())
        return viewerHook()(kind, path);
    // Absolute, so on Unix it starts with a slash and a name like "-x.pdf" cannot be read as an
    // option.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
#ifdef Q_OS_WIN
    if (kind == ViewerKind::TextFile) {
        if (QProcess::startDetached(QStringLiteral("notepad.exe"), { QDir::toNativeSeparators(fullPath) }))
            return { true, false, {} };
        return { false, false, QStringLiteral("Notepad could not be started"), OpenFailure::NotepadNotStarted };
    }
#endif
    return openWithDesktop(fullPath, onLateFailure);
}

} // namespace

OpenResult openDocument(const QString& path, LateOpenFailure onLateFailure)
{
    return open(ViewerKind::Document, path, onLateFailure);
}

OpenResult openTextFile(const QString& path, LateOpenFailure onLateFailure)
{
    return open(ViewerKind::TextFile, path, onLateFailure);
}

void setViewerForTest(ViewerHook hook)
{
    viewerHook() = std::move(hook);
}

} // namespace platform
