#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The inventory file as it was before the sorted rewrite.
struct OldInventory {
    struct Line {
        qsizetype start = 0, size = 0; // in `bytes`, without the line end
    };
    struct NumberedLine {
        int number = 0;
        Line line;
    };
    bool exists = false;
    QByteArray bytes; // the whole old file
    // Each number the loader places, once, with its last line in the file;
    // by ascending number.
    std::vector<NumberedLine> lastLines;
    std::vector<Line> otherLines; // lines the loader places in no slot, in file order

    // No file at all, or none consulted.
    static OldInventory none();
};
// nullopt, with the reason, when the file exists but cannot be read.
std::optional<OldInventory> readOldInventory(const QString& path, QString* errorText = nullptr);
// The same from the file's bytes.
OldInventory oldInventoryFromBytes(QByteArray bytes);

// The file at `path` no longer holds what `old` read: a file built from `old`
// would drop lines written since. A file gone or unread is left to the backup
// and the replace to report.
bool inventoryChangedSince(const QString& path, const OldInventory& old);

struct RewriteFileResult {
    bool ok = false;
    QString backupPath;
    QString errorText; // why the old file is still in place
    QString failedPath; // the file that could not be written: the backup or the inventory
    QString reason; // errorText without the file's name
};
// The dated backup of the old file (when there is one), complete before the
// new file takes its place; on any failure the old file stays as it was.
RewriteFileResult replaceInventoryFile(
    const QString& path, const QString& backupNamedAs, bool oldExists, const QByteArray& bytes, const QString& stamp);

// Deletes the marker Need_sort.flg, read-only or not. False, with the reason,
// when a marker is left behind.
bool deleteSortMarker(const QString& path, QString* errorText = nullptr);
