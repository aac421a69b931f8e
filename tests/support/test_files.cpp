/*
 * Gives tests their files: it writes and reads them, makes things that only look like files, holds
 * one as if in use, and photographs a folder as a map. treeOf takes plain files through contentOf
 * and makeNoFile makes its pipes through makeNamedPipe. Windows and the other systems take
 * separate branches where they differ.
 */
#include "support/test_files.h"

#include "platform/file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace testfiles {

// A failed ASSERT leaves only this function; the caller runs on unless it checks for a fatal
// failure.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

int openDescriptorCount()
{
#ifdef Q_OS_WIN
    DWORD handles = 0;
    return GetProcessHandleCount(GetCurrentProcess(), &handles) ? int(handles) : -1;
#else
    // The listing holds one of its own while it reads.
    const QDir open(QStringLiteral("/proc/self/fd"));
    if (!open.exists())
        return -1;
    // QDir::System is needed because descriptors of pipes and sockets are links whose targets do
    // not exist as files. Five entries give 5 - 1 = 4.
    return int(open.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size()) - 1;
#endif
}

bool makeNamedPipe(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
}

HeldByAnotherProgram::HeldByAnotherProgram(const QString& path)
{
#ifdef Q_OS_WIN
    // Share mode 0 refuses other opens until the handle closes; the file must already exist.
    const HANDLE handle = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ, 0, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE) << path.toStdString();
    // INVALID_HANDLE_VALUE is not null, so it is kept out of m_handle, which the destructor tests
    // against null.
    if (handle != INVALID_HANDLE_VALUE)
        m_handle = handle;
#else
    // The fault goes by bare file name, so a file of the same name in another folder fails too.
    const QString name = QFileInfo(path).fileName();
    for (const platform::FileStep step : { platform::FileStep::Open, platform::FileStep::Read })
        platform::armFileFaultForTest(
            { .step = step, .fileName = name, .times = -1, .problem = platform::FileProblem::InUse });
#endif
}

HeldByAnotherProgram::~HeldByAnotherProgram()
{
#ifdef Q_OS_WIN
    if (m_handle)
        CloseHandle(m_handle);
#else
    platform::clearFileFaultsForTest();
#endif
}

const char* nameOf(NoFile kind)
{
    switch (kind) {
    case NoFile::NamedPipe:
        return "a named pipe";
    case NoFile::DeviceLink:
        return "a link to a device";
    case NoFile::Folder:
        return "a folder";
    }
    return "";
}

bool makeNoFile(NoFile kind, const QString& path)
{
    switch (kind) {
    case NoFile::NamedPipe:
        return makeNamedPipe(path);
    case NoFile::DeviceLink:
#ifdef Q_OS_WIN
        return false;
#else
        return QFile::link(QStringLiteral("/dev/zero"), path);
#endif
    case NoFile::Folder:
        return QDir().mkpath(path);
    }
    return false;
}

// A folder that does not exist gives an empty map, just as an empty folder does.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    const QDir root(folder);
    const QFileInfoList entries
        = root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = root.relativeFilePath(entry.filePath());
        // Links are sorted out first, because isDir() and isFile() answer for the target: a link
        // to a parent folder would recurse without end.
        if (entry.isSymLink()) {
            tree.insert(name, "<link to " + QFile::encodeName(entry.symLinkTarget()) + '>');
        } else if (entry.isDir()) {
            tree.insert(name, "<folder>");
            // Keys from below are relative to the subfolder, so "b.txt" inside "a" becomes
            // "a/b.txt".
            const QMap<QString, QByteArray> below = treeOf(entry.filePath());
            for (auto inner = below.begin(); inner != below.end(); ++inner)
                tree.insert(name + u'/' + inner.key(), inner.value());
        } else if (entry.isFile()) {
            tree.insert(name, contentOf(entry.filePath()));
        } else {
            tree.insert(name, "<pipe or device>");
        }
    }
    return tree;
}

} // namespace testfiles
