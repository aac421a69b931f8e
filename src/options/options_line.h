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

    // The line as written, without its line end. Field 18 is quoted, and so is
    // any field holding a comma, double quote, CR or LF, its inner quotes made
    // "-": unquoted it would shift every field after it. In field 3
    // "My Documents \" loses its blank.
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
    // Fewer than 31 fields and no line end after the last: a write that stopped,
    // its last field (a folder, a port) maybe cut. Every version ended its line.
    bool cutShort = false;

    // Each field is read by its place: an empty one touches only its own setting,
    // which for fields 17 to 21 has no empty form and stays. An older file ending
    // within fields 17 to 21 leaves the settings after it up to field 30 as they
    // are, but the next field gets the interim default that version's reader put
    // there (19 to 21), which is all the "then" steps of fields 18 to 21 amount to.
    OptionsFieldUse use(int number) const;
    // "10000" for field 19, "00000" for 20, ".50" for 21; empty for the rest.
    static QString interimDefault(int number);
};

// nullopt when the file cannot be opened or holds no field (only blanks, line
// ends or NULs). Read behind its byte-order mark's encoding, as UTF-8 when valid,
// else in the code page. A file there and not read (a folder, a pipe, a device,
// a huge file) is named with why in `unread`, in `language`.
std::optional<OptionsFileContent> readOptionsFile(const QString& path, int language = 1, QString* unread = nullptr);

// What the operator reads at the start when the options file was cut short.
QString optionsCutShortText(int language, const QString& path, int fieldsInFile);

struct OptionsWriteResult {
    bool ok = false;
    QString errorText; // for the status line; empty on success
    QString reason; // the platform's own words, without the heading
};

// What the operator reads when the options file could not be written, naming it.
QString optionsNotSavedText(int language, const QString& path, const QString& reason);

// Replaces the file with `line`, making a missing folder as the loader does; on
// a failure the old file stays. Left hidden and read-only either way; a line the
// code page cannot hold goes out as UTF-8 behind its byte-order mark.
OptionsWriteResult writeOptionsFile(const QString& path, const OptionsLine& line);

// Hidden and read-only, as the file is kept between writes.
bool protectOptionsFile(const QString& path);

// Clears the marks and deletes the file; false when it is not gone, the file
// then marked again and the reason in `errorText` when given.
bool deleteOptionsFile(const QString& path, QString* errorText = nullptr);

// What the operator reads when the options file could not be deleted, naming it.
QString optionsNotDeletedText(int language, const QString& path, const QString& reason);

// Field 2 as the loader takes it: its leading number's text must be "0" to the
// highest port (" 3" and "03" give 3, empty 0); nullopt ends the program.
std::optional<int> portFromOptionsField(const QString& text, int highestPort);

// Field 3 as the loader takes it: "Documents \" and "DOCUMENTS \" lose the
// blank before their separator.
QString dataFolderFromOptionsField(const QString& text);
