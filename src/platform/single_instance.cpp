#include "platform/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {
namespace {

QString lockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return folder;
}

std::unique_ptr<SingleInstanceLock>& programLock()
{
    static std::unique_ptr<SingleInstanceLock> lock;
    return lock;
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& title, const QString& folder)
{
    const QString where = folder.isEmpty() ? lockFolder() : folder;
    QDir().mkpath(where);
    m_lock = std::make_unique<QLockFile>(QDir(where).filePath(title + QStringLiteral(".lock")));
    // A running copy may hold the lock for days; only a dead holder frees it.
    m_lock->setStaleLockTime(0);
    m_anotherRunning = !m_lock->tryLock(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

void SingleInstanceLock::release()
{
    m_lock->unlock();
}

void takeSingleInstanceLock(const QString& applicationTitle)
{
    if (!programLock())
        programLock() = std::make_unique<SingleInstanceLock>(applicationTitle);
}

bool anotherInstanceRunning()
{
    return programLock() && programLock()->anotherInstanceRunning();
}

void releaseSingleInstanceLock()
{
    programLock().reset();
}

} // namespace platform
