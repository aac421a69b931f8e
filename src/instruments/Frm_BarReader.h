#pragma once

#include <QWidget>

// The bar-code and OCR reader's window: the reader types its text into it.
class Frm_BarReader : public QWidget {
    Q_OBJECT

public:
    explicit Frm_BarReader(QWidget* parent = nullptr);
    ~Frm_BarReader() override;
};
