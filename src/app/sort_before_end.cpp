#include "entry/Frm_Vistrel.h"

#include "options/options_line.h"
#include "options/settings.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/file_replace.h"
#include "platform/text_file.h"
#include "store/file_output.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

namespace {

// The marker Need_sort.flg, a copy of the options file in `optionsFolder` that
// counts by its existence alone and the rewrite can delete; empty once it stands,
// else what to tell the operator: without it the next start would not ask for
// the sort, and the hand-over to Tallyra would take the unsorted inventory.
[[nodiscard]] QString copyOptionsFileToMarker(int language, const QString& optionsFolder)
{
    const QString marker = platform::resolvePath(Settings::current().filePath + QStringLiteral("Need_sort.flg"));
    const QString options = platform::resolvePath(optionsFilePath(optionsFolder));
    // An options file held by another program, or gone, still leaves a
    // marker: an empty one says the same.
    const QByteArray content = platform::readFileBytes(options).value_or(QByteArray());
    QString why;
    if (const platform::ReplaceResult written = platform::replaceFile(marker, content); !written.ok)
        why = fileFailureReason(language, marker, written.errorText);
    // A marker that stands still says all it has to say.
    if (why.isEmpty() || platform::fileExistsAnyCase(marker))
        return {};
    return ownText(language, OwnText::SortMarkerNotWritten).arg(why);
}

} // namespace

void Frm_Vistrel::remakeSortMarkerBeforeEnd()
{
    // The status line of a window about to close would hide it.
    if (const QString lost = copyOptionsFileToMarker(languageInForce(), OptionsFileLocation); !lost.isEmpty())
        platform::messageBox(lost, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
            Translate(languageInForce(), TextNr::WarningTitle));
}

bool Frm_Vistrel::offerSortBeforeEnd()
{
    if (!InventoryChanged || fileOutputOff(Filepath))
        return false;
    QString question = Translate(languageInForce(), TextNr::RecordsChangedSaveAndSort);
    if (const QString lost = copyOptionsFileToMarker(languageInForce(), OptionsFileLocation); !lost.isEmpty())
        question += CRLF + CRLF + lost;
    return platform::messageBox(question, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
               Translate(languageInForce(), TextNr::WarningTitle))
        == platform::MsgAnswer::Yes;
}
