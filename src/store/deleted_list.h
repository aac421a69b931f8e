#pragma once

#include "store/inventory_table.h"

#include <QString>

#include <functional>

// Tallyra's deleted-and-rejected list, in the record layout of the inventory:
// a positive number is a pair Tallyra deleted, a negative one a pair it
// rejected (its field 16 then holds the pair's new gender and rejections). A
// record acts on a slot only when the slot is occupied and number, both
// spheres, date and time match its stored pair.

enum class DeletedListEnd {
    Summary, // the list was read to its end
    EmptyNumber, // a record with an empty first field ended the run
    Failure, // the list cannot be read, or holds a number or code that is none
};

struct DeletedListResult {
    DeletedListEnd end = DeletedListEnd::Failure;
    int deleted = 0;
    int skipped = 0;
    int malformed = 0; // lines without 19 fields, not applied
};

// Applies the list at `path` record by record, in file order; records before
// a failure stay applied. `afterRecord` runs after each record with the slot
// the record freed, or 0, so the caller can show progress and let events run.
DeletedListResult applyDeletedList(
    InventoryTable& table, const QString& path, const std::function<void(int freedSlot)>& afterRecord = {});

// What the run's report adds for lines without 19 fields (1 English, 2
// Spanish); empty when there were none.
QString unappliedLinesNote(int count, int language);
