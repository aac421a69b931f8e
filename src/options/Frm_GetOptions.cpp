/*
 * Builds the options window in code and keeps a plain copy of its controls' values, which callers
 * read through Settings::current. The constructor makes the frames with their starting values,
 * ties the buttons, text boxes and combo boxes to renewSettings, and only then connects the
 * handlers and runs Form_Load. From there on a change in one of those controls refills m_settings
 * and emits changed. The destructor cuts these ties before the controls go.
 */
#include "options/Frm_GetOptions.h"

#include "app/forms.h"
#include "entry/screen_colors.h"
#include "platform/geometry.h"
#include "platform/screen_fit.h"
#include "store/file_output.h"
#include "store/number_forms.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>

namespace {

// A box whose value is there to be read, not typed over.
void makeGrey(TextBox* box, bool locked)
{
    setBackColor(box, LightGrey());
    // Grey alone does not stop typing. Colour and lock are separate so that a box can look
    // protected and still take text, as Txt_NextNumber does, while Txt_FilePath and
    // Txt_LastUpdateNr get both.
    box->setLocked(locked);
}

// The four stock lists share one column and size and differ only in height, which the caller
// matches to the option button they belong to. The first stock becomes the starting text, so the
// list must not be empty.
ComboBox* stockCombo(QWidget* frame, const char* name, int top, const QStringList& stocks)
{
    auto* combo = placed<ComboBox>(frame, name, QRect(5400, top, 2550, 315));
    combo->addItems(stocks);
    combo->setText(stocks.first());
    return combo;
}

} // namespace

Frm_GetOptions::Frm_GetOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_GetOptions"));
    setWindowTitle(QStringLiteral("Set Data Collection Options."));
    // Positions and sizes in this window are in twips. At 15 twips to the pixel, 15135 by 10950
    // comes to 1009 by 730 pixels. The frames reach 15015 across, which leaves a margin of 120 on
    // the right, as on the left.
    setFixedSize(platform::twips(15135), platform::twips(10950));
    // The positions below are laid out for this size of text.
    setFontSize(this, 8.25);
    setBackColor(this, QColor(0, 255, 255));
    // Only the window's ground is cyan; the text boxes keep theirs.
    QPalette ground = palette();
    ground.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    setPalette(ground);
    // Made on the client area at once: moved there afterwards, each control
    // would take its font and colours anew.
    platform::fitToScreen(this, size(), platform::ScreenFit::Scale);

    Lbl_HelpOptions = placed<Label>(platform::clientArea(this), "Lbl_HelpOptions", QRect(5400, 60, 4335, 300),
        QStringLiteral("Help with options.   (Click for Help)"));
    Lbl_HelpOptions->setAlignment(Qt::AlignCenter);
    Lbl_HelpOptions->setFrameShape(QFrame::Box);
    setBackColor(Lbl_HelpOptions, Qt::white);

    // These calls must all come before the connects below: renewSettings reads controls made in
    // the first and in the last of them alike, so a signal that reached it halfway would have it
    // read controls not yet made. Their order also gives the tab order, which in Qt follows
    // creation unless it is set otherwise.
    buildInstrumentFrames();
    buildPortFrame();
    buildPathFrames();
    buildPrintingFrame();
    buildOtherOptionsFrame();
    buildLimitsFrame();
    buildHistoryFrame();

    // Ahead of the handlers, which may read the settings.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, &Frm_GetOptions::renewSettings);
    // findChildren looks into nested frames too, but it finds only controls that exist by now; one
    // made later needs its own connect. Qt runs slots in the order they were connected, so
    // renewSettings has finished before a handler connected further down sees the same signal.
    for (TextBox* box : findChildren<TextBox*>())
        connect(box, &TextBox::changed, this, &Frm_GetOptions::renewSettings);
    for (ComboBox* combo : findChildren<ComboBox*>())
        connect(combo, &QComboBox::currentTextChanged, this, &Frm_GetOptions::renewSettings);
    // The starting values were set before the connects and so raised no call; this one brings them
    // into m_settings.
    renewSettings();
    connect(Lbl_HelpOptions, &Label::clicked, this, &Frm_GetOptions::Lbl_HelpOptions_Click);
    connect(Chk_SelectEnglish, &QCheckBox::toggled, this, &Frm_GetOptions::Chk_SelectEnglish_Click);
    connect(Chk_SelectSpanish, &QCheckBox::toggled, this, &Frm_GetOptions::Chk_SelectSpanish_Click);
    connectHandlers();

    // Runs last, so that any control it changes already renews the settings and reaches its
    // handler.
    Form_Load();
}

// Gives a reference, not a copy. renewSettings overwrites the settings in place, so a caller that
// needs values to stay the same while controls may change must copy them first.
const Settings& Settings::current()
{
    return Forms::GetOptions().settings();
}

// Reads all the listed controls again on each signal, whichever control sent it, so the copy never
// depends on which signals came before. A new setting needs a row in one of the tables below, or
// it keeps its initial value however its control is set.
void Frm_GetOptions::renewSettings()
{
    Settings& s = m_settings;
    const std::pair<bool*, QAbstractButton*> buttons[]
        = { { &s.noPath, Chk_NOPATH }, { &s.readFileIntoMemory, Chk_ReadFileIntoMemory }, { &s.english, Chk_English },
              { &s.french, Chk_French }, { &s.afterMeasurementPrint, Opt_AfterON },
              { &s.afterMeasurementPrintOff, Opt_AfterOFF }, { &s.printDetailed, Opt_PrintDetailed },
              { &s.printBrief, Opt_PrintBrief }, { &s.printBriefOnly, Opt_PrintBriefOnly },
              { &s.printLens, Opt_PrintLens }, { &s.addSE, Chk_AddSE }, { &s.addEqual, Chk_AddEqual },
              { &s.addPlus, Chk_AddPlus }, { &s.addMinus, Chk_AddMinus }, { &s.diagnostic, Chk_Diagnostic },
              { &s.flagReaders, Chk_FlagReaders }, { &s.autoReadingDetect, Chk_AutoReadingDetect } };
    for (const auto& [value, button] : buttons)
        *value = button->isChecked();
    // Kept exactly as typed, including blanks and leading zeros. Several boxes stand both here and
    // among the numbers below, so callers can take either form; the path, the axis, the next
    // number and the last update number are kept as text only.
    const std::pair<QString*, const TextBox*> texts[] = { { &s.filePath, Txt_FilePath },
        { &s.minReaderText, Txt_MinReader }, { &s.maxReaderText, Txt_MaxReader }, { &s.lensAxisText, Txt_LensAxis },
        { &s.maxSphereText, Txt_MaxSphere }, { &s.maxCylinderText, Txt_MaxCylinder }, { &s.minAddText, Txt_MinAdd },
        { &s.maxNrLocationsText, Txt_MaxNrLocations }, { &s.nextNumberText, Txt_NextNumber },
        { &s.lastUpdateNrText, Txt_LastUpdateNr }, { &s.lowestAllowedNumberText, Txt_LowestAllowedNumber } };
    for (const auto& [value, box] : texts)
        *value = box->text();
    // The same boxes read as numbers through leadingNumber. Txt_MaxAdd stands only here, so its
    // text as typed is not in the settings.
    const std::pair<double*, const TextBox*> numbers[]
        = { { &s.minReader, Txt_MinReader }, { &s.maxReader, Txt_MaxReader }, { &s.maxSphere, Txt_MaxSphere },
              { &s.maxCylinder, Txt_MaxCylinder }, { &s.maxAdd, Txt_MaxAdd }, { &s.minAdd, Txt_MinAdd },
              { &s.maxNrLocations, Txt_MaxNrLocations }, { &s.lowestAllowedNumber, Txt_LowestAllowedNumber } };
    for (const auto& [value, box] : numbers)
        *value = leadingNumber(box->text());
    // Of the four stock lists only this one is copied.
    s.printBriefOnlyStock = Cmb_PrintBriefOnly->text();
    // Sent after the last field is filled, so a listener finds old and new values never mixed. It
    // goes out on each run, even when no value differs, and a listener that changes a control here
    // starts renewSettings again from within.
    emit changed();
}

// Works through the controls rather than on m_settings: once they are connected, setting the text
// or the tick raises the signals that renew the settings. Writing to m_settings directly would
// last only until the next renewal.
void Frm_GetOptions::setInventoryFolder(const QString& folder)
{
    Txt_FilePath->setText(folder);
    // The box is ticked here but not cleared, so a later folder that allows file output leaves an
    // earlier tick standing.
    if (fileOutputOff(folder))
        Chk_NOPATH->setValue(1);
}

// The null signal and null slot match every connection from a child control to this window;
// connections between other objects stay. The controls themselves are deleted afterwards by Qt, in
// the base class's teardown, when this class's members are already gone.
Frm_GetOptions::~Frm_GetOptions()
{
    // The dialog's own teardown hides it and takes the focus out of the
    // printer box; a name typed there must not be judged, nor any control
    // renew the settings, in a half-gone dialog.
    for (const QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void Frm_GetOptions::buildInstrumentFrames()
{
    Fra_GetLensmeter = placed<Frame>(platform::clientArea(this), "Fra_GetLensmeter", QRect(120, 420, 11400, 2040),
        QStringLiteral("Identify your Lensmeter"));

    // Six buttons to a column, filled column by column.
    int index = 0;
    // Takes the member pointer by reference and fills it in. The caption is read as Latin-1, so it
    // should keep to plain ASCII; an accented letter in a UTF-8 source would come out as two
    // characters.
    const auto instrument = [this, &index](OptionButton*& button, const char* name, const char* caption) {
        // Integer division gives the column and the remainder the row. Opt_MarcoVL3000 has index
        // 7, so column 1 and row 1, which is x 2920 and y 550. Four columns fit in the frame's
        // width of 11400, which makes 24 places for the 22 buttons; a fifth column would start at
        // 11320 and run out of the frame.
        const QRect where(120 + index / 6 * 2800, 270 + index % 6 * 280, 2700, 270);
        button = placed<OptionButton>(Fra_GetLensmeter, name, where, QString::fromLatin1(caption));
        ++index;
    };
    // The order of these calls is the order on the screen: a button put in between moves each
    // later one on by one place.
    instrument(Opt_ReichertLensChek, "Opt_ReichertLensChek", "Reichert LensChek");
    instrument(Opt_ReichertAL200, "Opt_ReichertAL200", "Reichert AL200");
    instrument(Opt_ReichertAL500, "Opt_ReichertAL500", "Reichert AL500");
    instrument(Opt_ReichertLensChekPlus, "Opt_ReichertLensChekPlus", "Reichert LensChek Plus/Pro");
    instrument(Opt_BarReader, "Opt_BarReader", "Bar/OCR Reader");
    instrument(Opt_HumphreyLA340, "Opt_HumphreyLA340", "Humphrey LA340");
    instrument(Opt_HumphreyLA360, "Opt_HumphreyLA360", "Humphrey LA350/360");
    instrument(Opt_MarcoVL3000, "Opt_MarcoVL3000", "Marco VL-3000");
    instrument(Opt_KeyboardInput, "Opt_KeyboardInput", "Keyboard input");
    instrument(Opt_Topcon_CL100, "Opt_Topcon_CL100", "Topcon CL-100/200");
    instrument(Opt_Nikon_NL2, "Opt_Nikon_NL2", "Nikon NL-2");
    instrument(Opt_SLM_5000, "Opt_SLM_5000", "SLM-5000/4000");
    instrument(Opt_LM_1000, "Opt_LM_1000", "Nidek LM-600/1000");
    instrument(Opt_TomeyTL900, "Opt_TomeyTL900", "Tomey TL-900");
    instrument(Opt_TomeyTL3000, "Opt_TomeyTL3000", "Tomey TL-2000/3000");
    instrument(Opt_Justice_JS700, "Opt_Justice_JS700", "Justice JS-700");
    instrument(Opt_Essilor_CLE_060, "Opt_Essilor_CLE_060", "Essilor CLE-060");
    instrument(Opt_Seiko_SL7000, "Opt_Seiko_SL7000", "Seiko SL-7000");
    instrument(Opt_VisionX_VX40, "Opt_VisionX_VX40", "VisionX VX40");
    instrument(Opt_Huvitz_3100P, "Opt_Huvitz_3100P", "Huvitz 3100P");
    instrument(Opt_Huvitz_7000, "Opt_Huvitz_7000", "Huvitz HLM-7000");
    instrument(Opt_Huvitz_7000P, "Opt_Huvitz_7000P", "Huvitz HLM-7000P");
    Opt_SLM_5000->setToolTip(QStringLiteral("Shin Nippon SLM-5000/4000"));
    // Nothing is connected yet, so this starting choice runs no handler.
    Opt_KeyboardInput->setValue(true);

    // These boxes are for the language of the instrument, and they are what the english and french
    // settings hold. The language of the program itself has its own pair, Chk_SelectEnglish and
    // Chk_SelectSpanish, made in buildPathFrames.
    Frm_Language = placed<Frame>(
        platform::clientArea(this), "Frm_Language", QRect(11640, 420, 3375, 2040), QStringLiteral("Instrument"));
    Lbl_Language = placed<Label>(Frm_Language, "Lbl_Language", QRect(240, 360, 2880, 255), QStringLiteral("Language"));
    Chk_English = placed<CheckBox>(Frm_Language, "Chk_English", QRect(240, 720, 2880, 300), QStringLiteral("English"));
    Chk_French = placed<CheckBox>(Frm_Language, "Chk_French", QRect(240, 1080, 2880, 300), QStringLiteral("French"));
    Chk_English->setValue(1);
}

void Frm_GetOptions::buildPortFrame()
{
    Fra_CommPort = placed<Frame>(platform::clientArea(this), "Fra_CommPort", QRect(120, 2520, 14895, 630),
        QStringLiteral("Select COMM Port number"));
    // The index is the port number, with 0 standing for no port. That first button is wider for
    // its word, so the others count from 1260: port 3 sits at 1260 + 2 * 750 = 2760. The row has
    // room up to port 18, which ends at 14710 of the frame's 14895; a larger Opt_Comm would need a
    // second row.
    for (int port = 0; port < int(Opt_Comm.size()); ++port) {
        const QRect where = port == 0 ? QRect(120, 270, 1100, 270) : QRect(1260 + (port - 1) * 750, 270, 700, 270);
        Opt_Comm[port] = placed<OptionButton>(
            Fra_CommPort, "Opt_Comm", where, port == 0 ? QStringLiteral("None") : QString::number(port));
        // One name for the whole array, as the window code indexes it.
        Opt_Comm[port]->setProperty("Index", port);
    }
    // Port 1 is the starting choice, so Opt_Comm must hold at least two buttons.
    Opt_Comm[1]->setValue(true);
}

void Frm_GetOptions::buildPathFrames()
{
    Fra_EnterPath = placed<Frame>(platform::clientArea(this), "Fra_EnterPath", QRect(120, 3210, 11400, 1410),
        QStringLiteral("Path to collection files within \"My Documents\":"));
    Txt_FilePath = placed<TextBox>(Fra_EnterPath, "Txt_FilePath", QRect(120, 270, 6600, 315));
    // Locked as well as grey: the folder is put in by setInventoryFolder, not typed.
    makeGrey(Txt_FilePath, true);
    Lbl_OR = placed<Label>(Fra_EnterPath, "Lbl_OR", QRect(6840, 300, 700, 255), QStringLiteral("OR-->"));
    Chk_NOPATH = placed<CheckBox>(
        Fra_EnterPath, "Chk_NOPATH", QRect(7560, 285, 3720, 300), QStringLiteral("No File Output or input."));
    Lbl_FileNameID
        = placed<Label>(Fra_EnterPath, "Lbl_FileNameID", QRect(120, 690, 1800, 255), QStringLiteral("FileName:"));
    Lbl_FileName = placed<Label>(
        Fra_EnterPath, "Lbl_FileName", QRect(1980, 690, 1860, 255), QStringLiteral("Total_Inventory.txt"));
    Chk_ReadFileIntoMemory = placed<CheckBox>(Fra_EnterPath, "Chk_ReadFileIntoMemory", QRect(3960, 675, 7320, 300),
        QStringLiteral("Check to read file into memory at startup."));
    Chk_ReadFileIntoMemory->setValue(1);
    // Qt takes a single ampersand in a button's caption as the mark of a shortcut key; the doubled
    // one shows as one plain ampersand.
    cmd_ClickAndRebuild = placed<CommandButton>(Fra_EnterPath, "cmd_ClickAndRebuild", QRect(120, 1005, 11160, 330),
        QStringLiteral("Click to delete current options file, exit program && rebuild file."));

    // Check boxes do not exclude each other by themselves, as option buttons in one frame do. The
    // constructor gives each of the two its own handler for toggled.
    Frm_Program_Language = placed<Frame>(platform::clientArea(this), "Frm_Program_Language",
        QRect(11640, 3210, 3375, 1410), QStringLiteral("Program Language"));
    Chk_SelectEnglish = placed<CheckBox>(
        Frm_Program_Language, "Chk_SelectEnglish", QRect(240, 360, 2880, 300), QStringLiteral("English"));
    Chk_SelectSpanish = placed<CheckBox>(
        Frm_Program_Language, "Chk_SelectSpanish", QRect(240, 780, 2880, 300), QStringLiteral("Español"));
    Chk_SelectEnglish->setValue(1);
}

void Frm_GetOptions::buildPrintingFrame()
{
    Fra_PrintingControl = placed<Frame>(platform::clientArea(this), "Fra_PrintingControl",
        QRect(120, 4680, 14895, 2700), QStringLiteral("Printing Control"));
    Lbl_ChoosePrinter = placed<Label>(
        Fra_PrintingControl, "Lbl_ChoosePrinter", QRect(120, 270, 3500, 255), QStringLiteral("Choose Your Printer:"));
    Cmb_ChoosePrinter = placed<ComboBox>(Fra_PrintingControl, "Cmb_ChoosePrinter", QRect(120, 525, 3500, 315));
    // No printers are listed at this point; the box only shows the default text.
    Cmb_ChoosePrinter->setText(DefaultPrinterText);

    // Each frame holds a pair of buttons, the second one selected.
    int top = 930;
    const auto onOff = [this, &top](const char* frameName, const char* caption, OptionButton*& on, const char* onName,
                           OptionButton*& off, const char* offName, bool yesNo) {
        // Option buttons exclude one another within one parent, so each pair needs a frame of its
        // own. Placed straight into Fra_PrintingControl, the six buttons would form one group with
        // a single choice among them.
        Frame* frame
            = placed<Frame>(Fra_PrintingControl, frameName, QRect(120, top, 3500, 540), QString::fromLatin1(caption));
        on = placed<OptionButton>(frame, onName, QRect(120, 225, 1600, 270), QString::fromLatin1(yesNo ? "YES" : "ON"));
        off = placed<OptionButton>(
            frame, offName, QRect(1800, 225, 1600, 270), QString::fromLatin1(yesNo ? "NO" : "OFF"));
        off->setValue(true);
        // A frame is 540 high with a gap of 30, so the tops are 930, 1500 and 2070. The third ends
        // at 2610 of the 2700 available; a fourth would not fit without making Fra_PrintingControl
        // higher.
        top += 570;
        return frame;
    };
    Fra_PrintingOnOff
        = onOff("Fra_PrintingOnOff", "Printing", Opt_PrintON, "Opt_PrintON", Opt_PrintOFF, "Opt_PrintOFF", false);
    Fra_PrintAfter = onOff(
        "Fra_PrintAfter", "Print After Measurement.", Opt_AfterON, "Opt_AfterON", Opt_AfterOFF, "Opt_AfterOFF", false);
    Fra_ShowInventoryNr = onOff("Fra_ShowInventoryNr", "Show Inventory # on printout?", Opt_ShowYES, "Opt_ShowYES",
        Opt_ShowNO, "Opt_ShowNO", true);

    Frm_PrintoutSelection = placed<Frame>(Fra_PrintingControl, "Frm_PrintoutSelection", QRect(3780, 240, 10995, 2340),
        QStringLiteral("Choose Printout   and     Printer Form"));
    // The four printout buttons share this parent and so form one group, apart from the ON and OFF
    // pairs on the left.
    QWidget* styles = Frm_PrintoutSelection;
    Opt_PrintDetailed = placed<OptionButton>(styles, "Opt_PrintDetailed", QRect(120, 240, 5280, 300),
        QStringLiteral("Detailed text plus bar codes.=======>"));
    Opt_PrintBrief = placed<OptionButton>(styles, "Opt_PrintBrief", QRect(120, 720, 5280, 300),
        QStringLiteral("Brief large text plus bar codes.======>"));
    Opt_PrintBrief->setToolTip(QStringLiteral("OD: and OS: Prescriptions plus barcodes."));
    Opt_PrintLens = placed<OptionButton>(styles, "Opt_PrintLens", QRect(120, 1200, 5280, 300),
        QStringLiteral("Print labels for 2 uncut lens. =======>"));
    Opt_PrintBriefOnly = placed<OptionButton>(styles, "Opt_PrintBriefOnly", QRect(120, 1680, 5280, 300),
        QStringLiteral("Brief Large text only - No barcode.===>"));
    Opt_PrintBriefOnly->setToolTip(QStringLiteral("OD: and OS: Prescriptions only."));
    Opt_PrintBrief->setValue(true);

    const QString shipping = QStringLiteral("30256 Shipping Label");
    const QString continuous = QStringLiteral("30270 Continuous, Wide");
    const QString address = QStringLiteral("30252 Address Label");
    // Each list takes the height of its own button: 240, 720, 1200 and 1680. The first entry in
    // the braces is the one shown at the start, so changing their order changes the default stock.
    Cmb_PrintDetailed = stockCombo(styles, "Cmb_PrintDetailed", 240, { shipping, continuous });
    Cmb_PrintBrief = stockCombo(styles, "Cmb_PrintBrief", 720, { shipping, continuous });
    Cmb_PrintLens = stockCombo(styles, "Cmb_PrintLens", 1200, { address, continuous });
    Cmb_PrintBriefOnly = stockCombo(
        styles, "Cmb_PrintBriefOnly", 1680, { address, continuous, QStringLiteral("30336 Short Address Label") });
    // Only the list of the selected printout is shown. Opt_PrintBrief was selected above, so
    // Cmb_PrintBrief stays visible; another starting choice must change which three are hidden.
    Cmb_PrintDetailed->hide();
    Cmb_PrintLens->hide();
    Cmb_PrintBriefOnly->hide();

    // Stands in the row of the brief printout, just right of its stock list, which ends at 5400 +
    // 2550 = 7950.
    Chk_AddSE = placed<CheckBox>(
        styles, "Chk_AddSE", QRect(8010, 720, 2925, 300), QStringLiteral("Add Spherical Equivalent."));
}

void Frm_GetOptions::buildOtherOptionsFrame()
{
    Frm_OtherOptions = placed<Frame>(
        platform::clientArea(this), "Frm_OtherOptions", QRect(120, 7440, 7440, 3390), QStringLiteral("Other Options"));
    QWidget* frame = Frm_OtherOptions;
    Chk_AddEqual
        = placed<CheckBox>(frame, "Chk_AddEqual", QRect(120, 270, 3480, 285), QStringLiteral("Make ADDs Equal"));
    Chk_AddPlus
        = placed<CheckBox>(frame, "Chk_AddPlus", QRect(3660, 270, 3660, 285), QStringLiteral("Force ADDs to be PLUS."));
    Chk_AddMinus = placed<CheckBox>(
        frame, "Chk_AddMinus", QRect(120, 570, 3480, 285), QStringLiteral("Add Minus \"-\" to cylinder"));
    Chk_Diagnostic = placed<CheckBox>(
        frame, "Chk_Diagnostic", QRect(3660, 570, 3660, 285), QStringLiteral("Turn on Diagnostic Recording"));
    Chk_RightFirst = placed<CheckBox>(
        frame, "Chk_RightFirst", QRect(120, 870, 7200, 285), QStringLiteral("Right first then left on screen."));
    Chk_RightFirst->setToolTip(QStringLiteral("Check to put the right lens information on the left of the screen "
                                              "and the Left Lens information on the right side."));
    Chk_FlagReaders = placed<CheckBox>(
        frame, "Chk_FlagReaders", QRect(120, 1170, 7200, 285), QStringLiteral("Produce Popup Flag for Readers"));
    Chk_FlagReaders->setToolTip(
        QStringLiteral("Select this if you want a popup messsage to occur every time readers are detected."));
    Chk_AutoReadingDetect = placed<CheckBox>(frame, "Chk_AutoReadingDetect", QRect(120, 1470, 7200, 285),
        QStringLiteral("Check enables automatic reading glasses detection. "
                       "======>"));
    Chk_AutoReadingDetect->setToolTip(QStringLiteral("Flags readers if Left/Right sphere from 1.00 to 4.00 within "
                                                     ".25 of each other, cylinder .25 or less, and not bi-Focals "
                                                     "or progressive."));
    // These three start ticked and the other boxes of this frame start clear.
    Chk_AddEqual->setValue(1);
    Chk_AddPlus->setValue(1);
    Chk_AddMinus->setValue(1);

    Lbl_MinError = placed<Label>(frame, "Lbl_MinError", QRect(3960, 1830, 700, 240), QStringLiteral("Error"));
    Lbl_MaxError = placed<Label>(frame, "Lbl_MaxError", QRect(4740, 1830, 700, 240), QStringLiteral("Error"));
    // Each warning stands right above its box, at 3960 for the minimum and 4740 for the maximum,
    // and starts hidden. Only the text colour is changed in a copy of the label's palette, so its
    // other colours stay.
    for (Label* warning : { Lbl_MinError, Lbl_MaxError }) {
        QPalette red = warning->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        warning->setPalette(red);
        warning->hide();
    }
    Lbl_ReaderPower = placed<Label>(
        frame, "Lbl_ReaderPower", QRect(120, 2115, 3720, 255), QStringLiteral("Reader Min/Max Power====>"));
    Txt_MinReader = placed<TextBox>(frame, "Txt_MinReader", QRect(3960, 2070, 700, 315));
    Txt_MaxReader = placed<TextBox>(frame, "Txt_MaxReader", QRect(4740, 2070, 700, 315));
    // The starting limits are the 1.00 and 4.00 named in the tip of Chk_AutoReadingDetect, whose
    // text is fixed; change both together.
    Txt_MinReader->setText(QStringLiteral("1.00"));
    Txt_MaxReader->setText(QStringLiteral("4.00"));

    Lbl_LensAxis = placed<Label>(
        frame, "Lbl_LensAxis", QRect(120, 2595, 4560, 450), QStringLiteral("Default Axis for single Lens entry."));
    Lbl_LensAxis->setWordWrap(true);
    Txt_LensAxis = placed<TextBox>(frame, "Txt_LensAxis", QRect(4740, 2565, 700, 315));
    Txt_LensAxis->setText(QStringLiteral("90"));
    Lbl_NotSaved = placed<Label>(frame, "Lbl_NotSaved", QRect(5520, 2595, 1800, 255), QStringLiteral("NOT saved."));
}

void Frm_GetOptions::buildLimitsFrame()
{
    Frm_Maximums = placed<Frame>(platform::clientArea(this), "Frm_Maximums", QRect(7680, 7440, 3240, 3390),
        QStringLiteral("Allowed Maximums and Minimums"));
    int top = 300;
    // Makes one row, a caption and its box, and moves top on by 600 for the next call. The five
    // rows start at 300, 900, 1500, 2100 and 2700, and the last caption ends at 3150 of the
    // frame's 3390, so a sixth row needs a higher frame or a smaller step.
    const auto limit = [this, &top](Label*& label, const char* labelName, const char* caption, TextBox*& box,
                           const char* boxName, const char* value) {
        label = placed<Label>(Frm_Maximums, labelName, QRect(120, top, 2040, 450), QString::fromLatin1(caption));
        label->setWordWrap(true);
        box = placed<TextBox>(Frm_Maximums, boxName, QRect(2220, top, 900, 315));
        box->setText(QString::fromLatin1(value));
        top += 600;
    };
    // The limits go in as text, and renewSettings keeps them both as text and as numbers. The text
    // form is what firstImplausibleValue takes for its maximums, where a sphere of exactly 18
    // still passes.
    limit(Lbl_MaxSphere, "Lbl_MaxSphere", "MAX Sphere", Txt_MaxSphere, "Txt_MaxSphere", "18");
    limit(Lbl_MaxCylinder, "Lbl_MaxCylinder", "MAX Cylinder", Txt_MaxCylinder, "Txt_MaxCylinder", "8");
    limit(Lbl_MaxAdd, "Lbl_MaxAdd", "MAX Add", Txt_MaxAdd, "Txt_MaxAdd", "6");
    limit(Lbl_MinAdd, "Lbl_MinAdd", "MIN Add", Txt_MinAdd, "Txt_MinAdd", ".75");
    limit(Lbl_MaxNrLocations, "Lbl_MaxNrLocations", "Maximum Number of locations.", Txt_MaxNrLocations,
        "Txt_MaxNrLocations", "32000");
}

void Frm_GetOptions::buildHistoryFrame()
{
    // The right-hand column is stacked by hand: this button ends at 7890, the frame runs from 7950
    // to 10230 and Cmd_Continue from 10350 to 10830, within the window's 10950. A change in one
    // height means moving what lies below it.
    Cmd_Save = placed<CommandButton>(platform::clientArea(this), "Cmd_Save", QRect(11040, 7440, 3975, 450),
        QStringLiteral("Save to File and continue"));
    Frm_PreviousNextNumber = placed<Frame>(platform::clientArea(this), "Frm_PreviousNextNumber",
        QRect(11040, 7950, 3975, 2280), QStringLiteral("Historical Information"));
    QWidget* frame = Frm_PreviousNextNumber;

    Lbl_PreviousNextNr = placed<Label>(
        frame, "Lbl_PreviousNextNr", QRect(120, 270, 3735, 255), QStringLiteral("Previous Next Number"));
    Txt_NextNumber = placed<TextBox>(frame, "Txt_NextNumber", QRect(120, 525, 1000, 315));
    // The settings carry this number as text only, which keeps its leading zeros; read as a
    // number, 00000 would be just 0.
    Txt_NextNumber->setText(QStringLiteral("00000"));
    Txt_NextNumber->setToolTip(QStringLiteral("Protected Field unless you unprotect."));
    makeGrey(Txt_NextNumber, false);
    Chk_Unprotect = placed<CheckBox>(frame, "Chk_Unprotect", QRect(1260, 540, 2595, 285), QStringLiteral("UnProtect"));
    Chk_Unprotect->setToolTip(
        QStringLiteral("Check to unprotect the number to indicate a new \"Highest\" number.  BEWARE of duplicates."));

    Lbl_LastUpdateNr = placed<Label>(
        frame, "Lbl_LastUpdateNr", QRect(120, 930, 3735, 255), QStringLiteral("Last Used Update Number"));
    Txt_LastUpdateNr = placed<TextBox>(frame, "Txt_LastUpdateNr", QRect(120, 1185, 1000, 315));
    Txt_LastUpdateNr->setText(QStringLiteral("00000"));
    makeGrey(Txt_LastUpdateNr, true);
    Chk_UnprotectUpdate
        = placed<CheckBox>(frame, "Chk_UnprotectUpdate", QRect(1260, 1200, 2595, 285), QStringLiteral("UnProtect"));

    Lbl_LowestAllowed
        = placed<Label>(frame, "Lbl_LowestAllowed", QRect(120, 1590, 1740, 255), QStringLiteral("Lowest Allowed"));
    Lbl_InventoryNumber
        = placed<Label>(frame, "Lbl_InventoryNumber", QRect(1920, 1590, 1935, 255), QStringLiteral("Inventory Number"));
    Txt_LowestAllowedNumber = placed<TextBox>(frame, "Txt_LowestAllowedNumber", QRect(120, 1845, 1000, 315));
    // Unlike the two numbers above, this one is neither grey nor locked, and the settings hold it
    // both as text and as a number: 00001 and 1.
    Txt_LowestAllowedNumber->setText(QStringLiteral("00001"));

    Cmd_Continue = placed<CommandButton>(
        platform::clientArea(this), "Cmd_Continue", QRect(11040, 10350, 3975, 480), QStringLiteral("Continue"));
}
