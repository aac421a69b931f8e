/*
 * Turns recorded print lines into short strings of font letter, size and text, so that a test can
 * compare a whole line at once; a font that is neither Courier nor the D font is written as F.
 */
#pragma once

#include "platform/print_line.h"

#include <QList>
#include <QStringList>

// "C10|text": Courier, "D15|"/"F15|": the two bar-code fonts, with the size.
inline QStringList described(const QList<platform::PrintLine>& job)
{
    QStringList lines;
    for (const platform::PrintLine& line : job) {
        const QString font = line.font == platform::kCourier ? QStringLiteral("C")
            : line.font == platform::kCode39FontD            ? QStringLiteral("D")
                                                             : QStringLiteral("F");
        lines.append(font + QString::number(line.points) + u'|' + line.text);
    }
    return lines;
}
