#pragma once

#include "store/inventory_table.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// One line of Total_Inventory.txt: 19 fields joined by "," with nothing around
// them, never quoted.
struct InventoryRecord {
    static constexpr int FieldCount = 19;
    std::array<QString, FieldCount> fields;

    QString line() const;
    // The same line in the file's code page, with CR LF, added to `bytes`.
    void appendLineTo(QByteArray& bytes) const;
};

// What the record save takes from the entry screen.
struct RecordValues {
    QString InventoryNr;  // the text of the inventory-number box
    QString LeftSphere, LeftCylinder, LeftAxis, LeftADD;
    QString RightSphere, RightCylinder, RightAxis, RightADD;
    int Sunglasses = 0, Reading = 0, Scratched = 0, Progressive = 0, BiTrifocal = 0;  // 0 or 1
    QString Size;         // "S", "M", "L", a pupillary distance, or ""
    int GenderCode = 0;   // gender digit + 10 x rejections
    QString Comment;      // as typed
    QString Tag;          // instrument and initials, appended to the comment
    QString Date, Time;
};

InventoryRecord buildInventoryRecord(const RecordValues& values);

// The inventory number of field 1, rounded as the program's integers are;
// nullopt when it does not fit. Whether it names a slot is the caller's test.
std::optional<int> recordNumber(const QString& field);

// The slot's columns from the 19 fields; nullopt when the gender code does
// not fit a 16-bit integer. Occupied is set, ErrorFlag left false.
std::optional<InventorySlot> slotFromRecord(const InventoryRecord& record);
