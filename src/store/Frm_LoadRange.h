#pragma once

#include "platform/controls.h"

#include <QDialog>

// Asks for the range of inventory numbers a merge takes from the file. Left
// only through its two buttons; it stays loaded, so its boxes keep their text.
class Frm_LoadRange : public QDialog {
    Q_OBJECT

public:
    explicit Frm_LoadRange(QWidget* parent = nullptr);

    // The window system's close is the Exit button; Escape does nothing.
    void reject() override { Cmd_Exit_Click(); }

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
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_Activate() { Form_Load(); }
    void Txt_LowestNr_Change();
    void Txt_HighestNr_Change();
    void Cmd_Continue_Click();
    void Cmd_Exit_Click();
};
