#pragma once

#include "store/inventory_table.h"

#include <span>

// Frees the slots of the reading glasses the search found: their eight lens
// values become 0; flags, size, gender, comment, date and time stay.
void removeReaderSlots(InventoryTable& table, std::span<const qint16> numbers);
