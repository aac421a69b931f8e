#pragma once

#include <QString>

// What the operator reads when a report file cannot be written, and where a
// written report is when no viewer could show it; English for 1, Spanish for 2.
QString reportNotWrittenText(int language, const QString& path, const QString& reason);
QString reportWhereText(int language, const QString& path);
