#pragma once

#include "platform/busy_guard.h"
#include "platform/file_problem.h"
#include "store/deleted_list.h"
#include "store/inventory_table.h"
#include "store/old_inventory.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <span>

struct HandOverPlaces;
struct InventoryRecord;

// One station's inventory: the table, its file and the work on that file. The
// window asks and shows; the store reads, mends, appends and replaces, and says
// why not in the operator's words (1 English, 2 Spanish).
class InventoryStore {
public:
    InventoryTable& table() { return m_table; }

    // Held by the loader, the deletion run, the rewrite and the hand-over:
    // every command on the inventory file or the table is refused meanwhile.
    platform::BusyFlag& busy() { return m_busy; }
    // Held by the record save: its boxes let the timer and the bar-code
    // window ask again meanwhile, and a second run would save the pair twice.
    platform::BusyFlag& saving() { return m_saving; }
    bool isSaving() const { return m_saving.isSet(); }

    // The inventory file in `folder`, through the one resolver.
    static QString fileIn(const QString& folder);

    // ---- Appending a record -------------------------------------------------
    struct Appended {
        bool written = false;
        QString reason; // why not, for the operator's box
        bool reasonWorded = false; // the reason is in the operator's words already
        QString tailNote; // a torn last line was mended first: what the status line says
    };
    // `line` at the end of the inventory at `path`, after a last line torn by
    // an earlier crash is mended. Nothing is written to what is no inventory.
    Appended appendRecord(const QString& path, const QString& line, int language);

    // The slot takes a saved `record` while the table is kept (its error mark
    // kept while `rewriting`); else the rewrite takes the file's written line.
    void keepSaved(int number, const InventoryRecord& record, bool tableKept, bool rewriting, bool lineWritten);

    // The date and time of the pair stored under `number` (empty when only the
    // file at `path` holds it, none when vacant); the file is looked into unless
    // the table is kept and was loaded whole, or `path` is empty.
    std::optional<QString> storedPairStamp(int number, const QString& path, bool tableKept) const;

    // ---- Reading the file into the table ------------------------------------
    struct Read {
        std::optional<QByteArray> bytes; // none: nothing is loaded
        QString notes; // each led by two blanks, for the status line
    };
    // The inventory at `path` read whole for a load, refused when it is none;
    // the store's own file is mended first. `folder` is the options' folder.
    Read readForLoad(const QString& path, bool ownFile, bool chosen, const QString& folder, int language);
    // Whether the loader reads the file at `path` rather than refuse it.
    static bool loadable(const QString& path);
    // Why an update may not place records on `from` to `to`: the file holds
    // pairs the table shows vacant, or cannot be read to tell. Empty when it may.
    QString updateRefusal(const QString& path, int from, int to, int language) const;
    // A load placed records: `whole` from the store's own file over every number.
    void loaded(bool whole) { m_loadedWhole = m_loadedWhole || whole; }

    // The options file's last update number before the first update record
    // of this run was placed; empty while no update waits for the rewrite.
    std::optional<QString>& lastUpdateInFile() { return m_lastUpdateInFile; }
    const std::optional<QString>& lastUpdateInFile() const { return m_lastUpdateInFile; }
    // The vacancy list of the update under way lacks lines.
    bool vacancyListIncomplete = false;

    // ---- The sorted rewrite's file stages ------------------------------------
    struct OldRead {
        std::optional<OldInventory> old;
        QString reason; // why it could not be read, naming the file
        bool refused = false; // no inventory at all: a retry changes nothing
        platform::FileProblem problem = platform::FileProblem::Other; // what the system said went wrong
    };
    // The inventory as it is before the rewrite, read whole.
    OldRead readForRewrite(const QString& path, int language) const;

    struct Replaced {
        bool ok = false;
        bool changed = false; // the file changed since `old` was read: left as it is
        bool refused = false; // `bytes` would make a file no reader takes: left as it is, said in `reason`
        bool backupDone = false;
        QString reason; // why the old file is still in place, naming the file that failed
        platform::FileProblem problem = platform::FileProblem::Other; // what the system said went wrong
    };
    // The dated backup (unless `backupDone`), then `bytes` in the file's place
    // while it still holds what `old` read.
    Replaced replaceForRewrite(const QString& path, const QString& backupNamedAs, const OldInventory& old,
        const QByteArray& bytes, const QString& stamp, bool backupDone, int language) const;

    // ---- Tallyra's list and the readers ----------------------------------------
    struct DeletedRun {
        DeletedListResult result;
        QString refusal; // why the list was refused whole, naming it; empty when it was read
    };
    // Tallyra's deleted-and-rejected `list`, read from `path`, applied to the table.
    DeletedRun applyDeleted(const DeletedListFile& list, const QString& path, int language,
        const std::function<void(int freedSlot)>& afterRecord = {});

    // Frees the slots of the reading glasses the search found: their eight
    // lens values become 0; flags, size, gender, comment, date and time stay.
    void removeReaders(std::span<const qint16> numbers);

    // ---- The hand-over to Tallyra -------------------------------------------
    struct HandOverStep {
        bool ok = false;
        bool skipped = false; // the network folder holds this inventory itself: nothing was put there
        QString reason; // the file that failed and why
    };
    // Tallyra's inventory backed up and replaced by ours, or left as it was.
    HandOverStep copyToTallyra(const HandOverPlaces& places, const QString& stamp, int language) const;
    // Tallyra's journal backed up and emptied: no pair was removed.
    HandOverStep emptyTallyraJournal(const QString& tallyraFolder, const QString& stamp, int language) const;
    // Our inventory, Tallyra's journal and the batch file another PC runs,
    // into `network`, the batch last.
    HandOverStep copyToNetwork(const HandOverPlaces& places, const QString& network, int language) const;

private:
    InventoryTable m_table;
    platform::BusyFlag m_busy;
    platform::BusyFlag m_saving;
    // The whole file was loaded in this run: a number shown vacant holds no pair.
    bool m_loadedWhole = false;
    std::optional<QString> m_lastUpdateInFile;
};
