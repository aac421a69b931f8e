/*
 * Puts a date and time into report file names and into the "As of" line. Both path functions build
 * on withStamp; unusedStampedPath also looks for existing files and numbers the name until it is
 * free.
 */
#include "reports/date_stamp.h"

#include "platform/clock.h"
#include "platform/file_lookup.h"
#include "store/dated_backup.h"
#include "texts/string_table.h"
#include "texts/text_numbers.h"

#include <algorithm>

namespace {

// `Source` with "-" and `stamp` before the first "." of its file name.
QString withStamp(const QString& Source, const QString& stamp)
{
    // lastIndexOf gives -1 when there is no separator, so a bare name starts at 0. In
    // "out.d/list.txt" the search starts at 6 and finds the dot of "list.txt".
    const qsizetype nameStart = std::max(Source.lastIndexOf(u'/'), Source.lastIndexOf(u'\\')) + 1;
    qsizetype dot = Source.indexOf(u'.', nameStart);
    if (dot < 0)
        dot = Source.size();
    return Source.left(dot) + u'-' + stamp + Source.mid(dot);
}

} // namespace

QString AppendDateTime(const QString& Source, const QDateTime& when)
{
    return withStamp(Source, fixedBackupStamp(when));
}

QString unusedStampedPath(const QString& Source, const QDateTime& when)
{
    const QString stamp = fixedBackupStamp(when);
    QString path = withStamp(Source, stamp);
    for (int n = 2; platform::fileExistsAnyCase(path); ++n)
        path = withStamp(Source, stamp + u'-' + QString::number(n));
    return path;
}

QString asOfLine(int blanks, int language, const QDateTime& when)
{
    return QString(blanks, u' ') + Translate(language, TextNr::AsOf) + platform::regionalShortDate(when.date()) + u' '
        + platform::regionalLongTime(when.time());
}
