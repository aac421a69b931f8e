/*
 * Switches the entry between keypad, lensmeter and barcode input. Ticking the lensmeter box
 * selects the matching option by the box's caption, reloads the options and opens the port;
 * unticking it hands the entry back to the keypad. The barcode box changes the input type, the
 * port settings and the help shown, and its capture button opens the reader window as a modal
 * dialog. The reading boxes are shared by both modes, so each handler looks at the other box
 * before it hides or shows them.
 */
#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "options/instrument_table.h"
#include "platform/serial_port.h"
#include "texts/text_numbers.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// In twips, 1440 to the inch: at 96 dots per inch a pixel is 15 twips, which makes the window 1199
// by 133 pixels.
constexpr int kBarReaderWidth = 17985;
constexpr int kBarReaderHeight = 1995;

// The lensmeter box's captions and the options button each one selects.
struct CaptionButton {
    const char* caption;
    OptionButton* Frm_GetOptions::*button;
};

// Captions are compared letter for letter, case included, and the first match wins. A caption
// changed on the box must be changed here too, or ticking the box selects nothing.
const CaptionButton kLensmeterCaptions[] = {
    { "Lenschek Lensmeter", &Frm_GetOptions::Opt_ReichertLensChek },
    { "AL200 Lensmeter", &Frm_GetOptions::Opt_ReichertAL200 },
    { "LensChek Plus/Pro Lensmeter", &Frm_GetOptions::Opt_ReichertLensChekPlus },
    { "AL500 Lensmeter", &Frm_GetOptions::Opt_ReichertAL500 },
    { "LA350/LA360 Lensmeter", &Frm_GetOptions::Opt_HumphreyLA360 },
    { "LA340 Lensmeter", &Frm_GetOptions::Opt_HumphreyLA340 },
    { "TL-900 Lensmeter", &Frm_GetOptions::Opt_TomeyTL900 },
    { "TL-3000 Lensmeter", &Frm_GetOptions::Opt_TomeyTL3000 },
    { "CL-100 Lensmeter", &Frm_GetOptions::Opt_Topcon_CL100 },
    { "Nidek LM-1000 Lensmeter", &Frm_GetOptions::Opt_LM_1000 },
    { "Marco VL-3000 Lensmeter", &Frm_GetOptions::Opt_MarcoVL3000 },
    { "NL-2 Lensmeter", &Frm_GetOptions::Opt_Nikon_NL2 },
    { "JS-700 Lensmeter", &Frm_GetOptions::Opt_Justice_JS700 },
    { "CLE-060 Lensmeter", &Frm_GetOptions::Opt_Essilor_CLE_060 },
    { "SL-7000 Lensmeter", &Frm_GetOptions::Opt_Seiko_SL7000 },
    { "VisionX VX40 Lensmeter", &Frm_GetOptions::Opt_VisionX_VX40 },
};

} // namespace

void Frm_Vistrel::showReadingControls(bool shown)
{
    // The list type is spelled out so that boxes and labels can stand in one list as plain
    // widgets.
    for (QWidget* control :
        std::initializer_list<QWidget*> { Txt_Reading, Lbl_Reading, Txt_Prior_Reading, Lbl_Last_Reading })
        control->setVisible(shown);
}

void Frm_Vistrel::Chk_Lensmeter_Click()
{
    if (Chk_Lensmeter->value() == 0) {
        // Down and up again, so the keypad set-up runs even when it was on.
        Chk_Enter->setValue(0);
        // The tick back to 1 is a real change after the 0 above, so the toggled signal is certain
        // to come.
        Chk_Enter->setValue(1);
        return;
    }
    Frm_GetOptions& options = Forms::GetOptions();
    for (const CaptionButton& row : kLensmeterCaptions) {
        if (Chk_Lensmeter->text() != QLatin1String(row.caption))
            continue;
        // The order matters: the option is chosen first, then loaded, and only then is
        // TypeLensmeter read and the port opened.
        options.selectInstrument(row.button);
        LoadOptions();
        // A serial row shows the lensmeter but leaves the keypad as it was;
        // the operator asked for the instrument.
        if (lensmeterProfile(TypeLensmeter).layout == InputLayout::Serial)
            Chk_Enter->setValue(0);
        openLensmeterPort();
        return;
    }
}

void Frm_Vistrel::Chk_BarcodeDataEntry_Click()
{
    if (Chk_BarcodeDataEntry->value() == 1) {
        Cmd_BarCapture->show();
        TypeLensmeter = QStringLiteral("BARCODE INPUT");
        // Baud rate, parity, data bits and stop bits: 2400 baud, even parity, 7 data bits, 1 stop
        // bit.
        MSComm1->setSettings(QStringLiteral("2400,e,7,1"));
        showPdAndGenderBoxes();
        Lbl_TypeLensmeter->setText(Translate(LanguageNumber, TextNr::BarCodeBanner));
        Lbl_BarcodeHelp->show();
        // With a lensmeter ticked as well, its reading boxes stay in view.
        if (Chk_Lensmeter->value() == 0)
            showReadingControls(false);
        Lbl_HelpLensmeter->hide();
        return;
    }
    // Without a lensmeter the reading boxes keep the state they have; leaving barcode entry does
    // not bring them up.
    if (Chk_Lensmeter->value() == 1)
        showReadingControls(true);
    Lbl_BarcodeHelp->hide();
    Cmd_BarCapture->hide();
    Lbl_HelpLensmeter->show();
}

void Frm_Vistrel::Cmd_BarCapture_Click()
{
    // Shown from a load's or rewrite's yield, the window would hold that
    // command until it closed, and refuse every save from it meanwhile.
    if (refuseWhileStoreBusy())
        return;
    Frm_BarReader& reader = Forms::BarReader();
    Frm_GetOptions& options = Forms::GetOptions();
    reader.Cmd_ExpandWindow->setText(Translate(LanguageNumber, TextNr::ExpandWindow));
    // These settings are made before the window opens, because exec below does not return while it
    // is open.
    options.setFlagReaders(false);
    BarReaderSbowing = true;
    Chk_Enter->setValue(0);
    options.selectInstrument(&Frm_GetOptions::Opt_BarReader);
    // Without a screen the pointer is null and the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The frame size counts the title bar and borders, as move does. Example: a frame 1200
        // wide on a screen 1920 wide starting at 0 goes to x = 360.
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
            area.y() + (area.height() - frameGeometry().height()) / 2);
    }
    // Runs until the reader window is closed, so the size below is set after use, not while the
    // operator works in it.
    reader.exec();
    // Kept in twips by the window itself: Expand Window reads the height.
    reader.setSizeTwips(kBarReaderWidth, kBarReaderHeight);
}

void Frm_Vistrel::connectInputSelection()
{
    // The toggled signal also follows ticks set from code, so other code can switch the input by
    // setting the box.
    connect(Chk_Lensmeter, &QCheckBox::toggled, this, &Frm_Vistrel::Chk_Lensmeter_Click);
    connect(Chk_BarcodeDataEntry, &QCheckBox::toggled, this, &Frm_Vistrel::Chk_BarcodeDataEntry_Click);
    connect(Cmd_BarCapture, &QPushButton::clicked, this, &Frm_Vistrel::Cmd_BarCapture_Click);
}
