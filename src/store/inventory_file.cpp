#include "store/inventory_file.h"

#include "platform/file_lookup.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kCanonical = QStringLiteral("Total_Inventory.txt");
const QString kCreated = QStringLiteral("Total_inventory.txt");

struct Found {
    QString path;
    int spellings = 0;
};

Found findOne(const QString& folder, const QString& canonical, const QString& created)
{
    const QStringList names = platform::entriesAnyCase(folder, canonical);
    const QDir dir(folder);
    if (names.isEmpty())
        return { dir.filePath(created), 0 };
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

QString resolveVacancyList(const QString& folder)
{
    return findOne(folder, QStringLiteral("Vacancy_list.txt"), QStringLiteral("Vacancy_list.txt")).path;
}
