#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>

// Lensmeter messages for the tests, laid out from the markers and distances
// the parsers read: each text at its 1-based position, blanks between.
QString layout(std::initializer_list<std::pair<int, QStringView>> pieces);

// A complete two-lens reading of the instrument key, as the instrument sends
// it (lines ended by CR LF where it has lines). Every sample reads as
//   left  -1.25 / -0.50 x 90, add 2.00
//   right +0.75 / -1.00 x 180, add 2.00
// in the form the instrument's parser gives them. Empty for a key without one.
QString sampleReading(QStringView key);
