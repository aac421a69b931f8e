#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "options/options_line.h"
#include "platform/dialogs.h"
#include "platform/file_attributes.h"
#include "platform/file_lookup.h"

#include <QFile>

namespace {

constexpr int kRecordsChangedText = 125;
constexpr int kWarningTitle = 126;

// Only the marker's existence counts; its content is the options file's.
void copyOptionsFileTo(const QString& optionsFile, const QString& marker)
{
    QFile options(platform::resolvePath(optionsFile));
    if (options.open(QIODevice::ReadOnly))
        platform::replaceFile(platform::resolvePath(marker), options.readAll());
}

} // namespace

bool Frm_Vistrel::offerSortBeforeEnd()
{
    if (!InventoryChanged || Filepath.toUpper() == u"NOFILE")
        return false;
    copyOptionsFileTo(optionsFilePath(OptionsFileLocation),
        Forms::GetOptions().Txt_FilePath->text() + QStringLiteral("Need_sort.flg"));
    return platform::messageBox(Translate(LanguageNumber, kRecordsChangedText), platform::MsgButtons::YesNo,
               platform::MsgIcon::Question, Translate(LanguageNumber, kWarningTitle))
        == platform::MsgAnswer::Yes;
}
