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

    const Settings settings = Settings::current();
    // With file output off the list goes to the program's own data folder,
    // not to a file named after the word in the working folder.
    const QString folder = fileOutputOff(settings.filePath()) ? DataFileLocation : settings.filePath();
    const QString path = platform::resolveInFolder(folder, QStringLiteral("Vacancies.txt"));
    // A maximum too large for an integer means every slot, not none.
    const QString maximum = dialog.Txt_MaximumOpenings->text();
    const qint64 last
        = leadingNumber(maximum) > InventoryTable::MaxEntries ? InventoryTable::MaxEntries : labelRunNumber(maximum);
    const QStringList lines
        = vacancyListLines(InventoryTable, labelRunNumber(settings.lowestAllowedNumberText()), last);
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
    const auto text = [this](int number) { return Translate(LanguageNumber, number); };
    dialog.setWindowTitle(text(TextNr::PrintVacancyTitle));
    const std::pair<QWidget*, int> captions[] = {
        { dialog.Text_HelpTitle, 389 },
        { dialog.Frm_PrintDevice, 390 },
        { dialog.Lbl_SelectPrinter, 391 },
        { dialog.Opt_InkjetPrinter, 392 },
        { dialog.Opt_DymoLabelwriter, 393 },
        { dialog.Lbl_Avery8168, 394 },
        { dialog.Lbl_Dymo30333, 395 },
        { dialog.Frm_Label_Types, 396 },
        { dialog.Opt_UPDLabels, 397 },
        { dialog.Opt_UpdateLabels, 398 },
        { dialog.Opt_VacancyLabels, 399 },
        { dialog.Label1, 400 },
        { dialog.Lbl_UpdateLabels, 401 },
        { dialog.Chk_PrintAll, 402 },
        { dialog.Lbl_VacancyLabels, 403 },
        { dialog.Lbl_UPDLabelsPrior, 404 },
        { dialog.Lbl_UpdateLabelsPrior, 405 },
        { dialog.Lbl_VacancyLabelsPrior, 406 },
        { dialog.Lbl_Update2, 407 },
        { dialog.Lbl_SkipUPD, 408 },
        { dialog.Lbl_SkipVacancies, 409 },
        { dialog.Lbl_FirstUPD, 410 },
        { dialog.Lbl_LastUPD, 411 },
        { dialog.Lbl_TooLow, 412 },
        { dialog.Cmd_Cancel, 413 },
        { dialog.Cmd_DoLabelPrint, 414 },
        { dialog.Lbl_HowMany, 415 },
        { dialog.Frm_Label_Range, 419 },
        { dialog.Lbl_First, 416 },
        { dialog.Lbl_Last, 417 },
        { dialog.Label5, 418 },
    };
    for (const auto& [control, number] : captions) {
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(text(number));
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text(number));
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text(number));
        // The Spanish captions run longer than the boxes laid out for English.
        if (!qobject_cast<QGroupBox*>(control))
            fitCaptionToControl(control, 6);
    }
    const std::pair<QWidget*, int> tips[] = {
        { dialog.Cmd_Cancel, 420 },
        { dialog.Cmd_DoLabelPrint, 421 },
        { dialog.Frm_Label_Range, 422 },
        { dialog.Txt_First, 423 },
        { dialog.Txt_Last, 424 },
        { dialog.Txt_FirstUPD, 425 },
        { dialog.Txt_LastUPD, 426 },
        { dialog.Txt_HowMany, 427 },
        { dialog.Opt_UPDLabels, 428 },
        { dialog.Opt_UpdateLabels, 429 },
        { dialog.Opt_VacancyLabels, 430 },
        { dialog.Chk_PrintAll, 431 },
        { dialog.Txt_UPDLabels, 432 },
        { dialog.Txt_UpdateLabels, 432 },
        { dialog.Txt_VacancyLabels, 432 },
        { dialog.Txt_SkipUPD, 433 },
        { dialog.Txt_SkipVacancies, 433 },
        { dialog.Opt_DymoLabelwriter, 434 },
    };
    for (const auto& [control, number] : tips)
        control->setToolTip(text(number));

    PrintLabelsContinue = true;
    dialog.exec();
}
