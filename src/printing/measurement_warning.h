#pragma once

#include "store/pair_values.h"

#include <QString>
#include <QStringList>

// What the operator is warned of before the label of an unlikely measurement,
// and the notes for the error log. An empty text: nothing to warn of.
struct MeasurementWarning {
    QString text;
    QStringList logNotes;
};

// Adds that differ by a dioptre or more, or either at or below the least add
// of the options; clear glass, which replaces any add warning. Each box is read
// by its leading number.
MeasurementWarning measurementWarning(const PairValues& pair, double minAdd, const QString& minAddText);
