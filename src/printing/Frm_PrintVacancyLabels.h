#pragma once

#include "platform/controls.h"
#include "printing/vacancy_labels.h"

#include <QDialog>

// Number labels on the two-up small-label stock: UPD numbers, update-inventory
// labels from the update list, and vacancy labels. Shown modally by its opener,
// it stays open after a run; Cancel hides it, so its settings stay.
class Frm_PrintVacancyLabels : public QDialog {
    Q_OBJECT

public:
    explicit Frm_PrintVacancyLabels(QWidget* parent = nullptr);

    // Escape and the window manager's close act as Cancel.
    void reject() override { Cmd_Cancel_Click(); }
    // The captions and tips in the operator's language.
    void setCaptions();

    Label* Text_HelpTitle = nullptr;
    Frame* Frm_PrintDevice = nullptr;
    OptionButton* Opt_DymoLabelwriter = nullptr;
    OptionButton* Opt_InkjetPrinter = nullptr;
    Label* Lbl_SelectPrinter = nullptr;
    Label* Lbl_Dymo30333 = nullptr;
    Label* Lbl_Avery8168 = nullptr;

    Frame* Frm_Label_Types = nullptr;
    OptionButton* Opt_UPDLabels = nullptr;
    OptionButton* Opt_UpdateLabels = nullptr;
    OptionButton* Opt_VacancyLabels = nullptr;
    Label* Label1 = nullptr;
    Label* Lbl_UpdateLabels = nullptr;
    Label* Lbl_VacancyLabels = nullptr;
    Label* Lbl_UPDLabelsPrior = nullptr;
    Label* Lbl_UpdateLabelsPrior = nullptr;
    Label* Lbl_VacancyLabelsPrior = nullptr;
    Label* Lbl_Update2 = nullptr;
    CheckBox* Chk_PrintAll = nullptr;
    Label* Lbl_FirstUPD = nullptr;
    TextBox* Txt_FirstUPD = nullptr;
    Label* Lbl_LastUPD = nullptr;
    TextBox* Txt_LastUPD = nullptr;
    Label* Lbl_TooLow = nullptr;
    Label* Lbl_SkipUPD = nullptr;
    TextBox* Txt_SkipUPD = nullptr;
    Label* Label2 = nullptr;
    Label* Lbl_SkipVacancies = nullptr;
    TextBox* Txt_SkipVacancies = nullptr;
    TextBox* Txt_UPDLabels = nullptr;
    TextArea* Txt_UpdateLabels = nullptr;
    TextBox* Txt_VacancyLabels = nullptr;
    TextBox* Opt_UPDPrinterNr = nullptr;
    TextBox* Opt_InkjetPrinterNr = nullptr;

    Label* Lbl_HowMany = nullptr;
    TextBox* Txt_HowMany = nullptr;

    Frame* Frm_Label_Range = nullptr;
    Label* Lbl_First = nullptr;
    TextBox* Txt_First = nullptr;
    Label* Lbl_Last = nullptr;
    TextBox* Txt_Last = nullptr;
    Label* Label5 = nullptr;

    CommandButton* Cmd_DoLabelPrint = nullptr;
    CommandButton* Cmd_Cancel = nullptr;

private:
    void Cmd_DoLabelPrint_Click();
    void Cmd_Cancel_Click();
    void Chk_PrintAll_Click();
    void Opt_UPDLabels_Click();
    void Opt_UpdateLabels_Click();
    void Opt_VacancyLabels_Click();
    void Txt_First_Change();
    void Txt_UPDRange_Change();

    void buildLabelTypes();
    // Cmd_DoLabelPrint_Click's steps: a box without a number in reach is said and
    // refused; the chosen type's run, nullopt when it could not start (and said why).
    bool numbersRefused();
    std::optional<LabelRunEnd> runChosenLabels(LabelSink& sink);
};
