#include "instruments/Frm_BarReader.h"

Frm_BarReader::Frm_BarReader(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_BarReader"));
}

Frm_BarReader::~Frm_BarReader() = default;
