#pragma once

#include "platform/file_identity.h"
#include "store/inventory_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <bitset>
#include <optional>

// The numbers whose slot a line of an inventory file fills, as the loader
// and the sorted rewrite place its lines (placeableSlot()).
class PlacedNumbers {
public:
    // Of the lines of `bytes`, which start at `offset` in their file, a
    // line's start.
    static PlacedNumbers of(QByteArrayView bytes, qint64 offset = 0);
    bool places(int number) const { return InventoryTable::isSlot(number) && m_numbers.test(std::size_t(number)); }
    PlacedNumbers& operator|=(const PlacedNumbers& other)
    {
        m_numbers |= other.m_numbers;
        return *this;
    }
    bool operator==(const PlacedNumbers&) const = default;

private:
    std::bitset<InventoryTable::MaxEntries + 1> m_numbers; // number 0 unused
};

// The placed numbers of the inventory file, kept between questions so that
// the file is read again only as far as it changed: not at all while its
// identity is the one it had, only the new end when it merely grew there,
// and whole otherwise. What this program wrote is not taken on trust; the
// file's identity alone decides.
class PlacedNumbersCache {
public:
    // How much of the file the last question read.
    enum class Read { Nothing, Tail, Whole };

    // The numbers the file at `path` places now; none when it cannot be
    // read. Valid until the next question.
    const PlacedNumbers* of(const QString& path);
    Read lastRead() const { return m_lastRead; }

private:
    void forget();
    // `bytes` is the file from m_lineStart, or from its start, to its end.
    void note(QByteArrayView bytes, qint64 offset);
    // The file grew at its end since it was read; false when what was read
    // is no longer where it was.
    bool readTail(QFile& file, const platform::FileIdentity& identity);
    bool readWhole(QFile& file, const platform::FileIdentity& identity);

    QString m_path;
    std::optional<platform::FileIdentity> m_identity; // of the file as read; none: nothing kept
    // A write after the read moves the identity on; until then only a whole
    // read tells.
    bool m_settled = false;
    qint64 m_lineStart = 0; // after the last LF read: the lines after it may still grow
    QByteArray m_lastBytes; // the bytes before the end read, to know the file again
    PlacedNumbers m_ended; // by the lines before m_lineStart
    PlacedNumbers m_all; // by every line read
    Read m_lastRead = Read::Nothing;
};
