#include "store/inventory_file.h"

#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "store/record_lines.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFile>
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

QString inventoryFileRefusal(int language, const QString& path)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    if (!file.exists()) {
        if (!file.isSymLink())
            return {};
        // A link in a loop, or to nothing: opening it names which.
        QFile link(path);
        const QString why = link.open(QIODevice::ReadOnly) ? QString() : reasonInSentence(link.errorString());
        return ownText(language, OwnText::LinkLeadsNowhere).arg(shown, why);
    }
    if (file.isDir())
        return ownText(language, OwnText::PathIsFolder).arg(shown);
    // A pipe would wait for ever for a writer, a device give bytes without end.
    if (!file.isFile())
        return ownText(language, OwnText::NotOrdinaryFile).arg(shown);
    if (file.size() > RecordLine::LargestFile)
        return ownText(language, OwnText::LargerThanAnyInventory).arg(shown).arg(file.size());
    return {};
}

std::optional<QByteArray> readInventoryBytes(int language, const QString& path, QString* refusal)
{
    const QString why = inventoryFileRefusal(language, path);
    if (refusal)
        *refusal = why;
    if (!why.isEmpty())
        return std::nullopt;
    return platform::readFileBytes(path);
}
