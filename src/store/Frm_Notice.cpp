#include "store/Frm_Notice.h"

#include "entry/Frm_Vistrel.h"

Frm_Notice::Frm_Notice(QWidget* parent)
    // The instruction ends where the frame below it begins, which would
    // otherwise hide its descenders and underline.
    : NoticeDialog("Frm_Notice", 8115, 4065,
        { QRect(1800, 0, 3975, 600), QRect(1200, 120, 480, 480), QRect(5640, 120, 480, 480), QRect(240, 600, 7815, 360),
            QRect(1200, 3375, 1575, 495), QRect(4560, 3375, 1575, 495), false },
        &Frm_Vistrel::InventoryUpdateContinue, parent)
{
    // A fixed border, unlike the hand-over's notice.
    setFixedSize(size());
    setWindowTitle(QStringLiteral("Warning: Inventory file Replacement Notice."));
    Frm_InventoryFileProcessing = makeFrame("Frm_InventoryFileProcessing", QRect(120, 960, 7815, 2295));
    Frm_InventoryFileProcessing->setTitle(QStringLiteral("Create Inventory File"));
    Chk_WriteInventory
        = makeAlwaysTicked(Frm_InventoryFileProcessing, "Chk_WriteInventory", QRect(120, 360, 7575, 375));
    Chk_WriteInventory->setText(QStringLiteral("Write a sorted inventory file.  (Always)"));
    Lbl_Notice = makeNotice(Frm_InventoryFileProcessing, "Lbl_Notice", QRect(435, 720, 6495, 1455));
    connect(Chk_WriteInventory, &QCheckBox::toggled, this, &Frm_Notice::Chk_WriteInventory_Click);
}
