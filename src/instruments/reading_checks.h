#pragma once

#include "instruments/lensmeter_parsers.h"
#include "platform/line_append.h"

#include <QString>

#include <optional>

// The checks made on every parse of a lensmeter reading, and the diagnostic
// log that records the readings they reject.

// One of the plausibility checks, with the numbers of its texts.
struct ImplausibleValue {
    int messageText; // also the box's title; text 160 follows it
    int logText;
};

// The first lens value (by leading number) whose size is beyond its maximum, in
// order left sphere, right sphere, left cylinder, right cylinder; nullopt when all pass.
std::optional<ImplausibleValue> firstImplausibleValue(const QString& LeftSphere, const QString& RightSphere,
    const QString& LeftCylinder, const QString& RightCylinder, const QString& MaxSphere, const QString& MaxCylinder);

// A lens value of a parse that no lens carries: one that is no number, or an
// axis beyond 0 to 180. Such a reading is refused whole, never shown.
struct UnreadableValue {
    bool left;
    int field; // 0 sphere, 1 cylinder, 2 axis, 3 add
    QString text;
    bool axisOutOfRange; // a number, but no axis
};
// The first such value of the lenses found, left before right, in the order
// sphere, cylinder, axis, add; nullopt when all can be read.
std::optional<UnreadableValue> firstUnreadableValue(const LensmeterParse& parse);
// The operator's banner, and the log's English words.
QString unreadableValueBanner(int language, const UnreadableValue& value);
QString unreadableValueLog(const UnreadableValue& value);

// Parses in a row that did not find both lenses while a reading was shown.
// True when the reading is due to be discarded: the sixth such parse.
bool countIncompleteReading(qint16& IncompleteReadingTicks, bool readingShown, bool bothFound);

inline constexpr auto IncompleteReadingLog = u"Left and/or right readings missing.";
inline constexpr auto ReadingInvalidCaption = u"Reading error!  Must include both left and right readings.  Redo test.";
inline constexpr auto VX40ProgressiveLog = u"PRO Received in Error. ";

// The log's words for a reading that lost characters for want of room.
QString damagedReadingLog(qsizetype kept, qint64 lost);
// The log's words for a reading that holds more than one message (a message
// cut short and the next, or two readings sent without the silence between them).
inline constexpr auto SeveralMessagesLog
    = u"Reading holds more than one message: the lensmeter sent again before the silence that ends a reading. ";
// The log's words for a reading the lost link cut short.
inline constexpr auto CutReadingLog = u"Reading cut short: the lensmeter link was lost while it arrived. ";
// The start of a reading as one line of the log: control characters (line
// ends, NULs) become blanks, and a long reading is cut.
QString logExcerpt(const QString& reading);

// One line of the diagnostic log, without its line end.
QString diagnosticLine(
    const QString& ErrorValue, const QString& initials, const QString& dateTime, const QString& reading);

// DiagnosticFile.txt in Glasses_Data of the documents folder, whatever the
// inventory folder is.
QString diagnosticLogPath();

// Appends the line with CR LF in Windows-1252; a log that cannot be written
// loses it, saying why, and the reading is discarded all the same.
platform::AppendResult appendDiagnosticLine(const QString& line);

// What the status line adds when the log lost a line (1 English, 2 Spanish).
QString diagnosticLineLostNote(const platform::AppendResult& written, int language);
