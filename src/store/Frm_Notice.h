#pragma once

#include "store/Frm_NoticeDialog.h"

// The notice before the sorted rewrite replaces the inventory file; its answer
// is the main window's InventoryUpdateContinue.
class Frm_Notice : public NoticeDialog {
    Q_OBJECT

public:
    explicit Frm_Notice(QWidget* parent = nullptr);

    Frame* Frm_InventoryFileProcessing = nullptr;
    CheckBox* Chk_WriteInventory = nullptr;
    Label* Lbl_Notice = nullptr;

protected:
    QList<QWidget*> ownCaptioned() const override
    {
        return { Frm_InventoryFileProcessing, Chk_WriteInventory, Lbl_Notice };
    }

private:
    void Chk_WriteInventory_Click() { tickAgain(Chk_WriteInventory); }
};
