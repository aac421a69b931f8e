#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/Frm_GetOptions.h"

// The main window's language boxes pass the choice on to the options dialog's
// boxes, which hold the setting and re-caption the windows. Each tick or untick
// that changes a box runs that box's handler on the spot, so one click here
// re-captions several times; the last run stands.

void Frm_Vistrel::Chk_SelectEnglish_Click()
{
    Frm_GetOptions& options = Forms::GetOptions();
    if (Chk_SelectEnglish->value() == 1) {
        Chk_SelectSpanish->setValue(0);
        options.Chk_SelectEnglish->setValue(1);
        options.Chk_SelectEnglish_Click();
    } else {
        Chk_SelectSpanish->setValue(1);
        options.Chk_SelectSpanish->setValue(1);
        options.Chk_SelectSpanish_Click();
    }
}

void Frm_Vistrel::Chk_SelectSpanish_Click()
{
    Frm_GetOptions& options = Forms::GetOptions();
    if (Chk_SelectSpanish->value() == 1) {
        Chk_SelectEnglish->setValue(0);
        options.Chk_SelectSpanish->setValue(1);
        options.Chk_SelectSpanish_Click();
    } else {
        Chk_SelectEnglish->setValue(1);
        options.Chk_SelectSpanish->setValue(0);
        options.Chk_SelectEnglish_Click();
    }
}
