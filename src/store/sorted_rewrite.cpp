#include "store/sorted_rewrite.h"

#include "entry/check_rules.h"
#include "entry/lens_rules.h"
#include "store/display_forms.h"
#include "store/number_forms.h"
#include "store/record_lines.h"
#include "store/text_helpers.h"

#include <utility>

using entry::LensField;

namespace {

constexpr int kPaceNumbers = 100;

struct LensTexts {
    QString sphere, cylinder, axis;
};

// One lens as its sphere, cylinder and axis boxes take the stored values; a
// zero cylinder empties the boxes but keeps the texts saved.
LensTexts showLens(double sphere, double cylinder, double axis, bool left, const RewriteSettings& settings,
    entry::LensStars& stars, bool& error)
{
    // The boxes' alignment blanks change no check and no saved field.
    LensTexts lens;
    lens.sphere = displayLensValue(sphere);
    auto result = entry::checkSphere(lens.sphere, settings.maxSphere);
    stars[0] = result.fault;
    error |= result.fault;

    lens.cylinder
        = entry::signRuleText(LensField::Cylinder, displayLensValue(cylinder), settings.addMinus, settings.addPlus);
    stars[1] = false;
    result = entry::checkCylinder(lens.cylinder, settings.maxCylinder, stars);
    stars[1] = result.fault;
    error |= result.fault;

    lens.axis = displayAxisValue(axis);
    result = entry::checkAxis(lens.axis, left, stars);
    stars[2] = result.fault;
    error |= result.fault;
    return lens;
}

// An add box as its click, its check and its change handler leave it. A
// number's display form holds no blank for the check to remove.
QString showAdd(double add, const RewriteSettings& settings, const entry::LensStars& stars, bool& error)
{
    const QString box = entry::signRuleText(LensField::Add, displayLensValue(add), settings.addMinus, settings.addPlus);
    error |= entry::checkAdd(box, settings.maxAdd, settings.minAdd, stars).fault;
    return box;
}

QString sizeText(const QString& stored)
{
    if (stored == u"S" || stored == u"M" || stored == u"L")
        return stored;
    if (wholeTextNumber(stored))
        return stored;
    for (const char* size : { "S", "M", "L" }) {
        if (stored.contains(QLatin1StringView(size)))
            return QString::fromLatin1(size);
    }
    return {};
}

// The slot as its new line reads back; the texts the line holds as the
// slot did stay the slot's own, with no look-up in the store.
void refreshSlot(InventorySlot& slot, const InventoryRecord& record)
{
    const auto text = [&slot](int index, const QString& field) {
        const StoredText kept = index == 14 ? slot.Size
            : index == 16                   ? slot.Comment
            : index == 17                   ? slot.Date
                                            : slot.Time;
        return kept == field ? kept : StoredText(field);
    };
    fillSlotFromFieldArray(record.fields, text, slot);
}

} // namespace

RewrittenSlot rewriteSlot(int number, const InventorySlot& slot, const RewriteSettings& settings)
{
    RewrittenSlot result;
    entry::LensStars leftStars {}, rightStars {};
    LensTexts left
        = showLens(slot.LeftSphere, slot.LeftCylinder, slot.LeftAxis, true, settings, leftStars, result.error);
    LensTexts right
        = showLens(slot.RightSphere, slot.RightCylinder, slot.RightAxis, false, settings, rightStars, result.error);
    QString leftAdd = showAdd(slot.LeftAdd, settings, leftStars, result.error);
    QString rightAdd = showAdd(slot.RightAdd, settings, rightStars, result.error);
    const bool noAdds = leadingNumber(leftAdd) == 0 && leadingNumber(rightAdd) == 0;
    if (noAdds) {
        leftAdd.clear();
        rightAdd.clear();
    }

    RecordValues values;
    values.InventoryNr = QString::number(number);
    values.LeftSphere = std::move(left.sphere);
    values.LeftCylinder = std::move(left.cylinder);
    values.LeftAxis = std::move(left.axis);
    values.LeftADD = std::move(leftAdd);
    values.RightSphere = std::move(right.sphere);
    values.RightCylinder = std::move(right.cylinder);
    values.RightAxis = std::move(right.axis);
    values.RightADD = std::move(rightAdd);
    values.Sunglasses = slot.Sunglasses;
    values.Reading = slot.Reading;
    values.Scratched = slot.Scratched;
    values.Progressive = slot.Progressive;
    values.BiTrifocal = slot.BiTrifocal && !noAdds;
    values.Size = sizeText(slot.Size);
    // The screen has boxes for genders 0 to 3 only; any other shows as "either".
    const int gender = slot.Gender >= 1 && slot.Gender <= 3 ? slot.Gender : 0;
    values.GenderCode = gender + 10 * slot.Rejections;
    values.Comment = cleanFieldText(slot.Comment);
    values.Date = slot.Date;
    values.Time = slot.Time;
    result.record = buildInventoryRecord(values);
    return result;
}

SortedInventoryBuilder::SortedInventoryBuilder(
    const OldInventory& old, const RewriteSettings& settings, bool refreshSlots)
    : m_old(old)
    , m_settings(settings)
    , m_refreshSlots(refreshSlots)
{
    // About the old file's size with room for the display forms, so the
    // bytes are seldom moved as they grow.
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
        rewritten.record.appendLineTo(m_sorted.bytes);
        if (rewritten.error)
            ++m_sorted.errors;
        if (m_refreshSlots)
            refreshSlot(slot, rewritten.record);
        slot.ErrorFlag = rewritten.error;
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
