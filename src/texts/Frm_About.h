#pragma once

#include "platform/controls.h"

#include <QDialog>

// The About window: two people donated glasses helped; a click on a picture
// shows that one's testimony, which closing (a hide) keeps for the next showing.
class Frm_About : public QDialog {
    Q_OBJECT

public:
    explicit Frm_About(QWidget* parent = nullptr);

    // Escape and the window system's close act as the Close button, so the
    // frames keep their state for the next showing.
    void reject() override { Cmd_AboutClose_Click(); }

    Label* Lbl_About0 = nullptr;
    LineControl* Line2 = nullptr;
    Label* Lbl_ClickPictures = nullptr;
    PictureBox* Img_Lady = nullptr;
    PictureBox* Img_Man = nullptr;
    LineControl* Line3 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    LineControl* Line1 = nullptr;
    CommandButton* Cmd_AboutClose = nullptr;
    Frame* Frm_Lady = nullptr;
    Label* Lbl_Lady = nullptr;
    Frame* Frm_Man = nullptr;
    Label* Lbl_Man = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Img_Lady_Click();
    void Img_Man_Click();
    void Cmd_AboutClose_Click();
};
