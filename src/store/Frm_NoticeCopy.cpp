/*
 * Adds the hand-over's own controls to the shared notice dialog. The base constructor makes the
 * heading, instruction and buttons and is told which main-window flag takes the answer; this
 * constructor then adds two frames, each with a check box and a notice label. The English captions
 * set here stand until captionFrom() replaces them, and the notice labels get their text only
 * there.
 */
#include "store/Frm_NoticeCopy.h"

#include "entry/Frm_Vistrel.h"

Frm_NoticeCopy::Frm_NoticeCopy(QWidget* parent)
    // The instruction ends where the frame below it begins, which would
    // otherwise hide its descenders and underline.
    : NoticeDialog("Frm_NoticeCopy", 9915, 7425,
        { QRect(2760, 0, 3855, 600), QRect(2160, 120, 480, 480), QRect(6600, 120, 480, 480), QRect(0, 600, 9375, 360),
            QRect(2040, 6855, 1935, 495), QRect(5400, 6855, 1935, 495), true },
        &Frm_Vistrel::InventoryCopyContinue, parent)
{
    // A resizable border: the long notices may need more room in Spanish.
    setSizeGripEnabled(true);
    setWindowTitle(QStringLiteral("Transfer Inventory for Tallyra Program."));
    Frm_InventoryFileCopy = makeFrame("Frm_InventoryFileCopy", QRect(120, 960, 9735, 2295));
    Frm_InventoryFileCopy->setTitle(QStringLiteral("Copy Inventory for Tallyra Program"));
    Chk_CopyInventory = makeAlwaysTicked(Frm_InventoryFileCopy, "Chk_CopyInventory", QRect(120, 360, 6855, 375));
    Chk_CopyInventory->setText(QStringLiteral("Copy inventory file.  (Always)"));
    // Measured from the frame's corner: 435, 720 in a frame at 120, 960 lies at 555, 1680 in the
    // dialog.
    Lbl_Notice = makeNotice(Frm_InventoryFileCopy, "Lbl_Notice", QRect(435, 720, 6495, 1455));
    Frm_JournalFileProcessing = makeFrame("Frm_JournalFileProcessing", QRect(120, 3240, 9735, 3495));
    Frm_JournalFileProcessing->setTitle(QStringLiteral("Create Journal File"));
    Chk_WriteJournal = makeAlwaysTicked(Frm_JournalFileProcessing, "Chk_WriteJournal", QRect(240, 360, 9375, 375));
    Chk_WriteJournal->setText(QStringLiteral("Write NULL (no deletion records) Journal file. (Always)"));
    Lbl_Notice2 = makeNotice(Frm_JournalFileProcessing, "Lbl_Notice2", QRect(435, 720, 6375, 2655));
    // Connected after both boxes are ticked, so the handlers answer only later changes.
    connect(Chk_CopyInventory, &QCheckBox::toggled, this, &Frm_NoticeCopy::Chk_CopyInventory_Click);
    connect(Chk_WriteJournal, &QCheckBox::toggled, this, &Frm_NoticeCopy::Chk_WriteJournal_Click);
}
