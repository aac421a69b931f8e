#pragma once

#include <QString>

#include <vector>

// Which stretches of the inventory file another program (another station,
// Tallyra) appended since this one read the file whole: their lines are
// newer than what the table took from the file. Only sizes are kept; a file
// that shrank since is taken as it is, with nothing of it known as foreign.
class ForeignAppends {
public:
    struct Stretch {
        qint64 start = 0, end = 0; // byte offsets, end excluded
    };

    // The file at `path` was read or written whole at this size.
    void knownWhole(const QString& path, qint64 size);
    // This program appended the bytes from `startedAt` to `endedAt` of `path`.
    void ownAppend(const QString& path, qint64 startedAt, qint64 endedAt);
    // The stretches not of this program's making in the file at `path`, now
    // `size` bytes long; none when it was not read whole in this run.
    std::vector<Stretch> since(const QString& path, qint64 size) const;

private:
    QString m_path;
    qint64 m_known = -1; // the end of what this program read or wrote; -1: nothing
    std::vector<Stretch> m_foreign;
};
