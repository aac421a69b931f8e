#pragma once

#include <QByteArray>
#include <QString>

// The hidden and read-only marks of a file, and replacing a file's content
// without a moment in which neither the old nor the new content exists.
namespace platform {

// Where the file system has no hidden mark these do nothing and succeed.
bool setHidden(const QString& path, bool hidden);

// Read-only by the file's own mark, or by its write permissions where the
// file system has no such mark.
bool isReadOnly(const QString& path);
bool setReadOnly(const QString& path);
bool clearReadOnly(const QString& path);

struct ReplaceResult {
    bool ok = false;
    QString errorText; // why the file was kept as it was; empty on success
};

// Writes `bytes` to a new file in the folder of `path`, then puts it in the
// place of `path`. When any step fails the old file stays untouched and no
// new file is left behind. A read-only `path` is refused like any other
// failure: the caller clears that mark first.
ReplaceResult replaceFile(const QString& path, const QByteArray& bytes);

// Tests make the next replacements fail after the new file has been written,
// as a refused rename would.
void setReplaceFailureForTest(bool fail);

} // namespace platform
