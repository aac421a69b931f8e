#pragma once

#include <QString>

#include <optional>

// Vistrel-Options.txt: one line of 31 comma-separated fields that keeps the
// options dialog's settings between runs. A field's place is its only name.

inline constexpr int kOptionsFieldCount = 31;

struct OptionsLine {
    // clang-format off
    QString instrumentKey;         // 1  the instrument's file key
    QString commPort;              // 2  " 1" to " 18"; empty for "None"
    QString dataFolder;            // 3  the inventory folder, or "NOFILE"
    QString printing;              // 4  "YES" / "NO"
    QString printAfterMeasurement; // 5  "YES" / "NO"
    QString printInventoryNumber;  // 6  "YES" / "NO"
    QString makeAddsEqual;         // 7  "YES" / "NO"
    QString labelStyle;            // 8  "1" to "4"
    QString maxSphere;             // 9
    QString maxCylinder;           // 10
    QString maxAdd;                // 11
    QString addMinusToCylinder;    // 12 "YES" / "NO"
    QString nextNumber;            // 13 the inventory number to continue from
    QString rightLensFirst;        // 14 "YES" / "NO"
    QString forceAddsPlus;         // 15 "YES" / "NO"
    QString readIntoMemory;        // 16 "YES" / "NO"
    QString printer;               // 17 a printer's device name
    QString labelStock;            // 18 the stock of the chosen label style
    QString maxLocations;          // 19
    QString lastUpdateNumber;      // 20
    QString minAdd;                // 21
    QString instrumentLanguage;    // 22 "ENGLISH" / "FRENCH"
    QString initials;              // 23
    QString lowestAllowedNumber;   // 24
    QString sphericalEquivalent;   // 25 "1" / "0"
    QString diagnostic;            // 26 "1" / "0"
    QString autoReadingDetect;     // 27 "1" / "0"
    QString flagReaders;           // 28 "1" / "0"
    QString minReader;             // 29
    QString maxReader;             // 30
    QString language;              // 31 "1" English, "2" Spanish
    // clang-format on

    // Field `number`, 1 to 31.
    QString& field(int number);
    const QString& field(int number) const;

    // The line as written, without its line end. Field 18 is always quoted,
    // and so is any field holding a comma, a double quote, a CR or an LF
    // (a pasted line end), whose inner quotes become "-": unquoted, it would
    // shift every field after it; quoted, the reader takes it whole. In
    // field 3 "My Documents \" loses its blank.
    QString toText() const;

    bool operator==(const OptionsLine&) const = default;
};

// The file in `OptionsFileLocation`, with no doubled separator when the
// folder already ends in one.
QString optionsFilePath(const QString& OptionsFileLocation);

// What the loader does with one field of the file it read.
enum class OptionsFieldUse {
    Value, // apply the field's text
    Empty, // apply what the loader does for an empty field
    Keep, // leave the setting as it is
    InterimDefault, // set the field's own setting to interimDefault()
};

struct OptionsFileContent {
    OptionsLine line; // fields past the end of the file are empty
    int fieldsInFile = 0; // older versions of the program wrote fewer
    // Fewer than 31 fields and no line end after the last: a write that
    // stopped, whose last field (a folder, a port) may be cut and whose
    // missing ones would read as empty. Every version ended its line.
    bool cutShort = false;

    // Every field is read by its place, so an empty field touches only its own
    // setting; one of fields 17 to 21 has no empty form and keeps it. A file
    // of an older version that ends within fields 17 to 21 leaves the
    // settings after its end up to field 30 as they are, except that the field
    // right after its last one gets the interim default that version's reader
    // put there (fields 19 to 21). Those defaults are all the "then" steps of
    // fields 18 to 21 amount to.
    OptionsFieldUse use(int number) const;
    // "10000" for field 19, "00000" for 20, ".50" for 21; empty for the rest.
    static QString interimDefault(int number);
};

// nullopt when the file cannot be opened or holds no field at all (nothing
// but blanks, line ends or NULs). A file behind a UTF-8 or UTF-16 byte-order
// mark is read in that encoding, one that is valid UTF-8 as UTF-8, any other
// in the code page. A file that is there and was not read (a folder, a pipe,
// a device, a huge file) is named with why in `unread`, in `language`.
std::optional<OptionsFileContent> readOptionsFile(const QString& path, int language = 1, QString* unread = nullptr);

// What the operator reads at the start when the options file was cut short,
// in language 1 (English) or 2 (Spanish).
QString optionsCutShortText(int language, const QString& path, int fieldsInFile);

struct OptionsWriteResult {
    bool ok = false;
    QString errorText; // for the status line; empty on success
    QString reason; // the platform's own words, without the heading
};

// What the operator reads when the options file could not be written, in
// language 1 (English) or 2 (Spanish); it always names the file.
QString optionsNotSavedText(int language, const QString& path, const QString& reason);

// Replaces the file with `line`, making its folder when it is missing (as the
// loader does); on any failure the old file stays as it was.
// The file is left hidden and read-only either way. A line the code page
// cannot hold is written as UTF-8 behind its byte-order mark.
OptionsWriteResult writeOptionsFile(const QString& path, const OptionsLine& line);

// Hidden and read-only, as the file is kept between writes.
bool protectOptionsFile(const QString& path);

// Clears the marks and deletes the file; false when it is not gone, the file
// then marked again and the reason in `errorText` when given.
bool deleteOptionsFile(const QString& path, QString* errorText = nullptr);

// What the operator reads when the options file could not be deleted, in
// language 1 (English) or 2 (Spanish); it names the file.
QString optionsNotDeletedText(int language, const QString& path, const QString& reason);

// Field 2 as the loader takes it: the text of its leading number must be one
// of "0" to the highest port, so " 3" and "03" give 3 and an empty field 0;
// nullopt for anything else, a field that ends the program.
std::optional<int> portFromOptionsField(const QString& text, int highestPort);

// Field 3 as the loader takes it: "Documents \" and "DOCUMENTS \" lose the
// blank before their separator.
QString dataFolderFromOptionsField(const QString& text);
