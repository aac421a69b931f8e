#pragma once

#include <QString>

namespace platform {

// Whether the two paths name one existing file, whatever the spelling, case,
// links or relative parts that lead to it. False when either is missing.
bool isSameFile(const QString& first, const QString& second);

} // namespace platform
