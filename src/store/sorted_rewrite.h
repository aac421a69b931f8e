#pragma once

#include "entry/check_rules.h"
#include "store/inventory_record.h"
#include "store/inventory_table.h"
#include "store/old_inventory.h"

#include <QByteArray>

#include <array>
#include <functional>

// A stored slot as the entry screen shows it, and the sorted rewrite without the
// screen: each occupied slot gives the line and error mark showing and saving would.

// The options the screen's checks and sign rules read.
struct RewriteSettings {
    double maxSphere = 0, maxCylinder = 0, maxAdd = 0, minAdd = 0;
    bool addMinus = false; // a plus cylinder gets a "-"
    bool addPlus = false; // an add becomes its absolute value
};

// A stored slot as the entry screen shows it. Lens texts lack the boxes'
// alignment blanks, which change no check and no saved field.
struct SlotOnScreen {
    std::array<double, 8> stored {}; // the slot's lens values
    QString keyed(std::size_t box) const; // the keypad box before the box's click
    // The lens texts held and saved, the marks ticked, the PD, rejection and comment boxes.
    PairValues pair;
    std::array<bool, 2> cylinderShown {}; // left, right: a zero cylinder empties its cylinder and axis boxes
    bool addsEmptied = false; // both adds zero
    entry::LensStars leftStars {}, rightStars {};
    bool error = false; // a value failed its check
};
SlotOnScreen pairOf(const InventorySlot& slot, const RewriteSettings& settings);

// The slot as the rewrite saves it: with its number, its own date and time,
// no tag, Bi-Trifocal unticked without adds.
struct RewrittenSlot {
    SlotOnScreen shown;
    RecordStamp stamp;
};
RewrittenSlot rewriteSlot(int number, const InventorySlot& slot, const RewriteSettings& settings);

struct SortedInventory {
    QByteArray bytes; // the new file
    int written = 0; // occupied slots met
    int errors = 0; // of them, slots in error
};

// The new file built number by number, in ascending order: the rewritten
// line of a slot the table holds, or the old file's last line where the
// table never held the number or a later save went to the file only. A free
// slot without a line in the old file adds nothing and changes nothing.
class SortedInventoryBuilder {
public:
    // `old` and `settings` must outlive the builder.
    SortedInventoryBuilder(const OldInventory& old, const RewriteSettings& settings, bool refreshSlots);
    // Sets a rewritten slot's ErrorFlag and, with `refreshSlots`, its values as read back.
    void add(int number, InventorySlot& slot);
    // The lines so far, then the other old lines.
    SortedInventory finish();

private:
    bool carry(int number);
    void appendOld(const OldInventory::Line& line);

    const OldInventory& m_old;
    const RewriteSettings& m_settings;
    bool m_refreshSlots = false;
    std::size_t m_nextOld = 0; // the first of the old lines not yet passed
    SortedInventory m_sorted;
};

// The rewrite of the whole table. `pace` runs after every 100 numbers.
SortedInventory buildSortedInventory(InventoryTable& table, const OldInventory& old, const RewriteSettings& settings,
    bool refreshSlots, const std::function<void()>& pace = {});
