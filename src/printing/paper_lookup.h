#pragma once

#include <QString>
#include <QtGlobal>

// The current printer's code for the paper of this name, case aside; -1 when it
// is not offered or the printer cannot be asked. The caller sets the paper with it.
qint16 GetPaperID(const QString& paperName);
