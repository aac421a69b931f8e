#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "instruments/Frm_BarReader.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace {

void setCaption(QLabel* control, const QString& text)
{
    control->setText(text);
}

void setCaption(QAbstractButton* control, const QString& text)
{
    control->setText(text);
}

void setCaption(QGroupBox* control, const QString& text)
{
    control->setTitle(text);
}

// The right sphere label's tip has no entry in the string table.
QString rightSphereTip(int language)
{
    switch (language) {
    case 1:
        return QStringLiteral("Double click here to reverse Right Sphere sign +- or -+");
    case 2:
        return QStringLiteral("Doble clic aquí para invertir el signo de la Esfera Derecha +- o -+");
    default:
        return {};
    }
}

} // namespace

// The menu bar and the instrument banner are left as they stand: the menu
// keeps its English captions, and the banner belongs to the input selection.
void Frm_Vistrel::TranslateMainWindow()
{
    const auto text = [this](int number) { return Translate(LanguageNumber, number); };

    setWindowTitle(text(1));
    setCaption(Lbl_Status, text(25));
    setCaption(Lbl_NOFILE, text(26));
    setCaption(Lbl_Number, text(27));
    setCaption(Cmd_LastBlank, text(28));
    setCaption(Cmd_NextBlank, text(29));
    setCaption(Lbl_HelpLensmeter, text(30));
    setCaption(Lbl_HelpManual, text(31));
    setCaption(Lbl_PrinterHelp, text(32));
    setCaption(Cmd_PrintSelection, text(33));
    setCaption(Frm_Left, text(36));
    setCaption(Frm_Right, text(37));
    setCaption(Lbl_RejectedNr, text(38));
    setCaption(Cmd_ClearL, text(39));
    setCaption(Cmd_ClearR, text(40));
    setCaption(Lbl_SphereL, text(41));
    setCaption(Lbl_SphereR, text(41));
    setCaption(lbl_CylinderL, text(42));
    setCaption(Lbl_CylinderR, text(42));
    setCaption(Lbl_AxisL, text(43));
    setCaption(Lbl_AxisR, text(43));
    setCaption(Lbl_AddL, text(44));
    setCaption(Lbl_AddR, text(44));
    for (CommandButton* both : { Cmd_BothSphereLeft, Cmd_BothSphereRight, Cmd_BothCylinderLeft, Cmd_BothCylinderRight,
             Cmd_BothAxisLeft, Cmd_BothAxisRight, Cmd_BothAddLeft, Cmd_BothAddRight })
        setCaption(both, text(45));
    setCaption(Cmd_ClearRecord, text(46));
    setCaption(Cmd_TransposeL, text(47));
    setCaption(Cmd_TransposeR, text(47));
    setCaption(Frm_Flags, text(48));
    setCaption(Chk_Sunglasses, text(49));
    setCaption(Chk_Reading, text(50));
    setCaption(Chk_Progressive, text(51));
    setCaption(Chk_Bi_Trifocal, text(52));
    setCaption(Chk_Scratched, text(53));
    setCaption(Chk_Male, text(54));
    setCaption(Chk_Female, text(55));
    setCaption(Chk_Either, text(56));
    setCaption(Chk_Child, text(57));
    setCaption(Chk_Small, text(58));
    setCaption(Chk_Medium, text(59));
    setCaption(Chk_Large, text(60));
    setCaption(Cmd_SaveClear, text(61));
    setCaption(Cmd_Exit, text(62));
    setCaption(Lbl_Reading, text(63));
    setCaption(Lbl_comment, text(64));
    setCaption(Lbl_SaveData, text(65));
    setCaption(Lbl_ReadingInvalid, text(66));
    // A lensmeter link that is down stays the banner's news, in the new words.
    if (m_lineNotices.linkIsDown()) {
        m_lineNotices.setLinkBanner(lensmeterLinkDownText(m_lineNotices.lostWhileOpen()));
        setCaption(Lbl_ReadingInvalid, m_lineNotices.linkBanner());
    }
    setCaption(Lbl_Last_Reading, text(67));
    setCaption(Lnl_HighestNrRead, text(68));
    setCaption(Cmd_ReWriteInventory, text(69));
    setCaption(Cmd_BarCapture, text(70));
    setCaption(Frm_ManualOrBarcode, text(71));
    setCaption(Chk_Enter, text(72));
    setCaption(Chk_BarcodeDataEntry, text(73));
    setCaption(Chk_Lensmeter, text(74));
    setCaption(Lbl_BarcodeHelp, text(75));
    setCaption(Cmd_BothSame, text(79));
    setCaption(Cmd_Undo, text(80));
    setCaption(Frm_Size, text(81));
    Cmd_ReWriteInventory->setToolTip(text(82));
    setCaption(Lbl_Initials, text(84));

    // The first fetch for the bar-code window loads it, hidden.
    Frm_BarReader& bar = Forms::BarReader();
    bar.setWindowTitle(text(85));
    setCaption(bar.Lbl_BarData, text(86));
    setCaption(bar.Lbl_LeftOK, text(89));
    setCaption(bar.Lbl_RightOK, text(90));
    setCaption(bar.Cmd_Save, text(91));
    setCaption(bar.Cmd_BarReaderHide, text(92));
    setCaption(bar.Cmd_ClearRecord, text(93));
    setCaption(bar.Cmd_Print, text(94));
    setCaption(bar.Cmd_SwitchKeyboard, text(95));
    setCaption(bar.Cmd_LastBlank, text(96));
    setCaption(bar.Cmd_NextBlank, text(97));
    setCaption(bar.Frm_InvNr, text(98));
    setCaption(bar.Frm_Flags, text(99));
    setCaption(bar.Chk_Sunglasses, text(100));
    setCaption(bar.Chk_Progressive, text(101));
    setCaption(bar.Chk_Reading, text(102));
    setCaption(bar.Chk_Bi_Trifocal, text(103));
    setCaption(bar.Chk_Scratched, text(104));
    setCaption(bar.Chk_Male, text(105));
    setCaption(bar.Chk_Either, text(106));
    setCaption(bar.Chk_Female, text(107));
    setCaption(bar.Chk_Child, text(108));
    setCaption(bar.Frm_Size, text(109));
    setCaption(bar.Chk_Small, text(110));
    setCaption(bar.Chk_Medium, text(111));
    setCaption(bar.Chk_Large, text(112));
    setCaption(bar.Lbl_EntryError, text(113));
    bar.Cmd_Save->setToolTip(text(116));
    bar.Cmd_BarReaderHide->setToolTip(text(117));
    bar.Cmd_ClearRecord->setToolTip(text(118));
    bar.Cmd_SwitchKeyboard->setToolTip(text(119));
    bar.Cmd_Print->setToolTip(text(120));

    Lbl_SphereL->setToolTip(text(373));
    Lbl_SphereR->setToolTip(rightSphereTip(LanguageNumber));
    Cmd_BothSphereLeft->setToolTip(text(374));
    Cmd_BothSphereRight->setToolTip(text(374));
    Cmd_BothCylinderLeft->setToolTip(text(375));
    Cmd_BothCylinderRight->setToolTip(text(375));
    Cmd_BothAxisLeft->setToolTip(text(376));
    Cmd_BothAxisRight->setToolTip(text(376));
    Cmd_BothAddLeft->setToolTip(text(377));
    Cmd_BothAddRight->setToolTip(text(377));
    Txt_Initials->setToolTip(text(378));
}
