#pragma once

#include "store/inventory_table.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

// The reading glasses among numbers 1 to `lastNumber`, ascending: both spheres 0
// or more and within 0.25, both adds 0, both cylinders within 0.25, the right
// sphere from `minReader` to `maxReader`. The search and removal go by this list.
std::vector<qint16> findReaders(const InventoryTable& table, int lastNumber, double minReader, double maxReader);

// A bound as the options hold it: its leading number, 0 when it is none.
double readerBound(const QString& text);

// The reading-glasses report of `readers`, ten five-digit numbers to a line.
QStringList readerReportLines(const std::vector<qint16>& readers, int language, const QDateTime& when);

inline constexpr char ReaderReportName[] = "Reader_Inventory_Report.txt";
