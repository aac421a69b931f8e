/*
 * Decides whether two paths lead to one file by comparing their canonical paths; an empty one,
 * Qt's answer for a missing file, never matches.
 */
#include "platform/file_identity.h"

#include <QFileInfo>

namespace platform {

bool isSameFile(const QString& first, const QString& second)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity fileNameCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity fileNameCase = Qt::CaseSensitive;
#endif
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() && canonical.compare(QFileInfo(second).canonicalFilePath(), fileNameCase) == 0;
}

} // namespace platform
