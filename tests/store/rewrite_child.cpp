// A sorted rewrite of the inventory in the folder given, as the program runs
// it, for the crash test to kill. Before the replace and before the marker
// goes it says where it is and waits for a line on its input, so the parent
// can kill it there or let it run on (an input that is closed lets it run).
#include "store/inventory_record.h"
#include "store/sorted_rewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

void reached(const char* step)
{
    std::printf("%s\n", step);
    std::fflush(stdout);
    char answer[16];
    if (!std::fgets(answer, sizeof answer, stdin))
        return;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString path = folder.filePath(QStringLiteral("Total_Inventory.txt"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 3;
    InventoryTable table;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(',');
        if (parts.size() != InventoryRecord::FieldCount)
            continue;
        InventoryRecord record;
        for (int i = 0; i < InventoryRecord::FieldCount; ++i)
            record.fields[i] = QString::fromLatin1(parts[i]);
        const auto number = recordNumber(record.fields[0]);
        const auto slot = slotFromRecord(record);
        if (number && slot && InventoryTable::isSlot(*number))
            table[*number] = *slot;
    }
    file.close();
    const auto old = readOldInventory(path);
    if (!old)
        return 4;
    const SortedInventory sorted = buildSortedInventory(table, *old, { 20, 6, 4, 0.75, true, true }, true);
    reached("replacing");
    const RewriteFileResult written = replaceInventoryFile(
        path, folder.filePath(QStringLiteral("total_Inventory.txt")), old->exists, sorted.bytes, QStringLiteral("S"));
    if (!written.ok)
        return 5;
    reached("replaced");
    return deleteSortMarker(folder.filePath(QStringLiteral("Need_sort.flg"))) ? 0 : 6;
}
