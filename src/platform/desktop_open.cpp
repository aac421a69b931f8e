#include "platform/desktop_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace platform {
namespace {

ViewerHook& viewerHook()
{
    static ViewerHook hook;
    return hook;
}

OpenResult openWithDesktop(const QString& path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        return { true, false, {} };
    return { false, false, QStringLiteral("no viewer could be started for this file") };
}

OpenResult open(ViewerKind kind, const QString& path)
{
    if (!QFileInfo(path).isFile())
        return { false, true, QStringLiteral("the file does not exist") };
    if (viewerHook())
        return viewerHook()(kind, path);
#ifdef Q_OS_WIN
    if (kind == ViewerKind::TextFile) {
        if (QProcess::startDetached(QStringLiteral("notepad.exe"), { QFileInfo(path).absoluteFilePath() }))
            return { true, false, {} };
        return { false, false, QStringLiteral("Notepad could not be started") };
    }
#endif
    return openWithDesktop(path);
}

} // namespace

OpenResult openDocument(const QString& path)
{
    return open(ViewerKind::Document, path);
}

OpenResult openTextFile(const QString& path)
{
    return open(ViewerKind::TextFile, path);
}

void setViewerForTest(ViewerHook hook)
{
    viewerHook() = std::move(hook);
}

} // namespace platform
