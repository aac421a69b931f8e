/*
 * Turns a folder into the one path its readers and writers share, and bounds what is read from
 * there. Both resolvers use one lookup that ignores letter case and still yields a path when
 * nothing matches. The refusal check and the read share one size limit and one wording for
 * oversize.
 */
#include "store/inventory_file.h"

#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "store/record_lines.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

const QString kCanonical = QStringLiteral("Total_Inventory.txt");
const QString kCreated = QStringLiteral("Total_inventory.txt");

struct Found {
    QString path;
    // 0 when `path` names a file not there yet.
    int spellings = 0;
};

Found findOne(const QString& folder, const QString& canonical, const QString& created)
{
    const QStringList names = platform::entriesAnyCase(folder, canonical);
    const QDir dir(folder);
    if (names.isEmpty())
        return { dir.filePath(created), 0 };
    // With only TOTAL_INVENTORY.TXT and total_inventory.txt there, the upper-case one sorts first
    // and is taken.
    QString chosen = names.contains(canonical) ? canonical : names.first();
    return { dir.filePath(chosen), int(names.size()) };
}

} // namespace

InventoryFileChoice resolveInventoryFile(const QString& folder)
{
    const Found found = findOne(folder, kCanonical, kCreated);
    InventoryFileChoice choice { found.path, {} };
    if (found.spellings > 1)
        choice.note = QFileInfo(found.path).fileName();
    return choice;
}

QString inventoryFileNote(const InventoryFileChoice& choice, int language)
{
    if (choice.note.isEmpty())
        return {};
    return ownText(language, OwnText::SeveralInventoryFiles).arg(choice.note);
}

// Several spellings go unreported here: the count is dropped.
QString resolveVacancyList(const QString& folder)
{
    return findOne(folder, QStringLiteral("Vacancy_list.txt"), QStringLiteral("Vacancy_list.txt")).path;
}

QString inventoryFileRefusal(int language, const QString& path)
{
    return fileThereRefusal(language, path, RecordLine::LargestFile, OwnText::LargerThanAnyInventory);
}

std::optional<QByteArray> readInventoryBytes(int language, const QString& path, QString* refusal)
{
    platform::FileRead read = platform::readFile(path, RecordLine::LargestFile);
    // Nothing there, or a file that could not be read whole, is said by the caller.
    const bool refused
        = read.refusal != platform::ReadRefusal::Missing && read.refusal != platform::ReadRefusal::Failed;
    // Set on every call, so an empty text without bytes means missing or failed.
    if (refusal)
        *refusal = refused ? fileReadRefusalText(language, read, OwnText::LargerThanAnyInventory) : QString();
    return std::move(read.bytes);
}
