#include "options/Frm_GetOptions.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"

// Unticking one language box ticks the other, and that tick runs the other
// box's handler in turn; each run re-captions, so a switch re-captions twice.

void Frm_GetOptions::Chk_SelectEnglish_Click()
{
    Frm_Vistrel& main = Forms::Vistrel();
    if (Chk_SelectEnglish->value() == 1) {
        Chk_SelectSpanish->setValue(0);
        main.LanguageNumber = 1;
    } else {
        Chk_SelectSpanish->setValue(1);
        main.LanguageNumber = 2;
    }
    main.TranslateMainWindow();
    main.TranslateOptionsWindow();
}

void Frm_GetOptions::Chk_SelectSpanish_Click()
{
    Frm_Vistrel& main = Forms::Vistrel();
    if (Chk_SelectSpanish->value() == 1) {
        Chk_SelectEnglish->setValue(0);
        main.LanguageNumber = 2;
    } else {
        Chk_SelectEnglish->setValue(1);
        main.LanguageNumber = 1;
    }
    main.TranslateMainWindow();
    main.TranslateOptionsWindow();
}
