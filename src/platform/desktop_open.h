#pragma once

#include <QString>

#include <functional>

// Help documents and reports are shown in the desktop's own viewers. The path
// is handed over as one argument, never through a shell, so no character in
// a folder or file name can change what runs.
namespace platform {

// Why no viewer showed the file, so that the windows can say it in the
// operator's language; `Other` has only the platform's English text.
// NoViewer and NotepadNotStarted are the desktop's and Notepad's own refusals
// where no opener tool stands between.
enum class OpenFailure {
    Other,
    OpenerMissing,
    OpenerNotStarted,
    NoApplication,
    OpenerStopped,
    NoViewer,
    NotepadNotStarted
};

struct OpenResult {
    bool ok = false;
    bool missing = false; // the file is not there; no viewer was asked
    QString errorText; // the platform's reason when not ok, in English
    OpenFailure failure = OpenFailure::Other;
    QString type {}; // the file's type as the desktop names it; empty when unknown
    int exitCode = 0; // the opener's, for NoApplication
    QString detail {}; // the opener's own last words, or why it did not start
};

// Where the desktop's opener says only after it has started that nothing
// opened the file; called from the event loop with the file's full path.
using LateOpenFailure = std::function<void(const QString& path, const OpenResult& result)>;

// A document (the help PDFs) in the desktop's viewer for its type.
OpenResult openDocument(const QString& path, LateOpenFailure onLateFailure = {});
// A text file: Notepad with the path as its one argument on Windows, the
// desktop's default application for text elsewhere.
OpenResult openTextFile(const QString& path, LateOpenFailure onLateFailure = {});

enum class ViewerKind { Document, TextFile };
// Tests record the requests instead of starting a viewer; an empty hook puts
// the real viewers back. The hook is asked only for files that exist.
using ViewerHook = std::function<OpenResult(ViewerKind kind, const QString& path)>;
void setViewerForTest(ViewerHook hook);

} // namespace platform
