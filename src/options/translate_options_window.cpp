/*
 * Puts the texts of the options window and the About window into the language LanguageNumber
 * selects. Each table pairs controls with text numbers; a loop fetches each text through Translate
 * and hands it to setCaption, while the window titles and the one tooltip are set directly. No
 * text is read back from a control, so a later run simply overwrites the earlier language.
 */
#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "texts/Frm_About.h"

#include <utility>

// The instrument buttons, port numbers, file name, "OR-->" and the language
// boxes' captions read the same in either language: left alone here.
void Frm_Vistrel::TranslateOptionsWindow()
{
    // LanguageNumber is read at each call, not when the lambda is made.
    const auto text = [this](int StringNumber) { return Translate(LanguageNumber, StringNumber); };

    Frm_GetOptions& options = Forms::GetOptions();
    options.setWindowTitle(text(170));
    // QWidget* lets frames, buttons and labels share one table. A number may serve several
    // controls: 188 and 189 caption both the Opt_Print and the Opt_After pair, so a change to such
    // a text shows on both.
    const std::pair<QWidget*, int> captions[] = { { options.Lbl_HelpOptions, 171 }, { options.Fra_GetLensmeter, 172 },
        { options.Frm_Language, 173 }, { options.Lbl_Language, 174 }, { options.Chk_English, 175 },
        { options.Chk_French, 176 }, { options.Fra_CommPort, 177 }, { options.Opt_Comm[0], 178 },
        { options.Fra_EnterPath, 179 }, { options.Chk_NOPATH, 180 }, { options.Chk_ReadFileIntoMemory, 181 },
        { options.Lbl_FileNameID, 182 }, { options.cmd_ClickAndRebuild, 183 }, { options.Frm_Program_Language, 184 },
        { options.Fra_PrintingControl, 185 }, { options.Lbl_ChoosePrinter, 186 }, { options.Fra_PrintingOnOff, 187 },
        { options.Opt_PrintON, 188 }, { options.Opt_PrintOFF, 189 }, { options.Opt_AfterON, 188 },
        { options.Opt_AfterOFF, 189 }, { options.Fra_PrintAfter, 190 }, { options.Fra_ShowInventoryNr, 191 },
        { options.Opt_ShowYES, 192 }, { options.Opt_ShowNO, 193 }, { options.Frm_PrintoutSelection, 195 },
        { options.Opt_PrintDetailed, 196 }, { options.Opt_PrintBrief, 197 }, { options.Opt_PrintLens, 198 },
        { options.Opt_PrintBriefOnly, 199 }, { options.Chk_AddSE, 200 }, { options.Frm_OtherOptions, 201 },
        { options.Chk_AddEqual, 202 }, { options.Chk_AddPlus, 203 }, { options.Chk_AutoReadingDetect, 204 },
        { options.Chk_AddMinus, 205 }, { options.Chk_RightFirst, 206 }, { options.Chk_FlagReaders, 207 },
        { options.Chk_Diagnostic, 208 }, { options.Lbl_ReaderPower, 209 }, { options.Lbl_MinError, 210 },
        { options.Lbl_MaxError, 210 }, { options.Lbl_LensAxis, 211 }, { options.Lbl_NotSaved, 212 },
        { options.Frm_Maximums, 213 }, { options.Lbl_MaxSphere, 214 }, { options.Lbl_MaxCylinder, 215 },
        { options.Lbl_MaxAdd, 216 }, { options.Lbl_MinAdd, 217 }, { options.Lbl_MaxNrLocations, 218 },
        { options.Cmd_Save, 219 }, { options.Frm_PreviousNextNumber, 220 }, { options.Lbl_PreviousNextNr, 221 },
        { options.Lbl_LastUpdateNr, 222 }, { options.Lbl_LowestAllowed, 223 }, { options.Chk_Unprotect, 224 },
        { options.Chk_UnprotectUpdate, 224 }, { options.Lbl_InventoryNumber, 225 }, { options.Cmd_Continue, 226 } };
    // setCaption picks the setter by the control's real type: the title of a group box, the text
    // of a button or label. It passes over any other type silently, so such a control gains
    // nothing from an entry here.
    for (const auto& [control, number] : captions)
        setCaption(control, text(number));

    Frm_About& about = Forms::About();
    const std::pair<QWidget*, int> aboutCaptions[] = { { about.Lbl_Lady, 227 }, { about.Frm_Lady, 228 },
        { about.Lbl_Man, 229 }, { about.Frm_Man, 230 }, { about.Lbl_About0, 231 }, { about.Lbl_ClickPictures, 232 },
        { about.Label3, 233 }, { about.Label4, 234 }, { about.Cmd_AboutClose, 235 } };
    for (const auto& [control, number] : aboutCaptions)
        setCaption(control, text(number));
    // setCaption never sets a window title, hence the direct call.
    about.setWindowTitle(text(241));

    // The tooltip is separate from this button's caption, which is text 183 in the first table.
    options.cmd_ClickAndRebuild->setToolTip(text(379));
}
