#pragma once

#include "store/Frm_LoadDialog.h"

// Asks for the range of inventory numbers a merge takes from the file.
class Frm_LoadRange : public LoadDialog {
    Q_OBJECT

public:
    explicit Frm_LoadRange(QWidget* parent = nullptr);

    Frame* Frm_LowestNr = nullptr;
    Label* Lbl_LowestNrCont = nullptr;
    TextBox* Txt_HighestNr = nullptr;

protected:
    void Form_Activate() override { Form_Load(); }

private:
    void Form_Load();
    void Txt_LowestNr_Change();
    void Txt_HighestNr_Change();
};
