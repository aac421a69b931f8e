#pragma once

#include "store/inventory_record.h"
#include "store/inventory_table.h"
#include "texts/own_texts.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// An inventory file as the loader and the rewrite read it: a line is one
// record, so a short or long line costs only itself. Lines and fields are views
// into the file's bytes; only the texts a slot keeps are decoded.

// The lines of `bytes`: each ends at CR LF, a CR alone or an LF alone; a last
// line without its end is a line too.
class LineSplitter {
public:
    explicit LineSplitter(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    // The next line without its end; false after the last one.
    bool next(QByteArrayView& line);
    // Where the next line starts.
    qsizetype position() const { return m_position; }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

// The fields of one line by the field reader's rules: blanks before a field
// are skipped, blanks after an unquoted one dropped, and a field that starts
// with a double quote runs to the next one on the line.
struct LineFields {
    std::array<QByteArrayView, InventoryRecord::FieldCount> fields; // the first ones, up to 19
    int count = 0; // every field of the line, also beyond 19
};
LineFields splitLineFields(QByteArrayView line);

struct RecordLine {
    enum Kind {
        Blank, // nothing but blanks
        Foreign, // a record of another kind ("READING", "LENS", ...), passed over
        Malformed, // fewer or more than 19 fields: no record
        Record, // 19 fields; its first may still be empty or no number
        Overlong, // 19 fields in a line longer than LongestRecord: no record
    };
    // Far longer than any line the program writes; the comment box would
    // freeze on such a text.
    static constexpr qsizetype LongestRecord = 32767;
    // Far more than every slot's pair takes: a larger file is no inventory,
    // and read whole it could take all the memory there is.
    static constexpr qint64 LargestFile = qint64(64) * 1024 * 1024;
    Kind kind = Blank;
    LineFields fields;
};
RecordLine classifyLine(QByteArrayView line);

// The lines as LineSplitter cuts them, classified as by classifyLine(), in one pass.
class RecordLineReader {
public:
    // A file saved once by an editor as UTF-8 starts with its byte-order
    // mark: left in, it would hide the first record's number.
    explicit RecordLineReader(QByteArrayView bytes)
        : m_bytes(bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes)
    {
    }
    // The next line into `line`, its bytes without their end into `text`; false after the last.
    bool next(RecordLine& line, QByteArrayView& text);
    // Where the next line starts.
    qsizetype position() const { return m_position; }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

// A file saved as UTF-16 text by a spreadsheet or an editor: its byte-order
// mark, or a NUL beside nearly every character of its first bytes (NULs a crash
// left after whole lines are a torn tail). No record of it has a number for us,
// and a line appended or a tail mended would spoil it for the editor too.
bool isUtf16Text(QByteArrayView bytes);
// Why such a file at `path` is left alone (1 English, 2 Spanish), without a final stop.
QString utf16FileReason(int language, const QString& path);

// The four text columns of the line read before: a field equal to the one above
// is the same stored text, with no look-up. The views must outlive the object.
class FieldTexts {
public:
    enum Column { Size, Comment, Date, Time, ColumnCount };
    StoredText text(int column, QByteArrayView field)
    {
        Kept& kept = m_kept[column];
        if (!kept.valid || field != kept.bytes)
            keep(kept, field);
        return kept.text;
    }

private:
    struct Kept {
        QByteArrayView bytes;
        StoredText text;
        bool valid = false;
    };
    static void keep(Kept& kept, QByteArrayView field);

    std::array<Kept, ColumnCount> m_kept;
};

// The slot from a record line's 19 fields, as slotFromRecord() makes it; with
// `texts`, texts equal to the line before's are not looked up.
std::optional<InventorySlot> slotFromFields(const LineFields& line, FieldTexts* texts = nullptr);
// The same written into `slot`, as fillSlotFromFieldArray() writes it.
bool fillSlotFromFields(const LineFields& line, FieldTexts& texts, InventorySlot& slot);

// The slot a record line fills when loaded over the whole table, or nullopt:
// a line the loader places nowhere, which the rewrite keeps as it stands.
std::optional<int> placeableSlot(const RecordLine& line);

// A status line's note of `count` lines passed over, after `lead`; empty for none.
QString countedLinesNote(int count, int language, OwnText lead);
// What the load's status line adds for malformed lines; empty for none.
QString malformedLinesNote(int count, int language);

// A line the load passed over that may have held a pair: its line in the file
// (from 1) and the inventory number it starts with (0 for none).
struct LineNotLoaded {
    int line = 0;
    int number = 0;
};
// The notes of malformed and of overlong lines naming each such line,
// "(number 7 on line 9, line 12)".
QString malformedLinesNote(const std::vector<LineNotLoaded>& lines, int language);
QString overlongLinesNote(const std::vector<LineNotLoaded>& lines, int language);
