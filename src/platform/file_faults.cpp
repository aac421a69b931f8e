#include "platform/file_faults.h"

#include <QFileInfo>
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {
namespace {

struct Armed {
    QMutex mutex;
    std::vector<FileFault> faults;
    std::atomic<bool> any = false; // the writers' fast path takes no lock
};

// Constant-initialised, so it is ready before any other static needs it.
constinit Armed armed;

QString reasonFor(FileStep step, std::optional<FileProblem> problem = std::nullopt)
{
    if (problem)
        return systemWordsFor(*problem);
    switch (step) {
    case FileStep::Open:
        return QStringLiteral("the file could not be created (permission denied)");
    case FileStep::Write:
    case FileStep::Flush:
    case FileStep::Sync:
#ifdef Q_OS_WIN
        // The system's own words, as a real full disk gives them.
        return qt_error_string(ERROR_DISK_FULL);
#else
        return QStringLiteral("no space left on device");
#endif
    case FileStep::Rename:
        return QStringLiteral("the new file could not take the place of the old one");
    case FileStep::Truncate:
        return QStringLiteral("the file could not be cut back (input/output error)");
    case FileStep::Remove:
        return QStringLiteral("the file could not be deleted (permission denied)");
    case FileStep::Read:
        return QStringLiteral("the file could not be read (input/output error)");
    }
    return {};
}

// Uses up one firing of the first armed fault of `step` on `path` that
// `reached` accepts.
std::optional<FileFault> take(FileStep step, const QString& path, const std::function<bool(const FileFault&)>& reached)
{
    Armed& state = armed;
    if (!state.any.load())
        return std::nullopt;
    const QString name = QFileInfo(path).fileName();
    QMutexLocker lock(&state.mutex);
    for (auto it = state.faults.begin(); it != state.faults.end(); ++it) {
        if (it->step != step || !reached(*it))
            continue;
        if (!it->fileName.isEmpty() && name.compare(it->fileName, Qt::CaseInsensitive) != 0)
            continue;
        const FileFault fired = *it;
        if (it->times > 0 && --it->times == 0)
            state.faults.erase(it);
        state.any = !state.faults.empty();
        return fired;
    }
    return std::nullopt;
}

} // namespace

void armFileFaultForTest(const FileFault& fault)
{
    if (fault.times == 0)
        return;
    Armed& state = armed;
    QMutexLocker lock(&state.mutex);
    state.faults.push_back(fault);
    state.any = true;
}

void clearFileFaultsForTest()
{
    Armed& state = armed;
    QMutexLocker lock(&state.mutex);
    state.faults.clear();
    state.any = false;
}

std::optional<QString> injectedFileFault(FileStep step, const QString& path)
{
    // Asked of a write as a whole, a write fault fires before its first byte.
    const std::optional<FileFault> fired = take(
        step, path, [](const FileFault& fault) { return fault.step != FileStep::Write || fault.afterBytes <= 0; });
    if (!fired)
        return std::nullopt;
    if (fired->stop) {
        fired->stop();
        return std::nullopt;
    }
    return reasonFor(step, fired->problem);
}

std::optional<WriteFault> injectedWriteFault(const QString& path, qint64 alreadyWritten, qint64 size)
{
    // A fault further on than this write waits for a later write.
    const auto reached = [&](const FileFault& fault) {
        return size > 0 ? fault.afterBytes < alreadyWritten + size : fault.afterBytes <= alreadyWritten;
    };
    const std::optional<FileFault> fired = take(FileStep::Write, path, reached);
    if (!fired)
        return std::nullopt;
    const qint64 allowed = std::clamp<qint64>(fired->afterBytes - alreadyWritten, 0, size);
    return WriteFault { allowed, reasonFor(FileStep::Write, fired->problem), fired->stop };
}

} // namespace platform
