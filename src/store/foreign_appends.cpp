#include "store/foreign_appends.h"

#include <QDir>
#include <QFileInfo>

namespace {

// One file however its folder was written.
QString samePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

void ForeignAppends::knownWhole(const QString& path, qint64 size)
{
    m_path = samePath(path);
    m_known = size;
    m_foreign.clear();
}

void ForeignAppends::ownAppend(const QString& path, qint64 startedAt, qint64 endedAt)
{
    if (m_known < 0 || samePath(path) != m_path || startedAt < 0)
        return;
    if (startedAt < m_known) {
        // Cut or replaced under us: the offsets noted so far name other bytes.
        knownWhole(path, endedAt);
        return;
    }
    if (startedAt > m_known)
        m_foreign.push_back({ m_known, startedAt });
    m_known = endedAt;
}

std::vector<ForeignAppends::Stretch> ForeignAppends::since(const QString& path, qint64 size) const
{
    if (m_known < 0 || samePath(path) != m_path || size < m_known)
        return {};
    std::vector<Stretch> stretches = m_foreign;
    if (size > m_known)
        stretches.push_back({ m_known, size });
    return stretches;
}
