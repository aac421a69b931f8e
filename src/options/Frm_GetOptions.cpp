#include "options/Frm_GetOptions.h"

Frm_GetOptions::Frm_GetOptions(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_GetOptions"));
}

Frm_GetOptions::~Frm_GetOptions() = default;
