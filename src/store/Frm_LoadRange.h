#pragma once

#include "platform/controls.h"
#include "store/load_dialog.h"

// Asks for the range of inventory numbers a merge takes from the file. Left
// only through its two buttons; it stays loaded, so its boxes keep their text.
class Frm_LoadRange : public LoadDialog {
    Q_OBJECT

public:
    explicit Frm_LoadRange(QWidget* parent = nullptr);

    Frame* Frm_LowestNr = nullptr;
    TextBox* Txt_LowestNr = nullptr;
    Label* Lbl_LowestNr = nullptr;
    Label* Lbl_LowestNrCont = nullptr;
    Frame* Frm_HighestNr = nullptr;
    TextBox* Txt_HighestNr = nullptr;
    Label* Lbl_HighestNr = nullptr;
    CommandButton* Cmd_Exit = nullptr;
    CommandButton* Cmd_Continue = nullptr;

protected:
    void activated() override { Form_Activate(); }
    void exitChosen() override { Cmd_Exit_Click(); }

private:
    void Form_Load();
    void Form_Activate() { Form_Load(); }
    void Txt_LowestNr_Change();
    void Txt_HighestNr_Change();
    void Cmd_Continue_Click();
    void Cmd_Exit_Click();
};
