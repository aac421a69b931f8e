#include "platform/known_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <array>

namespace platform {
namespace {

std::array<QString, 3>& overrides()
{
    static std::array<QString, 3> paths;
    return paths;
}

QString fromEnvironment(const char* name)
{
    return qEnvironmentVariable(name);
}

QString standardFolder(KnownFolder which)
{
    switch (which) {
    case KnownFolder::MyDocuments:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case KnownFolder::AllUsersData: {
        const QString env = fromEnvironment("ALLUSERSPROFILE");
        return env.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : env;
    }
    case KnownFolder::ProgramFiles: {
        QString env = fromEnvironment("ProgramFiles(x86)");
        if (env.isEmpty())
            env = fromEnvironment("ProgramFiles");
        return env.isEmpty() ? QCoreApplication::applicationDirPath() : env;
    }
    }
    return {};
}

} // namespace

QString knownFolder(KnownFolder which)
{
    const QString& forced = overrides()[static_cast<std::size_t>(which)];
    QString path = forced.isEmpty() ? standardFolder(which) : forced;
    while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\')))
        path.chop(1);
    return QDir::toNativeSeparators(path);
}

void setKnownFolderOverride(KnownFolder which, const QString& path)
{
    overrides()[static_cast<std::size_t>(which)] = path;
}

} // namespace platform
