#pragma once

#include "platform/controls.h"

#include <QDialog>

class QTimer;

// The bar-code and OCR reader's window: the reader types its text into the
// data box. The flag, gender and size boxes are copies of the main window's
// boxes of the same names; the buttons run the main window's commands.
class Frm_BarReader : public QDialog {
    Q_OBJECT

public:
    explicit Frm_BarReader(QWidget* parent = nullptr);
    ~Frm_BarReader() override;

    // The window has no control box: it closes only through its own buttons,
    // never by Escape or the window system's close.
    void reject() override { }

    // True when one of the main window's eight lens boxes holds a value other
    // than 0; otherwise the main status line asks to check the clear glass.
    bool CheckBeforeSave();

    // Top rows: the scanned text, the banners about the last scan, the commands.
    Label* Lbl_EntryError = nullptr;
    Label* Lbl_LeftOK = nullptr;
    Label* Lbl_BarData = nullptr;
    TextBox* Txt_BarData = nullptr;
    Label* Lbl_RightOK = nullptr;
    CommandButton* Cmd_ExpandWindow = nullptr;
    CommandButton* Cmd_Save = nullptr;
    CommandButton* Cmd_BarReaderHide = nullptr;
    CommandButton* Cmd_ClearRecord = nullptr;
    CommandButton* Cmd_Print = nullptr;
    CommandButton* Cmd_SwitchKeyboard = nullptr;

    // Inventory number steps.
    Frame* Frm_InvNr = nullptr;
    Label *Lbl_10000 = nullptr, *Lbl_1000 = nullptr, *Lbl_100 = nullptr, *Lbl_10 = nullptr, *Lbl_1 = nullptr;
    Label *Lbl_Plus = nullptr, *Lbl_Minus = nullptr;
    CommandButton *Cmd_UpInvNr1 = nullptr, *Cmd_UpInvNr10 = nullptr, *Cmd_UpInvNr100 = nullptr;
    CommandButton *Cmd_UpInvNr1000 = nullptr, *Cmd_UpInvNr10000 = nullptr;
    CommandButton *Cmd_DownInvNr1 = nullptr, *Cmd_DownInvNr10 = nullptr, *Cmd_DownInvNr100 = nullptr;
    CommandButton *Cmd_DownInvNr1000 = nullptr, *Cmd_DownInvNr10000 = nullptr;
    CommandButton* Cmd_LastBlank = nullptr;
    CommandButton* Cmd_NextBlank = nullptr;

    // Copies of the main window's boxes, shown in full when the window is expanded.
    Frame* Frm_Flags = nullptr;
    CheckBox *Chk_Sunglasses = nullptr, *Chk_Progressive = nullptr, *Chk_Reading = nullptr;
    CheckBox *Chk_Bi_Trifocal = nullptr, *Chk_Scratched = nullptr;
    LineControl* Lin_Split = nullptr;
    CheckBox *Chk_Male = nullptr, *Chk_Either = nullptr, *Chk_Female = nullptr, *Chk_Child = nullptr;
    Frame* Frm_Size = nullptr;
    CheckBox *Chk_Small = nullptr, *Chk_Medium = nullptr, *Chk_Large = nullptr;
    Label* Lbl_OverPD = nullptr;
    TextBox* Txt_PD = nullptr;
    Label* Lbl_MM = nullptr;

    // Hands a scanned text to the parser once it has stood still; 200 ms.
    QTimer* Tim_BarCode = nullptr;
};
