#pragma once

#include "store/stored_text.h"

#include <QtGlobal>

#include <vector>

// One pair of glasses as the in-memory inventory holds it. Only `Occupied`
// decides whether the slot holds a record: freeing a slot leaves the rest.
struct InventorySlot {
    double LeftSphere = 0;
    double LeftCylinder = 0;
    double LeftAxis = 0;
    double LeftAdd = 0;
    double RightSphere = 0;
    double RightCylinder = 0;
    double RightAxis = 0;
    double RightAdd = 0;
    StoredText Size;
    StoredText Comment;
    StoredText Date;
    StoredText Time;
    qint16 Gender = 0;
    qint16 Rejections = 0;
    bool Occupied : 1 = false;
    bool ErrorFlag : 1 = false;
    bool Sunglasses : 1 = false;
    bool Reading : 1 = false;
    bool Scratched : 1 = false;
    bool Progressive : 1 = false;
    bool BiTrifocal : 1 = false;
    // What the sorted rewrite needs to lose no line of the file: the slot
    // held a record in this run (a freed slot is not carried over from the
    // file), and a later line of the file is newer than what it holds (a save
    // made while the table was not kept up to date).
    bool HeldThisRun : 1 = false;
    bool SavedToFileOnly : 1 = false;
};

// The inventory by number: slot n holds inventory number n, 1 to MaxEntries.
class InventoryTable {
public:
    static constexpr int MaxEntries = 32401;

    static bool isSlot(qint64 number) { return number >= 1 && number <= MaxEntries; }

    // A number outside 1..MaxEntries is the caller's fault (it must test
    // isSlot() first): it stops the program rather than touch other memory.
    InventorySlot& operator[](qint64 number)
    {
        check(number);
        return m_slots[std::size_t(number)];
    }
    const InventorySlot& operator[](qint64 number) const
    {
        check(number);
        return m_slots[std::size_t(number)];
    }

    // Start-up state: every slot free and without error.
    void clear();
    // The same for one slot.
    void clear(qint64 number);
    // How many slots hold a record.
    int occupiedCount() const;

private:
    static void check(qint64 number)
    {
        if (!isSlot(number))
            qFatal("inventory slot %lld outside 1..%d", static_cast<long long>(number), MaxEntries);
    }

    std::vector<InventorySlot> m_slots = std::vector<InventorySlot>(MaxEntries + 1); // number 0 unused
};

// Field 16 of a record: gender digit plus ten times the rejection count.
struct GenderCode {
    qint16 Gender = 0;
    qint16 Rejections = 0;
};
inline GenderCode splitGenderCode(qint16 code)
{
    GenderCode result { code, 0 };
    if (result.Gender > 3) {
        result.Rejections = static_cast<qint16>(result.Gender / 10);
        result.Gender = static_cast<qint16>(result.Gender - 10 * result.Rejections);
    }
    return result;
}
