#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "options/instrument_table.h"
#include "platform/dialogs.h"
#include "platform/serial_port.h"
#include "texts/text_numbers.h"

#include <QSignalBlocker>

namespace {

// The load keeps the instrument language it read from the file: only an
// operator's choice of model resets it, through the button's own handler.
void selectKeepingInstrumentLanguage(OptionButton* button)
{
    const QSignalBlocker quiet(button);
    button->setValue(true);
}

} // namespace

void Frm_Vistrel::applySerialProfile(const SerialProfile& profile)
{
    // A property the port refuses keeps its value; the line works on without it.
    if (profile.settings)
        MSComm1->setSettings(*profile.settings);
    if (profile.handshaking)
        MSComm1->setHandshaking(*profile.handshaking);
    if (profile.dtrOn)
        MSComm1->setDTREnable(true);
}

void Frm_Vistrel::applyLensmeterProfile()
{
    Frm_GetOptions& options = Forms::GetOptions();
    const LensmeterProfile& row = lensmeterProfile(TypeLensmeter);
    if (row.unsupported) {
        platform::messageBox(Translate(LanguageNumber, TextNr::UnsupportedLensmeter) + CRLF
                + Translate(LanguageNumber, TextNr::SwitchingToManual),
            platform::MsgButtons::Ok, platform::MsgIcon::Critical,
            Translate(LanguageNumber, TextNr::OptionsFileErrorTitle));
    }
    showPdAndGenderBoxes();
    switch (row.layout) {
    case InputLayout::Serial:
        if (row.captureButton == CaptureButton::Hide)
            Cmd_BarCapture->hide();
        applySerialProfile(row.serial);
        Lbl_HelpManual->hide();
        Lbl_TypeLensmeter->setText(Translate(LanguageNumber, row.bannerText));
        selectKeepingInstrumentLanguage(options.findChild<OptionButton*>(row.optionButton));
        showReadingControls(true);
        Lbl_HelpLensmeter->show();
        setHeight(Frm_ManualOrBarcode, kSerialInputFrameHeight);
        Chk_Lensmeter->setText(row.boxCaption);
        {
            // Ticked to say the lensmeter is the input; that is no click.
            const QSignalBlocker held(Chk_Lensmeter);
            Chk_Lensmeter->setValue(1);
        }
        Chk_Lensmeter->show();
        return;
    case InputLayout::Keypad:
        Lbl_TypeLensmeter->setText(Translate(LanguageNumber, row.bannerText));
        Cmd_BarCapture->hide();
        Lbl_HelpManual->show();
        // A tick that changes nothing runs no handler; the layout needs it run.
        Chk_Enter->setValue(1);
        Chk_Enter_Click();
        selectKeepingInstrumentLanguage(options.Opt_KeyboardInput);
        if (row.barcodeHelp)
            Lbl_BarcodeHelp->show();
        break;
    case InputLayout::BarCode:
        applySerialProfile(row.serial);
        Lbl_TypeLensmeter->setText(Translate(LanguageNumber, TextNr::BarCodeBanner));
        // Leaving keypad entry puts this caption back on the banner.
        SavedTypeCaption = Lbl_TypeLensmeter->text();
        Cmd_BarCapture->show();
        Chk_Enter->setValue(0);
        Chk_Enter_Click();
        selectKeepingInstrumentLanguage(options.Opt_BarReader);
        Lbl_BarcodeHelp->show();
        break;
    }
    showReadingControls(false);
    Cmd_Clear->hide();
    Lbl_HelpLensmeter->hide();
}
