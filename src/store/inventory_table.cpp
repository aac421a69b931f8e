#include "store/inventory_table.h"

#include <QtGlobal>

#include <cstring>
#include <type_traits>

// The blocks come zeroed from the system, unwritten pages and all: that is
// only a table of free slots if a free slot is all zero bytes.
static_assert(std::is_trivially_copyable_v<InventorySlot> && std::is_trivially_destructible_v<InventorySlot>);

InventoryTable::InventoryTable(const InventoryTable& other)
{
    *this = other;
}

InventoryTable& InventoryTable::operator=(const InventoryTable& other)
{
    if (this == &other)
        return *this;
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        if (!other.m_blocks[i]) {
            m_blocks[i].reset();
            continue;
        }
        if (!m_blocks[i])
            m_blocks[i] = makeBlock();
        std::memcpy(m_blocks[i].get(), other.m_blocks[i].get(), BlockSlots * sizeof(InventorySlot));
    }
    return *this;
}

void InventoryTable::outsideTable(qint64 number)
{
    qFatal("inventory slot %lld outside 1..%d", static_cast<long long>(number), MaxEntries);
}

InventoryTable::Block InventoryTable::makeBlock()
{
    void* memory = std::calloc(BlockSlots, sizeof(InventorySlot));
    if (!memory)
        qFatal("no memory for the inventory");
    return Block(static_cast<InventorySlot*>(memory));
}

const InventorySlot& InventoryTable::freeSlot()
{
    static const InventorySlot slot;
    return slot;
}

void InventoryTable::clear()
{
    // Blocks never made are free already and stay unmade.
    for (Block& block : m_blocks) {
        if (!block)
            continue;
        for (std::size_t i = 0; i < BlockSlots; ++i) {
            InventorySlot& slot = block[i];
            slot.Occupied = false;
            slot.ErrorFlag = false;
            slot.HeldThisRun = false;
            slot.SupersededByFile = false;
        }
    }
}

int InventoryTable::occupiedCount() const
{
    // Block by block, so blocks never made cost nothing.
    int count = 0;
    for (const Block& block : m_blocks) {
        if (!block)
            continue;
        for (std::size_t i = 0; i < BlockSlots; ++i)
            count += block[i].Occupied ? 1 : 0;
    }
    return count;
}
