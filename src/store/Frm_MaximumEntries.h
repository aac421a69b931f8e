#pragma once

#include "platform/controls.h"

#include <QDialog>

// Asks for the highest number the vacancy list covers; its opener captions it,
// fills the number and sets LoadMaxEntriesContinue, which Cancel clears. Hidden between showings.
class Frm_MaximumEntries : public QDialog {
    Q_OBJECT

public:
    explicit Frm_MaximumEntries(QWidget* parent = nullptr);

    // Escape and the window's close box count as Cancel: closing the window is
    // no answer to go on with.
    void reject() override { Cmd_Cancel_Click(); }

    TextBox* Txt_MaximumOpenings = nullptr;
    Label* Lbl_Message = nullptr;
    CommandButton* Cmd_Continue = nullptr;
    CommandButton* Cmd_Cancel = nullptr;

private:
    void Cmd_Continue_Click();
    void Cmd_Cancel_Click();
};
