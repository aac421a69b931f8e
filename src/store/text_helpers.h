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

// The text without its leading blanks, as a Str form goes into a field or box.
QString withoutLeadingBlanks(QString text);

// `Source` followed by the date and time of the clock, "1-17-2022 3-05-09-PM",
// whatever the regional settings.
QString CombineDateTime(const QString& Source);

// A typed text made safe for one field of a comma-separated line: each ",", CR,
// LF, "\" and double quote becomes "-", so it can add no field and no line and
// cannot open a quoted field that would swallow the ones after it.
QString cleanFieldText(QString text);

// A lens value made safe for one field: tabs and line feeds become blanks, and
// the text ends before any other control character, comma or double quote, so
// its leading number stays what it was.
QString cleanLensText(const QString& text);

// The characters of `text` that the files' code page cannot hold, each once,
// in the order they first stand, joined by blanks; empty when it holds all.
QString charactersOutsideCodePage(QStringView text);

// The system's words inside one of our sentences: without the full stop some
// systems end them with, which our own stop or bracket would follow.
QString reasonInSentence(const QString& reason);

// Why `path` could not be written, in the operator's language, without a final
// stop: open in another program, else the writers' English words or a Spanish
// reason from the folder's and file's state. A file read-only on purpose
// (`readOnlyExpected`) is not blamed for being so.
QString fileFailureReason(int language, const QString& path, const QString& reason, bool readOnlyExpected = false);

// The last line of a record save's or rewrite's Retry box after `problem`: close
// the file in the program that holds it, free space on a full disk, or just Retry.
enum class RetryOf { Record, Rewrite };
QString retryAdvice(int language, platform::FileProblem problem, RetryOf retried);

// True when `reason` names the file at `path` itself, as the Spanish reasons
// above and some of the writers' own do: a message then names it no second time.
bool namesFile(const QString& reason, const QString& path);

// "path: reason", or the reason alone when it names the file itself.
QString withFileNamed(const QString& path, const QString& reason);

// Why the file chosen at `path` could not be read, without a final stop: what
// fileReadRefusalText() says of it now, open in another program (by `reason`),
// or there and still not read whole.
QString fileNotReadReason(int language, const QString& path, const QString& reason = {});

// Why `read` took nothing (1 English, 2 Spanish), naming the file, without a
// final stop: no such file, a link to nothing, no regular file, one past its
// bound (`tooLarge`, %1 the file, %2 its size), open in another program, or not
// read whole. Empty when read.
QString fileReadRefusalText(
    int language, const platform::FileRead& read, OwnText tooLarge = OwnText::LargerThanAnyFileRead);

// What a read of the file at `path` would refuse before opening it, worded
// the same; empty when nothing is there or it would be read.
QString fileThereRefusal(int language, const QString& path, qint64 largest = platform::kLargestFileRead,
    OwnText tooLarge = OwnText::LargerThanAnyFileRead);
