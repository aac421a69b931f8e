#pragma once

#include <QString>

// What the operator reads when a report file cannot be written, where a
// written report is, and why no viewer shows it; English for 1, Spanish for 2.
QString reportNotWrittenText(int language, const QString& path, const QString& reason);
QString reportWhereText(int language, const QString& path);
QString reportNotShownText(int language, const QString& path, const QString& reason);
