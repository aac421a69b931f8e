#include "texts/help_documents.h"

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
    return language == 2 ? QStringLiteral("no se encontró el documento") : QStringLiteral("document not found");
}

QString helpNotShownReason(int language, const QString& path, const QString& detail)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (language == 2)
        return QStringLiteral("ningún programa abrió %1 (%2)").arg(shown, detail);
    return QStringLiteral("no program opened %1 (%2)").arg(shown, detail);
}
