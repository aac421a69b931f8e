/*
 * Copies a file's bytes unchanged to a new name that carries a time stamp. The caller builds the
 * stamp first, in regional or fixed form, and hands it to makeDatedBackup, which reads the source
 * whole, has stampedPath form names until one is free, and writes there. No state is kept between
 * calls, so one stamp can serve several files.
 */
#include "store/dated_backup.h"

#include "platform/clock.h"
#include "platform/file_lookup.h"
#include "platform/file_replace.h"
#include "platform/text_file.h"
#include "store/record_lines.h"

#include <QDir>

namespace {

QString replaceFirst(QString text, QChar from, QChar to)
{
    const qsizetype at = text.indexOf(from);
    if (at >= 0)
        text[at] = to;
    return text;
}

} // namespace

QString stampedPath(const QString& path, const QString& stamp)
{
    // Separators are swapped one for one, so positions found in this copy also fit `path`.
    const QString normal = QDir::fromNativeSeparators(path);
    const qsizetype nameStart = normal.lastIndexOf(u'/') + 1;
    qsizetype dot = normal.lastIndexOf(u'.');
    // No dot, or one in a folder name, puts the stamp at the end: "a.b/inv" has nameStart 4 and
    // dot 1, so dot becomes 7.
    if (dot < nameStart)
        dot = normal.size();
    return path.left(dot) + u'-' + stamp + path.mid(dot);
}

QString regionalBackupStamp(const QDateTime& when, const QLocale& locale)
{
    QString date = platform::regionalShortDate(when.date(), locale);
    date = replaceFirst(replaceFirst(date, u'/', u'-'), u'/', u'-');
    QString time = platform::regionalLongTime(when.time(), locale);
    time = replaceFirst(replaceFirst(replaceFirst(time, u':', u'-'), u':', u'-'), u' ', u'-');
    return date + u'-' + time;
}

QString fixedBackupStamp(const QDateTime& when)
{
    // The C locale keeps AM and PM the same under any system language.
    return when.date().toString(QStringLiteral("M-d-yyyy")) + u'-'
        + QLocale::c().toString(when.time(), QStringLiteral("h-mm-ss-AP"));
}

BackupResult makeDatedBackup(const QString& path, const QString& stamp)
{
    return makeDatedBackup(path, path, stamp);
}

BackupResult makeDatedBackup(const QString& path, const QString& namedAs, const QString& stamp)
{
    BackupResult result;
    const QString source = platform::resolvePath(path);
    // Every file backed up is an inventory or its journal.
    const platform::FileRead read = platform::readFile(source, RecordLine::LargestFile);
    if (!read.bytes) {
        result.errorText = read.reason();
        result.failedPath = source;
        result.notRead = true;
        return result;
    }
    const QByteArray& bytes = *read.bytes;
    QString target = stampedPath(namedAs, stamp);
    // Each try starts again from the bare stamp, so "-3" replaces "-2" instead of following it.
    for (int n = 2; platform::fileExistsAnyCase(target); ++n)
        target = stampedPath(namedAs, stamp + u'-' + QString::number(n));
    const platform::ReplaceResult written = platform::replaceFile(target, bytes);
    result.ok = written.ok;
    result.errorText = written.errorText;
    if (written.ok)
        result.backupPath = target;
    else
        result.failedPath = target;
    return result;
}
