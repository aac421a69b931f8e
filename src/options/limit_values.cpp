/*
 * Decides whether a text from a limit or folder box is acceptable for its form, and words the
 * message for one that is not. The check and the wording both switch on the same LimitForm, so a
 * new form needs a case in each. No state is kept: the results depend on the arguments alone.
 */
#include "options/limit_values.h"

#include "store/number_forms.h"

#include <algorithm>

namespace {

struct FormWords {
    const char* what;
    const char* how;
};

// Language 2 gives Spanish, any other number English. The pointers refer to UTF-8 literals, so the
// caller has to decode them with fromUtf8 for the accents to survive.
FormWords wordsOf(LimitForm form, int language)
{
    const bool spanish = language == 2;
    switch (form) {
    case LimitForm::Dioptres:
        return spanish
            ? FormWords { "un número de 0 o más", "Escríbalo con cifras y un punto decimal, como 1.50." }
            : FormWords { "a number of 0 or more", "Type it with digits and a decimal point, such as 1.50." };
    case LimitForm::Power:
        return spanish ? FormWords { "un número", "Escríbalo con cifras y un punto decimal, como 1.50." }
                       : FormWords { "a number", "Type it with digits and a decimal point, such as 1.50." };
    case LimitForm::InventoryNumber:
        return spanish ? FormWords { "un número", "Escríbalo solo con cifras, como 00001." }
                       : FormWords { "a number", "Type it with digits only, such as 00001." };
    case LimitForm::Axis:
        return spanish ? FormWords { "un número entero de 0 a 180", "Escríbalo solo con cifras, como 90." }
                       : FormWords { "a whole number from 0 to 180", "Type it with digits only, such as 90." };
    case LimitForm::FolderName:
        // The box is locked: unticking "No File Output" is what puts a folder back.
        if (spanish)
            return FormWords { "un nombre de carpeta",
                "Contiene un carácter NUL u otro carácter de control, que ningún nombre de carpeta puede tener. "
                "Marque «Sin Entrada o Salida de Archivo.» y desmárquela para volver a poner la carpeta de "
                "«Mis Documentos»." };
        return FormWords { "a folder name",
            "It holds a NUL or other control character, which no folder name can hold. Tick \"No File Output or "
            "input.\" and untick it to put the folder in \"My Documents\" back." };
    }
    return {};
}

// The text as a message box can show it: a control character would show as
// nothing, or cut the text short.
QString visibleText(const QString& text)
{
    // Adding 0x2400 lands on the Unicode control pictures: a tab, 0x09, becomes U+2409 and a NUL
    // U+2400. The length stays the same.
    QString shown = text;
    for (QChar& c : shown) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
    }
    return shown;
}

} // namespace

bool isLimitValue(QStringView text, LimitForm form)
{
    // Tested before the number parsing, which a folder name would fail. An empty name passes, as
    // it holds no control character.
    if (form == LimitForm::FolderName)
        return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
    const std::optional<double> value = wholeTextNumber(text);
    if (!value)
        return false;
    switch (form) {
    case LimitForm::Dioptres:
        // Compared with a value's size: below 0 it would refuse every value.
        return *value >= 0;
    case LimitForm::Axis: {
        // Put into an axis box unchecked, it must be what the axis check passes.
        const QStringView digits = text.trimmed();
        // Digits only, so "90.0" and "+90" are refused although they are numbers. A minus sign
        // fails here too, which is why only the upper bound is compared: "180" passes, "181" does
        // not.
        return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })
            && *value <= 180;
    }
    case LimitForm::Power:
    case LimitForm::InventoryNumber:
        return true;
    case LimitForm::FolderName:
        break;
    }
    return false;
}

QString limitName(const QString& caption)
{
    QString name = caption;
    // The version note goes first; otherwise the text would end in its digits and the loop below
    // would find no mark to remove.
    if (const qsizetype note = name.indexOf(QStringLiteral("  ' V")); note >= 0)
        name.truncate(note);
    name = name.trimmed();
    // Stops at the first other character, a blank included: "Nr. ==>" loses its arrow but keeps
    // the point, and the last trim gives "Nr.". The empty test protects back() when a caption is
    // nothing but marks.
    while (!name.isEmpty() && QStringView(u"=>.:").contains(name.back()))
        name.chop(1);
    return name.trimmed();
}

QString limitNotNumberText(int language, const QString& name, const QString& text, LimitForm form)
{
    const FormWords words = wordsOf(form, language);
    const QString what = QString::fromUtf8(words.what);
    const QString how = QString::fromUtf8(words.how);
    const QString shown = visibleText(text);
    // One arg() call with all four texts replaces the places in a single pass, so a "%3" typed
    // into the box is shown as typed. Chained calls would fill it in.
    if (language == 2)
        return QStringLiteral("%1: «%2» no es %3.\r\n%4\r\nNo se aplicó ni se guardó nada.")
            .arg(name, shown, what, how);
    return QStringLiteral("%1: \"%2\" is not %3.\r\n%4\r\nNothing was applied or saved.").arg(name, shown, what, how);
}
