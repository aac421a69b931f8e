/*
 * Compares two tables, or a table with the bytes of its file, and gives back the inventory numbers
 * concerned in ascending order. replacedPairs() needs a copy of the table from before the merge;
 * its result goes to replacedPairsNote() for the status line. numbersStoredOnlyInFile() works
 * apart from these two and only reads the table.
 */
#include "store/merge_replacements.h"

#include "store/number_forms.h"
#include "store/record_lines.h"
#include "texts/own_texts.h"

#include <QStringList>

#include <array>

namespace {

// The numbers the status line has room for.
constexpr std::size_t kNumbersNamed = 10;

// Every column a record line gives; the marks the program keeps beside a
// slot are no part of the pair.
bool sameRecord(const InventorySlot& a, const InventorySlot& b)
{
    const auto lenses = [](const InventorySlot& s) {
        return std::array<double, 8> { s.LeftSphere, s.LeftCylinder, s.LeftAxis, s.LeftAdd, s.RightSphere,
            s.RightCylinder, s.RightAxis, s.RightAdd };
    };
    const auto flags = [](const InventorySlot& s) {
        return std::array<bool, 5> { s.Sunglasses, s.Reading, s.Scratched, s.Progressive, s.BiTrifocal };
    };
    // Lens values compare as doubles: 0 equals -0, and a NaN makes a pair differ even from itself.
    return lenses(a) == lenses(b) && flags(a) == flags(b) && a.Size == b.Size && a.Comment == b.Comment
        && a.Date == b.Date && a.Time == b.Time && a.Gender == b.Gender && a.Rejections == b.Rejections;
}

} // namespace

std::vector<int> replacedPairs(const InventoryTable& before, const InventoryTable& after)
{
    std::vector<int> numbers;
    for (int number = 1; number <= InventoryTable::MaxEntries; ++number) {
        const InventorySlot& old = before[number];
        // A number that only one of the tables holds is no replacement.
        if (old.Occupied && after[number].Occupied && !sameRecord(old, after[number]))
            numbers.push_back(number);
    }
    return numbers;
}

QString replacedPairsNote(const std::vector<int>& numbers, int language)
{
    if (numbers.empty())
        return {};
    QStringList named;
    for (std::size_t i = 0; i < numbers.size() && i < kNumbersNamed; ++i)
        named << QString::number(numbers[i]);
    if (numbers.size() > kNumbersNamed)
        named << QStringLiteral("...");
    // strForm() brings the blank before the count: 12 numbers give " 12 (", the first ten and then
    // ", ...).".
    const QString count = strForm(double(numbers.size()));
    const QString list = QStringLiteral(" (") + named.join(QStringLiteral(", ")) + QStringLiteral(").");
    return ownText(language, OwnText::StoredPairsReplaced) + count + list;
}

std::vector<int> numbersStoredOnlyInFile(QByteArrayView bytes, const InventoryTable& table, int from, int to)
{
    // Marking by number reports a repeated number once and gives ascending order whatever the
    // order of the lines.
    std::vector<bool> seen(InventoryTable::MaxEntries + 1, false);
    RecordLineReader lines(bytes);
    RecordLine line;
    QByteArrayView text;
    while (lines.next(line, text)) {
        const auto number = placeableSlot(line);
        if (!number || *number < from || *number > to)
            continue;
        // A freed slot with HeldThisRun set and SavedToFileOnly clear is left out: its line in the
        // file is merely outdated.
        const InventorySlot& slot = table[*number];
        // A save while the table was not kept puts its line after a freed slot too.
        if (!slot.Occupied && (!slot.HeldThisRun || slot.SavedToFileOnly))
            seen[std::size_t(*number)] = true;
    }
    std::vector<int> numbers;
    for (int number = 1; number <= InventoryTable::MaxEntries; ++number) {
        if (seen[std::size_t(number)])
            numbers.push_back(number);
    }
    return numbers;
}
