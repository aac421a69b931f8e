#pragma once

#include "platform/controls.h"

#include <QDialog>
#include <QList>

#include <functional>

class Frm_Vistrel;

// What the two replacement notices share: a heading between two stop-lights, a
// red line, check boxes that cannot be unticked, Continue and Cancel (also the
// system's close; Escape does nothing), which set the main window's `answer` and hide it.
class NoticeDialog : public QDialog {
    Q_OBJECT

public:
    Label* Lbl_NoticeHeading = nullptr;
    PictureBox* Img_Stoplight1 = nullptr;
    PictureBox* Img_Stoplight2 = nullptr;
    Label* Lbl_SelectOptions = nullptr;
    CommandButton* Cmd_Continue = nullptr;
    CommandButton* Cmd_Cancel = nullptr;

    void reject() override { Cmd_Cancel_Click(); }

    // The notice's captions are consecutive texts from firstText on: the
    // title, the heading, the instruction, the notice's own controls in
    // order, then Continue and Cancel.
    void captionFrom(int firstText, const std::function<QString(int)>& text);

protected:
    struct Layout {
        QRect heading, stoplight1, stoplight2, selectOptions, continueButton, cancelButton;
        bool centreSelectOptions = false;
    };
    NoticeDialog(const char* name, int widthTwips, int heightTwips, const Layout& layout, bool Frm_Vistrel::*answer,
        QWidget* parent);

    // The controls between the instruction and the buttons, top to bottom.
    virtual QList<QWidget*> ownCaptioned() const = 0;

    void keyPressEvent(QKeyEvent* event) override;

    Frame* makeFrame(const char* name, const QRect& twipsPlace);
    CheckBox* makeAlwaysTicked(Frame* frame, const char* name, const QRect& twipsPlace);
    // An untick is undone at once.
    static void tickAgain(CheckBox* box);
    Label* makeNotice(Frame* frame, const char* name, const QRect& twipsPlace);

private:
    void answer(bool continueChosen);
    void Cmd_Continue_Click() { answer(true); }
    void Cmd_Cancel_Click() { answer(false); }

    bool Frm_Vistrel::*m_answer;
};
