#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "options/options_line.h"
#include "platform/dialogs.h"
#include "platform/file_attributes.h"
#include "platform/file_lookup.h"
#include "store/file_output.h"
#include "texts/text_numbers.h"

#include <QFile>

namespace {

} // namespace

// Only the marker's existence counts; its content is the options file's, as
// a plain file, so the rewrite can delete it.
void Frm_Vistrel::copyOptionsFileToMarker()
{
    QFile options(platform::resolvePath(optionsFilePath(OptionsFileLocation)));
    if (options.open(QIODevice::ReadOnly))
        platform::replaceFile(
            platform::resolvePath(Forms::GetOptions().Txt_FilePath->text() + QStringLiteral("Need_sort.flg")),
            options.readAll());
}

bool Frm_Vistrel::offerSortBeforeEnd()
{
    if (!InventoryChanged || fileOutputOff(Filepath))
        return false;
    copyOptionsFileToMarker();
    return platform::messageBox(Translate(languageInForce(), TextNr::RecordsChangedSaveAndSort),
               platform::MsgButtons::YesNo, platform::MsgIcon::Question,
               Translate(languageInForce(), TextNr::WarningTitle))
        == platform::MsgAnswer::Yes;
}
