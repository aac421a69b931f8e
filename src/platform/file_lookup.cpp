/*
 * Finds folder entries by name whatever their letter case, by listing the folder and comparing
 * each name. The single-file lookups all end in resolveInFolder, which returns a path whether or
 * not an entry was found, so a caller that needs the file to exist has to test for it. No listing
 * is kept between calls. The path checks at the end work without a listing.
 */
#include "platform/file_lookup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace platform {

QString resolveInFolder(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    const QString given = dir.filePath(fileName);
#ifndef Q_OS_WIN
    // Windows finds any spelling, so there the listing names it as it is on disk.
    if (QFileInfo::exists(given))
        return given;
#endif
    // Hidden and System are asked for so that a hidden file is found too, not taken as missing.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return given;
}

QString resolvePath(const QString& path)
{
    // Only the last component is looked up; the folder part must already be spelled as the file
    // system wants it.
    const QFileInfo info(QDir::fromNativeSeparators(path));
    return resolveInFolder(info.path(), info.fileName());
}

bool fileExistsAnyCase(const QString& path)
{
    return QFileInfo::exists(resolvePath(path));
}

QStringList entriesAnyCase(const QString& folder, const QString& fileName)
{
    QStringList found;
    const QStringList entries
        = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            found.append(entry);
    }
    // Byte order puts "A.txt" (0x41) before "a.txt" (0x61), independent of how QDir sorts names.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return found;
}

QString folderSeparator()
{
    return QString(QDir::separator());
}

bool isFullPath(const QString& folder)
{
    const QString path = QDir::fromNativeSeparators(folder);
#ifdef Q_OS_WIN
    // A drive and its root, or a share: "C:x" and "\x" depend on the drive
    // and folder the program happens to be in.
    return (path.size() >= 3 && path[0].isLetter() && path[1] == u':' && path[2] == u'/') || path.startsWith(u"//");
#else
    return path.startsWith(u'/');
#endif
}

bool isSameFile(const QString& first, const QString& second)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity fileNameCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity fileNameCase = Qt::CaseSensitive;
#endif
    const QString canonical = QFileInfo(first).canonicalFilePath();
    // Without the empty check two missing files would compare equal.
    return !canonical.isEmpty() && canonical.compare(QFileInfo(second).canonicalFilePath(), fileNameCase) == 0;
}

} // namespace platform
