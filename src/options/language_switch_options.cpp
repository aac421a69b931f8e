#include "options/Frm_GetOptions.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"

namespace {

// Unticking one language box ticks the other, and that tick runs the other
// box's handler in turn; each run re-captions, so a switch re-captions twice.
void languageBoxClicked(CheckBox* clicked, CheckBox* other, qint16 clickedLanguage, qint16 otherLanguage)
{
    Frm_Vistrel& main = Forms::Vistrel();
    const bool ticked = clicked->value() == 1;
    other->setValue(ticked ? 0 : 1);
    main.LanguageNumber = ticked ? clickedLanguage : otherLanguage;
    main.TranslateMainWindow();
    main.TranslateOptionsWindow();
}

} // namespace

void Frm_GetOptions::Chk_SelectEnglish_Click()
{
    languageBoxClicked(Chk_SelectEnglish, Chk_SelectSpanish, 1, 2);
}

void Frm_GetOptions::Chk_SelectSpanish_Click()
{
    languageBoxClicked(Chk_SelectSpanish, Chk_SelectEnglish, 2, 1);
}

void Frm_GetOptions::chooseLanguage(CheckBox* Frm_GetOptions::*box, bool ticked)
{
    (this->*box)->setValue(ticked);
    if ((box == &Frm_GetOptions::Chk_SelectSpanish) == ticked)
        Chk_SelectSpanish_Click();
    else
        Chk_SelectEnglish_Click();
}
