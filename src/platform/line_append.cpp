/*
 * Adds lines to the end of a file as one append and reports success only once they are synced. The
 * length before the write is kept, and a failed write or sync falls through to a rollback that
 * cuts the file back to it. Injected faults are asked for ahead of the real steps, so a test can
 * make a chosen step fail.
 */
#include "platform/line_append.h"

#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/file_replace.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace platform {
namespace {

// Hands the bytes to the system, then has the system put them on the device.
std::optional<QString> syncToDisk(QFile& file, const QString& path)
{
    if (auto reason = injectedFileFault(FileStep::Flush, path))
        return reason;
    if (!file.flush())
        return file.errorString();
    if (auto reason = injectedFileFault(FileStep::Sync, path))
        return reason;
#ifdef Q_OS_WIN
    const bool synced = _commit(file.handle()) == 0;
#else
    const bool synced = ::fsync(file.handle()) == 0;
#endif
    if (!synced)
        return QStringLiteral("the system could not put the lines on the disk");
    return std::nullopt;
}

} // namespace

AppendResult appendLines(const QString& path, const QStringList& lines)
{
    const auto failed = [&path](const QString& reason) {
        return AppendResult { false, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason) };
    };
    if (isReadOnly(path))
        return failed(QStringLiteral("the file is read-only"));
    // Asked before the open, which creates a missing file. The answer decides whether the folder
    // is synced on success and whether the file may be removed on failure.
    const bool existed = QFileInfo::exists(path);
    if (auto reason = injectedFileFault(FileStep::Open, path))
        return failed(*reason);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return failed(file.errorString());
    const qint64 oldSize = file.size();
    const QByteArray bytes = encodeLines(lines);

    std::optional<QString> error;
    qint64 written = 0; // of these bytes, on the file
    // A torn write puts only the first `allowed` bytes on the file. If `stop` is set and returns,
    // no error is recorded and the block below writes the rest: of 10 bytes with 4 allowed, mid(4)
    // gives the other 6.
    if (auto torn = injectedWriteFault(path, 0, bytes.size())) {
        written = std::max<qint64>(file.write(bytes.left(torn->allowed)), 0);
        if (torn->stop)
            torn->stop();
        else
            error = torn->reason;
    }
    if (!error) {
        const qint64 rest = file.write(bytes.mid(written));
        if (rest < 0)
            error = file.errorString();
        else if (written + rest != bytes.size())
            error = QStringLiteral("only %1 of %2 bytes were written").arg(written + rest).arg(bytes.size());
        else
            error = syncToDisk(file, path);
        // Counted even when the sync failed, because the bytes are in the file by then and the
        // rollback only cuts when something was written.
        written += std::max<qint64>(rest, 0);
    }
    if (!error) {
        if (!existed)
            syncFolder(QFileInfo(path).absolutePath());
        return { true, {} };
    }

    // Leave no fragment: a line appended later would join it, and every
    // record read after it would shift.
    QString undone;
    if (auto reason = injectedFileFault(FileStep::Truncate, path))
        undone = *reason;
    else if (written > 0 && !file.resize(oldSize))
        undone = file.errorString();
    else if (written > 0)
        syncToDisk(file, path);
    // Read while the file is still open. An empty file that was there before the call stays.
    const bool empty = file.size() == 0;
    file.close();
    if (!existed && undone.isEmpty() && empty)
        QFile::remove(path);
    if (!undone.isEmpty())
        return failed(QStringLiteral("%1; the file could not be cut back: %2").arg(*error, undone));
    return failed(*error);
}

} // namespace platform
