/*
 * Words the messages about a report file in the operator's language, with paths in the platform's
 * own separators.
 */
#include "reports/report_messages.h"

#include "store/text_helpers.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFileInfo>

QString reportNotWrittenText(int language, const QString& path, const QString& reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    // A reason that names the file itself is not led by its name again.
    if (namesFile(reason, path))
        return ownText(language, OwnText::ReportNotWrittenReason).arg(reason);
    // Both values go in through one arg call, so a "%2" inside the path is not taken for a place
    // to fill.
    return ownText(language, OwnText::ReportNotWritten).arg(shown, reason);
}

QString reportWhereText(int language, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    return ownText(language, OwnText::ReportWrittenTo).arg(shown);
}

QString reportNotShownText(int language, const QString& path, const QString& reason)
{
    // absolutePath gives a full folder even when the path is relative.
    const QFileInfo report(path);
    const QString folder = QDir::toNativeSeparators(report.absolutePath());
    return ownText(language, OwnText::ReportNotShown).arg(report.fileName(), folder, reason);
}
