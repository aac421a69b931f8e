#include "store/placed_numbers.h"

#include "platform/text_file.h"
#include "store/record_lines.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Enough to tell one station's file from another's, as the foreign appends
// recognise it.
constexpr qsizetype kRecognisedBytes = 256;

// The bytes that recognise a file whose last bytes read are `bytes`.
QByteArray endOf(QByteArrayView bytes)
{
    return bytes.last(std::min(bytes.size(), kRecognisedBytes)).toByteArray();
}

} // namespace

PlacedNumbers PlacedNumbers::of(QByteArrayView bytes, qint64 offset)
{
    PlacedNumbers placed;
    RecordLineReader lines(bytes, offset);
    RecordLine line;
    QByteArrayView text;
    while (lines.next(line, text)) {
        if (const auto number = placeableSlot(line))
            placed.m_numbers.set(std::size_t(*number));
    }
    return placed;
}

void PlacedNumbersCache::forget()
{
    m_identity.reset();
    m_settled = false;
}

void PlacedNumbersCache::note(QByteArrayView bytes, qint64 offset)
{
    // After an LF a line starts whatever came before, so the lines up to
    // there are cut as a read of the whole file cuts them; a line after it
    // may still be the start of a longer one, or end in a CR whose LF is to
    // come.
    const qsizetype ended = bytes.lastIndexOf('\n') + 1;
    m_ended |= PlacedNumbers::of(bytes.first(ended), offset);
    m_all = m_ended;
    m_all |= PlacedNumbers::of(bytes.sliced(ended), offset + ended);
    m_lineStart = offset + ended;
}

bool PlacedNumbersCache::readTail(QFile& file, const platform::FileIdentity& identity)
{
    const qint64 oldEnd = m_identity->size;
    const qint64 from = std::min(m_lineStart, oldEnd - m_lastBytes.size());
    const auto bytes = platform::readFileBytesFrom(file, from);
    if (!bytes || bytes->size() != identity.size - from)
        return false;
    const QByteArrayView read(*bytes);
    if (read.sliced(oldEnd - m_lastBytes.size() - from, m_lastBytes.size()) != m_lastBytes)
        return false;
    note(read.sliced(m_lineStart - from), m_lineStart);
    m_lastBytes = endOf(read);
    return true;
}

bool PlacedNumbersCache::readWhole(QFile& file, const platform::FileIdentity& identity)
{
    const auto bytes = platform::readFileBytesFrom(file, 0);
    if (!bytes)
        return false;
    m_ended = PlacedNumbers();
    note(*bytes, 0);
    m_lastBytes = endOf(*bytes);
    // Written while it was read: what was read stands for this question only.
    if (bytes->size() != identity.size)
        m_settled = false;
    return true;
}

const PlacedNumbers* PlacedNumbersCache::of(const QString& path)
{
    const QString samePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    m_lastRead = Read::Whole;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        forget();
        return nullptr;
    }
    const auto identity = platform::fileIdentity(file);
    if (!identity) {
        // Nothing tells a later state of it from this one.
        forget();
        const auto bytes = platform::readFileBytesFrom(file, 0);
        if (!bytes)
            return nullptr;
        m_all = PlacedNumbers::of(*bytes);
        return &m_all;
    }
    // Taken before the read: a write after this moment moves the identity.
    const bool settled = platform::laterWritesShow(*identity);
    const bool kept = m_identity && m_settled && samePath == m_path;
    if (kept && *identity == *m_identity) {
        m_lastRead = Read::Nothing;
        return &m_all;
    }
    const bool grown = kept && identity->sameFile(*m_identity) && identity->size > m_identity->size;
    m_settled = settled;
    if (grown && readTail(file, *identity)) {
        m_lastRead = Read::Tail;
    } else {
        if (!readWhole(file, *identity)) {
            forget();
            return nullptr;
        }
    }
    m_path = samePath;
    m_identity = identity;
    // Written while it was read: the next question reads it whole.
    if (platform::fileIdentity(file) != identity)
        m_settled = false;
    return &m_all;
}
