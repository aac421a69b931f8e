#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QStandardPaths>

#include <cstdlib>

namespace platform {
namespace {

QString lockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return folder;
}

// A copy writes its lock's content right after creating it; an empty or
// unreadable lock younger than this may be one caught in between.
constexpr qint64 kOwnerlessGraceMs = 2000;

// The process the lock names; 0 when it names none.
qint64 ownerOf(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

bool ownerlessLockIsOld(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    return std::abs(age) > kOwnerlessGraceMs;
}

// The locks this process holds. After a crash or a power cut the system
// may give the next run the number of the one that died, so a lock naming
// this process that it does not hold was left by an earlier run.
QSet<QString>& heldLocks()
{
    static QSet<QString> held;
    return held;
}

bool leftByAnEarlierRun(const QLockFile& lock)
{
    return ownerOf(lock) == QCoreApplication::applicationPid() && !heldLocks().contains(lock.fileName());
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
    if (tryLock())
        return;
    if (m_lock->error() == QLockFile::LockFailedError) {
        // QLockFile already took over a lock whose owner died; what stops it
        // now names a live owner, this process under an earlier run's
        // number, or no owner at all.
        if (!leftByAnEarlierRun(*m_lock) && (ownerOf(*m_lock) > 0 || !ownerlessLockIsOld(m_lock->fileName()))) {
            m_anotherRunning = true;
            return;
        }
        m_lock->removeStaleLockFile();
        if (tryLock())
            return;
        // Another copy made its lock between the two attempts.
        m_anotherRunning = m_lock->error() == QLockFile::LockFailedError && ownerOf(*m_lock) > 0;
    }
    // No lock can be made (a full or read-only folder): running without one
    // beats never running at all.
}

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}

bool SingleInstanceLock::tryLock()
{
    const bool locked = m_lock->tryLock(0);
    if (locked)
        heldLocks().insert(m_lock->fileName());
    return locked;
}

void SingleInstanceLock::release()
{
    if (!m_lock->isLocked())
        return;
    m_lock->unlock();
    heldLocks().remove(m_lock->fileName());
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
