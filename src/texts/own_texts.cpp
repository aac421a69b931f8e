/*
 * Holds a fixed table of message texts in English and Spanish and gives out one of them by key and
 * language. A key's numeric value is its place in the table, so ownText reads the pair straight
 * from the array without a search, and a compile-time check keeps places and keys in step. Many
 * texts carry placeholders such as %1, which the caller fills in after the lookup;
 * helpNotShownText does so with a reason and a folder. The table is constant and nothing here
 * changes at run time, so a call depends on no earlier call.
 */
#include "texts/own_texts.h"

#include <cstddef>
#include <iterator>

namespace {

// One table row. The fields are filled by position, so the order key, English, Spanish must be
// kept in each row; both wordings are plain char pointers, and swapping them would compile and
// show each language to users of the other. A row given only two values would compile as well,
// with the Spanish pointer null, so a new row needs both wordings written out. The check below
// compares keys and the row count and looks at nothing in the wordings.
struct TextPair {
    // Repeats the row's index as a name. ownText does not read it: the lookup goes by position
    // alone, and the key is there for inKeyOrder to compare with that position.
    // SortMarkerNotWritten stands in the first row and so has the value 0, AxisBeyondRange in the
    // second has 1. To add a text, put its key into the enum and its row into the table at the
    // same place; adding only the key stops the build.
    OwnText key;
    // The wording for language 1. Several wordings are pieces of a sentence, and their first and
    // last characters matter: "no program to show PDF files is installed on this computer" has
    // neither capital nor full stop, because helpNotShownText sets it into the middle of
    // HelpNotShown, after "could not be shown: " and before ". The document is in the folder".
    // Leading blanks, semicolons and commas in other pieces are part of the wording too, and
    // ownText hands them out as they stand.
    const char* english;
    // The wording for language 2. It needs the same placeholders as the English one, so that a
    // caller can pass the same values whichever language it got. Their order in the sentence may
    // differ, because QString::arg goes by the number and not by the position:
    // LabelNumberOutOfRange names %3 and %4 before %2, and the second value still lands in the
    // quotes. If one wording left out a placeholder, the values would shift, as arg fills the
    // lowest numbers it finds.
    const char* spanish;
};

// Both forms are UTF-8.
constexpr TextPair kTexts[] = {
    { OwnText::SortMarkerNotWritten,
        "The marker Need_sort.flg could not be written (%1): the next start will not know that the inventory still "
        "needs sorting.",
        "No se pudo escribir el marcador Need_sort.flg (%1): el próximo inicio no sabrá que el inventario aún "
        "necesita ordenarse." },
    { OwnText::AxisBeyondRange, "%1 %2 is beyond 0 to 180.", "%1 %2 está fuera de 0 a 180." },
    { OwnText::ValueNotNumber, "%1 \"%2\" is not a number.", "%1 «%2» no es un número." },
    { OwnText::ReadingErrorRedo, "Reading error!  %1  Redo test.", "¡Error de lectura!  %1  Repita la prueba." },
    { OwnText::TwoMessagesInOneReading, "Reading error!  Two messages arrived as one reading.  Redo test.",
        "¡Error de lectura!  Llegaron dos mensajes como una sola lectura.  Repita la prueba." },
    { OwnText::DiagnosticLineLost, "  DiagnosticFile.txt could not be written (%1); its line was lost.",
        "  No se pudo escribir DiagnosticFile.txt (%1); se perdió su línea." },
    { OwnText::ScanNotUsed, "Scan not used: it is not a command, a lens code from a label or an OD: or OS: line.",
        "Lectura no usada: no es una orden, ni el código de una lente de una etiqueta, ni una línea OD: u OS:." },
    { OwnText::ReadingWhilePairWaits,
        "Reading error!  A reading came while the pair on screen and the reading after it wait to be saved: it was "
        "not taken.  Save or clear the pair, then redo test.",
        "¡Error de lectura!  Llegó una lectura mientras el par en pantalla y la lectura siguiente esperan ser "
        "guardados: no se tomó.  Guarde o borre el par y repita la prueba." },
    { OwnText::LineNeverSilent,
        "The lensmeter line does not fall silent: no reading can be taken. Check the lensmeter's settings and its "
        "cable.",
        "La línea del lensómetro no queda en silencio: no se puede tomar ninguna lectura. Revise la configuración "
        "del lensómetro y su cable." },
    { OwnText::CharactersLostOnLine, "Reading error!  Characters were lost on the lensmeter line.  Redo test.",
        "¡Error de lectura!  Se perdieron caracteres en la línea del lensómetro.  Repita la prueba." },
    { OwnText::PortNoSuchDevice, "no such device", "no existe el dispositivo" },
    { OwnText::PortNoAccess, "access denied or in use", "acceso denegado o en uso" },
    { OwnText::PortNotSerial, "not a serial port", "no es un puerto serie" },
    { OwnText::PortGone, "the device stopped answering (unplugged?)",
        "el dispositivo dejó de responder (¿desconectado?)" },
    { OwnText::LensmeterLinkLost, "Lensmeter link lost on %1: %2.", "Conexión con el lensómetro perdida en %1: %2." },
    { OwnText::LensmeterPortNotOpened, "Lensmeter port %1 cannot be opened: %2.",
        "No se puede abrir el puerto del lensómetro %1: %2." },
    { OwnText::PortRetrying, " Retrying every %1 s.", " Se reintenta cada %1 s." },
    { OwnText::ArrivingReadingDiscarded, " The reading that was arriving was discarded: redo test.",
        " Se descartó la lectura que estaba llegando: repita la prueba." },
    { OwnText::LensmeterLinkBack, "Lensmeter link back on %1.", "Conexión con el lensómetro restablecida en %1." },
    { OwnText::PathIsFolder, "%1 is a folder, not a file", "%1 es una carpeta, no un archivo" },
    { OwnText::LinkLeadsNowhere, "%1 is a link that leads to no file (%2)",
        "%1 es un enlace que no lleva a ningún archivo (%2)" },
    { OwnText::NotOrdinaryFile, "%1 is no ordinary file (a device or a pipe); nothing was read from it",
        "%1 no es un archivo común (es un dispositivo o una tubería); no se leyó nada de él" },
    { OwnText::LargerThanAnyInventory, "%1 is larger than any inventory (%2 bytes)",
        "%1 es más grande que cualquier inventario (%2 bytes)" },
    { OwnText::PathMissing, "%1 is not there", "%1 no existe" },
    { OwnText::PathNotReadWhole, "%1 is there but could not be read whole", "%1 existe, pero no se pudo leer entero" },
    { OwnText::FileOpenElsewhere, "%1 is open in another program", "%1 está abierto en otro programa" },
    { OwnText::InventoryNotRewritten, "The inventory was not rewritten: %1. Total_Inventory.txt is unchanged.",
        "El inventario no fue reescrito: %1. Total_Inventory.txt no cambió." },
    { OwnText::ClickRetry, "Click Retry to try again.", "Haga clic en Reintentar para intentarlo de nuevo." },
    { OwnText::FreeSpaceThenRetryRewrite, "Free space on the disk, then click Retry to try again.",
        "Libere espacio en el disco y haga clic en Reintentar para intentarlo de nuevo." },
    { OwnText::CloseFileThenRetryRewrite, "Close it in that program, then click Retry to try again.",
        "Ciérrelo en ese programa y haga clic en Reintentar para intentarlo de nuevo." },
    { OwnText::ChangedSinceRead, "it changed after the rewrite had read it; run the rewrite again",
        "cambió después de que la reescritura lo leyera; vuelva a ejecutar la reescritura" },
    { OwnText::SortMarkerNotDeleted, " The marker Need_sort.flg could not be deleted (%1).",
        " No se pudo borrar el marcador Need_sort.flg (%1)." },
    { OwnText::NotReadWhole, "it could not be read whole", "no se pudo leer completo" },
    { OwnText::EarlierLastUpdateKept,
        "%1; it keeps an earlier last update number than %2: until the options are saved, the next update load would "
        "take this update again.",
        "%1; guarda un último número de actualización anterior a %2: hasta que se guarden las opciones, la próxima "
        "carga de actualización tomaría esta actualización otra vez." },
    { OwnText::NoRecordLoaded, "; no record was loaded.", "; no se cargó ningún registro." },
    { OwnText::FolderHoldsControlCharacter,
        "The inventory folder in the options holds a NUL or other control character, which no folder name can hold; "
        "set the folder again in the options.",
        "La carpeta del inventario en las opciones contiene un carácter NUL u otro carácter de control, que ningún "
        "nombre de carpeta puede tener; vuelva a indicar la carpeta en las opciones." },
    { OwnText::SavedAsUtf16,
        "%1 is saved as Unicode (UTF-16) text, not as ANSI (Windows-1252) text, and was left as it is; save it again "
        "as ANSI text",
        "%1 está guardado como texto Unicode (UTF-16), no como texto ANSI (Windows-1252), y se dejó como está; "
        "guárdelo de nuevo como texto ANSI" },
    { OwnText::InventoryIsNoDeletedList,
        "Total_Inventory.txt is the inventory itself, no deleted and rejected list; nothing was deleted.",
        "Total_Inventory.txt es el propio inventario, no una lista de eliminados y rechazados; no se eliminó nada." },
    { OwnText::FileIsInventoryNoDeletedList, "%1 is an inventory, no deleted and rejected list; nothing was deleted.",
        "%1 es un inventario, no una lista de eliminados y rechazados; no se eliminó nada." },
    { OwnText::NothingDeleted, "; nothing was deleted.", "; no se eliminó nada." },
    { OwnText::DeletedListTooLarge, "%1 is too large to be a deleted and rejected list (%2 bytes)",
        "%1 es demasiado grande para ser una lista de eliminados y rechazados (%2 bytes)" },
    { OwnText::CommentTooLong, "Cannot SAVE!  The comment is too long.",
        "¡No se puede guardar! El comentario es demasiado largo." },
    { OwnText::CharactersOutsideCodePage,
        "Cannot SAVE!  The inventory file cannot hold these characters: %1  Replace them in the comment or the "
        "initials.",
        "¡No se puede guardar! El archivo de inventario no puede guardar estos caracteres: %1  Reemplácelos en el "
        "comentario o las iniciales." },
    { OwnText::HandOverToOwnInventory,
        "Error: Tallyra's inventory is this program's own inventory file. Nothing was copied.",
        "Error: el inventario del Tallyra es el propio archivo de inventario de este programa. No se copió nada." },
    { OwnText::NothingCopied, ". Nothing was copied.", ". No se copió nada." },
    { OwnText::HandOverNotReplaced,
        "Transfer failed: Tallyra's inventory was not replaced (%1). Tallyra's files are unchanged.",
        "Falló la transferencia: el inventario del Tallyra no fue reemplazado (%1). Los archivos del Tallyra no "
        "cambiaron." },
    { OwnText::JournalNotEmptied, "The journal was not emptied (%1); Tallyra's old journal was kept.",
        "El diario no fue vaciado (%1); se conservó el diario anterior del Tallyra." },
    { OwnText::BatchFileNotStarted, " Tallyra's batch file %1 could not be started.",
        " No se pudo iniciar el archivo de proceso por lotes del Tallyra %1." },
    { OwnText::BatchFileMissing, " Tallyra's batch file %1 is missing and was not started.",
        " Falta el archivo de proceso por lotes del Tallyra %1; no se inició." },
    { OwnText::NetworkFolderNotFullPath, " The network folder %1 is not a full path; nothing was copied there.",
        " La carpeta de red %1 no es una ruta completa; no se copió nada allí." },
    { OwnText::NetworkCopyFailed, " The copy to the network folder %1 failed (%2).",
        " Falló la copia a la carpeta de red %1 (%2)." },
    { OwnText::NetworkFolderHoldsOwnInventory,
        " The network folder %1 holds this program's own inventory; the journal and MoveNetworkInventory.bat were "
        "not put there.",
        " La carpeta de red %1 contiene el propio inventario de este programa; el diario y MoveNetworkInventory.bat "
        "no se pusieron allí." },
    { OwnText::NumberHoldsStoredPair, "Number %1 holds a stored pair.", "El número %1 tiene un par guardado." },
    { OwnText::NumberHoldsPairStoredOn, "Number %1 holds a pair stored on %2.",
        "El número %1 tiene un par guardado el %2." },
    { OwnText::NumberTooLow, "Inventory Number too low!", "¡Número de inventario demasiado bajo!" },
    { OwnText::NumberAboveMaximum,
        "Cannot SAVE!  Inventory Number above the maximum of locations, %1, which the next start loads. Raise the "
        "maximum in the Options.",
        "¡No se puede guardar! Número de inventario mayor que el máximo de ubicaciones, %1, que carga el próximo "
        "inicio. Aumente el máximo en las Opciones." },
    { OwnText::ReplaceStoredPairQuestion, "Replace the stored pair with the pair on the screen?",
        "¿Reemplazar el par guardado por el par de la pantalla?" },
    { OwnText::ReplaceStoredPairTitle, "Replace the stored pair?", "¿Reemplazar el par guardado?" },
    { OwnText::ClearStoredPairQuestion, "Clear it? The inventory file drops it at the next sorted rewrite.",
        "¿Borrarlo? El archivo de inventario lo quita en la próxima reescritura ordenada." },
    { OwnText::ClearStoredPairTitle, "Clear the stored pair?", "¿Borrar el par guardado?" },
    { OwnText::UnsavedPairBeforeExit, "The pair on the screen is not saved.\r\nSave it before exit?",
        "El par de la pantalla no está guardado.\r\n¿Guardarlo antes de salir?" },
    { OwnText::UnsavedPairBeforeLoad, "The pair on the screen is not saved.\r\nSave it before the load?",
        "El par de la pantalla no está guardado.\r\n¿Guardarlo antes de la carga?" },
    { OwnText::UnsavedPairBeforeRecall,
        "The pair on the screen is not saved.\r\nSave it before the last entry is recalled?",
        "El par de la pantalla no está guardado.\r\n¿Guardarlo antes de recuperar la última entrada?" },
    { OwnText::UnsavedPairBeforeMove,
        "The pair on the screen is not saved.\r\nSave it before moving to another number?",
        "El par de la pantalla no está guardado.\r\n¿Guardarlo antes de pasar a otro número?" },
    { OwnText::PairNotSavedError, "ERROR! The pair was not saved.", "¡ERROR! El par no se guardó." },
    { OwnText::PairNotSavedTitle, "Pair Not Saved.", "Par no guardado." },
    { OwnText::PairNotSaved, "The pair was not saved:", "El par no se guardó:" },
    { OwnText::PairNotSavedIn, "The pair was not saved in %1:", "El par no se guardó en %1:" },
    { OwnText::FreeSpaceThenRetry, "Free space on the disk, then click Retry to write this record again.",
        "Libere espacio en el disco y haga clic en Reintentar para volver a escribir este registro." },
    { OwnText::CloseFileThenRetry, "Close it in that program, then click Retry to write this record again.",
        "Ciérrelo en ese programa y haga clic en Reintentar para volver a escribir este registro." },
    { OwnText::RetryRecord, "Click Retry to write this record again.",
        "Haga clic en Reintentar para volver a escribir este registro." },
    { OwnText::NothingLoaded, "; nothing was loaded.", "; no se cargó nada." },
    { OwnText::UnloadedPairsInFile,
        "Total_Inventory.txt holds pairs under numbers the table shows as vacant: %1 (the first: %2); load it from "
        "the default location first. Nothing was loaded.",
        "Total_Inventory.txt guarda pares con números que la tabla muestra libres: %1 (el primero: %2); cárguelo "
        "primero de la ubicación predeterminada. No se cargó nada." },
    { OwnText::NothingLoadedNoPath, "Nothing was loaded: \"%1\" is ticked in the Options.",
        "No se cargó nada: \"%1\" está marcado en las Opciones." },
    { OwnText::InventoryIsNoUpdateFile,
        "Total_Inventory.txt is the inventory itself, no update file; nothing was loaded.",
        "Total_Inventory.txt es el propio inventario, no un archivo de actualización; no se cargó nada." },
    { OwnText::VacancyListIncomplete, "  Vacancy_list.txt is incomplete.", "  Vacancy_list.txt está incompleto." },
    { OwnText::LastLineCompleted, "The inventory's last line had no line end; it was completed.",
        "La última línea del inventario no tenía fin de línea; se completó." },
    { OwnText::BrokenLastLineCut, "A broken last line was cut off the inventory; copy in %1",
        "Se quitó una última línea rota del inventario; copia en %1" },
    { OwnText::BrokenLastLineNotMended, "The inventory's broken last line could not be mended: %1",
        "No se pudo reparar la última línea del inventario: %1" },
    { OwnText::StoreBusy, "The inventory is busy (loading, sorting or handing over); try again when it is done.",
        "El inventario está ocupado (carga, orden o entrega); inténtelo cuando termine." },
    { OwnText::MalformedLinesNotLoaded,
        "  Lines without 19 fields, not loaded: ", "  Líneas sin 19 campos, no cargadas: " },
    { OwnText::NumberOnLine, "number %1 on line %2", "número %1 en la línea %2" },
    { OwnText::OnLine, "line %1", "línea %1" },
    { OwnText::OverlongLinesNotLoaded,
        "  Lines too long for a record, not loaded: ", "  Líneas demasiado largas para un registro, no cargadas: " },
    { OwnText::NoVacancyLeft,
        "  No vacant number left, records not loaded: ", "  No quedan números libres, registros no cargados: " },
    { OwnText::MalformedLinesNotApplied,
        "  Lines without 19 fields, not applied: ", "  Líneas sin 19 campos, no aplicadas: " },
    { OwnText::StoredPairsReplaced,
        "  Stored pairs replaced by the file's: ", "  Pares guardados reemplazados por los del archivo: " },
    { OwnText::UnknownPrinter, "No printer named \"%1\" is installed.\r\nChoose a printer from the list.",
        "No hay ninguna impresora instalada con el nombre \"%1\".\r\nElija una impresora de la lista." },
    { OwnText::HelpDocumentNotFound, "document not found", "no se encontró el documento" },
    { OwnText::NoPdfViewer, "no program to show PDF files is installed on this computer",
        "no hay instalado en este equipo ningún programa para ver archivos PDF" },
    { OwnText::NoTextViewer, "no program to show text files is installed on this computer",
        "no hay instalado en este equipo ningún programa para ver archivos de texto" },
    { OwnText::PdfViewerFailed, "the program for PDF files on this computer could not open it",
        "el programa para archivos PDF de este equipo no pudo abrirlo" },
    { OwnText::TextViewerFailed, "the program for text files on this computer could not open it",
        "el programa para archivos de texto de este equipo no pudo abrirlo" },
    { OwnText::HelpNotShown, "could not be shown: %1. The document is in the folder %2.",
        "no se pudo mostrar: %1. El documento está en la carpeta %2." },
    // Labels and printing.
    { OwnText::LabelNotTaken, "%1 NOT printed: the printer \"%2\" did not take the label.",
        "%1 NO impresa: la impresora \"%2\" no aceptó la etiqueta." },
    { OwnText::NoPrinter, "%1 NOT printed: no printer is chosen.", "%1 NO impresa: no hay ninguna impresora elegida." },
    { OwnText::PrinterNotInstalled,
        "%1 NOT printed: the printer \"%2\" is not installed, or the print service is not running.",
        "%1 NO impresa: la impresora \"%2\" no está instalada o el servicio de impresión no funciona." },
    { OwnText::LeftLensNotTaken,
        "%1: only the right lens's label printed; the printer \"%2\" did not take the left lens's.",
        "%1: solo se imprimió la etiqueta de la lente derecha; la impresora \"%2\" no aceptó la de la lente "
        "izquierda." },
    { OwnText::NumberChanged, "Label %1 NOT printed: the inventory number changed while it waited.",
        "Etiqueta %1 NO impresa: el número de inventario cambió mientras esperaba." },
    { OwnText::PdNotCarried, "Label NOT printed: a bar code cannot carry the PD \"%1\". Correct the PD box.",
        "Etiqueta NO impresa: el código de barras no puede llevar la PD \"%1\". Corrija la casilla PD." },
    { OwnText::LabelRunStopped, "Printing stopped: the printer \"%1\" did not take a label.",
        "Impresión detenida: la impresora \"%1\" no aceptó una etiqueta." },
    { OwnText::LabelRunNoPrinter, "Printing stopped: no printer is chosen.",
        "Impresión detenida: no hay ninguna impresora elegida." },
    { OwnText::LabelRunPrinterNotInstalled,
        "Printing stopped: the printer \"%1\" is not installed, or the print service is not running.",
        "Impresión detenida: la impresora \"%1\" no está instalada o el servicio de impresión no funciona." },
    { OwnText::BarCodeOffPage,
        "%1 NOT printed: the bar codes do not fit on the paper \"%2\". Choose the label stock in the Options, or "
        "shorten the PD.",
        "%1 NO impresa: los códigos de barras no caben en el papel \"%2\". Elija las etiquetas en las Opciones o "
        "acorte la PD." },
    { OwnText::LeftLensBarCodeOffPage,
        "%1: only the right lens's label printed; the left lens's bar codes do not fit on the paper \"%2\". Choose "
        "the label stock in the Options, or shorten the PD.",
        "%1: solo se imprimió la etiqueta de la lente derecha; los códigos de barras de la izquierda no caben en el "
        "papel \"%2\". Elija las etiquetas en las Opciones o acorte la PD." },
    { OwnText::VacancyListNotWritten, "Vacancies.txt NOT written (%1). The previous list is kept.",
        "Vacancies.txt NO escrito (%1). Se conserva la lista anterior." },
    { OwnText::LabelPrintBusy, "A label is being printed; try again when it is done.",
        "Se está imprimiendo una etiqueta; inténtelo de nuevo cuando termine." },
    { OwnText::LabelNumberOutOfRange, "%1 must be a whole number from %3 to %4, not \"%2\". Nothing was printed.",
        "%1 debe ser un número entero de %3 a %4, no \"%2\". No se imprimió nada." },
    { OwnText::LabelNumberTooLow, "%1 must be a whole number of %3 or more, not \"%2\". Nothing was printed.",
        "%1 debe ser un número entero de %3 o más, no \"%2\". No se imprimió nada." },
    { OwnText::FirstLabelNumber, "The first label number", "El número de la primera etiqueta" },
    { OwnText::LastLabelNumber, "The last label number", "El número de la última etiqueta" },
    { OwnText::FirstUpdNumber, "The first UPD number", "El primer número UPD" },
    { OwnText::LastUpdNumber, "The last UPD number", "El último número UPD" },
    { OwnText::NumbersToSkip, "The count of numbers to skip", "La cantidad de números a saltar" },
    { OwnText::PairsToSkip, "The count of pairs to skip", "La cantidad de pares a saltar" },
    { OwnText::PairsAtATime, "The count of label pairs to print at a time",
        "La cantidad de pares de etiquetas a imprimir a la vez" },
    { OwnText::UpdateListLineDamaged,
        "Line %1 of Vacancy_list.txt is not an update number and an inventory number (1 to 32401): \"%2\". Nothing "
        "was printed; correct the line and try again.",
        "La línea %1 de Vacancy_list.txt no es un número de actualización y un número de inventario (1 a 32401): "
        "\"%2\". No se imprimió nada; corrija la línea y vuelva a intentarlo." },
    { OwnText::LensValueNotNumber, "Label %1 NOT printed: %2", "Etiqueta %1 NO impresa: %2" },
    // Lists, files and reports.
    { OwnText::ReportNotWrittenReason, "The report could not be written: %1.", "No se pudo escribir el informe: %1." },
    { OwnText::ReportNotWritten, "The report %1 could not be written (%2).",
        "No se pudo escribir el informe %1 (%2)." },
    { OwnText::ReportWrittenTo, "Report written to: %1", "Informe escrito en: %1" },
    { OwnText::ReportNotShown, "The report %1 is written in the folder %2, but %3.",
        "El informe %1 está escrito en la carpeta %2, pero %3." },
    { OwnText::SeveralInventoryFiles, "Several Total_Inventory.txt in other letter cases; using %1.",
        "Hay varios Total_Inventory.txt con otras mayúsculas; se usa %1." },
    { OwnText::DeletedListStoppedAtEmpty,
        "  The run stopped at line %1, which has no number; lines with text after it, not applied: %2.",
        "  El proceso se detuvo en la línea %1, que no tiene número; líneas con texto posteriores, no aplicadas: %2." },
    { OwnText::DeletedListNoNumber, "  Line %1 holds no inventory number from 1 to 32401",
        "  La línea %1 no tiene un número de inventario de 1 a 32401" },
    { OwnText::DeletedListBadGender, "  Line %1 holds a gender code that is no number",
        "  La línea %1 tiene un código de género que no es un número" },
    { OwnText::DeletedListAppliedBefore,
        ", so it and the lines after it were not applied. Applied before it: deleted %2, rejected %3.",
        ", así que ni ella ni las siguientes se aplicaron. Aplicados antes: eliminados %2, rechazados %3." },
    { OwnText::LargerThanAnyFileRead,
        "%1 is larger than any file this program reads (%2 bytes); nothing was read from it",
        "%1 es más grande que cualquier archivo que lee este programa (%2 bytes); no se leyó nada de él" },
    { OwnText::SaveWouldPassLargestInventory,
        "%1 would grow larger than any inventory (%2 bytes) with this pair and could no longer be read; nothing "
        "was written to it",
        "%1 crecería más que cualquier inventario (%2 bytes) con este par y ya no se podría leer; no se escribió "
        "nada en él" },
    { OwnText::RewriteLargerThanAnyInventory,
        "the new file would be larger than any inventory (%1 bytes) and could no longer be read",
        "el archivo nuevo sería más grande que cualquier inventario (%1 bytes) y ya no se podría leer" },
    { OwnText::OptionsFileNotRead,
        "The options file was not read: %1.\r\nSet the options again and press \"Save to File and continue\".",
        "No se leyó el archivo de opciones: %1.\r\nAjuste de nuevo las opciones y pulse «Guardar en Archivo y "
        "Continuar»." },
    { OwnText::NothingPrinted, ". Nothing was printed.", ". No se imprimió nada." },
    // Input and navigation.
    { OwnText::KeypadForThisRunOptionsUnchanged,
        "Input is now the keypad, for this run only; the options file is unchanged.",
        "Ahora se usa el teclado, solo en esta sesión; el archivo de opciones no cambia." },
    { OwnText::KeypadSavedInOptions, "Input is now the keypad; the options file says so, for the next start too.",
        "Ahora se usa el teclado; el archivo de opciones lo dice, también para el próximo inicio." },
    { OwnText::KeypadForThisRun, "Input is now the keypad, for this run only.  ",
        "Ahora se usa el teclado, solo en esta sesión.  " },
    { OwnText::StoredPairShowingNextFree, "Number %1 holds a stored pair: showing %2, the next free number.",
        "El número %1 tiene un par guardado: se muestra el %2, el siguiente libre." },
    // Captions the string table lacks.
    { OwnText::RightSphereTip, "Double click here to reverse Right Sphere sign +- or -+",
        "Doble clic aquí para invertir el signo de la Esfera Derecha +- o -+" },
};

// Tells whether row n holds the key with value n throughout the table and whether no key lacks a
// row. Being constexpr, it can run inside the compiler, which the static_assert below needs; that
// is its one use, so the running program spends no time on it. The two tests complete each other:
// the loop catches a swapped or doubled row, or one left out with rows after it, and the closing
// comparison catches rows left out at the end, which the loop cannot notice.
constexpr bool inKeyOrder()
{
    // std::size takes the count from the array itself, so a new row is covered without a number to
    // keep up to date. The loop begins at 0 because the first key has to have the value 0: ownText
    // uses the key as an array index with no offset. If the enum were made to begin at 1, the
    // first row would hold key 1 at index 0 and the check would fail at once.
    for (std::size_t index = 0; index < std::size(kTexts); ++index) {
        // The cast is needed because an enum class does not turn into a number by itself. Suppose
        // the rows for keys 4 and 5 were swapped: at index 4 the key gives 5, the two differ and
        // the answer is false. With the row for key 4 doubled, index 5 finds 4; with it left out,
        // index 4 finds 5. Without this test ownText would still return a text in such a case, but
        // one that belongs to another key.
        if (static_cast<std::size_t>(kTexts[index].key) != index)
            return false;
    }
    // Count follows the last real key, so its value is the number of keys; it has no row. With
    // three keys valued 0, 1 and 2, Count is 3. If only the first two had rows, the loop would
    // pass, and this comparison of 2 with 3 would give false. Count therefore has to stay the last
    // enumerator: a key added behind it would fall outside the table, and ownText would answer it
    // with an empty string.
    return std::size(kTexts) == static_cast<std::size_t>(OwnText::Count);
}
// Makes both rules part of the build: code that breaks either does not compile, and the message
// names the rule. ownText relies on this and compares no keys itself, so the assertion has to stay
// with the table if the table moves. It must also stand after inKeyOrder, since a constexpr
// function has to be defined before a constant expression can call it. A key inserted in the
// middle of the enum needs its row in the same change.
static_assert(inKeyOrder(), "one text for each key, in the order of the keys");

} // namespace

// Returns the wording of a key as a new string. The language is chosen by comparing Number with 2
// alone, so 0, 1, 3 or a negative number gives English; Frm_Vistrel::Translate differs here and
// returns an empty string for a number other than 1 and 2. Placeholders come back unfilled:
// ownText(1, OwnText::PathMissing) is "%1 is not there", and putting in the path is up to the
// caller. The result is the caller's own, and changing it leaves the table as it is.
QString ownText(int Number, OwnText text)
{
    // As an unsigned index the key needs only an upper bound: a key forced from a negative number
    // turns into a very large std::size_t and is turned away with those that are too high. The
    // value needs no adjusting, since the static_assert has fixed that the first row's key is 0
    // and that keys go up by one from row to row.
    const auto index = static_cast<std::size_t>(text);
    // Guards the array against a key without a row, such as OwnText::Count or a number cast to the
    // enum. With n rows the valid indexes are 0 to n - 1; Count equals n, and >= turns it away
    // where > would read one element past the end. The answer is then a null QString, for which
    // isEmpty() is true, so a caller that joins it to other text adds nothing and gets no sign of
    // an error.
    if (index >= std::size(kTexts))
        return {};
    // A reference is enough, as the table has static storage and outlives the call, and so do the
    // string literals its pointers lead to. The table is a compile-time constant and not filled by
    // start-up code, so a lookup made while other global objects are still being constructed finds
    // it complete.
    const TextPair& pair = kTexts[index];
    // The table keeps plain char text, so the bytes are decoded here at each call. Reading them as
    // UTF-8 matters for the Spanish wordings: in "número" the ú is the two bytes C3 BA, which
    // fromUtf8 makes into one character, while a Latin-1 reading would show "nÃºmero". For plain
    // ASCII both readings agree. Decoding ends at the terminating zero, so a wording cannot
    // contain one. Only the chosen wording is converted.
    return QString::fromUtf8(Number == 2 ? pair.spanish : pair.english);
}
