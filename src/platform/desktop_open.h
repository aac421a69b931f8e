#pragma once

#include <QString>

#include <functional>

// Help documents and reports are shown in the desktop's own viewers. The path
// is handed over as one argument, never through a shell, so no character in
// a folder or file name can change what runs.
namespace platform {

struct OpenResult {
    bool ok = false;
    bool missing = false; // the file is not there; no viewer was asked
    QString errorText; // the platform's reason when not ok
};

// A document (the help PDFs) in the desktop's viewer for its type.
OpenResult openDocument(const QString& path);
// A text file: Notepad with the path as its one argument on Windows, the
// desktop's default application for text elsewhere.
OpenResult openTextFile(const QString& path);

enum class ViewerKind { Document, TextFile };
// Tests record the requests instead of starting a viewer; an empty hook puts
// the real viewers back. The hook is asked only for files that exist.
using ViewerHook = std::function<OpenResult(ViewerKind kind, const QString& path)>;
void setViewerForTest(ViewerHook hook);

} // namespace platform
