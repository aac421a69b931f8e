#pragma once

#include "store/Frm_LoadDialog.h"

// Asks where an update load begins in the update file and how many places
// the inventory has.
class Frm_LoadUpdate : public LoadDialog {
    Q_OBJECT

public:
    explicit Frm_LoadUpdate(QWidget* parent = nullptr);

    Frame* Frm_NextUpdateNr = nullptr;
    TextBox* Txt_MaxNrLocations = nullptr;

protected:
    void Form_Activate() override { Form_Load(); }

private:
    void Form_Load();
    void Txt_LowestNr_Change();
    void Txt_MaxNrLocations_Change();
};
