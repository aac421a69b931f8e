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

// Numbers from `from` to `to` that a record of the inventory file's `bytes`
// holds while their slot is free and was not freed in this run, or got a
// pair saved to the file only after it was freed: a table that was not
// loaded from the file takes them for vacant numbers.
std::vector<int> numbersStoredOnlyInFile(QByteArrayView bytes, const InventoryTable& table, int from, int to);
