#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// A file kept open for reading while a new file is renamed over its path.
// Another station that opened the old file by its path before the rename
// writes into the old file; held, the old file can still be read after the
// rename, so what it gained is not lost with it.
class HeldFile {
public:
    HeldFile() = default;
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Opens `path` for reading, sharing it with every writer and with a
    // rename or deletion by another program. False, with the reason, when it
    // cannot be opened.
    bool open(const QString& path, QString* errorText = nullptr);
    bool isOpen() const;

    // Whether `path` still leads to the held file, not to one put in its place.
    bool isAt(const QString& path) const;
    // The held file's size now; -1 when it cannot be told.
    qint64 size() const;

    // Right before the rename over the held file's path. Where the system
    // refuses to rename over a file that is open, even shared, what the file
    // holds beyond `offset` is read now and the file closed; elsewhere the
    // file stays open and this does nothing.
    void prepareForRename(qint64 offset);

    // What the file holds beyond `offset`: read now from the held file, or
    // what prepareForRename() read. nullopt, with the reason, when it cannot
    // be read.
    std::optional<QByteArray> bytesFrom(qint64 offset, QString* errorText = nullptr) const;

    void close();

private:
    qintptr m_handle = -1; // a descriptor, or a Windows handle
    // Read by prepareForRename() where the file had to be closed.
    std::optional<QByteArray> m_readBeforeRename;
    qint64 m_readFrom = -1;
    QString m_readError;
};

} // namespace platform
