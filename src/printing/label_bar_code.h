#pragma once

#include "printing/label_values.h"

#include <QString>

// The flag, gender and scratch boxes the right lens's bar code carries. A
// gender box counts only when it is both ticked and shown.
struct LabelFlags {
    bool sunglasses = false, reading = false, progressive = false, biTrifocal = false, scratched = false;
    bool male = false, female = false, child = false, either = false;
};

// "0" to "9", "A" to "F" for 0 to 15.
QString GetHexDigit(int value);
// Two hexadecimal digits: the kinds of glasses, then scratch and gender.
QString flagsCode(const LabelFlags& flags);

// The frame for the label and the left bar code: the PD if any, else the ticked
// size; empty when neither says anything, so no label carries another pair's
// size. The Humphrey LA360 always uses the PD it sends.
struct SizeBoxes {
    QString typeLensmeter;
    QString instrumentPd;
    bool small = false, medium = false, large = false;
    QString pdBox;
};
QString labelSizeTag(const SizeBoxes& boxes);

// One lens's bar-code text: two blanks of quiet zone, then the values between
// the Code 39 start and stop characters.
QString LabelBarCode(const QString& Code, const LensLabelValues& lens, const QString& tail);

// The text between the start and stop characters of a bar-code text.
QString barCodeContent(const QString& labelBarCode);

// Whether Code 39 can carry the text unchanged: digits, capitals, blank and
// "-" "." "$" "/" "+" "%".
bool code39Carries(const QString& text);
