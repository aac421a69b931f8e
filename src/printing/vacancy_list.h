#pragma once

#include "store/inventory_table.h"

#include <QStringList>

// The lines of Vacancies.txt: every number from `first` to `last` whose slot
// holds no record, without leading zeros. Numbers beyond the table's slots
// are no inventory numbers and are not listed.
QStringList vacancyListLines(const InventoryTable& table, qint64 first, qint64 last);
