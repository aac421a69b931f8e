#include "store/sorted_rewrite.h"

#include "entry/check_rules.h"
#include "entry/lens_rules.h"
#include "store/number_forms.h"
#include "store/record_lines.h"

#include <algorithm>
#include <iterator>
#include <utility>

using entry::LensField;

namespace {

constexpr int kPaceNumbers = 100;

// The screen has boxes for genders 0 to 3 only; any other shows as "either".
int shownGender(const InventorySlot& slot)
{
    return slot.Gender >= 1 && slot.Gender <= 3 ? slot.Gender : 0;
}

// One lens as its boxes' clicks, checks and change handlers leave it. A
// display form holds no blank for the add's check to remove, and which
// checks fail does not hang on their order.
void showLens(SlotOnScreen& shown, bool left, const RewriteSettings& rules)
{
    const std::size_t first = left ? 0 : 4;
    PairValues& pair = shown.pair;
    for (std::size_t field = 0; field < 4; ++field) {
        QString keyed = shown.keyed(first + field);
        pair.lens(first + field) = field % 2
            ? entry::signRuleText(LensField(field), keyed, rules.addMinus, rules.addPlus)
            : std::move(keyed);
    }
    const auto lens = [&pair, first](std::size_t field) -> const QString& { return pair.lens(first + field); };
    entry::LensStars& stars = left ? shown.leftStars : shown.rightStars;
    stars = { entry::checkSphere(lens(0), rules.maxSphere).fault,
        entry::checkCylinder(lens(1), rules.maxCylinder, stars).fault, entry::checkAxis(lens(2), left, stars).fault,
        entry::checkAdd(lens(3), rules.maxAdd, rules.minAdd, stars).fault };
    shown.cylinderShown[left ? 0 : 1] = leadingNumber(lens(1)) != 0;
    shown.error |= stars[0] || stars[1] || stars[2] || stars[3];
}

void showMarks(PairValues& pair, const InventorySlot& slot)
{
    const bool flags[] = { slot.Sunglasses, slot.Reading, slot.Scratched, slot.Progressive, slot.BiTrifocal };
    std::copy(std::begin(flags), std::end(flags), pair.marks.begin()); // the first five marks
    const PairMark genders[] = { PairMark::Either, PairMark::Female, PairMark::Male, PairMark::Child };
    pair.mark(genders[shownGender(slot)]) = true;
    pair.RejectedNr = strForm(slot.Rejections);
    // A numeric size goes to the PD box. Most sizes are a letter, no number.
    const StoredText size = slot.Size;
    const bool oneLetter = size == QStringView(u"S") || size == QStringView(u"M") || size == QStringView(u"L");
    if (const QString text = oneLetter ? QString() : size.text(); !text.isEmpty() && wholeTextNumber(text))
        pair.PD = text;
    // The first letter found, in this order, ticks its box: the last three marks.
    const QChar letters[] = { u'S', u'M', u'L' };
    const auto found
        = std::find_if(std::begin(letters), std::end(letters), [&size](QChar c) { return size.contains(c); });
    if (found != std::end(letters))
        pair.marks[std::size_t(PairMark::Small) + std::size_t(found - std::begin(letters))] = true;
    pair.Comment = slot.Comment;
}

// The slot as its new line would read back, set from the line's fields; the
// texts equal to the slot's stay its own, with no look-up in the store.
void refreshSlot(InventorySlot& slot, const RecordFields& line)
{
    const auto text = [&slot](int index, QStringView field) {
        const StoredText kept = index == 14 ? slot.Size
            : index == 16                   ? slot.Comment
            : index == 17                   ? slot.Date
                                            : slot.Time;
        return kept == field ? kept : StoredText(field);
    };
    fillSlotFromFieldArray(line.fields(), text, slot);
}

} // namespace

// Spheres, cylinders and adds "##.00", axes "##0".
QString SlotOnScreen::keyed(std::size_t box) const
{
    return formatNumber(stored[box], box % 4 == 2 ? QStringView(u"##0") : QStringView(u"##.00"));
}

SlotOnScreen pairOf(const InventorySlot& slot, const RewriteSettings& settings)
{
    SlotOnScreen shown;
    shown.stored = { slot.LeftSphere, slot.LeftCylinder, slot.LeftAxis, slot.LeftAdd, slot.RightSphere,
        slot.RightCylinder, slot.RightAxis, slot.RightAdd };
    showLens(shown, true, settings);
    showLens(shown, false, settings);
    PairValues& pair = shown.pair;
    shown.addsEmptied = leadingNumber(pair.LeftADD) == 0 && leadingNumber(pair.RightADD) == 0;
    if (shown.addsEmptied) {
        pair.LeftADD.clear();
        pair.RightADD.clear();
    }
    showMarks(pair, slot);
    return shown;
}

RewrittenSlot rewriteSlot(int number, const InventorySlot& slot, const RewriteSettings& settings)
{
    RewrittenSlot rewritten { pairOf(slot, settings), {} };
    PairValues& pair = rewritten.shown.pair;
    pair.InventoryNr = QString::number(number);
    // The save unticks it when both add boxes are empty.
    if (rewritten.shown.addsEmptied)
        pair.mark(PairMark::BiTrifocal) = false;
    rewritten.stamp.GenderCode = shownGender(slot) + 10 * slot.Rejections;
    rewritten.stamp.Date = slot.Date;
    rewritten.stamp.Time = slot.Time;
    return rewritten;
}

SortedInventoryBuilder::SortedInventoryBuilder(
    const OldInventory& old, const RewriteSettings& settings, bool refreshSlots)
    : m_old(old)
    , m_settings(settings)
    , m_refreshSlots(refreshSlots)
{
    // The old file's size with room for the display forms: seldom moved as it grows.
    m_sorted.bytes.reserve(old.bytes.size() + old.bytes.size() / 4 + 4096);
}

bool SortedInventoryBuilder::carry(int number)
{
    // The numbers come in ascending order, and so do the old lines.
    const std::vector<OldInventory::NumberedLine>& lines = m_old.lastLines;
    while (m_nextOld < lines.size() && lines[m_nextOld].number < number)
        ++m_nextOld;
    if (m_nextOld == lines.size() || lines[m_nextOld].number != number)
        return false;
    appendOld(lines[m_nextOld].line);
    return true;
}

void SortedInventoryBuilder::appendOld(const OldInventory::Line& line)
{
    m_sorted.bytes.append(m_old.bytes.constData() + line.start, line.size);
    m_sorted.bytes += "\r\n";
}

void SortedInventoryBuilder::add(int number, InventorySlot& slot)
{
    if (slot.Occupied)
        ++m_sorted.written;
    // A save that went to the file only is newer than the slot.
    if (slot.SavedToFileOnly && carry(number))
        return;
    if (slot.Occupied) {
        const RewrittenSlot rewritten = rewriteSlot(number, slot, m_settings);
        const RecordFields line(rewritten.shown.pair, rewritten.stamp);
        line.appendLineTo(m_sorted.bytes);
        if (rewritten.shown.error)
            ++m_sorted.errors;
        if (m_refreshSlots)
            refreshSlot(slot, line);
        slot.ErrorFlag = rewritten.shown.error;
    } else if (!slot.HeldThisRun) {
        carry(number);
    }
}

SortedInventory SortedInventoryBuilder::finish()
{
    for (const OldInventory::Line& line : m_old.otherLines)
        appendOld(line);
    return std::move(m_sorted);
}

SortedInventory buildSortedInventory(InventoryTable& table, const OldInventory& old, const RewriteSettings& settings,
    bool refreshSlots, const std::function<void()>& pace)
{
    SortedInventoryBuilder builder(old, settings, refreshSlots);
    for (int number = 1; number <= InventoryTable::MaxEntries; ++number) {
        builder.add(number, table[number]);
        if (number % kPaceNumbers == 0 && pace)
            pace();
    }
    return builder.finish();
}
