#include "platform/launch.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

bool startBatchFileDetached(const QString& path)
{
    const QFileInfo batch(path);
    if (!batch.isFile())
        return false;
    QProcess process;
    process.setWorkingDirectory(batch.absolutePath());
#ifdef Q_OS_WIN
    // The interpreter expands the variable once and does not parse its value
    // again, and the quotes keep "&" or "^" in a folder name from splitting
    // the command.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VISTREL_BATCH_FILE"), QDir::toNativeSeparators(batch.absoluteFilePath()));
    process.setProcessEnvironment(environment);
    const QString interpreter = environment.value(QStringLiteral("ComSpec"), QStringLiteral("cmd.exe"));
    process.setProgram(interpreter);
    process.setNativeArguments(QStringLiteral("/d /s /c \"\"%VISTREL_BATCH_FILE%\"\""));
    // A console of its own that comes to the front: the batch waits for a key.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        arguments->flags &= ~DWORD(CREATE_NO_WINDOW | DETACHED_PROCESS);
        arguments->flags |= CREATE_NEW_CONSOLE;
    });
#else
    if (!batch.isExecutable())
        return false;
    process.setProgram(batch.absoluteFilePath());
#endif
    return process.startDetached();
}

} // namespace platform
