#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Whether another copy of the program was already running when this one
// started. The lock is taken at process start, so two copies started before
// either has read its options still see each other.
namespace platform {

class SingleInstanceLock {
public:
    // The lock file "<title>.lock" in `folder`; empty: the user's runtime
    // folder, else the temporary folder.
    explicit SingleInstanceLock(const QString& title, const QString& folder = {});
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True only when a live process held the lock when this one was made. A
    // lock left by a copy that died (also one naming this process, whose
    // number the system gave again), or one naming no owner (empty or
    // unreadable, and not just being written), is taken over; where no lock
    // can be made at all this is false and the program runs without one.
    bool anotherInstanceRunning() const { return m_anotherRunning; }
    void release();

private:
    bool tryLock();

    std::unique_ptr<QLockFile> m_lock;
    bool m_anotherRunning = false;
};

// The program's own lock, taken once when the process starts.
void takeSingleInstanceLock(const QString& applicationTitle);
// False before the lock has been taken.
bool anotherInstanceRunning();
void releaseSingleInstanceLock();

} // namespace platform
