#pragma once

#include <QDialog>

// What the two load dialogs share: each showing reloads their texts and
// values, Escape does nothing and the window system's close is their Exit
// button, so they are left only through their two buttons.
class LoadDialog : public QDialog {
    Q_OBJECT

public:
    void reject() override { exitChosen(); }

protected:
    using QDialog::QDialog;

    virtual void activated() = 0;
    virtual void exitChosen() = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
