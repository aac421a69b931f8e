#pragma once

#include <QDateTime>
#include <QString>

// `Source` with "-" and the stamp "1-17-2022-3-05-09-PM" inserted before the
// first "." of its file name; the folder part, "." and all, is left as it is.
// A name without "." gets the stamp at its end. The stamp has the same form
// whatever the regional settings.
QString AppendDateTime(const QString& Source, const QDateTime& when);

// The same, unless a file of that name (in any letter case) is there already,
// from a report asked for twice within one second: then "-2", "-3" and so on
// follow the stamp, so that a report never replaces another.
QString unusedStampedPath(const QString& Source, const QDateTime& when);

// `blanks` blanks, "As of: " in `language`, the regional short date, one blank
// and the regional long time, as the records carry them.
QString asOfLine(int blanks, int language, const QDateTime& when);
