#include "reports/report_messages.h"

#include "store/text_helpers.h"

#include <QDir>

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
    const QString shown = QDir::toNativeSeparators(path);
    if (language == 2)
        return QStringLiteral("El informe está escrito en %1, pero ningún programa lo abrió (%2).").arg(shown, reason);
    return QStringLiteral("The report is written to %1, but no program opened it (%2).").arg(shown, reason);
}
