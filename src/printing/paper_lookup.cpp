/*
 * Finds the current printer's code for a paper name, ignoring case; the first match counts, and -1
 * means no usable code.
 */
#include "printing/paper_lookup.h"

#include "platform/printers.h"

#include <limits>

namespace {

// Drivers hand paper names over in slots of this many characters.
constexpr qsizetype kPaperNameSlot = 64;

QString slotName(const QString& name)
{
    // Cuts to the slot first, then at the first NUL inside it. The wanted name is not cut.
    QString slot = name.left(kPaperNameSlot);
    const qsizetype nul = slot.indexOf(QChar(u'\0'));
    if (nul >= 0)
        slot.truncate(nul);
    return slot;
}

} // namespace

qint16 GetPaperID(const QString& paperName)
{
    const QString wanted = paperName.toUpper();
    for (const platform::PrinterPaper& paper : platform::currentPrinterPapers()) {
        if (slotName(paper.name).toUpper() != wanted)
            continue;
        // A plain cast would wrap: 70000 would come out as 4464, another paper's code.
        if (paper.code < std::numeric_limits<qint16>::min() || paper.code > std::numeric_limits<qint16>::max())
            return -1;
        return static_cast<qint16>(paper.code);
    }
    return -1;
}
