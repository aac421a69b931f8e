#pragma once

#include "printing/label_bar_code.h"
#include "printing/label_sink.h"
#include "printing/label_values.h"

#include <QString>

#include <optional>

// Everything a label of the pair on screen prints, made once by labelInput()
// (printing/print_rules.h).
struct LabelInput {
    LabelStyle style = LabelStyle::Brief;
    LensBoxes left, right;
    LabelFlags flags;
    bool anAddBoxFilled = false; // at least one add box holds a text
    QString sizeTag;
    QString date;
    QString comment; // after tagging
    QString initials;
    QString inventoryNr; // as shown, leading zeros and all
    bool printInventoryNr = false;
    bool showSE = false;
    QString leftSE, rightSE;
    bool shortAddressStock = false; // the text-only style on the 30336 stock
};

PairLabelValues labelValues(const LabelInput& input);

// " [ Sunglasses, BiFocal, For Female      ( date ) ]", or " ( date )".
QString flagLineText(const LabelFlags& flags, bool anAddBoxFilled, const QString& date);

// The comment line of the style; nullopt when the style prints none for it.
std::optional<QString> commentLineText(LabelStyle style, const QString& comment, const QString& initials);

// A lens's bar-code text twice, in the two bar-code fonts at 15 points.
void printBarCode(LabelSink& sink, const QString& labelBarCode);

// Prints the label of the style, one job, two for the uncut lenses. False as
// soon as the printer refuses a job; the rest is not printed.
bool printLabel(LabelSink& sink, const LabelInput& input);

// The field of the label's bar codes that Code 39 cannot carry; nullopt when
// both codes can be printed (and always for the style without bar codes).
std::optional<QString> uncarriedBarField(const LabelInput& input);
