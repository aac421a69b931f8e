/*
 * Gives the paths of a few well-known folders, each from an override when one is set, else from
 * the registry, the environment or Qt. knownFolder asks again at each call, so a changed override
 * or environment variable shows at the next one. Overrides live in one array for the whole
 * process, and both sources pass through the same trimming of trailing separators.
 */
#include "platform/known_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <array>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {
namespace {

// Indexed by the value of KnownFolder, so a new enumerator needs a larger array as well as a case
// in standardFolder.
std::array<QString, 4>& overrides()
{
    static std::array<QString, 4> paths;
    return paths;
}

#ifdef Q_OS_WIN
// The value "Personal" of the user's "Shell Folders" key, a plain string
// only; empty when there is none.
QString personalFolder()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
            KEY_READ, &key)
        != ERROR_SUCCESS)
        return {};
    QString folder;
    DWORD type = 0;
    // The first query gets the type and the size in bytes, the second the text. The buffer has one
    // extra zero character, as a registry string may be stored without its terminator: 20 bytes
    // give 11 characters.
    DWORD size = 0;
    if (RegQueryValueExW(key, L"Personal", nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(key, L"Personal", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &size)
            == ERROR_SUCCESS)
            folder = QString::fromWCharArray(buffer.c_str());
    }
    RegCloseKey(key);
    folder.replace(QStringLiteral("My Documents "), QStringLiteral("My Documents"));
    return folder;
}
#endif

QString standardFolder(KnownFolder which)
{
    switch (which) {
    case KnownFolder::MyDocuments:
#ifdef Q_OS_WIN
        return personalFolder();
#else
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#endif
    case KnownFolder::AllUsersData: {
        const QString env = qEnvironmentVariable("ALLUSERSPROFILE");
        return env.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : env;
    }
    case KnownFolder::ProgramFiles: {
        // The 32-bit folder comes first; the variable is unset on a 32-bit Windows, where
        // ProgramFiles names the one folder.
        QString env = qEnvironmentVariable("ProgramFiles(x86)");
        if (env.isEmpty())
            env = qEnvironmentVariable("ProgramFiles");
        return env.isEmpty() ? QCoreApplication::applicationDirPath() : env;
    }
    case KnownFolder::Program:
        return QCoreApplication::applicationDirPath();
    }
    return {};
}

} // namespace

QString knownFolder(KnownFolder which)
{
    // An empty override counts as none, so setting an empty path brings the standard folder back.
    const QString& forced = overrides()[static_cast<std::size_t>(which)];
    QString path = forced.isEmpty() ? standardFolder(which) : forced;
    // The last character is kept, so a lone "/" stays the root, while "/srv/data//" becomes
    // "/srv/data".
    while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\')))
        path.chop(1);
    return QDir::toNativeSeparators(path);
}

void setKnownFolderOverride(KnownFolder which, const QString& path)
{
    overrides()[static_cast<std::size_t>(which)] = path;
}

} // namespace platform
