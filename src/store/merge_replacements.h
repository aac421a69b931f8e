#pragma once

#include "store/inventory_table.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// A merge puts each record into the slot of its number, over whatever the
// slot held: the numbers whose stored pair a different record replaced.
std::vector<int> replacedPairs(const InventoryTable& before, const InventoryTable& after);

// What the load's status line adds for them (1 English, 2 Spanish): the
// count and the first numbers; empty when there were none.
QString replacedPairsNote(const std::vector<int>& numbers, int language);

// Numbers from `from` to `to` with a record in the file's `bytes` whose slot is
// free and not freed this run, or freed and then saved to the file only: a table
// not loaded from the file takes them for vacant.
std::vector<int> numbersStoredOnlyInFile(QByteArrayView bytes, const InventoryTable& table, int from, int to);
