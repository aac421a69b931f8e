#pragma once

#include <QString>

#include <optional>

// The checks made on every parse of a lensmeter reading, and the diagnostic
// log that records the readings they reject.

// One of the plausibility checks, with the numbers of its texts.
struct ImplausibleValue {
    int messageText; // also the box's title; text 160 follows it
    int logText;
};

// The first lens value whose size is beyond its maximum (strictly), in the
// order left sphere, right sphere, left cylinder, right cylinder; nullopt
// when all pass. Texts are read by their leading number.
std::optional<ImplausibleValue> firstImplausibleValue(const QString& LeftSphere, const QString& RightSphere,
    const QString& LeftCylinder, const QString& RightCylinder, const QString& MaxSphere, const QString& MaxCylinder);

// Parses in a row that did not find both lenses while a reading was shown.
// True when the reading is due to be discarded: the sixth such parse.
bool countIncompleteReading(qint16& IncompleteReadingTicks, bool readingShown, bool bothFound);

inline constexpr auto IncompleteReadingLog = u"Left and/or right readings missing.";
inline constexpr auto ReadingInvalidCaption = u"Reading error!  Must include both left and right readings.  Redo test.";
inline constexpr auto VX40ProgressiveLog = u"PRO Received in Error. ";

// The log's words for a reading that lost characters for want of room.
QString damagedReadingLog(qsizetype kept, qint64 lost);
// The start of a reading as one line of the log: control characters (line
// ends, NULs) become blanks, and a long reading is cut.
QString logExcerpt(const QString& reading);

// One line of the diagnostic log, without its line end.
QString diagnosticLine(
    const QString& ErrorValue, const QString& initials, const QString& dateTime, const QString& reading);

// DiagnosticFile.txt in Glasses_Data of the documents folder, whatever the
// inventory folder is.
QString diagnosticLogPath();

// Appends the line with CR LF in Windows-1252. A log that cannot be written
// loses the line: the reading is discarded all the same.
void appendDiagnosticLine(const QString& line);
