#pragma once

#include <QString>
#include <QStringView>

// The options dialog's number boxes: every check, load and search reads them
// by their leading number, so a text that holds none would silently count as
// 0 (every sphere "too high", no reader found, the lowest number reset); the
// default axis goes into the axis box of an uncut lens as it stands. The
// inventory folder box is checked the same way: a NUL or other control
// character from a damaged options file does not show in it, and no system
// opens a folder whose name holds one.
enum class LimitForm {
    Dioptres, // a limit of the checks: a number of 0 or more
    Power, // a reading-glasses power: any number
    InventoryNumber, // the lowest or highest inventory number: any number
    Axis, // the axis given to an uncut lens: whole degrees, 0 to 180
    FolderName, // the inventory folder: any text without a control character
};

// True when the whole text, blanks around it aside, is a number of that form.
bool isLimitValue(QStringView text, LimitForm form);

// The box's caption as a name in a sentence: without arrows, a closing point or
// colon, or the string table's version note ("  ' V4.7-4").
QString limitName(const QString& caption);

// What the operator reads when the box of `name` holds `text`, no value of that
// form; a control character in `text` is shown by its visible symbol.
QString limitNotNumberText(int language, const QString& name, const QString& text, LimitForm form);
