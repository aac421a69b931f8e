#pragma once

#include "store/Frm_NoticeDialog.h"

// The notice before the hand-over replaces Tallyra's inventory and journal;
// its answer is the main window's InventoryCopyContinue.
class Frm_NoticeCopy : public NoticeDialog {
    Q_OBJECT

public:
    explicit Frm_NoticeCopy(QWidget* parent = nullptr);

    Frame* Frm_InventoryFileCopy = nullptr;
    CheckBox* Chk_CopyInventory = nullptr;
    Label* Lbl_Notice = nullptr;
    Frame* Frm_JournalFileProcessing = nullptr;
    CheckBox* Chk_WriteJournal = nullptr;
    Label* Lbl_Notice2 = nullptr;

protected:
    QList<QWidget*> ownCaptioned() const override
    {
        return { Frm_InventoryFileCopy, Chk_CopyInventory, Lbl_Notice, Frm_JournalFileProcessing, Chk_WriteJournal,
            Lbl_Notice2 };
    }

private:
    void Chk_CopyInventory_Click() { tickAgain(Chk_CopyInventory); }
    void Chk_WriteJournal_Click() { tickAgain(Chk_WriteJournal); }
};
