#pragma once

#include <QString>
#include <QStringList>

// The pair on screen by each box's leading number, as the label checks read it.
struct MeasuredPair {
    double sphereR = 0, cylinderR = 0, addR = 0;
    double sphereL = 0, cylinderL = 0, addL = 0;
    bool biTrifocal = false;
};

// What the operator is warned of before the label of an unlikely measurement,
// and the notes for the error log. An empty text: nothing to warn of.
struct MeasurementWarning {
    QString text;
    QStringList logNotes;
};

// Adds that differ by a dioptre or more, or either at or below the least add
// of the options; clear glass, which replaces any add warning.
MeasurementWarning measurementWarning(const MeasuredPair& pair, double minAdd, const QString& minAddText);
