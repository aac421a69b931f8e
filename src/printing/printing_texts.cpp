/*
 * Gives the wording of printing messages in Spanish or English. One switch turns a PrintingText
 * value into a template whose %1 to %4 are still open, and the caller fills them with arg. Both
 * languages of a text must carry the same markers with the same meaning, since the caller fills
 * them without regard to the language. Some values are no messages but names of number boxes, made
 * to be put into another text as its %1.
 */
#include "printing/printing_texts.h"

QString printingText(PrintingText text, int language)
{
    // Only 2 means Spanish; another number, such as 0 or 7, gets the English text.
    const bool spanish = language == 2;
    // There is no default case, so a compiler that checks switches over enums can point out a
    // value added without a text.
    switch (text) {
    // The inventory number comes first and the printer second; exchanged arguments would still
    // fill the text, only with the wrong meaning.
    case PrintingText::LabelNotTaken:
        return spanish ? QStringLiteral("%1 NO impresa: la impresora \"%2\" no aceptó la etiqueta.")
                       : QStringLiteral("%1 NOT printed: the printer \"%2\" did not take the label.");
    // Takes the number alone, there being no printer name to give.
    case PrintingText::NoPrinter:
        return spanish ? QStringLiteral("%1 NO impresa: no hay ninguna impresora elegida.")
                       : QStringLiteral("%1 NOT printed: no printer is chosen.");
    // Names both possible causes, a missing printer and a stopped print service, and does not
    // decide between them.
    case PrintingText::PrinterNotInstalled:
        return spanish ? QStringLiteral("%1 NO impresa: la impresora \"%2\" no está instalada o el servicio de "
                                        "impresión no funciona.")
                       : QStringLiteral("%1 NOT printed: the printer \"%2\" is not installed, or the print service "
                                        "is not running.");
    // Does not say "NOT printed" as its neighbours do: the right lens's label is out, and only the
    // left one is still wanted.
    case PrintingText::LeftLensNotTaken:
        return spanish ? QStringLiteral("%1: solo se imprimió la etiqueta de la lente derecha; la impresora \"%2\" no "
                                        "aceptó la de la lente izquierda.")
                       : QStringLiteral("%1: only the right lens's label printed; the printer \"%2\" did not take "
                                        "the left lens's.");
    // The number is the one the print was asked for, not the one the screen has moved on to.
    case PrintingText::NumberChanged:
        return spanish ? QStringLiteral("Etiqueta %1 NO impresa: el número de inventario cambió mientras esperaba.")
                       : QStringLiteral("Label %1 NOT printed: the inventory number changed while it waited.");
    // Here %1 is the PD text and no inventory number, unlike in the texts above.
    case PrintingText::PdNotCarried:
        return spanish
            ? QStringLiteral(
                "Etiqueta NO impresa: el código de barras no puede llevar la PD \"%1\". Corrija la casilla PD.")
            : QStringLiteral("Label NOT printed: a bar code cannot carry the PD \"%1\". Correct the PD box.");
    // In the texts for a whole run the printer is %1, since no single inventory number is named;
    // in those for one label it is %2.
    case PrintingText::LabelRunStopped:
        return spanish ? QStringLiteral("Impresión detenida: la impresora \"%1\" no aceptó una etiqueta.")
                       : QStringLiteral("Printing stopped: the printer \"%1\" did not take a label.");
    // Has no marker, so it is shown as it stands.
    case PrintingText::LabelRunNoPrinter:
        return spanish ? QStringLiteral("Impresión detenida: no hay ninguna impresora elegida.")
                       : QStringLiteral("Printing stopped: no printer is chosen.");
    case PrintingText::LabelRunPrinterNotInstalled:
        return spanish ? QStringLiteral("Impresión detenida: la impresora \"%1\" no está instalada o el servicio de "
                                        "impresión no funciona.")
                       : QStringLiteral("Printing stopped: the printer \"%1\" is not installed, or the print "
                                        "service is not running.");
    // The second value is the paper, not the printer. An empty paper name leaves a pair of empty
    // quotation marks.
    case PrintingText::BarCodeOffPage:
        return spanish ? QStringLiteral("%1 NO impresa: los códigos de barras no caben en el papel \"%2\". Elija las "
                                        "etiquetas en las Opciones o acorte la PD.")
                       : QStringLiteral("%1 NOT printed: the bar codes do not fit on the paper \"%2\". Choose the "
                                        "label stock in the Options, or shorten the PD.");
    // Differs from the text above in that the right lens's label has already printed.
    case PrintingText::LeftLensBarCodeOffPage:
        return spanish ? QStringLiteral("%1: solo se imprimió la etiqueta de la lente derecha; los códigos de barras "
                                        "de la izquierda no caben en el papel \"%2\". Elija las etiquetas en las "
                                        "Opciones o acorte la PD.")
                       : QStringLiteral("%1: only the right lens's label printed; the left lens's bar codes do not "
                                        "fit on the paper \"%2\". Choose the label stock in the Options, or shorten "
                                        "the PD.");
    // The reason goes between brackets inside the sentence. That the previous list is kept holds
    // only while the caller replaces the file whole instead of writing into it.
    case PrintingText::VacancyListNotWritten:
        return spanish ? QStringLiteral("Vacancies.txt NO escrito (%1). Se conserva la lista anterior.")
                       : QStringLiteral("Vacancies.txt NOT written (%1). The previous list is kept.");
    case PrintingText::LabelPrintBusy:
        return spanish ? QStringLiteral("Se está imprimiendo una etiqueta; inténtelo de nuevo cuando termine.")
                       : QStringLiteral("A label is being printed; try again when it is done.");
    // The markers do not stand in numeric order, in either language. With "The first label
    // number", "abc", 1 and 500 it reads: The first label number must be a whole number from 1 to
    // 500, not "abc". Nothing was printed.
    case PrintingText::LabelNumberOutOfRange:
        return spanish ? QStringLiteral("%1 debe ser un número entero de %3 a %4, no \"%2\". No se imprimió nada.")
                       : QStringLiteral("%1 must be a whole number from %3 to %4, not \"%2\". Nothing was printed.");
    // Keeps the numbering of the text above without %4, so the lowest number is still %3.
    case PrintingText::LabelNumberTooLow:
        return spanish ? QStringLiteral("%1 debe ser un número entero de %3 o más, no \"%2\". No se imprimió nada.")
                       : QStringLiteral("%1 must be a whole number of %3 or more, not \"%2\". Nothing was printed.");
    // From here to PairsAtATime the texts are names that open the sentence of the two above:
    // capital first, no full stop.
    case PrintingText::FirstLabelNumber:
        return spanish ? QStringLiteral("El número de la primera etiqueta") : QStringLiteral("The first label number");
    case PrintingText::LastLabelNumber:
        return spanish ? QStringLiteral("El número de la última etiqueta") : QStringLiteral("The last label number");
    case PrintingText::FirstUpdNumber:
        return spanish ? QStringLiteral("El primer número UPD") : QStringLiteral("The first UPD number");
    case PrintingText::LastUpdNumber:
        return spanish ? QStringLiteral("El último número UPD") : QStringLiteral("The last UPD number");
    case PrintingText::NumbersToSkip:
        return spanish ? QStringLiteral("La cantidad de números a saltar")
                       : QStringLiteral("The count of numbers to skip");
    // Worded as a count, in the singular, so that "must be" and "debe ser" agree with it.
    case PrintingText::PairsToSkip:
        return spanish ? QStringLiteral("La cantidad de pares a saltar") : QStringLiteral("The count of pairs to skip");
    case PrintingText::PairsAtATime:
        return spanish ? QStringLiteral("La cantidad de pares de etiquetas a imprimir a la vez")
                       : QStringLiteral("The count of label pairs to print at a time");
    // The range is written out in both languages, while firstDamagedListLine takes its limit from
    // InventoryTable::isSlot; a change of the table's size must be carried over here by hand.
    case PrintingText::UpdateListLineDamaged:
        return spanish ? QStringLiteral("La línea %1 de Vacancy_list.txt no es un número de actualización y un número "
                                        "de inventario (1 a 32401): \"%2\". No se imprimió nada; corrija la línea "
                                        "y vuelva a intentarlo.")
                       : QStringLiteral("Line %1 of Vacancy_list.txt is not an update number and an inventory number "
                                        "(1 to 32401): \"%2\". Nothing was printed; correct the line and try again.");
    // The second value is a finished reason such as "Left: Cylinder must be numeric!", so no
    // punctuation follows it.
    case PrintingText::LensValueNotNumber:
        return spanish ? QStringLiteral("Etiqueta %1 NO impresa: %2") : QStringLiteral("Label %1 NOT printed: %2");
    }
    // Reached only by a value outside the cases above; the caller then gets a null string.
    return {};
}
