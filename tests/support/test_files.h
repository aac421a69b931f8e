#pragma once

#include <QByteArray>
#include <QString>

namespace testfiles {

// Writes the bytes whole, making the folders on the way; a failure fails the
// calling test.
void writeFile(const QString& path, const QByteArray& bytes);

// The file's bytes, or "<missing>" when it cannot be read, so an absent file
// never compares equal to an empty one.
QByteArray contentOf(const QString& path);

// The files, pipes and devices the test process holds open; -1 where the
// system does not list them.
int openDescriptorCount();

// Makes a named pipe at the path; false where the file system has none
// (Windows), and the calling test skips.
bool makeNamedPipe(const QString& path);

} // namespace testfiles
