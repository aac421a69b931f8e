#pragma once

#include "store/inventory_table.h"

#include <QStringList>

// The lines of Vacancies.txt: each number from `first` to `last` whose slot holds
// no record, without leading zeros; numbers beyond the table are not listed.
QStringList vacancyListLines(const InventoryTable& table, qint64 first, qint64 last);
