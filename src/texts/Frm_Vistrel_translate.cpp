/*
 * Looks up a text by language and number and, for some numbers, first fits the control that shows
 * it, since the Spanish wording needs a smaller font or a wider label. Asking for a text can thus
 * change a window.
 */
#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "instruments/Frm_BarReader.h"
#include "store/Frm_Notice.h"
#include "store/Frm_NoticeCopy.h"
#include "texts/string_table.h"
#include "texts/text_numbers.h"

namespace {

using TextNr::LensmeterSuffix;

// The lensmeter box's caption with the suffix of `language`, however many
// suffixes of either language it carried before.
QString withLensmeterSuffix(QString caption, int language)
{
    const QString suffixes[] = { ::Translate(1, LensmeterSuffix), ::Translate(2, LensmeterSuffix) };
    // Passes repeat until one strips nothing: a caption ending in English, Spanish, English
    // suffixes loses two in the first pass and one in the second.
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const QString& suffix : suffixes) {
            // Every string ends with an empty one, so without the isEmpty() test an empty suffix
            // would keep the loop running for good.
            if (!suffix.isEmpty() && caption.endsWith(suffix)) {
                caption.chop(suffix.size());
                stripped = true;
            }
        }
    }
    return caption + ::Translate(language, LensmeterSuffix);
}

} // namespace

QString Frm_Vistrel::Translate(int Number, int StringNumber)
{
    if (StringNumber < 1 || StringNumber > StringTableSize)
        return {};
    // Stands before the language check, so the status font returns to 10 even when Number is
    // neither 1 nor 2; this undoes the 8 set below for Spanish errors.
    if (StringNumber == TextNr::NoErrors)
        setFontSize(Txt_Status, 10);
    if (Number != 1 && Number != 2)
        return {};

    const bool english = Number == 1;
    switch (StringNumber) {
    case TextNr::BarCodeBanner:
        setFontSizeAndBold(Lbl_TypeLensmeter, english ? 18 : 14, true);
        break;
    case LensmeterSuffix:
        // Builds on the box's present caption, which it reads but does not set.
        return withLensmeterSuffix(Chk_Lensmeter->text(), Number);
    case TextNr::BarReaderSave:
        setFontSizeAndBold(Forms::BarReader().Cmd_Save, english ? 18 : 13, true);
        break;
    case TextNr::BarReaderHide:
        setFontSizeAndBold(Forms::BarReader().Cmd_BarReaderHide, english ? 18 : 13, true);
        break;
    case TextNr::BarReaderClearRecord:
        setFontBold(Forms::BarReader().Cmd_ClearRecord, true);
        break;
    case TextNr::LeftSphereBlank:
    case TextNr::RightSphereBlank:
    case TextNr::LeftAxisMissing:
    case TextNr::LeftCylinderMissing:
    case TextNr::RightAxisMissing:
    case TextNr::RightCylinderMissing:
    case TextNr::RightStarShown:
    case TextNr::LeftStarShown:
        setFontSize(Txt_Status, english ? 10 : 8);
        break;
    // The notices' long texts need wider labels in Spanish.
    case TextNr::HandOverInventoryNoticeText:
        setWidth(Forms::NoticeCopy().Lbl_Notice, english ? 6495 : 8300);
        break;
    case TextNr::HandOverJournalNoticeText:
        setWidth(Forms::NoticeCopy().Lbl_Notice2, english ? 6375 : 8300);
        break;
    case TextNr::RewriteNoticeText:
        setWidth(Forms::Notice().Lbl_Notice, english ? 6495 : 7000);
        break;
    default:
        break;
    }
    // The :: matters: without it the member would call itself endlessly.
    return ::Translate(Number, StringNumber);
}
