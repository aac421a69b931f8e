/*
 * Runs a command-line program and returns its exit code and standard output. A Windows build first
 * probes for Wine by converting a path: if that yields a Unix path, a Linux shell runs the program
 * and reports back through files; otherwise QProcess runs it directly, as on Linux. A program that
 * cannot be started adds a test failure and leaves ran false.
 */
#include "support/linux_tool.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <windows.h>
#endif

#include <gtest/gtest.h>

namespace {

#ifdef Q_OS_WIN
// Wine's own conversions between a Windows path and the Linux side's; none
// on Windows.
void* wineFunction(const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name));
}

QString unixPath(const QString& path)
{
    static const auto toUnix = reinterpret_cast<char*(CDECL*)(const wchar_t*)>(wineFunction("wine_get_unix_file_name"));
    char* converted
        = toUnix ? toUnix(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16())) : nullptr;
    const QString result = converted ? QString::fromLocal8Bit(converted) : QString();
    // Wine allocates the converted name on the process heap, so it is freed there; HeapFree
    // accepts null.
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

QString windowsPath(const char* path)
{
    static const auto toWindows
        = reinterpret_cast<wchar_t*(CDECL*)(const char*)>(wineFunction("wine_get_dos_file_name"));
    wchar_t* converted = toWindows ? toWindows(path) : nullptr;
    const QString result = converted ? QString::fromWCharArray(converted) : QString();
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wine starts a Linux program from its Unix path, but hands the Windows side
// neither its output nor its end: a shell leaves both in files, the output
// renamed into place last.
ToolRun runOnTheLinuxSide(const QString& program, QStringList arguments)
{
    QTemporaryDir exchange;
    const QString output = exchange.filePath(QStringLiteral("output"));
    for (QString& argument : arguments) {
        if (QFileInfo(argument).isAbsolute())
            argument = unixPath(argument);
    }
    // The shell gets the output path as $0 and the program with its arguments as "$@", so spaces
    // in them need no quoting. The status is written before the rename: once the output exists,
    // its status is complete.
    const QString script = QStringLiteral(R"("$@" > "$0.part" 2>/dev/null; echo $? > "$0.status"; mv "$0.part" "$0")");
    if (!QProcess::startDetached(windowsPath("/bin/sh"),
            QStringList { QStringLiteral("-c"), script, unixPath(output), program } + arguments)) {
        ADD_FAILURE() << "the Linux side's /bin/sh cannot be started";
        return {};
    }
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (!QFile::exists(output) && !deadline.hasExpired())
        QThread::msleep(10);
    ToolRun run;
    bool isNumber = false;
    // toInt gives 0 for a missing file too, so isNumber tells a real exit code 0 from no status.
    run.exitCode = contentOf(output + QStringLiteral(".status")).trimmed().toInt(&isNumber);
    // A shell reports 127 for a command it cannot find, so a tool that itself exits with 127 also
    // counts as not run.
    run.ran = QFile::exists(output) && isNumber && run.exitCode != 127;
    run.output = contentOf(output);
    if (!QFile::exists(output))
        ADD_FAILURE() << program.toStdString() << " did not end within two minutes";
    else if (!run.ran)
        ADD_FAILURE() << program.toStdString() << " is missing on the Linux side";
    return run;
}
#endif

} // namespace

ToolRun runLinuxTool(const QString& program, const QStringList& arguments)
{
#ifdef Q_OS_WIN
    if (!unixPath(QDir::tempPath()).isEmpty())
        return runOnTheLinuxSide(program, arguments);
#endif
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << program.toStdString() << " is missing";
        return {};
    }
    process.waitForFinished(-1);
    // The exit code means nothing after a crash, so a crashed tool gives -1 with ran still true.
    return { true, process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput() };
}
