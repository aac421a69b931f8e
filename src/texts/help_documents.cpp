#include "texts/help_documents.h"
#include "texts/own_texts.h"

#include <QDir>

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

QString viewerFailureReason(int language, const platform::OpenResult& result)
{
    using platform::OpenFailure;
    if (language != 2)
        return result.errorText;
    if (result.missing)
        return QStringLiteral("el archivo no existe");
    if (result.failure == OpenFailure::Other)
        return result.errorText;
    const QString type
        = result.type.isEmpty() ? QStringLiteral("este archivo") : QStringLiteral("archivos %1").arg(result.type);
    QString reason;
    switch (result.failure) {
    case OpenFailure::OpenerMissing:
        return QStringLiteral("el abridor del escritorio xdg-open no está instalado (paquete xdg-utils)");
    case OpenFailure::OpenerNotStarted:
        return QStringLiteral("xdg-open no se pudo iniciar (%1)").arg(result.detail);
    case OpenFailure::NoViewer:
        return QStringLiteral("no se pudo iniciar ningún visor para este archivo");
    case OpenFailure::NotepadNotStarted:
        return QStringLiteral("no se pudo iniciar el Bloc de notas");
    case OpenFailure::NoApplication:
        reason = QStringLiteral("ninguna aplicación abre %1 (xdg-open terminó con el código %2)")
                     .arg(type)
                     .arg(result.exitCode);
        break;
    case OpenFailure::OpenerStopped:
        reason = QStringLiteral("ninguna aplicación abre %1 (xdg-open se detuvo)").arg(type);
        break;
    case OpenFailure::Other:
        break;
    }
    if (!result.detail.isEmpty())
        reason += QStringLiteral(": ") + result.detail;
    return reason;
}

QString helpNotShownReason(int language, const QString& path, const QString& detail)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (language == 2)
        return QStringLiteral("ningún programa abrió %1 (%2)").arg(shown, detail);
    return QStringLiteral("no program opened %1 (%2)").arg(shown, detail);
}
