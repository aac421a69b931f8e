#pragma once

#include "platform/controls.h"
#include "store/load_dialog.h"

// Asks where an update load begins in the update file and how many places
// the inventory has. Left only through its two buttons; it stays loaded.
class Frm_LoadUpdate : public LoadDialog {
    Q_OBJECT

public:
    explicit Frm_LoadUpdate(QWidget* parent = nullptr);

    Frame* Frm_NextUpdateNr = nullptr;
    TextBox* Txt_LowestNr = nullptr;
    Label* Lbl_LowestNr = nullptr;
    Frame* Frm_HighestNr = nullptr;
    TextBox* Txt_MaxNrLocations = nullptr;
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
    void Txt_MaxNrLocations_Change();
    void Cmd_Continue_Click();
    void Cmd_Exit_Click();
};
