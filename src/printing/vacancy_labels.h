#pragma once

#include "printing/label_sink.h"

#include <QString>

#include <functional>
#include <optional>

// The number label runs of the vacancy-label dialog, on the two-up stock of
// small labels: one job fills a pair of labels.

// The text of a vacancy label, centred by blanks: the dialog measures it in its
// design font, where a digit is 90 twips wide, in units of 82.5 twips.
QString PadLabelNumber(const QString& Text);
int labelNumberUnits(const QString& Text);

// How a run ended, so the dialog can say so.
enum class LabelRunEnd {
    Finished, // the range or the list is done, or the operator stopped at a batch question
    RangeError, // the last vacancy number is not above the first: nothing printed
    NoMoreToPrint, // the update list is exhausted or cannot be read
    PrinterRefused, // the printer did not take a job; the run stopped there
};

// Asked after each batch with the number of label pairs printed in it, as the
// dialog shows it; true goes on.
using BatchQuestion = std::function<bool(const QString& pairsPrinted)>;

struct VacancyRun {
    qint64 lowestAllowed = 1;
    qint64 highest = 0; // the highest number loaded
    qint64 first = 1, last = 32401;
    qint64 skip = 0;
    qint64 howMany = 20;
    QString howManyText = QStringLiteral("20");
    bool printAll = false; // every number of the range, occupied or not
    std::function<bool(qint64)> occupied;
};
LabelRunEnd printVacancyLabels(const VacancyRun& run, LabelSink& sink, const BatchQuestion& goOn);

struct UpdNumberRun {
    qint64 first = 1, last = 32401;
    qint64 howMany = 20;
    QString howManyText = QStringLiteral("20");
};
LabelRunEnd printUpdNumberLabels(const UpdNumberRun& run, LabelSink& sink, const BatchQuestion& goOn);

// The update list: pairs of update and inventory numbers, read in pairs.
struct UpdateListRun {
    QString listPath;
    qint64 skip = 0; // pairs of records passed over at the start
    qint64 howMany = 20;
};
LabelRunEnd printUpdateInventoryLabels(const UpdateListRun& run, LabelSink& sink, const BatchQuestion& goOn);

// A line of the update list that is not an update number and an inventory
// number (1 to 32401), counted from 1: read in pairs of fields, it would put the
// next line's update number on a label as its inventory number.
struct DamagedListLine {
    qsizetype lineNumber = 0;
    QString text;
};
// The list's first damaged line; blank lines at its end are none. nullopt
// also for a list that cannot be read, which the run itself reports.
std::optional<DamagedListLine> firstDamagedListLine(const QString& listPath);

// The number of a text box as the runs count it: its leading number rounded,
// halves to even; 0 when it has none or it is out of reach.
qint64 labelRunNumber(const QString& text);

// The number of a box whose text, blanks around it aside, is up to nine digits;
// nullopt for any other text (letters, a sign, a point, nothing).
std::optional<qint64> wholeLabelNumber(const QString& text);
