#include "platform/file_problem.h"

#include <QtGlobal>

#include <initializer_list>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

namespace platform {
namespace {

struct Codes {
    FileProblem problem;
    std::initializer_list<int> codes;
};

#ifdef Q_OS_WIN
const Codes kCodes[] = {
    { FileProblem::DiskFull, { ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL } },
    { FileProblem::NoPermission, { ERROR_ACCESS_DENIED, ERROR_WRITE_PROTECT, ERROR_NETWORK_ACCESS_DENIED } },
    { FileProblem::InUse, { ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION } },
    { FileProblem::NetworkUnreachable,
        { ERROR_BAD_NETPATH, ERROR_REM_NOT_LIST, ERROR_UNEXP_NET_ERR, ERROR_NETNAME_DELETED, ERROR_BAD_NET_NAME,
            ERROR_NETWORK_UNREACHABLE, ERROR_HOST_UNREACHABLE, ERROR_SEM_TIMEOUT } },
};
#else
const Codes kCodes[] = {
    { FileProblem::DiskFull, { ENOSPC, EDQUOT } },
    { FileProblem::NoPermission, { EACCES, EPERM, EROFS } },
    { FileProblem::InUse, { EBUSY, ETXTBSY } },
    { FileProblem::NetworkUnreachable,
        { ENETDOWN, ENETUNREACH, EHOSTDOWN, EHOSTUNREACH, ETIMEDOUT, ECONNREFUSED, ECONNRESET, ESTALE } },
};
#endif

// The system's texts end with a full stop on some systems, and the seam
// writes them in lower case.
QString comparable(const QString& text)
{
    QString trimmed = text.trimmed();
    if (trimmed.endsWith(u'.'))
        trimmed.chop(1);
    return trimmed.toCaseFolded();
}

} // namespace

FileProblem fileProblemOf(const QString& reason)
{
    // The writers put the file's name and ": " before the system's words; a
    // drive letter's colon has no blank after it.
    const qsizetype named = reason.lastIndexOf(QStringLiteral(": "));
    const QString given = comparable(named < 0 ? reason : reason.mid(named + 2));
    if (given.isEmpty())
        return FileProblem::Other;
    for (const Codes& entry : kCodes) {
        for (const int code : entry.codes) {
            if (comparable(qt_error_string(code)) == given)
                return entry.problem;
        }
    }
    return FileProblem::Other;
}

QString systemWordsFor(FileProblem problem)
{
    for (const Codes& entry : kCodes) {
        if (entry.problem == problem)
            return qt_error_string(*entry.codes.begin());
    }
    return {};
}

} // namespace platform
