#include "reports/date_stamp.h"

#include "platform/clock.h"
#include "texts/string_table.h"
#include "texts/text_numbers.h"

#include <QLocale>

#include <algorithm>

namespace {

} // namespace

QString AppendDateTime(const QString& Source, const QDateTime& when)
{
    const qsizetype nameStart = std::max(Source.lastIndexOf(u'/'), Source.lastIndexOf(u'\\')) + 1;
    qsizetype dot = Source.indexOf(u'.', nameStart);
    if (dot < 0)
        dot = Source.size();
    const QString stamp = when.date().toString(QStringLiteral("M-d-yyyy")) + u'-'
        + QLocale::c().toString(when.time(), QStringLiteral("h-mm-ss-AP"));
    return Source.left(dot) + u'-' + stamp + Source.mid(dot);
}

QString asOfLine(int blanks, int language, const QDateTime& when)
{
    return QString(blanks, u' ') + Translate(language, TextNr::AsOf) + platform::regionalShortDate(when.date()) + u' '
        + platform::regionalLongTime(when.time());
}
