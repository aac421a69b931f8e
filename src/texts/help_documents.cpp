#include "texts/help_documents.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFileInfo>

QString helpDocumentPath(const QString& programFilesLocation, const QString& documentName)
{
    QString name = documentName;
    if (name.startsWith(u' '))
        name.remove(0, 1);
    QString folder = programFilesLocation;
    while (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        folder.chop(1);
    return QDir::toNativeSeparators(folder + QStringLiteral("/Vistrel/") + name);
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
    return true;
}

} // namespace

QString viewerMissingReason(int language, const platform::OpenResult& result, ViewedAs kind)
{
    const bool pdf = kind == ViewedAs::Pdf;
    if (noViewerInstalled(result)) {
        if (language == 2)
            return pdf ? QStringLiteral("no hay instalado en este equipo ningún programa para ver archivos PDF")
                       : QStringLiteral("no hay instalado en este equipo ningún programa para ver archivos de texto");
        return pdf ? QStringLiteral("no program to show PDF files is installed on this computer")
                   : QStringLiteral("no program to show text files is installed on this computer");
    }
    if (language == 2)
        return pdf ? QStringLiteral("el programa para archivos PDF de este equipo no pudo abrirlo")
                   : QStringLiteral("el programa para archivos de texto de este equipo no pudo abrirlo");
    return pdf ? QStringLiteral("the program for PDF files on this computer could not open it")
               : QStringLiteral("the program for text files on this computer could not open it");
}

QString helpNotShownText(
    int language, const QString& documentName, const QString& path, const platform::OpenResult& result)
{
    const QString reason = viewerMissingReason(language, result, ViewedAs::Pdf);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    if (language == 2)
        return helpFailureText(documentName,
            QStringLiteral("no se pudo mostrar: %1. El documento está en la carpeta %2.").arg(reason, folder));
    return helpFailureText(
        documentName, QStringLiteral("could not be shown: %1. The document is in the folder %2.").arg(reason, folder));
}

QString viewerFailureLog(const QString& path, const platform::OpenResult& result)
{
    return QStringLiteral("No program showed %1: %2. ").arg(QDir::toNativeSeparators(path), result.errorText);
}
