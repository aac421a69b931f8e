#pragma once

#include <QDialog>

// The options dialog. Its controls are the program's settings at run time:
// every part of the program reads them live. It stays loaded, hidden when not
// in use.
class Frm_GetOptions : public QDialog {
    Q_OBJECT

public:
    explicit Frm_GetOptions(QWidget* parent = nullptr);
    ~Frm_GetOptions() override;

    // The language boxes' handlers; the main window's boxes run them too.
    void Chk_SelectEnglish_Click();
    void Chk_SelectSpanish_Click();
};
