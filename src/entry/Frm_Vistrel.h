#pragma once

#include <QMainWindow>

// The main window: the entry screen and the hub of the program's shared state.
class Frm_Vistrel : public QMainWindow {
    Q_OBJECT

public:
    explicit Frm_Vistrel(QWidget* parent = nullptr);
};
