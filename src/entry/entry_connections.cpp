/*
 * Joins the signals of the entry window's controls to its member handlers through small helper
 * lambdas, one per kind of signal. The handlers take no parameters: Qt drops the arguments a
 * signal carries beyond that, so a handler reads the state it needs from the controls. Once the
 * connections stand, values written from code reach the change handlers too. The function is meant
 * to run once per window, because plain connect calls add up and a second pass would run each
 * handler twice per signal.
 */
#include "entry/Frm_Vistrel.h"

// Check boxes run their handler on every change of value, text boxes on every
// change of text, from code as from the operator.
void Frm_Vistrel::connectEntryHandlers()
{
    // The generic parameter lets one helper serve controls of different classes: the signal is
    // looked up in the class of the pointer passed, and a class without it fails to compile.
    const auto onClick = [this](auto* control, void (Frm_Vistrel::*handler)()) {
        connect(control, &std::remove_pointer_t<decltype(control)>::clicked, this, handler);
    };
    // The first press of a double-click has already run the click handler of the same box;
    // undoClickBefore takes that effect back.
    const auto onDoubleClick = [this](auto* control, void (Frm_Vistrel::*handler)()) {
        connect(control, &std::remove_pointer_t<decltype(control)>::doubleClicked, this, handler);
    };
    const auto onChange = [this](auto* control, void (Frm_Vistrel::*handler)()) {
        connect(control, &std::remove_pointer_t<decltype(control)>::changed, this, handler);
    };
    // The toggled signal comes only when the state really changes, so setting a box to the value
    // it already has runs no handler.
    const auto onToggle
        = [this](CheckBox* box, void (Frm_Vistrel::*handler)()) { connect(box, &QCheckBox::toggled, this, handler); };
    const auto onButton = [this](CommandButton* button, void (Frm_Vistrel::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };

    onClick(Txt_SphereL, &Frm_Vistrel::Txt_SphereL_Click);
    onClick(Txt_CylinderL, &Frm_Vistrel::Txt_CylinderL_Click);
    onClick(Txt_AxisL, &Frm_Vistrel::Txt_AxisL_Click);
    onClick(Txt_AddL, &Frm_Vistrel::Txt_AddL_Click);
    onClick(Txt_SphereR, &Frm_Vistrel::Txt_SphereR_Click);
    onClick(Txt_CylinderR, &Frm_Vistrel::Txt_CylinderR_Click);
    onClick(Txt_AxisR, &Frm_Vistrel::Txt_AxisR_Click);
    onClick(Txt_AddR, &Frm_Vistrel::Txt_AddR_Click);
    onDoubleClick(Txt_SphereL, &Frm_Vistrel::Txt_SphereL_DblClick);
    onDoubleClick(Txt_CylinderL, &Frm_Vistrel::Txt_CylinderL_DblClick);
    onDoubleClick(Txt_AxisL, &Frm_Vistrel::Txt_AxisL_DblClick);
    onDoubleClick(Txt_AddL, &Frm_Vistrel::Txt_AddL_DblClick);
    onDoubleClick(Txt_SphereR, &Frm_Vistrel::Txt_SphereR_DblClick);
    onDoubleClick(Txt_CylinderR, &Frm_Vistrel::Txt_CylinderR_DblClick);
    onDoubleClick(Txt_AxisR, &Frm_Vistrel::Txt_AxisR_DblClick);
    onDoubleClick(Txt_AddR, &Frm_Vistrel::Txt_AddR_DblClick);
    // Of the eight lens boxes only the adds get a change handler here; text written from code to a
    // sphere, cylinder or axis box runs nothing connected in this function.
    onChange(Txt_AddL, &Frm_Vistrel::Txt_AddL_Change);
    onChange(Txt_AddR, &Frm_Vistrel::Txt_AddR_Change);
    onDoubleClick(Lbl_SphereL, &Frm_Vistrel::Lbl_SphereL_DblClick);
    onDoubleClick(Lbl_SphereR, &Frm_Vistrel::Lbl_SphereR_DblClick);
    onClick(Txt_PD, &Frm_Vistrel::Txt_PD_Click);
    onChange(Txt_PD, &Frm_Vistrel::Txt_PD_Change);

    // The value keys are text boxes whose own text is what they append, so they go through
    // onClick; the sign, undo and clear keys are push buttons.
    onClick(Txt_0, &Frm_Vistrel::Txt_0_Click);
    onClick(Txt_1, &Frm_Vistrel::Txt_1_Click);
    onClick(Txt_2, &Frm_Vistrel::Txt_2_Click);
    onClick(Txt_3, &Frm_Vistrel::Txt_3_Click);
    onClick(Txt_4, &Frm_Vistrel::Txt_4_Click);
    onClick(Txt_5, &Frm_Vistrel::Txt_5_Click);
    onClick(Txt_6, &Frm_Vistrel::Txt_6_Click);
    onClick(Txt_7, &Frm_Vistrel::Txt_7_Click);
    onClick(Txt_8, &Frm_Vistrel::Txt_8_Click);
    onClick(Txt_9, &Frm_Vistrel::Txt_9_Click);
    onClick(Txt_00, &Frm_Vistrel::Txt_00_Click);
    onClick(Txt_25, &Frm_Vistrel::Txt_25_Click);
    onClick(Txt_50, &Frm_Vistrel::Txt_50_Click);
    onClick(Txt_75, &Frm_Vistrel::Txt_75_Click);
    onButton(Cmd_Minus, &Frm_Vistrel::Cmd_Minus_Click);
    onButton(Cmd_Plus, &Frm_Vistrel::Cmd_Plus_Click);
    onButton(Cmd_Undo, &Frm_Vistrel::Cmd_Undo_Click);
    onButton(Cmd_ClearManual, &Frm_Vistrel::Cmd_ClearManual_Click);
    // setKeypadState stores the new state before it writes this box, so for the keypad's own
    // changes the handler finds the value already held.
    onChange(Txt_Value, &Frm_Vistrel::Txt_Value_Change);

    onButton(Cmd_BothSphereLeft, &Frm_Vistrel::Cmd_BothSphereLeft_Click);
    onButton(Cmd_BothSphereRight, &Frm_Vistrel::Cmd_BothSphereRight_Click);
    onButton(Cmd_BothCylinderLeft, &Frm_Vistrel::Cmd_BothCylinderLeft_Click);
    onButton(Cmd_BothCylinderRight, &Frm_Vistrel::Cmd_BothCylinderRight_Click);
    onButton(Cmd_BothAxisLeft, &Frm_Vistrel::Cmd_BothAxisLeft_Click);
    onButton(Cmd_BothAxisRight, &Frm_Vistrel::Cmd_BothAxisRight_Click);
    onButton(Cmd_BothAddLeft, &Frm_Vistrel::Cmd_BothAddLeft_Click);
    onButton(Cmd_BothAddRight, &Frm_Vistrel::Cmd_BothAddRight_Click);
    onButton(Cmd_BothSame, &Frm_Vistrel::Cmd_BothSame_Click);
    onButton(Cmd_ClearL, &Frm_Vistrel::Cmd_ClearL_Click);
    onButton(Cmd_ClearR, &Frm_Vistrel::Cmd_ClearR_Click);
    onButton(Cmd_TransposeL, &Frm_Vistrel::Cmd_TransposeL_Click);
    onButton(Cmd_TransposeR, &Frm_Vistrel::Cmd_TransposeR_Click);

    onToggle(Chk_Progressive, &Frm_Vistrel::Chk_Progressive_Click);
    onToggle(Chk_Bi_Trifocal, &Frm_Vistrel::Chk_Bi_Trifocal_Click);
    // A change to one gender box sets others, whose handlers then run inside the first; the Ignore
    // flags tested in genderClicked stop them there.
    onToggle(Chk_Male, &Frm_Vistrel::Chk_Male_Click);
    onToggle(Chk_Female, &Frm_Vistrel::Chk_Female_Click);
    onToggle(Chk_Either, &Frm_Vistrel::Chk_Either_Click);
    onToggle(Chk_Child, &Frm_Vistrel::Chk_Child_Click);
    onToggle(Chk_Small, &Frm_Vistrel::Chk_Small_Click);
    onToggle(Chk_Medium, &Frm_Vistrel::Chk_Medium_Click);
    onToggle(Chk_Large, &Frm_Vistrel::Chk_Large_Click);
    onChange(Txt_comment, &Frm_Vistrel::Txt_comment_Change);
    onDoubleClick(Txt_comment, &Frm_Vistrel::Txt_comment_DblClick);
    onChange(Txt_Initials, &Frm_Vistrel::Txt_Initials_Change);
    onDoubleClick(Txt_Initials, &Frm_Vistrel::Txt_Initials_DblClick);

    onButton(Cmd_RecallLast, &Frm_Vistrel::Cmd_RecallLast_Click);
}
