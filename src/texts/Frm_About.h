#pragma once

#include <QDialog>

class Frm_About : public QDialog {
    Q_OBJECT

public:
    explicit Frm_About(QWidget* parent = nullptr);
    ~Frm_About() override;
};
