#pragma once

#include <QString>

#include <vector>

// One pair of glasses as the in-memory inventory holds it. Only `Occupied`
// decides whether the slot holds a record: freeing a slot leaves the rest.
struct InventorySlot {
    bool Occupied = false;
    bool ErrorFlag = false;
    double LeftSphere = 0;
    double LeftCylinder = 0;
    double LeftAxis = 0;
    double LeftAdd = 0;
    double RightSphere = 0;
    double RightCylinder = 0;
    double RightAxis = 0;
    double RightAdd = 0;
    bool Sunglasses = false;
    bool Reading = false;
    bool Scratched = false;
    bool Progressive = false;
    bool BiTrifocal = false;
    QString Size;
    qint16 Gender = 0;
    qint16 Rejections = 0;
    QString Comment;
    QString Date;
    QString Time;
    // What the sorted rewrite needs to lose no line of the file: the slot
    // held a record in this run (a freed slot is not carried over from the
    // file), and a later line of the file is newer than what it holds (a save
    // made while the table was not kept up to date).
    bool HeldThisRun = false;
    bool SupersededByFile = false;
};

// The inventory by number: slot n holds inventory number n, 1 to MaxEntries.
class InventoryTable {
public:
    static constexpr int MaxEntries = 32401;

    InventoryTable();

    static bool isSlot(qint64 number) { return number >= 1 && number <= MaxEntries; }

    // A number outside 1..MaxEntries is a fault of the caller, which must test
    // isSlot() on any number it read: it stops the program rather than touch
    // memory that is not the table's.
    InventorySlot& operator[](qint64 number);
    const InventorySlot& operator[](qint64 number) const;

    // Start-up state: every slot free and without error.
    void clear();

private:
    std::vector<InventorySlot> m_slots;  // index 0 unused
};

// Field 16 of a record: gender digit plus ten times the rejection count.
struct GenderCode {
    qint16 Gender = 0;
    qint16 Rejections = 0;
};
GenderCode splitGenderCode(qint16 code);
