#pragma once

#include <QString>

// A save cut short by a crash can leave a last line without its line end; the
// next line appended would join it and be lost with it as one malformed line.
// So the file is mended before it is read or appended to.
struct TailRepair {
    enum Kind {
        Whole, // nothing to mend (also: no file, an empty file)
        Completed, // a whole record, or a line no save writes, that lacked its CR LF got it
        Cut, // a broken tail was cut off, after a copy of the file
        Failed, // the file could not be mended; it is as it was
        Utf16, // UTF-16 text, no line of which is ours to mend: left as it is
        Unread, // the file could not be opened or read, so its end is unknown; it is as it was
    };
    Kind kind = Whole;
    QString backupPath; // the copy made before a cut
    QString errorText;
    QString failedPath {}; // Failed, Unread: the file that could not be read or written
};

TailRepair repairTornTail(const QString& path);

// What the status line says of a repair (1 English, 2 Spanish); empty for
// Whole, and for Utf16 and Unread, which its reader refuses with the reason.
QString tailRepairText(const TailRepair& repair, int language);
