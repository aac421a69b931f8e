/*
 * Puts the words of the current language on the options window and then on the About window. It is
 * one straight run of assignments: a text number goes through Translate() with LanguageNumber, and
 * the result goes to the control as its text, title or tooltip. The method reads no state but
 * LanguageNumber and the two forms, so it can be run again after each change of language.
 */
#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "texts/Frm_About.h"

// The instrument buttons, the port numbers, the file name, "OR-->" and the
// language boxes' own captions read the same in either language and are left
// alone here.
void Frm_Vistrel::TranslateOptionsWindow()
{
    // The language is looked up at the moment of the call, so LanguageNumber has to be changed
    // before this method is called, not after.
    const auto text = [this](int StringNumber) { return Translate(LanguageNumber, StringNumber); };

    Frm_GetOptions& options = Forms::GetOptions();
    options.setWindowTitle(text(170));
    options.Lbl_HelpOptions->setText(text(171));
    options.Fra_GetLensmeter->setTitle(text(172));
    options.Frm_Language->setTitle(text(173));
    options.Lbl_Language->setText(text(174));
    options.Chk_English->setText(text(175));
    options.Chk_French->setText(text(176));
    options.Fra_CommPort->setTitle(text(177));
    // Only the first entry of the port buttons takes a translated text; the port numbers on the
    // others need none.
    options.Opt_Comm[0]->setText(text(178));
    options.Fra_EnterPath->setTitle(text(179));
    options.Chk_NOPATH->setText(text(180));
    options.Chk_ReadFileIntoMemory->setText(text(181));
    options.Lbl_FileNameID->setText(text(182));
    options.cmd_ClickAndRebuild->setText(text(183));
    options.Frm_Program_Language->setTitle(text(184));
    options.Fra_PrintingControl->setTitle(text(185));
    options.Lbl_ChoosePrinter->setText(text(186));
    options.Fra_PrintingOnOff->setTitle(text(187));
    options.Opt_PrintON->setText(text(188));
    options.Opt_PrintOFF->setText(text(189));
    // The buttons for printing after a save reuse texts 188 and 189 of the general ON and OFF
    // pair, so a change to either text shows in both groups.
    options.Opt_AfterON->setText(text(188));
    options.Opt_AfterOFF->setText(text(189));
    options.Fra_PrintAfter->setTitle(text(190));
    options.Fra_ShowInventoryNr->setTitle(text(191));
    options.Opt_ShowYES->setText(text(192));
    options.Opt_ShowNO->setText(text(193));
    options.Frm_PrintoutSelection->setTitle(text(195));
    options.Opt_PrintDetailed->setText(text(196));
    options.Opt_PrintBrief->setText(text(197));
    options.Opt_PrintLens->setText(text(198));
    options.Opt_PrintBriefOnly->setText(text(199));
    options.Chk_AddSE->setText(text(200));
    options.Frm_OtherOptions->setTitle(text(201));
    options.Chk_AddEqual->setText(text(202));
    options.Chk_AddPlus->setText(text(203));
    options.Chk_AutoReadingDetect->setText(text(204));
    options.Chk_AddMinus->setText(text(205));
    options.Chk_RightFirst->setText(text(206));
    options.Chk_FlagReaders->setText(text(207));
    options.Chk_Diagnostic->setText(text(208));
    options.Lbl_ReaderPower->setText(text(209));
    // The lower and the upper reader limit share one error text, 210, though each has its own
    // label.
    options.Lbl_MinError->setText(text(210));
    options.Lbl_MaxError->setText(text(210));
    options.Lbl_LensAxis->setText(text(211));
    options.Lbl_NotSaved->setText(text(212));
    options.Frm_Maximums->setTitle(text(213));
    options.Lbl_MaxSphere->setText(text(214));
    options.Lbl_MaxCylinder->setText(text(215));
    options.Lbl_MaxAdd->setText(text(216));
    options.Lbl_MinAdd->setText(text(217));
    options.Lbl_MaxNrLocations->setText(text(218));
    options.Cmd_Save->setText(text(219));
    options.Frm_PreviousNextNumber->setTitle(text(220));
    options.Lbl_PreviousNextNr->setText(text(221));
    options.Lbl_LastUpdateNr->setText(text(222));
    options.Lbl_LowestAllowed->setText(text(223));
    // Both unlock boxes carry text 224; what tells them apart on the screen is their place, not
    // their wording.
    options.Chk_Unprotect->setText(text(224));
    options.Chk_UnprotectUpdate->setText(text(224));
    options.Lbl_InventoryNumber->setText(text(225));
    options.Cmd_Continue->setText(text(226));

    // The About window is fetched through Forms like the options window, so it gets its words here
    // whether or not it has been opened.
    Frm_About& about = Forms::About();
    about.Lbl_Lady->setText(text(227));
    about.Frm_Lady->setTitle(text(228));
    about.Lbl_Man->setText(text(229));
    about.Frm_Man->setTitle(text(230));
    about.Lbl_About0->setText(text(231));
    about.Lbl_ClickPictures->setText(text(232));
    about.Label3->setText(text(233));
    about.Label4->setText(text(234));
    about.Cmd_AboutClose->setText(text(235));
    about.setWindowTitle(text(241));

    options.cmd_ClickAndRebuild->setToolTip(text(379));
}
