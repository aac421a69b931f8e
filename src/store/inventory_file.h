#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The program names the inventory file in several letter cases: every reader
// and writer asks here, so a case-sensitive file system still gives them one file.
struct InventoryFileChoice {
    QString path;
    // Several spellings lie in the folder: which one is used, for the status
    // line. Empty otherwise.
    QString note;
};

// Total_Inventory.txt in `folder` (with or without a final separator). Of
// several spellings the exact one wins, else the first in byte order; when
// there is none, the spelling the save creates ("Total_inventory.txt").
InventoryFileChoice resolveInventoryFile(const QString& folder);

// The note in the operator's language (1 English, 2 Spanish).
QString inventoryFileNote(const InventoryFileChoice& choice, int language);

// Vacancy_list.txt of the update loads, found the same way.
QString resolveVacancyList(const QString& folder);

// Why the file at `path` is no inventory to read or write, naming it (1 English,
// 2 Spanish): no regular file, a link to nothing, or larger than any inventory.
// Empty otherwise, also where nothing is there.
QString inventoryFileRefusal(int language, const QString& path);

// The bytes of the inventory at `path`, after that check: nullopt when it is
// not there, refused (the reason in `refusal`) or not read whole.
std::optional<QByteArray> readInventoryBytes(int language, const QString& path, QString* refusal = nullptr);
