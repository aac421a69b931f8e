#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file's whole content without a moment in which neither the old
// nor the new content exists: every writer of a whole file goes through here.
namespace platform {

struct ReplaceResult {
    bool ok = false;
    QString errorText; // why the file was kept as it was; empty on success
};

// Marks the new file carries before it takes the old one's place, so a kill
// never leaves the file without them.
struct ReplaceMarks {
    bool readOnly = false; // an old file marked read-only is then expected
    bool hidden = false;
};

// Writes `bytes` to a new file in the folder of `path` under a name only this
// function makes, checks every write, the flush and the sync, then renames it
// over `path`. When any step fails the old file stays byte for byte as it
// was, no new file is left behind (none at all where there was none), and
// the reason comes back. Leftover new files of earlier, killed replaces in
// that folder, of any file, are removed first. Without `marks.readOnly` a read-only
// `path` is refused like any other failure.
ReplaceResult replaceFile(const QString& path, const QByteArray& bytes, ReplaceMarks marks = {});

// Puts the folder's names on the device: a file just renamed into it or
// created in it survives a power cut only then. Where the folder cannot be
// opened the file stands all the same.
void syncFolder(const QString& folder);

// True for the names replaceFile gives its new files, of any file.
bool isReplaceTemporary(const QString& candidate);

// Removes the new files that replaces killed before their rename left in
// `folder` (those named as isReplaceTemporary says, links excepted); every
// other file stays. A replace does it in its own folder; the start does it
// in the inventory's, which a killed rewrite leaves one in.
void removeReplaceLeftovers(const QString& folder);

// Tests make every replacement fail at the rename until called with false
// (which disarms every armed file fault, see file_faults.h).
void setReplaceFailureForTest(bool fail);

} // namespace platform
