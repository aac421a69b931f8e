// Tallyra's deleted-and-rejected list over any bytes, applied to a table of
// nine stored pairs: only a pair the list names exactly is freed or takes a
// new gender, each freed pair is told once, and the counts add up.
#include "store/deleted_list.h"
#include "store/record_lines.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

constexpr int kStored = 9;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static InventoryTable table;
    const QString path = dir.filePath(QStringLiteral("Deleted_Inventory.txt"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // Pair n: spheres -n and -n/4, gender 1, saved on one day.
    for (int n = 1; n <= kStored; ++n) {
        InventorySlot slot;
        slot.Occupied = true;
        slot.LeftSphere = -n;
        slot.RightSphere = -n / 4.0;
        slot.Gender = 1;
        slot.Date = QStringLiteral("1/17/2022");
        slot.Time = QStringLiteral("3:05:09 PM");
        table[n] = slot;
    }
    std::set<int> freed;
    int records = 0;
    const DeletedListResult result = applyDeletedList(table, path, [&](int slot) {
        ++records;
        if (slot != 0) {
            check(slot >= 1 && slot <= kStored && !table[slot].Occupied);
            check(freed.insert(slot).second);
        }
    });
    check(result.deleted == int(freed.size()));
    check(records == result.deleted + result.rejected + result.skipped + result.malformed);
    check(result.endLine >= 0 && result.linesAfterEnd >= 0);
    // A list saved as UTF-16 is refused whole: no line ended it, none applied.
    const bool refusedWhole = result.end == DeletedListEnd::Failure && result.fault == DeletedListFault::Utf16;
    check(!refusedWhole || records == 0);
    check((result.endLine == 0) == (result.end == DeletedListEnd::Summary || size == 0 || refusedWhole));
    for (int n = 1; n <= kStored; ++n) {
        const InventorySlot& slot = table[n];
        check(slot.Occupied != freed.count(n) > 0);
        check(slot.Rejections >= 0);
    }
    for (const int language : { 1, 2 }) {
        countedLinesNote(result.malformed, language, OwnText::MalformedLinesNotApplied);
        earlyEndNote(result, language);
    }
    return 0;
}
