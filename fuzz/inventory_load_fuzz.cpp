#include "store/record_lines.h"
#include "store/sorted_rewrite.h"

#include <QByteArray>
#include <QByteArrayList>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace {

// The lines of the input, cut independently of the reader under test.
std::vector<QByteArray> linesOf(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines.push_back(line);
        line.clear();
    }
    if (!line.isEmpty())
        lines.push_back(line);
    return lines;
}

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

// An inventory file loaded over the whole table and written back sorted: the
// reader sees exactly the file's lines, each line fills at most one slot, and
// no line is lost unless a later record of its number replaced it. The same
// bytes as lines another station appended during the rewrite are all kept.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<QByteArray> cut = linesOf(bytes);

    LineSplitter splitter(bytes);
    std::size_t count = 0;
    for (QByteArrayView line; splitter.next(line); ++count)
        require(count < cut.size() && line == cut[count]);
    require(count == cut.size());
    // The loader reads an editor's UTF-8 file past its byte-order mark.
    const std::vector<QByteArray> lines = bytes.startsWith("\xEF\xBB\xBF") ? linesOf(bytes.sliced(3)) : cut;
    // The load's one-pass reader: the same lines, fields and kinds.
    RecordLineReader reader(bytes);
    count = 0;
    RecordLine read;
    for (QByteArrayView text; reader.next(read, text); ++count) {
        require(count < lines.size() && text == lines[count]);
        const RecordLine expected = classifyLine(lines[count]);
        require(read.kind == expected.kind && read.fields.count == expected.fields.count);
        for (int i = 0; i < InventoryRecord::FieldCount; ++i)
            require(read.fields.fields[i] == expected.fields.fields[i]);
    }
    require(count == lines.size());

    // One table for every input: only the slots the last input filled are
    // freed again, so an input costs what its lines cost.
    static InventoryTable table;
    static std::set<int> placed;
    for (const int slot : placed)
        table.clear(slot);
    placed.clear();
    std::vector<int> placedBy(lines.size(), 0);
    std::map<int, std::size_t> lastPlacer;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordLine line = classifyLine(lines[i]);
        require(line.kind != RecordLine::Record || line.fields.count == InventoryRecord::FieldCount);
        if (const auto slot = placeableSlot(line)) {
            const auto filled = slotFromFields(line.fields);
            require(filled.has_value());
            table[*slot] = *filled;
            placedBy[i] = *slot;
            lastPlacer[*slot] = i;
            placed.insert(*slot);
        }
    }

    // The rewrite of the whole table, less the numbers that hold nothing
    // either in the table or in the file.
    const OldInventory old = oldInventoryFromBytes(bytes);
    std::set<int> numbers = placed;
    for (const OldInventory::NumberedLine& line : old.lastLines)
        numbers.insert(line.number);
    const RewriteSettings settings { 20, 6, 4, 0.75, true, true };
    SortedInventoryBuilder builder(old, settings, false);
    for (const int number : numbers)
        builder.add(number, table[number]);
    const SortedInventory sorted = builder.finish();
    QByteArrayList written = sorted.bytes.split('\n');
    require(written.takeLast().isEmpty());
    std::multiset<QByteArray> out;
    std::set<int> writtenNumbers;
    for (QByteArray& line : written) {
        require(line.endsWith('\r'));
        line.chop(1);
        out.insert(line);
        const qsizetype comma = line.indexOf(',');
        writtenNumbers.insert(comma > 0 ? line.left(comma).toInt() : 0);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordLine line = classifyLine(lines[i]);
        if (line.kind == RecordLine::Blank)
            continue;
        ++kept;
        if (const int slot = placedBy[i]) {
            if (lastPlacer.at(slot) == i)
                require(writtenNumbers.count(slot) == 1);
            continue;
        }
        const auto number = recordNumber(line.fields.fields[0]);
        const auto placer = number ? lastPlacer.find(*number) : lastPlacer.end();
        const bool replaced = placer != lastPlacer.end() && placer->second > i;
        require(replaced || out.count(lines[i]) > 0);
    }
    // Each slot gives one line at most, each line fills one slot at most.
    require(sorted.written == int(placed.size()));
    require(written.size() <= qsizetype(kept));
    return 0;
}
