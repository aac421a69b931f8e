/*
 * Holds the numbered captions and messages of the program in English and Spanish and hands one out
 * by language and number. A fetch goes from Translate, which checks the number, to the static
 * table behind entries(), and from there to one Text, which turns its UTF-8 into a QString on the
 * first request and keeps the result. The table is built on the first accepted fetch, and texts
 * pieced together by concat or lines are finished at that moment. Rows are found by position
 * alone, so their order is the numbering that callers rely on.
 */
#include "texts/string_table.h"

#include <atomic>
#include <initializer_list>
#include <iterator>
#include <mutex>

// The Spanish texts are written in UTF-8; a compiler that reads this file in
// another encoding would garble every accented letter.
static_assert(sizeof(u8"ó") == 3, "string_table.cpp must be compiled as UTF-8");

namespace {

// A text of the table, decoded from its UTF-8 when first asked for: a start
// asks for some two hundred of the nine hundred and forty.
class Text {
public:
    // Serves the rows written as {}, such as 145 and 236 to 240: an empty initializer builds both
    // members of the Entry this way. It has to be declared because the two constructors below
    // suppress the implicit one. The pointer stays null and the flag false, so the first fetch of
    // such a text decodes a null pointer, which QString::fromUtf8 turns into an empty string. No
    // special case for a blank row is needed in text().
    Text() = default;
    // Not explicit on purpose of use: a row such as {u8"Status:", u8"Estado:"} converts each
    // literal to a Text implicitly, and marking this explicit would stop the table from compiling.
    // Only the pointer is kept and the bytes are read later, perhaps much later, so the argument
    // must live as long as the table does. String literals do, whereas a pointer into a temporary
    // buffer would dangle by the time text() decodes it. The text must end with a zero, since no
    // length is stored.
    Text(const char8_t* utf8)
        : m_utf8(utf8)
    {
    }
    // Takes the finished strings that concat and lines return, so one row can mix both kinds: row
    // 10 has a composed English text and a plain Spanish literal, and each member picks its own
    // constructor. The flag has to start as true here. With the pointer left null, a false flag
    // would make the first text() call decode null and overwrite the composed text with an empty
    // one. Copying the QString shares its data rather than duplicating the characters.
    Text(const QString& text)
        : m_text(text)
        , m_decoded(true)
    {
    }

    // Returns the decoded text, decoding it at most once however many threads ask. The flag is
    // tested first without a lock, and only a text not yet decoded takes the mutex, tests again
    // and fills m_text. After that each call costs one atomic load and a QString copy. The method
    // is const because the table is const, which is why the members it fills are mutable. Nothing
    // inside the locked part calls text() again, and it must stay that way, because std::mutex
    // cannot be locked twice by the same thread.
    QString text() const
    {
        // The acquire load pairs with the release store below: a thread that sees true here also
        // sees the completed m_text, though it never took the mutex. With a relaxed load it could
        // see the flag set and still read a half-written string. A composed text has the flag set
        // from its construction and never enters this block.
        if (!m_decoded.load(std::memory_order_acquire)) {
            // A static in a member function is shared by all objects of the class, so one mutex
            // serves the whole table instead of one for each of its more than nine hundred texts.
            // Two threads that decode different texts for the first time therefore wait for each
            // other, but only for the length of one short conversion. Texts already decoded do not
            // reach this line and are not held up.
            static std::mutex decoding;
            // Held to the end of the enclosing block, so the second test, the decoding and the
            // store of the flag form one step for other threads. If the decoding throws, the guard
            // releases the mutex and the flag is still false, so the next call tries again.
            const std::lock_guard lock(decoding);
            // The second test is needed because the first was made without the lock. Say threads A
            // and B both find the flag false: A gets the mutex, decodes and sets the flag, then B
            // gets the mutex. Without this test B would assign m_text again while A, already past
            // the block, may be copying it. Relaxed order is enough here, as taking the mutex
            // already makes visible what its last holder wrote.
            if (!m_decoded.load(std::memory_order_relaxed)) {
                // Converts the bytes up to the closing zero into UTF-16. For the Spanish text of
                // row 27, "Número de Inventario", 21 bytes become 20 characters, because the ú
                // takes two bytes in UTF-8 and one unit in a QString. This is the only assignment
                // to m_text after construction.
                m_text = QString::fromUtf8(m_utf8);
                // Must come after the assignment to m_text. The release order keeps that write
                // from being seen later than the flag; set the flag first, and another thread
                // could skip the block and copy a string still being written.
                m_decoded.store(true, std::memory_order_release);
            }
        }
        // Read without the lock, which works because m_text does not change once the flag is true,
        // and both ways to this line leave it true. The caller gets its own QString: the copy
        // shares the characters through a reference count, and a caller that changes its copy
        // detaches it and leaves the table's text as it was.
        return m_text;
    }

private:
    // Points at the literal in the program's static data and owns nothing, so there is nothing to
    // free. Null occurs in two cases: a blank text, whose flag starts false, and a composed text,
    // whose flag starts true. The pointer alone therefore does not tell whether there is a text.
    // It keeps its value after decoding but is not read again.
    const char8_t* m_utf8 = nullptr;
    // Valid only once m_decoded is true; before that it is an empty string, which looks just like
    // a blank text. Any new method that needs the characters has to go through text() and not read
    // this member directly. It is mutable so that a const table can be filled in bit by bit.
    mutable QString m_text;
    // Changes from false to true once and never back, and true means that m_text is final. An
    // atomic can be neither copied nor moved, and so neither can a Text or an Entry. Table rows
    // still work because a conversion in an initializer builds the member in place, but an Entry
    // cannot be passed by value or stored in a container that moves its elements. The constructor
    // from a QString overrides the false given here.
    mutable std::atomic<bool> m_decoded = false;
};

// One numbered text in both languages. It must stay a plain aggregate without constructors, since
// the rows of the table are brace lists that fill the members in the order of declaration.
// Equal-looking rows are separate on purpose of content: 27 and 98 share the English "Inventory
// Number", but their Spanish differs in the capital of "Inventario" and "inventario", so folding
// them into one number would change what is shown.
struct Entry {
    // First in the row. Both members have the same type, so a row with its languages swapped
    // compiles without complaint and shows the wrong language.
    Text english;
    // Second in the row. A row with only one text also compiles and leaves this member blank, and
    // Translate does not fall back to the English then. That is why words that are alike in both
    // languages, such as "Error" in row 210 or "Total" in row 271, are written out twice.
    Text spanish;
};

// Layout blanks, counted, for the runs of four or more that push part of a
// caption to its far end or onto a line of its own.
QString blanks(int count)
{
    // Gives a string of that many ordinary spaces: blanks(6) in row 3 is the gap between "USING:"
    // and the instrument's name. The calls in the table pass constants from 4 to 126. The counts
    // are tuned by hand for each text and language, as in row 170 with 73 blanks in English and 57
    // in Spanish, so a change to the wording before a gap usually calls for a new count as well.
    return QString(count, QChar(u' '));
}

// Joins the parts end to end and adds nothing between them, so each blank that should appear must
// be in a part or come from blanks. In row 3 the parts "USING:", blanks(6) and "Reichert LensChek
// Lensometer" have 6, 6 and 28 characters and give a text of 40. The u8 literals in the list
// become QStrings at the call, which means a composed text is decoded when the table is built and
// not when it is first fetched.
QString concat(std::initializer_list<QString> parts)
{
    // Starts empty, so an empty list would give an empty string and a single part would come back
    // unchanged.
    QString result;
    // The parts are taken by reference, as the elements of an initializer_list are const and can
    // only be copied, not moved out. They are appended in the order written.
    for (const QString& part : parts)
        result += part;
    // Trailing blanks are kept. Row 96 ends in blanks(4), so its English text is 17 characters
    // long, against 13 for the otherwise equal caption in row 28; trimming the result would make
    // the two the same.
    return result;
}

// Message-box texts of several lines break with CR LF.
QString lines(std::initializer_list<QString> parts)
{
    // Puts the break between parts and not after the last one, so a message does not end in an
    // empty line. One part comes back without any break, and an empty list gives an empty string.
    QString result;
    // The loop variable has to be a reference, because the test below compares addresses. With a
    // copy in its place the address would not match the first element, and the text would begin
    // with a line break.
    for (const QString& part : parts) {
        // Tells the first part by its position in the list and not by its content. Comparing the
        // strings instead would drop the break before any later part that happens to have the same
        // words as the first. The begin() of an initializer_list is a plain pointer to its first
        // element, so the two addresses can be compared directly.
        if (&part != parts.begin())
            result += QStringLiteral("\r\n");
        // For the English of row 125 this runs three times: the first part goes in alone, the
        // second and third each follow a CR LF, which makes three lines with two breaks. The
        // Spanish has a fourth part and so three breaks. The two languages of a row need not have
        // the same number of lines.
        result += part;
    }
    // The result is an ordinary QString that the table stores as finished, with the breaks in it
    // as the two characters CR and LF. Code that splits or measures such a text has to count both
    // of them.
    return result;
}

// Gives the first row of the table, which is built on the first call and kept until the program
// ends. The language lets one thread build it while others that call meanwhile wait. Building
// stores pointers for plain literals and composes the rest. A new text belongs at the end, with
// StringTableSize raised by one: a row put in or taken out in the middle shifts every later
// number, while the numbers beside the rows are mere comments that the compiler does not check. A
// text no longer wanted is blanked with {} to keep its place.
const Entry* entries()
{
    // One entry per number, the Spanish under the English. Some texts keep the
    // oddities operators know them by: typos, a missing "¡", the "Yes Medio SI"
    // line under Spanish questions.
    // clang-format off
    static const Entry table[] = {
        /*   0 */ {}, // numbering starts at 1
        // Main window title; instrument banners: 2 bar-code entry, 3-22 lensmeters, 23 manual entry.
        /*   1 */ {u8"Vistrel - Eyeglass Data Collection",
                   u8"Vistrel - Recopilación de Datos de Anteojos"},
        /*   2 */ {u8"USING:  BARCODE/OCR ENTRY PROCEDURE.",
                   u8"USANDO: PROCEDIMIENTO DE ENTRADA DE CÓDIGO DE BARRAS/OCR."},
        /*   3 */ {concat({u8"USING:", blanks(6), u8"Reichert LensChek Lensometer"}),
                   concat({u8"USANDO:", blanks(6), u8"Reichert LensChek Lensómetro"})},
        /*   4 */ {concat({u8"USING:", blanks(6), u8"Reichert AL200 Lensometer"}),
                   concat({u8"USANDO:", blanks(7), u8"Reichert AL200 Lensómetro"})},
        /*   5 */ {u8"USING:  Reichert LensChek Plus/Pro Lensometer",
                   u8"USANDO:  Reichert LensChek Plus/Pro Lensómetro"},
        /*   6 */ {u8"USING:  Huvitz CLM-3100P Lensometer",
                   u8"USANDO:  Huvitz CLM-3100P Lensómetro"},
        /*   7 */ {u8"USING:  Huvitz HLM-7000 Lensometer",
                   u8"USANDO:  Huvitz HLM-7000 Lensómetro"},
        /*   8 */ {u8"USING:  Huvitz HLM-7000P Lensometer",
                   u8"USANDO:  Huvitz HLM-7000P Lensómetro"},
        /*   9 */ {u8"USING:  Reichert AL500 Lensometer",
                   u8"USANDO:  Reichert AL500 Lensómetro"},
        /*  10 */ {concat({u8"USING:", blanks(4), u8"Humphrey LA350/360 Lensmeter"}),
                   u8"USANDO:   Humphrey LA350/360 Lensómetro"},
        /*  11 */ {u8"USING:   Humphrey LA340 Lensmeter",
                   u8"USANDO:  Humphrey LA340 Lensómetro"},
        /*  12 */ {u8"USING:  Tomey TL-900 Auto Lensmeter",
                   u8"USANDO: Tomey TL-900 Automático Lensómetro"},
        /*  13 */ {u8"USING: Tomey TL-2000/3000 Auto Lensmeter",
                   u8"USANDO: Tomey TL-2000/3000 Automático Lensómetro"},
        /*  14 */ {u8"USING:  Justice JS-700 Auto Lensmeter",
                   u8"USANDO: Justice JS-700 Automático Lensómetro"},
        /*  15 */ {u8"USING:  Essilor CLE-060 Auto Lensmeter",
                   u8"USANDO: Essilor CLE-060 Automático Lensómetro"},
        /*  16 */ {u8"USING:  Seiko SL-7000 Auto Lensmeter",
                   u8"USANDO: Seiko SL-7000 Automático Lensómetro"},
        /*  17 */ {u8"USING:  VisionX VX40 Auto Lensmeter",
                   u8"USANDO: VisionX VX40 Automático Lensómetro"},
        /*  18 */ {u8"USING:  Topcon CL-100/200 Auto Lensmeter",
                   u8"USANDO: Topcon CL-100/200 Automático Lensómetro"},
        /*  19 */ {u8"USING:  Nikon NL-2 Auto Lensmeter",
                   u8"USANDO: Nikon NL-2 Automático Lensómetro"},
        /*  20 */ {u8"USING:  Shin-Nippon SLM-5000/4000 Lensmeter",
                   u8"USANDO: Shin-Nippon SLM-5000/4000 Lensómetro"},
        /*  21 */ {u8"USING:  Nidek LM-600/1000 Lensmeter",
                   u8"USANDO: Nidek LM-600/1000 Lensómetro"},
        /*  22 */ {u8"USING:  Marco VL-3000 Lensmeter",
                   u8"USANDO: Marco VL-3000 Lensómetro"},
        /*  23 */ {concat({u8"USING:", blanks(4), u8"MANUAL  ENTRY  PROCEDURE"}),
                   u8"USANDO: PROCEDIMIENTO DE ENTRADA MANUAL"},

        // Options file: unsupported instrument.
        /*  24 */ {u8"Unsupported Lensmeter was selected in options file!",
                   u8"¡Se seleccionó Lensmeter no compatible en el archivo de opciones!"},

        // Main window captions (34 and 35 are status texts).
        /*  25 */ {u8"Status:",
                   u8"Estado:"},
        /*  26 */ {u8"File Output Disabled.",
                   u8"Salida de Archivo Desactivada."},
        /*  27 */ {u8"Inventory Number",
                   u8"Número de Inventario"},
        /*  28 */ {u8"<--Last Empty",
                   u8"<--Último Vacío"},
        /*  29 */ {u8"Next Empty -->",
                   u8"Siguiente Vacío -->"},
        /*  30 */ {u8"Lensmeter Help (Click here)",
                   u8"Ayuda del Lensómetro (Clic aquí)"},
        /*  31 */ {u8"Manual Entry Help (click here)",
                   u8"Ayuda de Entrada Manual (clic aquí)"},
        /*  32 */ {u8"  Printer Help   (Click here)",
                   u8"  Ayuda de Impresora   (Clic aquí)"},
        /*  33 */ {u8"  &PRINT Label to:",
                   u8"  &IMPRIMIR Etiqueta en:"},
        /*  34 */ {u8"NO ERRORS.",
                   u8"SIN ERRORES."},
        /*  35 */ {u8"Date/Time: ",
                   u8"Fecha/Hora: "},
        /*  36 */ {u8"Left  (OS)",
                   u8"Izquierdo  (OS)"},
        /*  37 */ {u8"Right  (OD)",
                   u8"Derecho  (OD)"},
        /*  38 */ {u8"# of Rejections",
                   u8"# de Rechazos"},
        /*  39 */ {u8"Clear Left",
                   u8"Borrar Izquierdo"},
        /*  40 */ {u8"Clear Right",
                   u8"Borrar Derecho"},
        /*  41 */ {u8"Sphere:",
                   u8"Esfera:"},
        /*  42 */ {u8"Cylinder:",
                   u8"Cilindro:"},
        /*  43 */ {u8"Axis:",
                   u8"Eje:"},
        /*  44 */ {u8"Add:",
                   u8"Adición:"},
        /*  45 */ {u8"Both",
                   u8"Ambos"},
        /*  46 */ {u8"&Clear Record",
                   u8"&Borrar Registro"},
        /*  47 */ {u8"Transpose Reading",
                   u8"Transponer Lectura"},
        /*  48 */ {u8"FLAGS?",
                   u8"¿INDICADORES?"},
        /*  49 */ {u8"Sunglasses?",
                   u8"¿Gafas de sol?"},
        /*  50 */ {u8"Reading Glasses?",
                   u8"¿Lentes para leer?"},
        /*  51 */ {u8"Progressive?",
                   u8"¿Progresivos?"},
        /*  52 */ {u8"Bi-Trifocal?",
                   u8"¿Bi-Trifocal?"},
        /*  53 */ {u8"Scratched?",
                   u8"¿Rayados?"},
        /*  54 */ {u8"For Male?",
                   u8"¿Para hombre?"},
        /*  55 */ {u8"For Female?",
                   u8"¿Para mujer?"},
        /*  56 */ {u8"Either Male or Female",
                   u8"Hombre o mujer"},
        /*  57 */ {u8"For Child?",
                   u8"¿Para niño?"},
        /*  58 */ {u8"Small?",
                   u8"¿Pequeño?"},
        /*  59 */ {u8"Medium?",
                   u8"¿Mediano?"},
        /*  60 */ {u8"Large?",
                   u8"¿Grande?"},
        /*  61 */ {u8"&Save && Clear",
                   u8"&Guardar y Limpiar"},
        /*  62 */ {u8"E&xit",
                   u8"&Salir"},
        /*  63 */ {u8"Current Instrument Reading",
                   u8"Lectura Actual del Instrumento"},
        /*  64 */ {u8"Comment on Glasses (Use NO commas)",
                   u8"Comentario sobre los Anteojos (NO use comas)"},
        /*  65 */ {u8"Save your entries after completing manual entry of data.",
                   u8"Guarde sus entradas después de completar la entrada manual de datos."},
        /*  66 */ {u8"Reading error!  Must include both left and right readings.  Redo test.",
                   u8"¡Error de lectura! Debe incluir las lecturas izquierda y derecha. Repita la prueba."},
        /*  67 */ {u8"Prior Instrument Reading",
                   u8"Lectura Anterior del Instrumento"},
        /*  68 */ {u8"Highest Inventory Nr Read",
                   u8"Número de Inventario más Alto Leído"},
        /*  69 */ {u8"Write Sorted Inventory  and Check for Errors.",
                   u8"Escribir Inventario Ordenado y Verificar Errores."},
        /*  70 */ {u8"Click for BarCode/OCR Capture",
                   u8"Clic para Captura de Código de Barras/OCR"},
        /*  71 */ {u8"Data Input Selection: ",
                   u8"Selección de Entrada de Datos: "},
        /*  72 */ {u8"Manual Data Entry?",
                   u8"¿Entrada Manual de Datos?"},
        /*  73 */ {u8"Barcode/OCR Data Entry?",
                   u8"¿Entrada de Datos por Código de Barras/OCR?"},
        // The main window appends this to the lensmeter box's short instrument name.
        /*  74 */ {u8" Lensmeter",
                   u8" Lensómetro"},
        /*  75 */ {u8"Click for Barcode Entry Help",
                   u8"Clic para Ayuda de Entrada de Código de Barras"},

        // Help-document names: a leading blank, the topic, -1.pdf or -2.pdf.
        /*  76 */ {u8" Barcode_Entry_Help-1.pdf",
                   u8" Barcode_Entry_Help-2.pdf"},
        /*  77 */ {u8" Lensmeter_Help-1.pdf",
                   u8" Lensmeter_Help-2.pdf"},
        /*  78 */ {u8" Printer_Help-1.pdf",
                   u8" Printer_Help-2.pdf"},

        // Main window captions, continued.
        /*  79 */ {u8"Both the same (OU)",
                   u8"Ambos iguales (OU)"},
        /*  80 */ {u8"Undo",
                   u8"Deshacer"},
        /*  81 */ {u8"Frame Size?",
                   u8"¿Tamaño del Marco?"},
        /*  82 */ {u8"Sorts the inventory file, removes duplicates and checks every record for errors.",
                   u8"Ordena el archivo de inventario, elimina los duplicados y verifica errores en cada "
                       u8"registro."},
        /*  83 */ {u8" Manual_Entry_Help-1.pdf",
                   u8" Manual_Entry_Help-2.pdf"},
        /*  84 */ {u8"Enter your Initials:",
                   u8"Ingrese sus Iniciales:"},

        // Bar-code window: captions, expand and shrink, entry messages, tool tips.
        /*  85 */ {u8"Bar Code Reader Input",
                   u8"Entrada del Lector de código de barras."},
        /*  86 */ {u8"BarCode Data:",
                   u8"Datos del Código de Barras:"},
        /*  87 */ {u8"&Shrink Window",
                   u8"Minimizar ventana"},
        /*  88 */ {u8"&Expand Window",
                   u8"Maximizar Ventana"},
        /*  89 */ {u8"Left OK",
                   u8"Izquierdo OK"},
        /*  90 */ {u8"Right OK",
                   u8"Derecho OK"},
        /*  91 */ {u8"&Save",
                   u8"&Guardar"},
        /*  92 */ {u8"&HIDE",
                   u8"&OCULTAR"},
        /*  93 */ {u8"&Clear Record",
                   u8"&Borrar registro"},
        /*  94 */ {u8"&Print",
                   u8"&Imprimir"},
        /*  95 */ {u8"&To Keyboard",
                   u8"&Al Teclado"},
        /*  96 */ {concat({u8"<--Last Empty", blanks(4)}),
                   concat({u8"<--Último Vacío", blanks(4)})},
        /*  97 */ {u8" Next Empty -->",
                   u8" Siguiente Vacío -->"},
        /*  98 */ {u8"Inventory Number",
                   u8"Número de inventario"},
        /*  99 */ {u8"FLAGS? (Change to modify barcode data)",
                   u8"¿INDICADORES? (Cambie para modificar los datos del código de barras)"},
        /* 100 */ {u8"Sunglasses?",
                   u8"¿Gafas de sol?"},
        /* 101 */ {u8"Progressive?",
                   u8"¿Progresivos?"},
        /* 102 */ {u8"Reading Glasses?",
                   u8"¿Lentes para Leer?"},
        /* 103 */ {u8"Bi-Trifocal?",
                   u8"¿Bi-Trifocales?"},
        /* 104 */ {u8"Scratched?",
                   u8"¿Rayados?"},
        /* 105 */ {u8"For Male?",
                   u8"¿Para Hombre?"},
        /* 106 */ {u8"Either Male or Female",
                   u8"Hombre o Mujer"},
        /* 107 */ {u8"For Female?",
                   u8"¿Para mujer?"},
        /* 108 */ {u8"For Child?",
                   u8"¿Para Niño?"},
        /* 109 */ {u8"Frame Size? (Change to modify barcode data)",
                   u8"¿Tamaño del Marco? (Cambie para modificar los datos del código de barras)"},
        /* 110 */ {u8"Small?",
                   u8"¿Pequeño?"},
        /* 111 */ {u8"Medium?",
                   u8"¿Medio?"},
        /* 112 */ {u8"Large?",
                   u8"¿Grande?"},
        /* 113 */ {u8"<--------------------------------ENTRY ERROR!----------------------------->",
                   u8"<----------------------------¡ERROR DE ENTRADA!--------------------------->"},
        /* 114 */ {u8"BOTH Entered..SAVE now?",
                   u8"AMBOS ingresaron..¿GUARDAR ahora?"},
        /* 115 */ {u8"Right: already Entered!",
                   u8"Derecha: ¡ya ingresó!"},
        /* 116 */ {u8"Save this pair to the inventory.",
                   u8"Guardar este par en el inventario."},
        /* 117 */ {u8"Hide the barcode window.",
                   u8"Ocultar la ventana del código de barras."},
        /* 118 */ {u8"Clear the current record.",
                   u8"Borrar el registro actual."},
        /* 119 */ {u8"Go back to keyboard entry on the main window.",
                   u8"Volver a la entrada por teclado en la ventana principal."},
        /* 120 */ {u8"Print the label of this pair.",
                   u8"Imprimir la etiqueta de este par."},

        // Help-document names, continued.
        /* 121 */ {u8" Build_Inventory_Help-1.pdf",
                   u8" Build_Inventory_Help-2.pdf"},
        /* 122 */ {u8" File_Options_Help-1.pdf",
                   u8" File_Options_Help-2.pdf"},
        /* 123 */ {u8" Reports_Options_Help-1.pdf",
                   u8" Reports_Options_Help-2.pdf"},
        /* 124 */ {u8" Print-Vacancy-Labels-1.pdf",
                   u8" Print-Vacancy-Labels-2.pdf"},

        // Main window and instrument-input messages.
        /* 125 */ {lines({u8"Records have changed.",
                       u8"Do you want to save and sort",
                       u8"all records before exit?"}),
                   lines({u8"Los registros han cambiado.",
                       u8"¿Quieres guardar y ordenar",
                       u8"todos los registros antes de la salida?",
                       u8"Yes Medio SI"})},
        /* 126 */ {u8"Warning!",
                   u8"¡Advertencia!"},
        /* 127 */ {u8" Click OK to print anyway and CANCEL to remeasure.",
                   lines({u8" Haga clic en Aceptar para imprimir de todos modos y CANCELAR para volver a medir.",
                       u8"Yes Medio SI"})},
        /* 128 */ {u8" Glasses may have been measured improperly.",
                   lines({u8" Es posible que las gafas se hayan medido incorrectamente.",
                       u8"Yes Medio SI"})},
        /* 129 */ {lines({u8"Sphere and Cylinder equals .25",
                       u8"or less on Non-Bifocal glasses.",
                       u8"(Sometimes used for eye protection)",
                       u8"Are you sure?"}),
                   lines({u8"Esfera y cilindro es igual a 0,25",
                       u8"o menos en anteojos no bifocales.",
                       u8"(A veces se usa para protección ocular)",
                       u8"Estas seguro?",
                       u8"Yes Medio SI"})},
        /* 130 */ {u8"CLEAR GLASS!",
                   u8"¡VASO TRANSPARENTE!"},
        /* 131 */ {u8"Left: ",
                   u8"Izquierda: "},
        /* 132 */ {u8"Cylinder must be numeric! ",
                   u8"¡El cilindro debe ser numérico!"},
        /* 133 */ {u8"Right: ",
                   u8"Derecha: "},
        /* 134 */ {u8" Double Minus in Cylinder! ",
                   u8" ¡Doble menos en el cilindro! "},
        /* 135 */ {u8" Double Decimal in Cylinder! ",
                   u8" ¡Doble decimal en cilindro! "},
        /* 136 */ {u8" Cylinder too high! ",
                   u8" ¡Cilindro demasiado alto! "},
        /* 137 */ {u8" Cylinder is Plus! ",
                   u8" ¡El cilindro es Plus! "},
        /* 138 */ {u8" Sphere too high! ",
                   u8" ¡Esfera demasiado alta! "},
        /* 139 */ {u8" Sphere must be numeric! ",
                   u8" ¡La esfera debe ser numérica! "},
        /* 140 */ {u8" Double Minus in Sphere! ",
                   u8" ¡Doble menos en la esfera! "},
        /* 141 */ {u8" Double Decimal in Sphere! ",
                   u8" ¡Doble decimal en esfera! "},
        /* 142 */ {u8" ADD must be numeric! ",
                   u8" ¡ADD debe ser numérico! "},
        /* 143 */ {u8"BOTH Entered..SAVE now?",
                   u8"AMBOS ingresaron..¿GUARDAR ahora?"},
        /* 144 */ {u8"RIGHT",
                   u8"DERECHA"},
        // Nothing fetches 145, 236-240 or 242, so they hold no text.
        /* 145 */ {},
        /* 146 */ {u8" already Entered!",
                   u8" ya ingresado!"},
        /* 147 */ {u8"Barcoded",
                   u8"Código de barras"},
        /* 148 */ {u8" Axis must be numeric! ",
                   u8" ¡El eje debe ser numérico! "},
        /* 149 */ {u8" Axis Negative! ",
                   u8" ¡Eje negativo! "},
        /* 150 */ {u8" Axis Too High! ",
                   u8" ¡Eje demasiado alto! "},
        /* 151 */ {u8" No Decimal in Axis! ",
                   u8" ¡No hay decimal en el eje! "},
        /* 152 */ {u8" Axis is Negative! ",
                   u8" ¡El eje es negativo! "},
        // Nothing fetches 153, 284, 464 or 468-470; they keep their texts all the same.
        /* 153 */ {u8" Add is too low! ",
                   u8" Agregar es demasiado bajo! "},
        /* 154 */ {u8"Glasses aren't BiFocal or Progressive ",
                   u8"Los anteojos no son biFocales ni progresivos "},
        /* 155 */ {u8" Remeasure or set pair aside.",
                   u8" Vuelva a medir o deje el par a un lado."},
        /* 156 */ {u8"Left Sphere is unusually high.  Remeasure.",
                   u8"La esfera izquierda es inusualmente alta. Vuelva a medir."},
        /* 157 */ {u8"Right Sphere is unusually high.  Remeasure.",
                   u8"La Esfera Derecha es inusualmente alta. Vuelva a medir."},
        /* 158 */ {u8"Left Cylinder is unusually high.  Remeasure.",
                   u8"El cilindro izquierdo está inusualmente alto. Vuelva a medir."},
        /* 159 */ {u8"Right Cylinder is unusually high.  Remeasure.",
                   u8"El cilindro derecho está inusualmente alto. Vuelva a medir."},
        /* 160 */ {u8"If same or similar results then accept.",
                   u8"Si los resultados son iguales o similares, entonces acepte."},
        /* 161 */ {u8"Left sphere unusually high.",
                   u8"Esfera izquierda inusualmente alto."},
        /* 162 */ {u8"Right sphere unusually high.",
                   u8"Esfera derecha inusualmente alto."},
        /* 163 */ {u8"Left Cylinder unusually high.",
                   u8"Cilindro izquierdo inusualmente alto."},
        /* 164 */ {u8"Right Cylinder unusually high.",
                   u8"Cilindro derecho inusualmente alto."},
        /* 165 */ {u8" Add too high! ",
                   u8" Añadir demasiado alto! "},
        /* 166 */ {u8" Double Minus in Add! ",
                   u8" ¡Doble menos en Add! "},
        /* 167 */ {u8" Double Decimal in Add! ",
                   u8" ¡Doble decimal en sumar! "},
        /* 168 */ {u8" Add is Negative! ",
                   u8" Agregar es negativo! "},
        /* 169 */ {u8" Add too low! ",
                   u8"Añadir demasiado bajo!"},

        // Options dialog.
        /* 170 */ {concat({u8"Set Data Collection Options.", blanks(73), u8"V4.7-4"}),
                   concat({u8"Establecer opciones de recopilación de datos",
                       blanks(57),
                       u8"V4.7-4"})},
        /* 171 */ {u8"Help with options.   (Click for Help)",
                   u8"Ayuda de Opciones (Clic para Ayuda)"},
        /* 172 */ {u8"Identify your Lensmeter",
                   u8"Identifique su Lensómetro"},
        /* 173 */ {u8"Instrument",
                   u8"Instrumento"},
        /* 174 */ {u8"Language",
                   u8"Lenguaje"},
        /* 175 */ {u8"English",
                   u8"Inglés"},
        /* 176 */ {u8"French",
                   u8"Francés"},
        /* 177 */ {u8"Select COMM Port number",
                   u8"Seleccione el Número del Puerto COMM"},
        /* 178 */ {u8"None",
                   u8"Ninguno"},
        /* 179 */ {u8"Path to collection files within \"My Documents\"  ' V4.7-4",
                   u8"Directorio de recolección de los archivos en \"Mis Documentos\""},
        /* 180 */ {u8"No File Output or input.",
                   u8"Sin Entrada o Salida de Archivo."},
        /* 181 */ {u8"Check to read file into memory at startup.",
                   u8"Marcar para leer el archivo en la memoria al encender el equipo"},
        /* 182 */ {u8"FileName:",
                   u8"Nombre del Archivo:"},
        /* 183 */ {u8"Click to delete current options file, exit program && rebuild file.",
                   u8"Clic para borrar actual opción de archivo, salir del programa y reconstruir archivo."},
        /* 184 */ {u8"Program Language",
                   u8"Lenguaje del programa"},
        /* 185 */ {u8"Printing Control",
                   u8"Control de Impresión"},
        /* 186 */ {u8"Choose Your Printer:",
                   u8"Escoja su impresora:"},
        /* 187 */ {u8"Printing",
                   u8"Impresión"},
        /* 188 */ {u8"ON",
                   u8"ACTIVADA"},
        /* 189 */ {u8"OFF",
                   u8"DESACTIVADA"},
        /* 190 */ {u8"Print After Measurement.",
                   u8"Imprimir después de la lectura"},
        /* 191 */ {u8"Show Inventory # on printout?",
                   u8"Mostrar el # inventario en impresión?"},
        /* 192 */ {u8"YES",
                   u8"SI"},
        /* 193 */ {u8"NO",
                   u8"NO"},
        /* 194 */ {u8" Options_Help-1.pdf",
                   u8" Options_Help-2.pdf"},
        /* 195 */ {concat({u8"Choose Printout   and", blanks(5), u8"Printer Form"}),
                   u8"Escoja tipo de impresión y formulario de impresión"},
        /* 196 */ {u8"Detailed text plus bar codes.=================>",
                   u8"Texto detallado más códigos de barras.========>"},
        /* 197 */ {u8"Brief large text plus bar codes.===============>",
                   u8"Resumen largo más código de barras.==========>"},
        /* 198 */ {u8"Print labels for 2 uncut lens. =================>",
                   u8"Imprimir etiquetas para 2 lentes no cortados=====>"},
        /* 199 */ {u8"Brief Large text only - No barcode.============>",
                   u8"Solo resumen largo – Sin código de barras.======>"},
        /* 200 */ {u8"Add Spherical Equivalent.",
                   u8"Agregar Equivalente Esférico"},
        /* 201 */ {u8"Other Options",
                   u8"Otras Opciones"},
        /* 202 */ {u8"Make ADDs Equal",
                   u8"Hacer las Adiciones igual"},
        /* 203 */ {u8"Force ADDs to be PLUS.",
                   u8"Forzar que las Adiciones sean positivas."},
        /* 204 */ {u8"Check enables automatic reading glasses detection. ========>",
                   u8"Marcar activa detección automática de lentes para leer. ===>"},
        /* 205 */ {u8"Add Minus \"-\" to cylinder",
                   u8"Adición Negativa \"-\" al cilindro"},
        /* 206 */ {u8"Right first then left on screen.",
                   u8"Primero lente derecho en pantalla y luego izquierdo."},
        /* 207 */ {u8"Produce Popup Flag for Readers",
                   u8"Producir Mensaje Emergente (Lentes para leer)"},
        /* 208 */ {u8"Turn on Diagnostic Recording",
                   u8"Encender grabación de Diagnostico"},
        /* 209 */ {u8"Reader Min/Max Power=====>",
                   u8"Potencia Lectora Min/Max=>"},
        /* 210 */ {u8"Error",
                   u8"Error"},
        /* 211 */ {u8"Default Axis for single Lens entry.",
                   u8"Entrada del Eje Predeterminado para un solo lente."},
        /* 212 */ {u8"NOT saved.",
                   u8"NO Guardado."},
        /* 213 */ {u8"Allowed Maximums and Minimums",
                   u8"Máximos y Mínimos Permitidos"},
        /* 214 */ {u8"MAX Sphere",
                   u8"Esfera Máx"},
        /* 215 */ {u8"MAX Cylinder",
                   u8"Cilindro Máx."},
        /* 216 */ {u8"MAX Add",
                   u8"Adición Máx."},
        /* 217 */ {u8"MIN Add",
                   u8"Adición Min"},
        /* 218 */ {u8"Maximum Number of locations.",
                   u8"Máximo número de Ubicaciones."},
        /* 219 */ {u8"Save to File and continue",
                   u8"Guardar en Archivo y Continuar"},
        /* 220 */ {u8"Historical Information",
                   u8"Información Histórica"},
        /* 221 */ {u8"Previous Next Number",
                   u8"Número Siguiente Previo"},
        /* 222 */ {u8"Last Used Update Number",
                   u8"Ultimo Numero Actualizado usado"},
        /* 223 */ {u8"Lowest Allowed",
                   u8"Mínimo Permitido"},
        /* 224 */ {u8"UnProtect",
                   u8"Desproteger"},
        /* 225 */ {u8"Inventory Number",
                   u8"Número de Inventario"},
        /* 226 */ {u8"Continue",
                   u8"Continuar"},

        // About window.
        /* 227 */ {u8"For years she could not read her letters or thread a needle. With a pair of donated "
                       u8"glasses she read a whole page aloud to us. She has not stopped smiling since.",
                   u8"Durante años no pudo leer sus cartas ni enhebrar una aguja. Con unos anteojos "
                       u8"donados nos leyó en voz alta una página entera. Desde entonces no ha dejado de "
                       u8"sonreír."},
        /* 228 */ {u8"Information about Lady",
                   u8"Información sobre Lady"},
        /* 229 */ {u8"He is a carpenter whose work had become a blur. Donated glasses let him see his "
                       u8"measurements and his saw clearly again. Now he can support his family once more.",
                   u8"Es un carpintero que ya veía borroso su trabajo. Los anteojos donados le permitieron "
                       u8"ver otra vez con claridad sus medidas y su sierra. Ahora puede mantener de nuevo a "
                       u8"su familia."},
        /* 230 */ {u8"Information about Man",
                   u8"Información sobre el hombre"},
        /* 231 */ {u8"These are the people we try to help.",
                   u8"Estas son las personas a las que tratamos de ayudar."},
        /* 232 */ {u8"Click the below pictures to learn more information about these people.",
                   u8"Haga clic en las imágenes a continuación para obtener más información sobre estas personas."},
        /* 233 */ {u8"Thank you for giving the gift of sight.",
                   u8"Gracias por dar el regalo de la vista."},
        /* 234 */ {u8"May your kindness return to you.",
                   u8"Que su bondad regrese a usted."},
        /* 235 */ {u8"C L O S E",
                   u8"CERRAR"},
        /* 236 */ {},
        /* 237 */ {},
        /* 238 */ {},
        /* 239 */ {},
        /* 240 */ {},
        /* 241 */ {u8"About this program.",
                   u8"Acerca de este programa ..."},
        /* 242 */ {},

        // Record save refusals.
        /* 243 */ {u8"Cannot SAVE!  Left Sphere blank.",
                   u8"¡No se puede guardar! Esfera izquierda en blanco."},
        /* 244 */ {u8"Cannot SAVE!  Right Sphere blank.",
                   u8"¡No se puede guardar! Esfera derecha en blanco."},
        /* 245 */ {u8"Cannot SAVE!  No left axis with cyl.",
                   u8"¡No se puede guardar! Sin eje izquierdo con cil."},
        /* 246 */ {u8"Cannot SAVE!  No left Cyl with axis.",
                   u8"¡No se puede guardar! Sin Cyl izquierdo con eje."},
        /* 247 */ {u8"Cannot SAVE!  No right axis with cyl.",
                   u8"¡No se puede guardar! Sin eje derecho con cil."},
        /* 248 */ {u8"Cannot SAVE!  No right Cyl with axis.",
                   u8"¡No se puede guardar! Sin Cyl derecho con eje."},
        /* 249 */ {u8"Cannot SAVE!  Clear Right error flag.",
                   u8"¡No se puede guardar! Borre el indicador de error derecho."},
        /* 250 */ {u8"Cannot SAVE!  Clear Left error flag.",
                   u8"¡No se puede guardar! Borrar la bandera de error de la izquierda."},

        // Removal of reading glasses.
        /* 251 */ {u8" Readers removed.",
                   u8" Lectores eliminados."},
        /* 252 */ {u8"No Readers to remove.",
                   u8"No hay lectores para eliminar."},

        // Reports and inventory analysis.
        /* 253 */ {u8"-Inventory Numbers and Occurrences of Rejected Glasses in Inventory. --",
                   u8"-Números de inventario y presencia de vidrios rechazados en el inventario. -"},
        /* 254 */ {u8"As of: ",
                   u8"A partir de: "},
        /* 255 */ {u8"Number of rejections=",
                   u8"Número de rechazos="},
        /* 256 */ {u8"---------- Open Location Numbers in Inventory. -----------",
                   u8"---- Números de ubicación abiertos en el inventario. -----"},
        /* 257 */ {u8"<------------------------------ Inventory Analysis Report. ----------------------------->",
                   u8"<---------------------------Informe de análisis de inventario. ------------------------->"},
        /* 258 */ {u8"Left Eye:",
                   u8"Ojo izquierdo:"},
        /* 259 */ {concat({u8"  Sphere Values",
                       blanks(4),
                       u8"<------------Cylinder Counts ----------->"}),
                   u8"  Valores de la esfera <------Recuentos de cilindros ------>"},
        /* 260 */ {concat({blanks(6), u8"<---- Axis Counts ---->"}),
                   concat({blanks(6), u8"<- Recuentos del eje ->"})},
        /* 261 */ {u8"COMPUTING... PLEASE WAIT.",
                   u8"COMPUTACIÓN...ESPERE POR FAVOR."},
        /* 262 */ {u8"Inventory Analysis Report.",
                   u8"Reporte de Análisis del Inventario."},
        /* 263 */ {u8"Left Eye",
                   u8"Ojo Izquierdo"},
        /* 264 */ {u8"<----------- Cylinder Counts ----------->",
                   u8"<------- Recuento de Cilindro ------>"},
        /* 265 */ {u8"<------ Axis Counts ----->",
                   u8"<- Recuento del Eje ->"},
        /* 266 */ {u8"Sphere values from A to B.",
                   u8"Valores Esféricos del A al B"},
        /* 267 */ {u8"NO Cyl (<=.25)",
                   u8"Sin Cil (<=.25)"},
        /* 268 */ {u8"Low Cyl  ,26->,75",
                   u8"Cil Bajo ,26->,75"},
        /* 269 */ {u8" Med Cyl  .76->2.75",
                   u8"Cil Medio .76->2.75"},
        /* 270 */ {u8"High Cyl  (> 2.75)",
                   u8"Cil Alto  (> 2.75)"},
        /* 271 */ {u8"Total",
                   u8"Total"},
        /* 272 */ {u8"Right eye",
                   u8"Ojo Derecho"},
        /* 273 */ {u8"=> Clear glass has been found!  Click to run Clear Glass report. <=",
                   u8"  => Lente Transparente ha sido encontrado! Clic para ejecutar Reporte de Lentes "
                       u8"Transparentes. <="},
        /* 274 */ {u8"Display to P R I N T",
                   u8"Mostrar para IMPRIMIR"},
        /* 275 */ {u8"CLOSE",
                   u8"CERRAR"},
        /* 276 */ {u8"NOT BiFocals",
                   u8"No Bifocales"},
        /* 277 */ {concat({blanks(12),
                       u8"ATR=60-120   WTR = 0-30, 150-180",
                       blanks(18),
                       u8"Oblique = 31-59, 121-149 degrees axis."}),
                   concat({blanks(12),
                       u8"ATR=60-120   WTR = 0-30, 150-180",
                       blanks(18),
                       u8"Oblicuo = 31-59, 121-149 Grados axis."})},
        /* 278 */ {u8"Oblique",
                   u8"Oblicuo"},
        /* 279 */ {concat({u8"   from A to B", blanks(6), u8"NO Cyl   Low Cyl  Med Cyl  High Cyl "}),
                   concat({u8"   del A al B", blanks(7), u8"Sin Cil  Cil Bajo Cil Medio Cil Alto"})},
        /* 280 */ {u8"Right Eye",
                   u8"Ojo Derecho"},
        /* 281 */ {u8"=> Clear glass has been found!  Click to run Clear Glass report. <=",
                   u8"  => Lente Transparente ha sido encontrado! Ejecutar Reporte de Lentes Transparentes. <="},
        /* 282 */ {u8"<------------------------ Information about Axis.-------------------------> ",
                   u8"<------------------------ Información sobre Axis.-------------------------> "},
        /* 283 */ {u8"NON-BiFocals Clear Glass =",
                   u8"Vidrio transparente NO BiFocals ="},
        /* 284 */ {u8"All other.",
                   u8"Todos los demas"},
        /* 285 */ {u8"degrees",
                   u8"grados"},
        /* 286 */ {u8"Number of Openings= ",
                   u8"Numero de aperturas= "},
        /* 287 */ {u8"GENDER OF EYEGLASSES IN INVENTORY",
                   u8"GÉNERO DE ANTEOJOS EN INVENTARIO"},
        /* 288 */ {concat({blanks(5), u8"Male", blanks(4), u8"= "}),
                   concat({u8"   Hombre", blanks(5), u8"= "})},
        /* 289 */ {concat({blanks(5), u8"Female  = "}),
                   concat({u8"   Mujer", blanks(6), u8"= "})},
        /* 290 */ {concat({blanks(5), u8"Either   = "}),
                   u8"   Cualquiera = "},
        /* 291 */ {concat({blanks(5), u8"Child   = "}),
                   concat({u8"   Niño", blanks(7), u8"= "})},
        /* 292 */ {u8"With a Total Count of ",
                   u8"Con un recuento total de "},
        /* 293 */ {u8"---------- Clear Glasses in Inventory. -----------",
                   u8"------- Vasos transparentes en inventario. -------"},
        /* 294 */ {u8"Number of clear glasses = ",
                   u8"Número de vasos transparentes = "},
        /* 295 */ {u8"---------- Numbers of Reading Glasses in Inventory. -----------",
                   u8"------- Números de anteojos de lectura en inventario. ---------"},
        /* 296 */ {u8"Number of readers = ",
                   u8"Numero de lectores ="},

        // Load-range and load-update dialogs.
        /* 297 */ {u8"Enter the Inventory Number Load Range:",
                   u8"Ingrese el rango de carga del número de inventario:"},
        /* 298 */ {u8"Lowest Allowable Number.",
                   u8"Número mínimo permitido."},
        /* 299 */ {u8"Highest Allowable Number.",
                   u8"Número máximo permitido."},
        /* 300 */ {u8"Enter the lowest inventory number that you expect will be within this file that you "
                       u8"are loading.  Lower numbers wil be discarded. ",
                   u8"Ingrese el número de inventario más bajo que espera que esté dentro de este archivo "
                       u8"que está cargando. Se descartarán los números más bajos."},
        /* 301 */ {u8"Enter the highest inventory number that you expect will be within this file that you "
                       u8"are loading.  Higher numbers will be discarded.",
                   u8"Ingrese el número de inventario más alto que espera que esté dentro de este archivo "
                       u8"que está cargando. Se descartarán los números más altos."},
        /* 302 */ {u8"Numbers less than ",
                   u8"Números menores que "},
        /* 303 */ {u8" will be skipped.",
                   u8" se omitirá."},
        /* 304 */ {u8"E&xit and do nothing.",
                   u8"Sal y no hagas nada."},
        /* 305 */ {u8"&Continue && Select File.",
                   u8"&Continuar && Seleccione Archivo."},
        /* 306 */ {u8"Load Update Inventory beginning at Next Available Number.",
                   u8"Cargue el inventario de actualización comenzando en el siguiente número disponible."},
        /* 307 */ {u8"Next Available Update Nr",
                   u8"Próxima actualización disponible Nr"},
        /* 308 */ {u8"Maximum Nr of Locations.",
                   u8"Número máximo de ubicaciones."},
        /* 309 */ {u8"Enter the number of the next avaiable Update Inventory record within the update "
                       u8"inventory file to which you will next browse.",
                   u8"Ingrese el número del próximo registro de inventario de actualización disponible "
                       u8"dentro del archivo de inventario de actualización en el que navegará a continuación."},
        /* 310 */ {u8"Enter the maximum number of physical locations in your inventory system (or accept "
                       u8"what is shown as correct).",
                   u8"Ingrese el número máximo de ubicaciones físicas en su sistema de inventario (o "
                       u8"acepte lo que se muestra como correcto)."},

        // Reading-glasses notice.
        /* 311 */ {u8"Readers have been detected.",
                   u8"Se han detectado lectores."},
        /* 312 */ {u8"<Print out label and place these readers",
                   u8"Imprime la etiqueta y coloca a estos lectores."},
        /* 313 */ {u8"in a separate box marked READERS.",
                   u8"en una casilla separada marcada como LECTORES."},
        /* 314 */ {u8"If you don't want this flag anymore then",
                   u8"Si ya no quieres esta bandera, entonces"},
        /* 315 */ {u8"turn it off in options.",
                   u8"desactívelo en opciones."},
        /* 316 */ {u8"Readers Detected",
                   u8"Lectores detectados"},

        // Label-number entry error, report heading, sorted rewrite, save folder errors.
        /* 317 */ {u8"First Label number cannot be greater than or equal to the last label number.",
                   u8"El número de la primera etiqueta no puede ser mayor o igual que el número de la "
                       u8"última etiqueta."},
        /* 318 */ {concat({blanks(33), u8"Change the fields and try again."}),
                   concat({blanks(25), u8"Cambie los campos y vuelva a intentarlo."})},
        /* 319 */ {u8"Entry Error!",
                   u8"¡Error de entrada!"},
        /* 320 */ {u8"Eyeglasses for:",
                   u8"Anteojos para:"},
        /* 321 */ {u8" Records written. No errors.",
                   u8" Registros escritos. Sin errores."},
        /* 322 */ {u8" ERRORS! ... Review Error Report.",
                   u8" ¡ERRORES! ... Revise el informe de errores."},
        /* 323 */ {u8"Writing Inventory Record. Please wait.",
                   u8"Redacción de registro de inventario. Espere por favor."},
        /* 324 */ {u8"ERROR! No save directory.",
                   u8"¡ERROR! No guardar directorio."},
        /* 325 */ {u8"ERROR! No save directory named: ",
                   u8"¡ERROR! No hay directorio de guardado llamado: "},
        /* 326 */ {u8"Change PATH selection in options or create this directory.",
                   u8"Cambie la selección de PATH en las opciones o cree este directorio."},
        /* 327 */ {u8"Click Retry to retry writing this record.",
                   u8"Haga clic en Reintentar para volver a intentar escribir este registro."},
        /* 328 */ {u8"Create Directory Request.",
                   u8"Crear solicitud de directorio."},

        // Options: second running copy, rebuild of the options file.
        /* 329 */ {u8"Vistrel is already running",
                   u8"Vistrel ya se está ejecutando"},
        /* 330 */ {u8"You are about to delete the Vistrel Options File for later rebuild.",
                   u8"Está a punto de eliminar el archivo de opciones del Vistrel para su posterior "
                       u8"reconstrucción."},
        /* 331 */ {u8"First record what the options window currently contains for manual re-entry.",
                   u8"Primero registre lo que contiene actualmente la ventana de opciones para el "
                       u8"reingreso manual."},
        /* 332 */ {u8"Do you want to continue with the delete?",
                   u8"¿Quieres continuar con la eliminación?"},
        /* 333 */ {u8"Warning!",
                   u8"¡Advertencia!"},

        // Bar-code window: flags-field error.
        /* 334 */ {concat({blanks(17), u8"Barcode Flags field error!"}),
                   u8"Error de campo de banderas de código de barras!"},
        /* 335 */ {u8"Defaulting to Single Vision and Either Male/Female.",
                   u8"De forma predeterminada a visión única y hombre/mujer."},
        /* 336 */ {concat({blanks(4), u8">>> Manually check and correct data entry. <<<"}),
                   u8">>Verifique y corrija manualmente la entrada de datos.<<"},
        /* 337 */ {u8"Please remove barcode label and send to Dravenor",
                   u8"Quite la etiqueta del código de barras y envíela a Dravenor"},
        /* 338 */ {u8"for analysis.",
                   u8"de análisis."},
        /* 339 */ {u8"Barcode Flags Field Error!...",
                   u8"Error de campo de banderas de código de barras ..."},

        // Labels and printing; reports that need the analysis first.
        /* 340 */ {u8" pairs Printed.  Do you want to continue?",
                   u8" pares impresos. ¿Quieres continuar?"},
        /* 341 */ {u8"Continue?",
                   u8"¿Continuar?"},
        /* 342 */ {u8"No more to print!",
                   u8"¡No más para imprimir!"},
        /* 343 */ {u8"Do Inventory Analysis First.",
                   u8"Realice el análisis de inventario primero."},
        /* 344 */ {u8"Inventory Analysis Required!",
                   u8"¡Se requiere análisis de inventario!"},
        /* 345 */ {u8"Cannot print an all zeros label.",
                   u8"No se puede imprimir una etiqueta de todos ceros."},
        /* 346 */ {u8"Zero Label not allowed!",
                   u8"¡Etiqueta cero no permitida!"},
        /* 347 */ {u8"Print Anyway?",
                   u8"Imprimir de todos modos?"},
        /* 348 */ {u8"Duplicate label!",
                   u8"Etiqueta duplicada!"},
        /* 349 */ {u8"Are these progressive glasses?",
                   u8"¿Son estas gafas progresivas?"},
        /* 350 */ {u8"(Look at lensmeter screen icon)",
                   u8"(Mire el ícono de la pantalla del medidor de lentes)"},
        /* 351 */ {u8"Take notice!",
                   u8"¡Prestar atención!"},
        /* 352 */ {u8"Do you want to print this page?",
                   u8"¿Quieres imprimir esta página?"},
        /* 353 */ {u8"Print Page?",
                   u8"¿Imprimir página?"},
        /* 354 */ {u8"No update list file present!",
                   u8"¡No hay ningún archivo de lista de actualizaciones presente!"},
        /* 355 */ {u8"Load update inventory.",
                   u8"Cargar inventario de actualización."},
        /* 356 */ {u8"Missing Update file.",
                   u8"Falta el archivo de actualización."},

        // Hand-over refusal, joined line by line into one message.
        /* 357 */ {u8"Records have changed.",
                   u8"Los registros han cambiado."},
        /* 358 */ {u8"You must save before inventory transfer.",
                   u8"Debe guardar antes de la transferencia de inventario."},
        /* 359 */ {u8"By clicking on button identified as:",
                   u8"Al hacer clic en el botón identificado como:"},
        /* 360 */ {u8"   .=====================. ",
                   u8"   .=============================."},
        /* 361 */ {u8"   | Write Sorted Inventory + Empty   |",
                   concat({u8"   | Escribir inventario ordenado + vacío", blanks(13), u8"|"})},
        /* 362 */ {concat({u8"   | Journal files & check for errors", blanks(5), u8"|"}),
                   u8"   | Archivos de diario y verificación de errores  |"},
        /* 363 */ {u8"   `====================='",
                   u8"   `============================='"},
        /* 364 */ {u8"on the main window.",
                   u8"en la ventana principal."},
        /* 365 */ {u8"Warning!",
                   u8"¡Advertencia!"},

        // Progressive received in error; options-file errors.
        /* 366 */ {u8"Progressive Received in Error.  Remeasure.",
                   u8"Progresivo recibido por error. Vuelva a medir."},
        /* 367 */ {u8"If same results then put glasses aside",
                   u8"Si los mismos resultados, deje los vasos a un lado."},
        /* 368 */ {u8"to be remeasured with another lensmeter.",
                   u8"volver a medir con otro lensómetro."},
        /* 369 */ {u8"Progressive Received in Error.",
                   u8"Progresivo recibido por error."},
        /* 370 */ {u8"COM port must be 0-18 in options file! -- Exiting",
                   u8"¡El puerto COM debe ser 0-18 en el archivo de opciones! - Saliendo"},
        /* 371 */ {u8"Options File Error!",
                   u8"Error de archivo de opciones!"},
        /* 372 */ {u8" Switching to Manual entry mode.",
                   u8" Cambio al modo de entrada manual."},

        // Tool tips of the main window and the options dialog.
        /* 373 */ {u8"Double click here to reverse Left Sphere sign +- or -+",
                   u8"Doble clic aquí para invertir el signo de la Esfera Izquierda +- o -+"},
        /* 374 */ {u8"Click here to copy Input value to both Left and Right Sphere",
                   u8"Haga clic aquí para copiar el valor de entrada a la Esfera Izquierda y Derecha"},
        /* 375 */ {u8"Click here to copy Input value to both Left and Right Cylinder",
                   u8"Haga clic aquí para copiar el valor de entrada al Cilindro Izquierdo y Derecho"},
        /* 376 */ {u8"Click here to copy Input value to both Left and Right Axis",
                   u8"Haga clic aquí para copiar el valor de entrada al Eje Izquierdo y Derecho"},
        /* 377 */ {u8"Click here to copy Input value to both Left and Right Add",
                   u8"Haga clic aquí para copiar el valor de entrada a la Adición Izquierda y Derecha"},
        /* 378 */ {u8"Double click to clear initials.",
                   u8"Doble clic para borrar las iniciales."},
        /* 379 */ {u8"Click this button ONLY if you believe there is a corruption in the options file and "
                       u8"you need to rebuild it.",
                   u8"Haga clic en este botón SÓLO si cree que hay una corrupción en el archivo de "
                       u8"opciones y necesita reconstruirlo."},

        // Error report; loading and deletion status.
        /* 380 */ {u8"---------- Numbers of Erroneous Glasses in Inventory. -----------",
                   u8"----------- Números de vasos erróneos en inventario. ------------"},
        /* 381 */ {u8"Number of errors = ",
                   u8"Número de errores = "},
        /* 382 */ {u8"  Loaded: ",
                   u8" Cargado:"},
        /* 383 */ {u8"  Skipped: ",
                   u8" Omitido: "},
        /* 384 */ {u8" records.",
                   u8" registros."},
        /* 385 */ {u8" Loading... ",
                   u8" Cargando.. "},
        /* 386 */ {u8"Deleted:",
                   u8"Eliminado:"},
        /* 387 */ {u8" Deleting... ",
                   u8" Eliminando..."},

        // Vacancy-label dialog.
        /* 388 */ {concat({u8"Print Vacancy and Update Labels.", blanks(126), u8"Version 4.7-4"}),
                   concat({u8"Imprimir Etiquetas de Vacantes y Actualizaciones",
                       blanks(110),
                       u8"Versión 4.7-4"})},
        /* 389 */ {u8"Go to HELP on main menu to understand how to use this feature.",
                   u8"Ir a AYUDA en el menú principal para entender cómo usar esta característica"},
        /* 390 */ {u8"Print Device",
                   u8"Dispositivo de Impresión"},
        /* 391 */ {u8"Choose actual printer under under \"Printing Control\" in the Options window.",
                   u8"Escoja la Impresora seleccionada en \"Opciones de Impresión\" en la ventana de Opciones"},
        /* 392 */ {u8"Inkjet Full size Printer.",
                   u8"Impresora de Tinta de tamaño completo"},
        /* 393 */ {u8"Dymo Labelwriter 300,330,400 or 450",
                   u8"Impresora Dymo Labelwriter 300, 330, 400 o 450"},
        /* 394 */ {u8"Use Avery 8167 labels with a Full size printer",
                   u8"Usa en promedio 8167 etiquetas con una Impresora de Tamaño completo"},
        /* 395 */ {u8"Use Dymo 30333 labels with a Dymo labelwriter printer",
                   u8"Usando Dymo se obtienen 30333 etiquetas en promedio"},
        /* 396 */ {u8"Label Type",
                   u8"Tipo de Etiqueta"},
        /* 397 */ {u8"1. Update (UPD) Numbers Labels.",
                   u8"1. Actualizar los números de etiquetas (UPD)"},
        /* 398 */ {u8"2. Update Inventory Labels.",
                   u8"2. Actualizar Etiquetas del Inventario"},
        /* 399 */ {u8"3. Vacancy Labels",
                   u8"3. Etiquetas de Vacantes"},
        /* 400 */ {u8"Has update numbers (in large print) with UPD below it in red (black on DYMO).  These "
                       u8"are overlaid later with actual \"Update Inventory Labels\" printed with option to the "
                       u8"right.",
                   u8"Tiene números actualizados (en hojas grandes) con el número UPD abajo en rojo (Negro "
                       u8"en Dymo). Estas están sobrepuestas después con la actual \"Etiqueta de Inventario "
                       u8"Actualizada\" impresa con la opción a la derecha."},
        /* 401 */ {u8"With inventory number (in large print) to be placed over UPD labels.  Update number "
                       u8"is retained in small print as you see below.",
                   u8"Con el número de Inventario (Impreso en hojas normales) para reemplazar las "
                       u8"etiquetas UPD. El número actual es  el que esta debajo retenido en una pequeña "
                       u8"impresión."},
        /* 402 */ {u8"Print All Pairs.",
                   u8"Imprimir todos los pares."},
        /* 403 */ {u8"With the inventory number (in large print) centered on the label.",
                   u8"Con el número de Inventario (Impreso en hojas normales) centrado en las etiquetas"},
        /* 404 */ {u8"NOTE: This can be run at any time so that you can label glasses which you plan to "
                       u8"use as update inventory.",
                   u8"NOTA: Esto programa puede cuando quiera para que pueda tener actualizado su "
                       u8"inventario para cuando quiera usarlo."},
        /* 405 */ {u8"NOTE: This is driven by the \"Vacancy_List\" text file so you should first run the "
                       u8"\"Load Update inventory into vacant locations\" option before running this option.",
                   u8"NOTA: Este se maneja por el archivo de texto \"Vacancy_List\" así que primero debe de "
                       u8"escoger la opción \"Cargar Inventario Actualizado en Ubicaciones de Vacantes\" antes "
                       u8"de realizar esta operación."},
        /* 406 */ {u8"NOTE: There is no need to run the \"Create vacancies list file for label generation\" "
                       u8"option before running this option as it is driven by the inventory file.",
                   u8"NOTA: No hay necesidad de escoger la opción \"Crear Lista de Vacante para generar "
                       u8"etiquetas\" antes de realizar esta operación ya que está relacionada con el archivo "
                       u8"del Inventario."},
        /* 407 */ {u8"Before you run this procedure you must first  do: \"File Load Update Inventory into "
                       u8"Vacant Locations.\" ",
                   u8"Antes de que haga este procedimiento primero: \"Cargue el Archivo Actualizado de "
                       u8"Inventario en el de Ubicaciones de Vacantes\" "},
        /* 408 */ {u8"Pairs skipped:",
                   u8"Pares saltados:"},
        /* 409 */ {u8"SKIP NR:",
                   u8"Numero saltado:"},
        /* 410 */ {u8"First NR.",
                   u8"Primer Nr."},
        /* 411 */ {u8"Last NR.",
                   u8"Ultimo Nr."},
        /* 412 */ {u8"Nr Too Low!",
                   u8"Número muy bajo!"},
        /* 413 */ {u8"Cancel Label Printing Request",
                   u8"Cancelar Impresión de Etiquetas"},
        /* 414 */ {u8"Start Label Printing",
                   u8"Iniciar Impresión de Etiquetas"},
        /* 415 */ {u8"For  Options 1 or 2:  Print this many label pairs at a time minus those you may have "
                       u8"skipped.",
                   u8"Para las opciones 1 o 2: Imprima este montón de pares de etiquetas  en una sola vez. "
                       u8"Menos esos que se haya saltado "},
        /* 416 */ {u8"First->",
                   u8"Primero-->"},
        /* 417 */ {u8"<-- Last",
                   u8"<-- Ultimo"},
        /* 418 */ {u8"Enter the first and last vacancy  numbers in the fields above. The \"first\" number "
                       u8"must be less than the \"last\" number.   Leave them as they are (1-32401) and all "
                       u8"labels will print.",
                   u8"Ingrese el primero y último número de vacantes en los campos de arriba. El \"Primer\" "
                       u8"número debe ser menor que el \"ultimo\". Déjelos como están 1-32401 y todas las "
                       u8"etiquetas se imprimirán."},
        /* 419 */ {u8"Range of Vacancy labels (Option 3) to print.",
                   u8"Rango de Etiquetas de Vacantes (Opción 3) para imprimir"},
        /* 420 */ {u8"Click to cancel label printing and exit to main screen.",
                   u8"Haga clic para cancelar la impresión de etiquetas y salir a la pantalla principal."},
        /* 421 */ {u8"Click to start label printing.",
                   u8"Haga clic para iniciar la impresión de etiquetas."},
        /* 422 */ {u8"Select the range of vacancy or selected labels to print.",
                   u8"Seleccione el rango de vacantes o etiquetas seleccionadas para imprimir."},
        /* 423 */ {u8"The lowest vacancy number or selected label to print.",
                   u8"El número de vacante más bajo o etiqueta seleccionada para imprimir."},
        /* 424 */ {u8"The highest Vacancy number or selected label to print.",
                   u8"El número de vacante más alto o la etiqueta seleccionada para imprimir."},
        /* 425 */ {u8"The lowest UPD inventory number to print.",
                   u8"El número de inventario UPD más bajo para imprimir."},
        /* 426 */ {u8"The highest UPD inventory number to print.",
                   u8"El número de inventario UPD más alto para imprimir."},
        /* 427 */ {u8"Enter how many labels at a time you will print.",
                   u8"Ingrese cuántas etiquetas imprimirá a la vez."},
        /* 428 */ {u8"Select to print Update label number with UPD at the bottom",
                   u8"Seleccione para imprimir Actualizar número de etiqueta con UPD en la parte inferior"},
        /* 429 */ {u8"Select to print Update inventory with the inventory number at the top and the update "
                       u8"number at the bottom.",
                   u8"Seleccione para imprimir Actualizar inventario con el número de inventario en la "
                       u8"parte superior y el número de actualización en la parte inferior."},
        /* 430 */ {u8"Select to print Vacancy Number or Selected labels.",
                   u8"Seleccione para imprimir el número de vacante o las etiquetas seleccionadas."},
        /* 431 */ {u8"Click this to print all labels starting from the First below and ending when cancelling.",
                   u8"Haga clic aquí para imprimir todas las etiquetas comenzando desde la Primera a "
                       u8"continuación y terminando al cancelar."},
        /* 432 */ {u8"Label Sample",
                   u8"Muestra de etiqueta"},
        /* 433 */ {u8"Enter the number of labels you will skip before starting printing.",
                   u8"Ingrese el número de etiquetas que omitirá antes de comenzar a imprimir."},
        /* 434 */ {u8"Click to select the DYMO printer for your labels.",
                   u8"Haga clic para seleccionar la impresora DYMO para sus etiquetas."},

        // Hand-over to Tallyra.
        /* 435 */ {u8"Error: No file to transfer!",
                   u8"Error: ¡No hay archivo para transferir!"},
        /* 436 */ {u8"Transfer Inventory for Tallyra Program.",
                   u8"Programa de Transferencia de Inventario para el Tallyra"},
        /* 437 */ {u8"NOTICE",
                   u8"IMPORTANTE"},
        /* 438 */ {u8"Read the information below.  Cancel if necessary.",
                   u8"Lea la información debajo. Cancele si es necesario"},
        /* 439 */ {u8"Copy Inventory for Tallyra Program",
                   u8"Copiar el Inventario para el Tallyra"},
        /* 440 */ {u8"Copy inventory file.  (Always)",
                   u8"Copiar el Archivo de Inventario. (Siempre)"},
        /* 441 */ {concat({u8"The above checkmark is always checked to replace your Tallyra Program inventory "
                           u8"file, Total_Inventory.txt, with a revised file created by Vistrel. The previous "
                           u8"inventory is copied into a file named:",
                       blanks(67),
                       u8"Total_Inventory-(Date)-(Time).txt",
                       blanks(30),
                       u8"for backup."}),
                   u8"La casilla marcada arriba siempre  debe estar así para reemplazar su Archivo de "
                       u8"Inventario  del Tallyra, Total_Inventory.txt, con un archivo creado revisado por "
                       u8"Vistrel. El Inventario previo es copiado en un archivo llamado: "
                       u8"Total_Inventory-(Fecha)-(Hora).txt Como respaldo."},
        /* 442 */ {u8"Create Journal File",
                   u8"Crear un Archivo de Jornada"},
        /* 443 */ {u8"Write NULL (no deletion records) Journal file. (Always)",
                   u8"Escribe Archivo de Jornada NULO (Sin registro de borrado). (Siempre)"},
        /* 444 */ {concat({u8"The above checkmark is always checked to replace the Journal File with a NULL "
                           u8"file indicating no material has been removed.  Inventory deletions recorded in "
                           u8"the journal file will be lost.  Indicate all deletions by clearing the record "
                           u8"from the Total_Inventory file before doing this save. The current Journal file "
                           u8"is copied into a file named:",
                       blanks(68),
                       u8"JournalFile-(Date)-(Time).txt",
                       blanks(26),
                       u8"for backup.",
                       blanks(85),
                       u8"PLEASE NOTE: If new inventory has been inserted into the middle of the inventory "
                           u8"file, the Journal file indexes are thrown off and the Journal file may as well "
                           u8"be NULLed."}),
                   u8"La casilla marcada arriba siempre debe estar así para remplazar el Archivo de "
                       u8"Jornada con un archivo NULO indicando que ningún material ha sido removido. Los "
                       u8"archivos de registro de borrado en el archivo de jornada serán eliminados. Indica "
                       u8"todas las eliminaciones borrando el registro del archivo Total_Inventory, antes de "
                       u8"hacer esta operación. El actual archivo de jornada es copiado bajo el nombre: "
                       u8"JournalFile-(Fecha)-(Hora).txt Como respaldo. POR FAVOR NOTE: Si el nuevo inventario "
                       u8"ha sido insertado en medio del archivo de inventario, los índices del archivo de "
                       u8"Jornada son desechados y el archivo de Jornada puede que también sea anulado."},
        /* 445 */ {u8"&Continue",
                   u8"Continuar"},
        /* 446 */ {u8"Ca&ncel",
                   u8"Cancelar"},

        // Sorted-rewrite notice.
        /* 447 */ {u8"Warning: Inventory file Replacement Notice.",
                   u8"ADVERTENCIA: Aviso de Reemplazo de Archivo de Inventario"},
        /* 448 */ {u8"NOTICE",
                   u8"IMPORTANTE"},
        /* 449 */ {u8"Read the information below.  Cancel if necessary.",
                   u8"Lea la información debajo. Cancele si es necesario."},
        /* 450 */ {u8"Create Inventory File",
                   u8"Crear Archivo de Inventario"},
        /* 451 */ {u8"Write a sorted inventory file.  (Always)",
                   u8"Crear un archivo de inventario ordenado. (Siempre)"},
        /* 452 */ {concat({u8"The above checkmark is always checked to replace your inventory file, "
                           u8"Total_Inventory.txt, with a revised file which is sorted.  All duplicates are "
                           u8"removed by keeping the last duplicate entered.  The previous inventory is copied "
                           u8"into a file named:",
                       blanks(10),
                       u8"Total_Inventory-(Date)-(Time).txt",
                       blanks(10),
                       u8"for backup."}),
                   u8"La casilla marcada de arriba siempre debe estar marcada para reemplazar su archivo "
                       u8"de inventario, Total_Inventory.txt, por un archivo revisado que estará ordenado. "
                       u8"Todos los duplicados serán removidos manteniendo el último duplicado ingresado. El "
                       u8"inventario previo es copiado en un archivo llamado: "
                       u8"Total_Inventory-(Fecha)-(Hora).txt como respaldo."},
        /* 453 */ {u8"&Continue",
                   u8"Continuar"},
        /* 454 */ {u8"Ca&ncel",
                   u8"Cancelar"},

        // Maximum-entries dialog.
        /* 455 */ {u8"Set Maximum Number of Openings.",
                   u8"Configurar el máximo número de entradas"},
        /* 456 */ {u8"Change the above number indicating the maximum numbers of openings in your inventory "
                       u8"or accept the above.  Click CONTINUE or CANCEL to proceed.",
                   u8"Cambia los números de arriba indicando el máximo número de entradas en su inventario "
                       u8"o acepte el número de arriba ya ingresado."},
        /* 457 */ {u8"&Continue",
                   u8"Continuar"},
        /* 458 */ {u8"Cancel",
                   u8"Cancelar"},

        // Update load status, hand-over status.
        /* 459 */ {u8"Updated: ",
                   u8"Actualizado: "},
        /* 460 */ {u8" of: ",
                   u8" de: "},
        /* 461 */ {u8" total Records.",
                   u8" registros totales."},
        /* 462 */ {u8"Inventory Copied. ",
                   u8"Inventario copiado. "},
        /* 463 */ {u8" Journal written.",
                   u8" Diario escrito."},

        // Application title, loading errors.
        /* 464 */ {u8"<-Reverse->",
                   u8"Vistrel"},
        /* 465 */ {u8"Vistrel",
                   u8"Vistrel"},
        /* 466 */ {u8"Input File Open Error.",
                   u8"Error de apertura de archivo de entrada."},
        /* 467 */ {u8"Total_Inventory.txt file missing.",
                   u8"Falta el archivo Total_Inventory.txt."},
        /* 468 */ {u8"<-Reverse->",
                   u8"<-Invertir->"},
        /* 469 */ {u8"<-Reverse->",
                   u8"<-Invertir->"},
        /* 470 */ {u8"<-Reverse->",
                   u8"<-Invertir->"},
    };
    // clang-format on
    static_assert(std::size(table) == StringTableSize + 1);
    // The assertion above ties the row count to the constant: rows 0 to 470 are 471 entries, so it
    // holds only while StringTableSize is 470. It catches a forgotten or surplus row but not two
    // rows in the wrong order. The array decays to a pointer here and its length is lost, so the
    // caller has to check the index before using it. The rows are destroyed with the other static
    // objects at exit, so no text may be fetched after that.
    return table;
}

} // namespace

// Looks up text StringNumber in language Number, where 1 is English and 2 is Spanish: Translate(1,
// 27) gives "Inventory Number" and Translate(2, 27) "Número de Inventario". The text comes back
// exactly as written, with leading and trailing blanks, as in " Lensmeter" of row 74, and with
// ampersands, as in "&Save && Clear" of row 61. A number out of range, an unknown language and a
// blank row all give an empty string, so the caller cannot tell these cases apart. Both arguments
// are numbers, so swapping them is not caught by the compiler.
QString Translate(int Number, int StringNumber)
{
    // Runs before the table is touched, since entries() returns a bare pointer and an index
    // outside it would read foreign memory. The first test refuses 0 and negative numbers, the
    // second those past the last row: with 470 texts, 470 passes and 471 does not. Number 0 is
    // refused although row 0 exists, as that row only fills the place before the first text. A
    // refused number also does not cause the table to be built.
    if (StringNumber < 1 || StringNumber > StringTableSize)
        return {};
    // The number is used as the index without subtracting one, which is what the blank row 0 is
    // for. The row must be bound by reference: its texts hold atomics and cannot be copied, and
    // the decoded string has to be stored in the table's own row for later fetches to find it.
    const Entry& entry = entries()[StringNumber];
    // The language is looked at only after the row is found, and text() is called for the chosen
    // side alone. Fetching a caption in English leaves its Spanish undecoded, so a run in a single
    // language converts only the plain literals of that language that it asks for.
    switch (Number) {
    // A third language would take a new member at the end of Entry, a text in each row and a case
    // here. Rows left with two texts would still compile and give an empty string for the new
    // language, so the compiler does not point out the rows still to be filled.
    case 1:
        return entry.english.text();
    // Some rows differ between the languages in more than the words. Row 464 is "<-Reverse->" in
    // English and "Vistrel" in Spanish, and the help-document names end in -1.pdf for English and
    // -2.pdf here, so the language number also decides which document name the caller receives.
    case 2:
        return entry.spanish.text();
    // Any other language number, 0 included, gives an empty string and not the English text. A
    // caller with an unset or unknown language therefore gets blank captions and no error. The row
    // has been looked up by then, so the table is built, but neither of its texts is decoded.
    default:
        return {};
    }
}
