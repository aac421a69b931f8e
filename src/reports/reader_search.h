#pragma once

#include "store/inventory_table.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

// The reading glasses in stock, by the values the table holds: both spheres
// 0 or more and within 0.25 of each other, both adds 0, both cylinders within
// 0.25, and the right sphere from `minReader` to `maxReader` inclusive.
// Occupied numbers 1 to `lastNumber`, in ascending order. The search and the
// removal of all readers both go by this list.
std::vector<qint16> findReaders(const InventoryTable& table, int lastNumber, double minReader, double maxReader);

// A bound as the options hold it: its leading number, 0 when it is none.
double readerBound(const QString& text);

// The reading-glasses report of `readers`, ten five-digit numbers to a line.
QStringList readerReportLines(const std::vector<qint16>& readers, int language, const QDateTime& when);

inline constexpr char ReaderReportName[] = "Reader_Inventory_Report.txt";
