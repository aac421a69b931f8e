#pragma once

#include "store/inventory_table.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

// The lines of the Reports menu's reports, each to end in CR LF; they only read
// the table. `language` is 1 English or 2 Spanish; `when` is the "As of" moment.

// Occupied numbers whose last showing found an error, ten to a line.
QStringList errorReportLines(const InventoryTable& table, int language, const QDateTime& when);

// Occupied numbers rejected by the stock program, with their rejection counts.
QStringList rejectedItemReportLines(const InventoryTable& table, int language, const QDateTime& when);

// Free numbers from `lowestAllowed` (the options' text, by its leading number)
// to `lastNumber`.
QStringList vacancyReportLines(
    const InventoryTable& table, const QString& lowestAllowed, int lastNumber, int language, const QDateTime& when);

// Occupied numbers 1 to `lastNumber` counted by gender; a value outside 0..3
// counts as either.
QStringList genderReportLines(const InventoryTable& table, int lastNumber, int language, const QDateTime& when);

// Occupied numbers 1 to `lastNumber` whose both lenses the last analysis
// marked clear. The marks are indexed by inventory number.
QStringList clearGlassReportLines(const InventoryTable& table, const std::vector<bool>& clearLeft,
    const std::vector<bool>& clearRight, int lastNumber, int language, const QDateTime& when);

// The base names the reports stamp.
inline constexpr char ErrorReportName[] = "Total_Inventory_Errors_Report.txt";
inline constexpr char RejectedItemReportName[] = "Total_Inventory_Rejected_Report.txt";
inline constexpr char VacancyReportName[] = "Inventory_report.txt";
inline constexpr char GenderReportName[] = "Gender_report.txt";
inline constexpr char ClearGlassReportName[] = "Clear_Glass_report.txt";
