/*
 * Works out where a help document lies and words the messages for one that cannot be shown. The
 * functions only look whether files exist and build strings; opening documents and showing boxes
 * is left to the caller. An opener's result passes through viewerMissingReason, whose phrase
 * helpNotShownText sets into a full message.
 */
#include "texts/help_documents.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The string table's leading blank only separated the name from its folder.
QString fileName(const QString& documentName)
{
    // Takes off one blank at most; a name without one stays whole.
    return documentName.startsWith(u' ') ? documentName.mid(1) : documentName;
}

} // namespace

QString helpDocumentPath(const QString& programFilesLocation, const QString& documentName)
{
    QString folder = programFilesLocation;
    // Strips all trailing separators, so "C:/Programs//" and "C:/Programs" give the same path.
    while (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        folder.chop(1);
    return QDir::toNativeSeparators(folder + QStringLiteral("/Vistrel/") + fileName(documentName));
}

QString findHelpDocument(const QString& programFilesLocation, const QString& programFolder, const QString& documentName)
{
    const QString installed = helpDocumentPath(programFilesLocation, documentName);
    if (QFileInfo::exists(installed))
        return installed;
    const QString beside = QDir::toNativeSeparators(QDir(programFolder).filePath(fileName(documentName)));
    return QFileInfo::exists(beside) ? beside : installed;
}

QString helpFailureText(const QString& documentName, const QString& reason)
{
    return documentName + u' ' + reason;
}

QString helpNotFoundReason(int language)
{
    return ownText(language, OwnText::HelpDocumentNotFound);
}

namespace {

// The desktop's opener ends with 3 when it found nothing to run for the file.
constexpr int kNothingToOpenWith = 3;

bool noViewerInstalled(const platform::OpenResult& result)
{
    using platform::OpenFailure;
    // Has no default, so a compiler can warn when a new failure kind lacks a case.
    switch (result.failure) {
    case OpenFailure::NoApplication:
        return result.exitCode == kNothingToOpenWith;
    case OpenFailure::OpenerMissing:
    case OpenFailure::NoViewer:
    case OpenFailure::Other:
        return true;
    case OpenFailure::OpenerNotStarted:
    case OpenFailure::OpenerStopped:
    case OpenFailure::NotepadNotStarted:
        return false;
    }
    // Reached only by a value without a case above; it counts as no viewer.
    return true;
}

} // namespace

QString viewerMissingReason(int language, const platform::OpenResult& result, ViewedAs kind)
{
    const bool pdf = kind == ViewedAs::Pdf;
    if (noViewerInstalled(result))
        return ownText(language, pdf ? OwnText::NoPdfViewer : OwnText::NoTextViewer);
    return ownText(language, pdf ? OwnText::PdfViewerFailed : OwnText::TextViewerFailed);
}

QString helpNotShownText(
    int language, const QString& documentName, const QString& path, const platform::OpenResult& result)
{
    const QString reason = viewerMissingReason(language, result, ViewedAs::Pdf);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    // Both values go in with one arg call, so a "%1" inside the folder's name is not taken for a
    // placeholder.
    return helpFailureText(documentName, ownText(language, OwnText::HelpNotShown).arg(reason, folder));
}

QString viewerFailureLog(const QString& path, const platform::OpenResult& result)
{
    return QStringLiteral("No program showed %1: %2. ").arg(QDir::toNativeSeparators(path), result.errorText);
}
