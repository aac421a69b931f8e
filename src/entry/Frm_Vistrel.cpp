#include "entry/Frm_Vistrel.h"

#include <QCoreApplication>

Frm_Vistrel::Frm_Vistrel(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Frm_Vistrel"));
    setWindowTitle(QCoreApplication::applicationName());
    resize(1024, 700);
}

Frm_Vistrel::~Frm_Vistrel() = default;

bool Frm_Vistrel::GetValidRecord(int Numb) const
{
    return ::InventoryTable::isSlot(Numb) && InventoryTable[Numb].Occupied;
}
