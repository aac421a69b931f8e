#pragma once

#include "platform/held_file.h"
#include "store/foreign_appends.h"
#include "store/inventory_record.h"
#include "store/inventory_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The sorted rewrite of the inventory file from the table, without the entry
// screen: each occupied slot gives the line and error mark that showing it
// on the screen and saving it back would give, by the same display forms,
// sign rules and checks.

// The options the screen's checks and sign rules read.
struct RewriteSettings {
    double maxSphere = 0, maxCylinder = 0, maxAdd = 0, minAdd = 0;
    bool addMinus = false; // a plus cylinder gets a "-"
    bool addPlus = false; // an add becomes its absolute value
};

struct RewrittenSlot {
    InventoryRecord record;
    bool error = false; // a value failed its check
};
RewrittenSlot rewriteSlot(int number, const InventorySlot& slot, const RewriteSettings& settings);

// The inventory file as it was before the rewrite.
struct OldInventory {
    struct Line {
        qsizetype start = 0, size = 0; // in `bytes`, without the line end; size 0 for none
    };
    bool exists = false;
    QByteArray bytes; // the whole old file
    std::vector<Line> lastLine; // by number: its last line
    // Lines the loader places in no slot (no inventory number, not 19 fields,
    // another kind), in file order.
    std::vector<Line> otherLines;

    // No file at all, or none consulted.
    static OldInventory none();
};
// nullopt, with the reason, when the file exists but cannot be read.
std::optional<OldInventory> readOldInventory(const QString& path, QString* errorText = nullptr);
// The same from the file's bytes.
OldInventory oldInventoryFromBytes(QByteArray bytes);

// True when the file at `path` no longer holds what `old` read from it, so
// a new file built from `old` would drop lines written since: another
// program or station wrote it, or a file came where there was none. A file
// gone since, or one that cannot be read now, is left to the backup and the
// replace to report.
bool inventoryChangedSince(const QString& path, const OldInventory& old);

// The numbers whose last line in `old` starts in one of `stretches`.
std::vector<int> numbersLastWrittenIn(const OldInventory& old, const std::vector<ForeignAppends::Stretch>& stretches);

struct SortedInventory {
    QByteArray bytes; // the new file
    int written = 0; // occupied slots met
    int errors = 0; // of them, slots in error
};
// The new file: by ascending number, the rewritten line of each slot the
// table holds, or the old file's last line where the table never held the
// number or a later save went to the file only; then the other old lines.
// Sets ErrorFlag of every rewritten slot, and with `refreshSlots` its values
// as read back from its new line. `pace` runs after every 100 numbers.
SortedInventory buildSortedInventory(InventoryTable& table, const OldInventory& old, const RewriteSettings& settings,
    bool refreshSlots, const std::function<void()>& pace = {});

struct RewriteFileResult {
    bool ok = false;
    QString backupPath;
    QString errorText; // why the old file is still in place
    QString failedPath; // the file that could not be written: the backup or the inventory
    QString reason; // errorText without the file's name
    // The file was no longer the one read, or one came where there was none,
    // right before the rename: it was left as it is.
    bool changed = false;
    // On success: what the old file gained beyond the bytes read until the
    // rename, as other stations append to it; lateError when it could not be
    // read.
    QByteArray lateBytes;
    QString lateError;
};
// The dated backup of the old file (when there is one), complete before the
// new file takes its place; on any failure the old file stays as it was.
// With `held`, open on the old file of `readSize` bytes since before the
// rewrite checked it (or closed where there was none), the file is checked
// once more right before the rename, and what it gained is read after it.
RewriteFileResult replaceInventoryFile(const QString& path, const QString& backupNamedAs, bool oldExists,
    const QByteArray& bytes, const QString& stamp, platform::HeldFile* held = nullptr, qint64 readSize = 0);

// What other stations appended to the old file while the new one took its
// place, to be added to the new one.
struct LateLines {
    QStringList lines; // whole, without their line ends
    std::vector<int> numbers; // the inventory numbers of the records among them, in file order
    int others = 0; // lines without one
    // A last line cut short, left out as the loader cuts such a tail off.
    bool brokenTail = false;
};
LateLines lateLinesFrom(QByteArrayView bytes);

struct LateLinesKept {
    LateLines late;
    bool added = true; // false: the append failed, for errorText
    QString errorText;
    // Where a broken tail was left out or the lines could not be added: the
    // copy of the old file as it ended, and why it could not be made.
    QString copyPath;
    QString copyError; // empty when the copy was made
};
// Adds the whole lines of `lateBytes`, which the old file `oldBytes` gained,
// to the end of the file at `path`.
LateLinesKept keepLateLines(const QString& path, const QByteArray& oldBytes, const QByteArray& lateBytes);

// Deletes the marker Need_sort.flg, read-only or not. False, with the reason,
// when a marker is left behind.
bool deleteSortMarker(const QString& path, QString* errorText = nullptr);
