#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/Frm_GetOptions.h"

// The main window's language boxes pass the choice to the options dialog's, which
// hold it and re-caption the windows; each change of a box runs its handler at
// once, so one click re-captions several times and the last run stands.

void Frm_Vistrel::Chk_SelectEnglish_Click()
{
    Frm_GetOptions& options = Forms::GetOptions();
    const bool english = Chk_SelectEnglish->value() == 1;
    Chk_SelectSpanish->setValue(english ? 0 : 1);
    options.chooseLanguage(english ? &Frm_GetOptions::Chk_SelectEnglish : &Frm_GetOptions::Chk_SelectSpanish, true);
}

void Frm_Vistrel::Chk_SelectSpanish_Click()
{
    Frm_GetOptions& options = Forms::GetOptions();
    const bool spanish = Chk_SelectSpanish->value() == 1;
    Chk_SelectEnglish->setValue(spanish ? 0 : 1);
    options.chooseLanguage(&Frm_GetOptions::Chk_SelectSpanish, spanish);
}
