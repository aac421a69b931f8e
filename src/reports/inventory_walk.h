#pragma once

#include "store/inventory_table.h"

// The last inventory number a walk over the stock must reach: the highest
// number the loader stored, or a higher one saved since, whichever is larger.
int lastNumberToWalk(const InventoryTable& table, int MaximumInventoryNr);
