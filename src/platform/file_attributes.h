#pragma once

#include "platform/file_replace.h"

#include <QString>

// The hidden and read-only marks of a file. replaceFile lives in
// file_replace.h, included here for the writers that set marks around it.
namespace platform {

// Where the file system has no hidden mark these do nothing and succeed.
bool setHidden(const QString& path, bool hidden);

// Read-only by the file's own mark, or by its write permissions where the
// file system has no such mark.
bool isReadOnly(const QString& path);
bool setReadOnly(const QString& path);
bool clearReadOnly(const QString& path);

} // namespace platform
