/*
 * Puts the words of the current language on the main window and then on the bar-code window.
 * Tables pair a control with a text number, and loops look the number up through Translate() and
 * hand the result to setCaption() or setToolTip(). The order matters twice: the lensmeter banner
 * is written after the first loop because that loop overwrites its label, and the tooltip table
 * needs the bar-code window already fetched.
 */
#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "instruments/Frm_BarReader.h"
#include "texts/own_texts.h"

#include <utility>

// The menu bar and the instrument banner are left as they stand: the menu
// keeps its English captions, and the banner belongs to the input selection.
void Frm_Vistrel::TranslateMainWindow()
{
    // LanguageNumber is read at each call, so it must hold the new language before this method
    // runs.
    const auto text = [this](int number) { return Translate(LanguageNumber, number); };

    setWindowTitle(text(1));
    // Left and right twins share a number, so their wording cannot drift apart: 41 captions both
    // sphere labels and 45 the eight "Both" buttons.
    const std::pair<QWidget*, int> captions[] = { { Lbl_Status, 25 }, { Lbl_NOFILE, 26 }, { Lbl_Number, 27 },
        { Cmd_LastBlank, 28 }, { Cmd_NextBlank, 29 }, { Lbl_HelpLensmeter, 30 }, { Lbl_HelpManual, 31 },
        { Lbl_PrinterHelp, 32 }, { Cmd_PrintSelection, 33 }, { Frm_Left, 36 }, { Frm_Right, 37 },
        { Lbl_RejectedNr, 38 }, { Cmd_ClearL, 39 }, { Cmd_ClearR, 40 }, { Lbl_SphereL, 41 }, { Lbl_SphereR, 41 },
        { lbl_CylinderL, 42 }, { Lbl_CylinderR, 42 }, { Lbl_AxisL, 43 }, { Lbl_AxisR, 43 }, { Lbl_AddL, 44 },
        { Lbl_AddR, 44 }, { Cmd_BothSphereLeft, 45 }, { Cmd_BothSphereRight, 45 }, { Cmd_BothCylinderLeft, 45 },
        { Cmd_BothCylinderRight, 45 }, { Cmd_BothAxisLeft, 45 }, { Cmd_BothAxisRight, 45 }, { Cmd_BothAddLeft, 45 },
        { Cmd_BothAddRight, 45 }, { Cmd_ClearRecord, 46 }, { Cmd_TransposeL, 47 }, { Cmd_TransposeR, 47 },
        { Frm_Flags, 48 }, { Chk_Sunglasses, 49 }, { Chk_Reading, 50 }, { Chk_Progressive, 51 },
        { Chk_Bi_Trifocal, 52 }, { Chk_Scratched, 53 }, { Chk_Male, 54 }, { Chk_Female, 55 }, { Chk_Either, 56 },
        { Chk_Child, 57 }, { Chk_Small, 58 }, { Chk_Medium, 59 }, { Chk_Large, 60 }, { Cmd_SaveClear, 61 },
        { Cmd_Exit, 62 }, { Lbl_Reading, 63 }, { Lbl_comment, 64 }, { Lbl_SaveData, 65 }, { Lbl_ReadingInvalid, 66 },
        { Lbl_Last_Reading, 67 }, { Lnl_HighestNrRead, 68 }, { Cmd_ReWriteInventory, 69 }, { Cmd_BarCapture, 70 },
        { Frm_ManualOrBarcode, 71 }, { Chk_Enter, 72 }, { Chk_BarcodeDataEntry, 73 }, { Chk_Lensmeter, 74 },
        { Lbl_BarcodeHelp, 75 }, { Cmd_BothSame, 79 }, { Cmd_Undo, 80 }, { Frm_Size, 81 }, { Lbl_Initials, 84 } };
    for (const auto& [control, number] : captions)
        setCaption(control, text(number));
    // A lensmeter link that is down stays the banner's news, in the new words.
    if (m_line.notices.linkIsDown()) {
        // The loop above has just put text 66 on Lbl_ReadingInvalid, so this has to come after it.
        // The banner is stored first and the label reads it back, which keeps the stored and the
        // shown wording the same.
        m_line.notices.setLinkBanner(lensmeterLinkDownText(m_line.notices.lostWhileOpen()));
        setCaption(Lbl_ReadingInvalid, m_line.notices.linkBanner());
    }

    // The first fetch for the bar-code window loads it, hidden.
    Frm_BarReader& bar = Forms::BarReader();
    bar.setWindowTitle(text(85));
    const std::pair<QWidget*, int> barCaptions[] = { { bar.Lbl_BarData, 86 }, { bar.Lbl_LeftOK, 89 },
        { bar.Lbl_RightOK, 90 }, { bar.Cmd_Save, 91 }, { bar.Cmd_BarReaderHide, 92 }, { bar.Cmd_ClearRecord, 93 },
        { bar.Cmd_Print, 94 }, { bar.Cmd_SwitchKeyboard, 95 }, { bar.Cmd_LastBlank, 96 }, { bar.Cmd_NextBlank, 97 },
        { bar.Frm_InvNr, 98 }, { bar.Frm_Flags, 99 }, { bar.Chk_Sunglasses, 100 }, { bar.Chk_Progressive, 101 },
        { bar.Chk_Reading, 102 }, { bar.Chk_Bi_Trifocal, 103 }, { bar.Chk_Scratched, 104 }, { bar.Chk_Male, 105 },
        { bar.Chk_Either, 106 }, { bar.Chk_Female, 107 }, { bar.Chk_Child, 108 }, { bar.Frm_Size, 109 },
        { bar.Chk_Small, 110 }, { bar.Chk_Medium, 111 }, { bar.Chk_Large, 112 }, { bar.Lbl_EntryError, 113 } };
    for (const auto& [control, number] : barCaptions)
        setCaption(control, text(number));

    // Controls of both windows are mixed here. Lbl_SphereR has no entry, since its tip does not
    // come from Translate().
    const std::pair<QWidget*, int> tips[] = { { Cmd_ReWriteInventory, 82 }, { bar.Cmd_Save, 116 },
        { bar.Cmd_BarReaderHide, 117 }, { bar.Cmd_ClearRecord, 118 }, { bar.Cmd_SwitchKeyboard, 119 },
        { bar.Cmd_Print, 120 }, { Lbl_SphereL, 373 }, { Cmd_BothSphereLeft, 374 }, { Cmd_BothSphereRight, 374 },
        { Cmd_BothCylinderLeft, 375 }, { Cmd_BothCylinderRight, 375 }, { Cmd_BothAxisLeft, 376 },
        { Cmd_BothAxisRight, 376 }, { Cmd_BothAddLeft, 377 }, { Cmd_BothAddRight, 377 }, { Txt_Initials, 378 } };
    for (const auto& [control, number] : tips)
        control->setToolTip(text(number));
    // ownText() is asked for languages 1 and 2. With another number the tip is set to an empty
    // string, which takes away one left from an earlier language.
    const bool known = LanguageNumber == 1 || LanguageNumber == 2;
    Lbl_SphereR->setToolTip(known ? ownText(LanguageNumber, OwnText::RightSphereTip) : QString());
}
