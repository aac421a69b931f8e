#pragma once

#include <QDateTime>
#include <QString>

// `Source` with "-" and the stamp "1-17-2022-3-05-09-PM" (under any regional
// settings) before the first "." of its file name, not of its folder; at the end
// of a name without ".".
QString AppendDateTime(const QString& Source, const QDateTime& when);

// The same, with "-2", "-3", ... after the stamp while a file of that name (any
// case) is there, from a report asked twice in a second: none replaces another.
QString unusedStampedPath(const QString& Source, const QDateTime& when);

// `blanks` blanks, "As of: " in `language`, the regional short date, one blank
// and the regional long time, as the records carry them.
QString asOfLine(int blanks, int language, const QDateTime& when);
