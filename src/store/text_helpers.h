#pragma once

#include "platform/file_problem.h"
#include "platform/text_file.h"
#include "texts/own_texts.h"

#include <QString>

// `FixString` right-justified in `StringLength` characters, or that many "*"
// when it is too long to fit.
QString FixLength(const QString& FixString, int StringLength);

// The text with its first blank removed, then the first blank of the rest.
QString RemSpace(const QString& Inputdata);

// The text without the blanks it starts with, as a number's Str form is
// written into a field or a box.
QString withoutLeadingBlanks(QString text);

// `Source` followed by the date and time of the clock, "1-17-2022 3-05-09-PM",
// whatever the regional settings.
QString CombineDateTime(const QString& Source);

// A typed text made safe for one field of a comma-separated line: each ",", CR,
// LF, "\" and double quote becomes "-", so it can add no field and no line and
// cannot open a quoted field that would swallow the ones after it.
QString cleanFieldText(QString text);

// A lens value made safe for one field of a comma-separated line, from an
// instrument's text or a box: tabs and line feeds become blanks, and the text
// ends before any other control character, comma or double quote, so its
// leading number stays what it was.
QString cleanLensText(const QString& text);

// The characters of `text` that the files' code page cannot hold, each once,
// in the order they first stand, joined by blanks; empty when it holds all.
QString charactersOutsideCodePage(QStringView text);

// The system's words as they stand inside one of our sentences: without the
// full stop some systems end them with, which the sentence's own stop,
// semicolon or bracket would follow.
QString reasonInSentence(const QString& reason);

// Why `path` could not be written, in the operator's language, without a
// final stop: a file another program holds is said to be open there; else
// the writers' English words, or in Spanish what the folder and file's state
// or the kind of failure the system named says. A file kept read-only on
// purpose (`readOnlyExpected`) is not blamed for being so.
QString fileFailureReason(int language, const QString& path, const QString& reason, bool readOnlyExpected = false);

// The last line of a box that offers Retry after a file failed with
// `problem`: for a file another program holds, to close it there first; for
// a full disk, to free space first; else only to click Retry. Of a record's
// save or of the sorted rewrite.
enum class RetryOf { Record, Rewrite };
QString retryAdvice(int language, platform::FileProblem problem, RetryOf retried);

// True when `reason` names the file at `path` itself, as the Spanish reasons
// above and some of the writers' own do: a message then names it no second time.
bool namesFile(const QString& reason, const QString& path);

// "path: reason", or the reason alone when it names the file itself.
QString withFileNamed(const QString& path, const QString& reason);

// Why the file chosen at `path` could not be read, in the operator's
// language, without a final stop: what fileReadRefusalText() says of it as it
// is now, a file another program holds (as the system's `reason` tells), or
// that it is there and still could not be read whole.
QString fileNotReadReason(int language, const QString& path, const QString& reason = {});

// Why `read` took nothing, in the operator's language (1 English, 2 Spanish),
// naming the file, without a final stop: no such file, a link to nothing, a
// folder, a pipe or a device, one past its bound (worded by `tooLarge`, %1 the
// file, %2 its size), one another program holds, or one that could not be
// read whole. Empty when read.
QString fileReadRefusalText(
    int language, const platform::FileRead& read, OwnText tooLarge = OwnText::LargerThanAnyFileRead);

// What a read of the file at `path` would refuse before opening it, worded
// the same; empty when nothing is there or it would be read.
QString fileThereRefusal(int language, const QString& path, qint64 largest = platform::kLargestFileRead,
    OwnText tooLarge = OwnText::LargerThanAnyFileRead);
