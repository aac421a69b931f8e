#pragma once

#include "platform/controls.h"

#include <QDialog>

class Frm_Vistrel;

// What the two load dialogs share: a number box and a note in each of two frames,
// and Exit and Continue, which set the main window's flag `answer` and hide it.
// Each showing reloads their texts and values; Escape does nothing and the
// system's close is Exit. They stay loaded, so their boxes keep their text.
class LoadDialog : public QDialog {
    Q_OBJECT

public:
    TextBox* Txt_LowestNr = nullptr;
    Label* Lbl_LowestNr = nullptr;
    Frame* Frm_HighestNr = nullptr;
    Label* Lbl_HighestNr = nullptr;
    CommandButton* Cmd_Exit = nullptr;
    CommandButton* Cmd_Continue = nullptr;

    void reject() override { Cmd_Exit_Click(); }

protected:
    LoadDialog(bool Frm_Vistrel::*answer, QWidget* parent)
        : QDialog(parent)
        , m_answer(answer)
    {
    }

    virtual void Form_Activate() = 0;

    void connectButtons();
    // Captions from consecutive texts: the title from firstText, then the
    // first frame, the second, the first note and the second note; the
    // buttons keep their shared texts.
    void captionFrom(int firstText, Frame* firstFrame);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void Cmd_Continue_Click();
    void Cmd_Exit_Click();

private:
    bool Frm_Vistrel::*m_answer;
};
