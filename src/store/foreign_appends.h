#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Which stretches of the inventory file another program (another station,
// Tallyra) appended since this one read the file whole: their lines are
// newer than what the table took from the file. A file that no longer holds
// what this program last read or wrote where it left it (cut, or replaced
// by another copy) has nothing known as foreign.
class ForeignAppends {
public:
    struct Stretch {
        qint64 start = 0, end = 0; // byte offsets, end excluded
    };

    // The file at `path` was read or written whole as `bytes`.
    void knownWhole(const QString& path, const QByteArray& bytes);
    // This program appended `bytes` to `path` at offset `startedAt`.
    void ownAppend(const QString& path, qint64 startedAt, const QByteArray& bytes);
    // The stretches not of this program's making in the file at `path`, now
    // `bytes`; none when it was not read whole in this run.
    std::vector<Stretch> since(const QString& path, const QByteArray& bytes) const;

private:
    void noteEnd(qint64 end, const QByteArray& endingBytes);
    // Whether the file at `path`, `size` bytes long before this program's
    // append, still holds the bytes it knew where it knew them.
    bool endsAsKnown(const QString& path, qint64 size) const;

    QString m_path;
    qint64 m_known = -1; // the end of what this program read or wrote; -1: nothing
    QByteArray m_lastBytes; // the bytes just before m_known, to know the file again
    std::vector<Stretch> m_foreign;
};
