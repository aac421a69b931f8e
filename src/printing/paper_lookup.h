#pragma once

#include <QString>
#include <QtGlobal>

// The current printer's code for the paper of this name, compared without
// regard to case and nothing else; -1 when the printer does not offer it or
// cannot be asked. The caller sets the printer's paper size with the result.
qint16 GetPaperID(const QString& paperName);
