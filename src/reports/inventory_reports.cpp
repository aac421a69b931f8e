/*
 * Builds the text lines of five stock reports from the inventory table. Each starts with a heading
 * and an "As of" line; four then pass the matching numbers to a NumberLines object, whose footer
 * adds the count, while the gender report counts by code and writes fixed lines. The error and
 * rejection reports go through the whole table, and the others stop at the caller's last number,
 * capped at the table's end.
 */
#include "reports/inventory_reports.h"

#include "reports/date_stamp.h"
#include "reports/number_lines.h"
#include "store/number_forms.h"
#include "texts/string_table.h"
#include "texts/text_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

QString numberItem(int number)
{
    // Number 7 gives "0007  ". A number with more than four digits is not cut, so it makes its
    // line longer.
    return zeroFilled(number, 4) + QStringLiteral("  ");
}

bool marked(const std::vector<bool>& marks, int number)
{
    // A number past the end of the marks counts as unmarked, so an empty vector lists nothing.
    return number >= 0 && static_cast<std::size_t>(number) < marks.size() && marks[number];
}

} // namespace

QStringList errorReportLines(const InventoryTable& table, int language, const QDateTime& when)
{
    QStringList lines { Translate(language, TextNr::ErroneousHeading), asOfLine(17, language, when) };
    NumberLines items(10);
    for (int n = 1; n <= InventoryTable::MaxEntries; ++n) {
        // A freed slot keeps its flag; it is no erroneous pair in stock.
        if (table[n].Occupied && table[n].ErrorFlag)
            items.add(numberItem(n));
    }
    items.appendInlineFooter(lines, Translate(language, TextNr::ErrorCount));
    return lines;
}

QStringList rejectedItemReportLines(const InventoryTable& table, int language, const QDateTime& when)
{
    QStringList lines { QStringLiteral(" "), QStringLiteral(" "), Translate(language, TextNr::RejectedHeading),
        asOfLine(17, language, when) };
    NumberLines items(8);
    for (int n = 1; n <= InventoryTable::MaxEntries; ++n) {
        const InventorySlot& slot = table[n];
        // Number 12 with three rejections gives "0012 03  ", nine characters, so eight items fill
        // 72.
        if (slot.Occupied && slot.Rejections > 0)
            items.add(zeroFilled(n, 4) + u' ' + zeroFilled(slot.Rejections, 2) + QStringLiteral("  "));
    }
    items.appendBlankFooter(lines, Translate(language, TextNr::RejectionCount));
    return lines;
}

QStringList vacancyReportLines(
    const InventoryTable& table, const QString& lowestAllowed, int lastNumber, int language, const QDateTime& when)
{
    QStringList lines { Translate(language, TextNr::OpenLocationsHeading), asOfLine(14, language, when) };
    NumberLines items(10);
    // The bound is rounded up and clamped while it is still a double, because converting an
    // out-of-range double to int is undefined. A bound of 12.5 starts at 13, and one of -5 starts
    // at 1.
    const double lowest = leadingNumber(lowestAllowed);
    // Numbers below the first slot have none to be free; a huge or broken
    // option lists nothing.
    const int first = std::isfinite(lowest) ? static_cast<int>(std::clamp(std::ceil(lowest), 1.0, 32402.0)) : 32402;
    const int last = std::min(lastNumber, InventoryTable::MaxEntries);
    for (int n = first; n <= last; ++n) {
        if (!table[n].Occupied)
            items.add(numberItem(n));
    }
    items.appendBlankFooter(lines, Translate(language, TextNr::OpeningCount));
    return lines;
}

QStringList genderReportLines(const InventoryTable& table, int lastNumber, int language, const QDateTime& when)
{
    std::array<int, 4> byCode {}; // either, female, male, child
    int total = 0;
    const int last = std::min(lastNumber, InventoryTable::MaxEntries);
    for (int n = 1; n <= last; ++n) {
        if (!table[n].Occupied)
            continue;
        ++total;
        const int gender = table[n].Gender;
        // The range check also keeps the index inside the four counters. Codes 2, 2, 1 and 7 give
        // male 2, female 1, either 1, child 0 and total 4.
        ++byCode[gender >= 1 && gender <= 3 ? gender : 0];
    }
    const auto line = [&](int text, int count) { return Translate(language, text) + QString::number(count); };
    return { Translate(language, TextNr::GenderHeading), asOfLine(4, language, when),
        Translate(language, TextNr::EyeglassesFor), line(TextNr::MaleCount, byCode[2]),
        line(TextNr::FemaleCount, byCode[1]), line(TextNr::EitherCount, byCode[0]), line(TextNr::ChildCount, byCode[3]),
        line(TextNr::TotalCount, total) };
}

QStringList clearGlassReportLines(const InventoryTable& table, const std::vector<bool>& clearLeft,
    const std::vector<bool>& clearRight, int lastNumber, int language, const QDateTime& when)
{
    QStringList lines { Translate(language, TextNr::ClearGlassesHeading), asOfLine(14, language, when) };
    // When ten clear pairs are listed and another pair in stock follows, the full line is closed
    // at once, and the footer's first blank then gets a line of its own.
    NumberLines items(10);
    const int last = std::min(lastNumber, InventoryTable::MaxEntries);
    for (int n = 1; n <= last; ++n) {
        if (!table[n].Occupied)
            continue;
        // Every pair in stock ends a full line, listed or not.
        items.breakIfFull();
        if (marked(clearLeft, n) && marked(clearRight, n))
            items.add(numberItem(n));
    }
    items.appendBlankFooter(lines, Translate(language, TextNr::ClearGlassCount));
    return lines;
}
