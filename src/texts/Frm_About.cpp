#include "texts/Frm_About.h"

Frm_About::Frm_About(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_About"));
}

Frm_About::~Frm_About() = default;
