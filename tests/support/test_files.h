#pragma once

#include <QByteArray>
#include <QMap>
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

// Another program holding the file open while the object lives, as a
// spreadsheet holds the inventory, letting no other program read or write it.
// On Windows it is held so for real; elsewhere no program can hold a file so,
// and the failing-file seam makes every open and whole read of a file of its
// name fail with the system's words for a file in use.
class HeldByAnotherProgram {
public:
    explicit HeldByAnotherProgram(const QString& path);
    ~HeldByAnotherProgram();
    HeldByAnotherProgram(const HeldByAnotherProgram&) = delete;
    HeldByAnotherProgram& operator=(const HeldByAnotherProgram&) = delete;

private:
    void* m_handle = nullptr; // Windows' handle of the file
};

// What may lie where a file is expected without being one: each would hang,
// fill the memory or fail a reader that takes it for a file.
enum class NoFile {
    NamedPipe,
    DeviceLink, // a link to /dev/zero, which gives bytes without end
    Folder,
};
const char* nameOf(NoFile kind);
// Puts one at the path; false where the system has none (pipes and device
// links on Windows), and the calling test skips it.
bool makeNoFile(NoFile kind, const QString& path);

// Every entry below `folder`, hidden ones too, by its path relative to it:
// a file's bytes, or what a folder, a link or a pipe is, none of them
// followed or opened. Two trees compare equal when nothing in them changed.
QMap<QString, QByteArray> treeOf(const QString& folder);

} // namespace testfiles
