#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

// The texts one eye's table of the analysis window shows.
struct EyeTableTexts {
    QStringList low, high; // the A and B lists
    std::array<QStringList, 8> columns; // NO, Low, Med, High, Total, ATR, WTR, Oblique
    std::array<QString, 8> totals; // the total boxes, in the same order
    QString notBiFocals;
};

struct AnalysisTableTexts {
    EyeTableTexts left, right;
    bool clearGlassShown = false;
};

// The text without its first blank.
QString RemoveFirstSpace(const QString& text);

// The printout of the two tables: 48 lines when the clear-glass notice is
// shown, 47 when not.
QStringList analysisPrintoutLines(const AnalysisTableTexts& tables, int language, const QDateTime& when);

inline constexpr char AnalysisPrintoutName[] = "Inventory_Analysis_report.txt";
