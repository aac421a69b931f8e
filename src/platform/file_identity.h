#pragma once

#include <QFile>
#include <QString>

#include <optional>

namespace platform {

// Whether the two paths name one existing file, whatever the spelling, case,
// links or relative parts that lead to it. False when either is missing.
bool isSameFile(const QString& first, const QString& second);

// What tells one state of a file from another without reading it: its size
// and last write, to the finest the file system keeps, and which file it is
// on which volume, so one renamed over it is another.
struct FileIdentity {
    qint64 size = 0;
    qint64 modifiedNs = 0; // since 1970
    quint64 volume = 0, file = 0;
    bool sameFile(const FileIdentity& other) const { return volume == other.volume && file == other.file; }
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> fileIdentity(const QString& path);
// Of the file `open` was opened on, whatever has been renamed to its path since.
std::optional<FileIdentity> fileIdentity(const QFile& open);
// The same of a file open by the system's own handle (a descriptor, or a
// Windows handle).
std::optional<FileIdentity> fileIdentityOfHandle(qintptr handle);

// Whether a write to the file from now on moves its last write time: not
// while the clock is still within the coarsest tick a file system keeps it
// in (two seconds on FAT), where a change of the same size would look like
// the file as it was.
bool laterWritesShow(const FileIdentity& identity);

} // namespace platform
