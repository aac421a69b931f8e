/*
 * Shows the About window modally, returning once it is closed.
 */
#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "texts/Frm_About.h"

void Frm_Vistrel::Help_About_Click()
{
    Forms::About().exec();
}
