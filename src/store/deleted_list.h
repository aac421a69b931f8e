#pragma once

#include "store/inventory_table.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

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

// Why a record ended the run with a failure.
enum class DeletedListFault {
    Unreadable, // the list cannot be read at all
    Utf16, // the list is saved as UTF-16 text: read as ours, no record of it has a number
    TooLarge, // the list is larger than any inventory: a wrong file, not read
    NotAFile, // a pipe, a device or a link to nothing: not opened
    Number, // field 1 is no inventory number from 1 to 32401 either way
    GenderCode, // field 16 is no number
};

struct DeletedListResult {
    DeletedListEnd end = DeletedListEnd::Failure;
    DeletedListFault fault = DeletedListFault::Unreadable; // with Failure
    int deleted = 0;
    int rejected = 0; // rejections applied
    int skipped = 0;
    int malformed = 0; // lines without 19 fields, not applied
    int endLine = 0; // the line that ended the run early, from 1; 0 when none did
    int linesAfterEnd = 0; // lines with text after it, not applied
};

// The list read whole before any record is applied, or why it is refused
// whole: then no record of it is applied.
struct DeletedListFile {
    std::optional<QByteArray> bytes;
    DeletedListFault fault = DeletedListFault::Unreadable; // without bytes
    qint64 size = 0; // on disk, for TooLarge
};
DeletedListFile readDeletedList(const QString& path);

// Applies the list in file order; records before a failure stay applied.
// `afterRecord` gets the slot each record freed, or 0, for progress and events.
DeletedListResult applyDeletedList(
    InventoryTable& table, const DeletedListFile& list, const std::function<void(int freedSlot)>& afterRecord = {});
// The list at `path`, read and applied.
DeletedListResult applyDeletedList(
    InventoryTable& table, const QString& path, const std::function<void(int freedSlot)>& afterRecord = {});

// Why the list at `path` was refused whole, naming it, in the operator's
// language, without a final stop; empty when it was read.
QString refusedListReason(const DeletedListFile& list, const QString& path, int language);

// What the run's report adds when a line ended it early: where, why, and what
// was applied before or left after; empty when there is nothing to explain.
QString earlyEndNote(const DeletedListResult& result, int language);
