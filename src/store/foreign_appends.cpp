#include "store/foreign_appends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Enough to tell one station's file from another's.
constexpr qsizetype kRecognisedBytes = 256;

// One file however its folder was written.
QString samePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

void ForeignAppends::noteEnd(qint64 end, const QByteArray& endingBytes)
{
    m_known = end;
    m_lastBytes = endingBytes.right(kRecognisedBytes);
}

void ForeignAppends::knownWhole(const QString& path, const QByteArray& bytes)
{
    m_path = samePath(path);
    m_foreign.clear();
    noteEnd(bytes.size(), bytes);
}

void ForeignAppends::ownAppend(const QString& path, qint64 startedAt, const QByteArray& bytes)
{
    if (m_known < 0 || samePath(path) != m_path || startedAt < 0)
        return;
    // Cut or replaced under us, the offsets noted so far name other bytes;
    // what the file held then is older than the table.
    if (!endsAsKnown(path, startedAt))
        m_foreign.clear();
    else if (startedAt > m_known)
        m_foreign.push_back({ m_known, startedAt });
    noteEnd(startedAt + bytes.size(), bytes);
}

bool ForeignAppends::endsAsKnown(const QString& path, qint64 size) const
{
    if (size < m_known)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(m_known - m_lastBytes.size()))
        return false;
    return file.read(m_lastBytes.size()) == m_lastBytes;
}

std::vector<ForeignAppends::Stretch> ForeignAppends::since(const QString& path, const QByteArray& bytes) const
{
    if (m_known < 0 || samePath(path) != m_path || bytes.size() < m_known)
        return {};
    if (QByteArrayView(bytes).sliced(m_known - m_lastBytes.size(), m_lastBytes.size()) != m_lastBytes)
        return {};
    std::vector<Stretch> stretches = m_foreign;
    if (bytes.size() > m_known)
        stretches.push_back({ m_known, bytes.size() });
    return stretches;
}
