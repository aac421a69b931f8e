/*
 * Prints runs of number labels through a LabelSink and reads the numbers and the list that such
 * runs start from. There are three runs: inventory numbers, UPD numbers, and pairs read from a
 * list file. They share one pattern: lines go to the sink, endJob closes a job, and a refused job
 * ends the run at once. When a batch is full goOn is asked, and a no ends the run as Finished.
 * firstDamagedListLine lets a caller check the list file before a run prints from it.
 */
#include "printing/vacancy_labels.h"

#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "store/field_reader.h"
#include "store/inventory_table.h"
#include "store/number_forms.h"

#include <QRegularExpression>

namespace {

using platform::PrintLine;

constexpr int kDesignDigitTwips = 90;
constexpr double kUnitTwips = 82.5;

PrintLine courier(double points, const QString& text, bool bold = false, std::optional<int> offset = std::nullopt)
{
    return platform::makeLine(text, points, platform::kCourier, bold, offset);
}

} // namespace

qint64 labelRunNumber(const QString& text)
{
    // Goes by the leading number alone, and a number too large for 32 bits becomes 0, so a caller
    // that treats large values differently must test for them first.
    return toInteger32(leadingNumber(text)).value_or(0);
}

std::optional<qint64> wholeLabelNumber(const QString& text)
{
    // Nine digits at most, so the conversion below cannot overflow. " 007 " gives 7; a sign, a
    // decimal point or an empty text gives nullopt.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toLongLong();
}

int labelNumberUnits(const QString& Text)
{
    // Four digits make 360 / 82.5 = 4.36, so 4 units; six make 540 / 82.5 = 6.55, so 7, which
    // PadLabelNumber no longer fits in.
    return static_cast<int>(std::nearbyint(static_cast<double>(Text.size()) * kDesignDigitTwips / kUnitTwips));
}

QString PadLabelNumber(const QString& Text)
{
    // The blanks before and after a number of 1 to 6 units.
    constexpr int before[] = { 3, 3, 2, 1, 1, 0 }, after[] = { 2, 1, 1, 1, 0, 0 };
    const int units = labelNumberUnits(Text);
    // Also keeps the table index below within its six entries, as the next test does for an empty
    // text.
    if (units > 6)
        return QStringLiteral("XXXXXX");
    if (units < 1)
        return {};
    // Centres the number in six characters: "42" gets three blanks before and one after, "12345"
    // one before and none after.
    return QString(before[units - 1], u' ') + Text + QString(after[units - 1], u' ');
}

LabelRunEnd printVacancyLabels(const VacancyRun& run, LabelSink& sink, const BatchQuestion& goOn)
{
    qint64 skip = run.skip;
    qint64 jobs = 0;
    for (qint64 n = run.lowestAllowed; n <= run.highest; ++n) {
        // Occupied numbers are passed over unless printAll is set; they do not use up the skip
        // either.
        if (run.printAll || !run.occupied(n)) {
            // Tested only once a number to print turns up. Equal bounds count as a range error
            // too.
            if (run.last <= run.first)
                return LabelRunEnd::RangeError;
            if (skip > 0) {
                --skip;
                continue;
            }
            if (n > run.last)
                return LabelRunEnd::Finished;
            if (n >= run.first) {
                ++jobs;
                // The same number goes twice into one job, as the two labels of a pair.
                const QString label = PadLabelNumber(QString::number(n));
                sink.printLine(courier(5, QStringLiteral(" ")));
                sink.printLine(courier(19, label));
                sink.printLine(courier(11, QStringLiteral(" ")));
                sink.printLine(courier(19, label));
                if (!sink.endJob())
                    return LabelRunEnd::PrinterRefused;
                // The highest number gets its pair too, and ends the run.
                if (n == run.highest)
                    return LabelRunEnd::Finished;
            }
        }
        // With howMany 2 the question comes after the second job and the count starts again from
        // 0.
        if (run.howMany <= jobs) {
            if (!goOn(run.howManyText))
                return LabelRunEnd::Finished;
            jobs = 0;
        }
    }
    return LabelRunEnd::Finished;
}

LabelRunEnd printUpdNumberLabels(const UpdNumberRun& run, LabelSink& sink, const BatchQuestion& goOn)
{
    constexpr int offset = 250;
    qint64 jobs = 0;
    for (qint64 n = run.first; n <= run.last; ++n) {
        ++jobs;
        const QString number = QString::number(n);
        // For 123 this is the number with a blank on each side, and the line under it is three
        // blanks and "(UPD)".
        const QString numberLine = u' ' + number + u' ';
        const QString updLine = QString(number.size(), u' ') + QStringLiteral("(UPD)");
        // Labels after the first begin with a small blank line, and their upper number is moved by
        // three blanks instead of the offset.
        if (n == run.first) {
            sink.printLine(courier(16, numberLine, true, offset));
        } else {
            sink.printLine(courier(4, QStringLiteral(" "), true, offset));
            sink.printLine(courier(16, QStringLiteral("   ") + numberLine, true));
        }
        sink.printLine(courier(8, updLine, true, offset));
        sink.printLine(courier(16, numberLine, true, offset));
        sink.printLine(courier(8, updLine, true, offset));
        if (!sink.endJob())
            return LabelRunEnd::PrinterRefused;
        // jobs is at least 1 here, so a howMany of 0 is never met and the run goes through without
        // a question.
        if (jobs == run.howMany) {
            if (!goOn(run.howManyText))
                return LabelRunEnd::Finished;
            jobs = 0;
        }
    }
    return LabelRunEnd::Finished;
}

LabelRunEnd printUpdateInventoryLabels(const UpdateListRun& run, LabelSink& sink, const BatchQuestion& goOn)
{
    constexpr int offset = 150;
    SequentialInput list;
    // A list that cannot be opened ends the run just as an exhausted one does.
    if (!list.open(run.listPath))
        return LabelRunEnd::NoMoreToPrint;
    bool endOfFile = false;
    // Each call reads one field; an entry of the list is two of them, the update number and then
    // the inventory number.
    const auto next = [&]() { return Get_Record(list, endOfFile); };

    qint64 skip = run.skip;
    qint64 jobs = 0; // skipped jobs count towards the first batch
    qint64 printed = 0; // label pairs printed in this batch
    while (true) {
        int labels = 0;
        for (int record = 0; record < 2; ++record) {
            const QString update = next();
            // An update number of 0 ends the list. If the first label of the pair is already in
            // the job, the job is still closed so that this label comes out.
            if (leadingNumber(update) == 0) {
                if (labels > 0 && !sink.endJob())
                    return LabelRunEnd::PrinterRefused;
                return LabelRunEnd::NoMoreToPrint;
            }
            const QString inventory = next();
            if (leadingNumber(inventory) == 0)
                break;
            // One skip passes over two entries, the pair one job would hold. With 1,10 then 2,20
            // then 3,30 and a skip of 1, the first label printed is that of 30.
            if (skip > 0) {
                --skip;
                next();
                if (leadingNumber(next()) == 0)
                    return LabelRunEnd::Finished;
                break;
            }
            sink.printLine(courier(16, inventory.rightJustified(6), true, offset));
            const QString updateNumber = QString(update).remove(u' ');
            sink.printLine(courier(10, QString(u'(' + updateNumber + u')').rightJustified(10), true, offset));
            sink.printLine(courier(1, QStringLiteral(" "), true, offset));
            ++labels;
        }
        ++jobs;
        if (labels > 0)
            ++printed;
        if (!sink.endJob())
            return LabelRunEnd::PrinterRefused;
        // With howMany 3 and a skip of 1, the first question comes after one skipped and two
        // printed pairs, and goOn is given "2".
        if (run.howMany <= jobs) {
            if (!goOn(QString::number(printed)))
                return LabelRunEnd::Finished;
            jobs = 0;
            printed = 0;
        }
    }
}

std::optional<DamagedListLine> firstDamagedListLine(const QString& listPath)
{
    std::optional<QString> text = platform::readTextFile(platform::resolvePath(listPath));
    // An unreadable file gives nullopt, the same answer as a list without damage.
    if (!text)
        return std::nullopt;
    // An editor's UTF-8 byte-order mark, as the field reader passes it over.
    if (text->startsWith(u"\u00EF\u00BB\u00BF"))
        text->remove(0, 3);
    // The two-character line end stands first in the pattern; otherwise it would split twice and
    // leave an empty line that counts as damaged.
    QStringList lines = text->split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // Only blank lines at the end are forgiven; one between entries has a single field and is
    // reported.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u',');
        // Exactly two fields are wanted: "7,1500" is split into both numbers, while "7" or
        // "7,1500,3" leaves both empty and so counts as damaged.
        const std::optional<qint64> update = fields.size() == 2 ? wholeLabelNumber(fields[0]) : std::nullopt;
        const std::optional<qint64> inventory = fields.size() == 2 ? wholeLabelNumber(fields[1]) : std::nullopt;
        // wholeLabelNumber lets 0 through, so the lower limit is tested here. The line number
        // reported counts from 1.
        if (!update || *update < 1 || !inventory || !InventoryTable::isSlot(*inventory))
            return DamagedListLine { i + 1, lines[i] };
    }
    return std::nullopt;
}
