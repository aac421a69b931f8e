#pragma once

#include <QString>

// The word the options put in place of the inventory folder when the program
// writes no inventory file.
inline const QString kNoFileFolder = QStringLiteral("NOFILE");

// True when `folder` is that word, in any letter case: a hand-edited options
// file may say "nofile", and no reader may take it for a folder name.
bool fileOutputOff(const QString& folder);
