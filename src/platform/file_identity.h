#pragma once

#include <QString>

namespace platform {

// Whether the two paths name one existing file, whatever the links or
// relative parts that lead to it, and on Windows the letter case. False when
// either is missing.
bool isSameFile(const QString& first, const QString& second);

} // namespace platform
