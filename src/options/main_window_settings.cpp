/*
 * Shows, hides and moves main window controls. Each method sets its controls outright, so
 * repeating a call changes nothing further.
 */
#include "entry/Frm_Vistrel.h"

#include <tuple>

namespace {

constexpr int kAxisLabelTopWithSE = 1590;
constexpr int kAxisLabelTop = 1470;
constexpr int kLeftColumn = 1920;
constexpr int kRightColumn = 8400;

} // namespace

void Frm_Vistrel::showSphericalEquivalents(bool shown)
{
    // The axis labels go to 1590 with the boxes shown and back to 1470 without.
    const int axisTop = shown ? kAxisLabelTopWithSE : kAxisLabelTop;
    for (const auto& [box, label, axis] :
        { std::tuple { Txt_LeftSE, Lbl_LeftSE, Lbl_AxisL }, std::tuple { Txt_RightSE, Lbl_RightSE, Lbl_AxisR } }) {
        box->setVisible(shown);
        label->setVisible(shown);
        setTop(axis, axisTop);
    }
}

void Frm_Vistrel::showPrintingControls(bool shown)
{
    // The spelled-out list type lets controls of different classes share one loop.
    for (QWidget* control : std::initializer_list<QWidget*> { Cmd_PrintSelection, Lbl_PrinterHelp, Lbl_PrinterName })
        control->setVisible(shown);
}

void Frm_Vistrel::showPdAndGenderBoxes()
{
    for (QWidget* control : std::initializer_list<QWidget*> { Txt_PD, Lbl_MM, Lbl_OverPD, Chk_Male })
        control->show();
}

void Frm_Vistrel::placeLensFrames(bool rightFirst)
{
    // Both frames are set on each call: rightFirst puts Frm_Left at 8400 and Frm_Right at 1920.
    setLeft(Frm_Left, rightFirst ? kRightColumn : kLeftColumn);
    setLeft(Frm_Right, rightFirst ? kLeftColumn : kRightColumn);
}
