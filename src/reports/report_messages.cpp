#include "reports/report_messages.h"

#include "store/text_helpers.h"

#include <QDir>
#include <QFileInfo>

QString reportNotWrittenText(int language, const QString& path, const QString& reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    // A reason that names the file itself is not led by its name again.
    if (namesFile(reason, path)) {
        if (language == 2)
            return QStringLiteral("No se pudo escribir el informe: %1.").arg(reason);
        return QStringLiteral("The report could not be written: %1.").arg(reason);
    }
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
    const QFileInfo report(path);
    const QString folder = QDir::toNativeSeparators(report.absolutePath());
    if (language == 2)
        return QStringLiteral("El informe %1 está escrito en la carpeta %2, pero %3.")
            .arg(report.fileName(), folder, reason);
    return QStringLiteral("The report %1 is written in the folder %2, but %3.").arg(report.fileName(), folder, reason);
}
