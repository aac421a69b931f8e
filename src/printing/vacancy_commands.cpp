#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/settings.h"
#include "platform/file_lookup.h"
#include "platform/file_replace.h"
#include "platform/text_file.h"
#include "printing/Frm_PrintVacancyLabels.h"
#include "printing/vacancy_labels.h"
#include "printing/vacancy_list.h"
#include "store/Frm_MaximumEntries.h"
#include "store/file_output.h"
#include "store/number_forms.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <QAction>

void Frm_Vistrel::setUpPrinting()
{
    // Above the save button, as the save reports under it.
    Lbl_PrintSuccess = placed<Label>(clientArea(), "Lbl_PrintSuccess", 11040, 6800, 4560, 210);
    Lbl_PrintSuccess->setAlignment(Qt::AlignCenter);
    setFontBold(Lbl_PrintSuccess, true);

    connect(Cmd_PrintSelection, &QPushButton::clicked, this, &Frm_Vistrel::Cmd_PrintSelection_Click);
    connect(CreateVacancyListFile, &QAction::triggered, this, &Frm_Vistrel::CreateVacancyListFile_Click);
    connect(PrintUpdateAndOrdinaryVacancyLabels, &QAction::triggered, this,
        &Frm_Vistrel::PrintUpdateAndOrdinaryVacancyLabels_Click);
}

void Frm_Vistrel::CreateVacancyListFile_Click()
{
    // A load or rewrite under way leaves the table half made: its vacancies
    // are not the inventory's.
    if (refuseWhileStoreBusy())
        return;
    Frm_MaximumEntries& dialog = Forms::MaximumEntries();
    dialog.setWindowTitle(Translate(LanguageNumber, TextNr::MaximumEntriesTitle));
    dialog.Lbl_Message->setText(Translate(LanguageNumber, TextNr::MaximumEntriesMessage));
    dialog.Cmd_Continue->setText(Translate(LanguageNumber, TextNr::MaximumEntriesContinue));
    dialog.Cmd_Cancel->setText(Translate(LanguageNumber, TextNr::MaximumEntriesCancel));
    dialog.Txt_MaximumOpenings->setText(Txt_HighestNrRead->text());
    LoadMaxEntriesContinue = true;
    dialog.exec();
    if (!LoadMaxEntriesContinue)
        return;

    const Settings& settings = Settings::current();
    // With file output off the list goes to the program's own data folder,
    // not to a file named after the word in the working folder.
    const QString folder = fileOutputOff(settings.filePath) ? DataFileLocation : settings.filePath;
    const QString path = platform::resolveInFolder(folder, QStringLiteral("Vacancies.txt"));
    // A maximum too large for an integer means every slot, not none.
    const QString maximum = dialog.Txt_MaximumOpenings->text();
    const qint64 last
        = leadingNumber(maximum) > InventoryTable::MaxEntries ? InventoryTable::MaxEntries : labelRunNumber(maximum);
    const QStringList lines = vacancyListLines(InventoryTable, labelRunNumber(settings.lowestAllowedNumberText), last);
    const platform::ReplaceResult written = platform::replaceFile(path, platform::encodeLines(lines));
    if (!written.ok) {
        showStatusRefusal(ownText(LanguageNumber, OwnText::VacancyListNotWritten)
                              .arg(fileFailureReason(LanguageNumber, path, written.errorText)));
        return;
    }
    Txt_Status->setText(QStringLiteral("Vacancies.txt file created for labels."));
}

void Frm_Vistrel::PrintUpdateAndOrdinaryVacancyLabels_Click()
{
    if (refuseWhileStoreBusy())
        return;
    // The entry screen's label waits beneath: opened now, the dialog would
    // hold that wait, and every run of its own would be refused.
    if (PrintBusy.isSet()) {
        showStatusRefusal(ownText(LanguageNumber, OwnText::LabelPrintBusy));
        return;
    }
    Frm_PrintVacancyLabels& dialog = Forms::PrintVacancyLabels();
    dialog.setWindowTitle(Translate(LanguageNumber, TextNr::PrintVacancyTitle));
    dialog.setCaptions();
    PrintLabelsContinue = true;
    dialog.exec();
}
