#include "reports/report_messages.h"

#include "platform/file_attributes.h"

#include <QDir>
#include <QFileInfo>

QString reportNotWrittenText(int language, const QString& path, const QString& reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (language == 2)
        return QStringLiteral("No se pudo escribir el informe %1 (%2).").arg(shown, reason);
    return QStringLiteral("The report %1 could not be written (%2).").arg(shown, reason);
}

QString reportWhereText(int language, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (language == 2)
        return QStringLiteral("Informe escrito en: %1").arg(shown);
    return QStringLiteral("Report written to: %1").arg(shown);
}

QString reportNotShownText(int language, const QString& path, const QString& reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (language == 2)
        return QStringLiteral("El informe está escrito en %1, pero ningún programa lo abrió (%2).").arg(shown, reason);
    return QStringLiteral("The report is written to %1, but no program opened it (%2).").arg(shown, reason);
}

QString reportFailureReason(int language, const QString& path, const QString& reason)
{
    if (language != 2)
        return reason;
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    const QString shown = QDir::toNativeSeparators(target.absoluteFilePath());
    const QString folderShown = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (target.isDir())
        return QStringLiteral("%1 es una carpeta").arg(shown);
    if (folder.exists() && !folder.isDir())
        return QStringLiteral("%1 es un archivo, no una carpeta").arg(folderShown);
    if (!folder.exists())
        return QStringLiteral("la carpeta %1 no existe").arg(folderShown);
    if (target.exists() && platform::isReadOnly(path))
        return QStringLiteral("%1 es de solo lectura").arg(shown);
    return QStringLiteral("el sistema no lo permitió: %1").arg(reason);
}
