#pragma once

#include "platform/controls.h"
#include "reports/analysis_printout.h"
#include "reports/inventory_analysis.h"

#include <QDialog>

#include <array>

// The analysis window: per eye, the stock by sphere range, cylinder and axis
// class. Modal, loaded at its first opening, then only hidden; each showing counts anew.
class Frm_InventoryAnalysis : public QDialog {
    Q_OBJECT

public:
    explicit Frm_InventoryAnalysis(QWidget* parent = nullptr);
    ~Frm_InventoryAnalysis() override;

    // The window's load: counts the stock once.
    void Form_Load();

    // Escape acts as Close, the window's only way out.
    void reject() override { Cmd_Close_Click(); }

    // Zero counts in every list row and box, the notice hidden.
    void resetCounts();
    // The counts so far in the lists and boxes.
    void showCounts(const AnalysisCounts& counts);
    // The sphere rows as the A and B lists of each eye read.
    SphereRanges leftRanges() const;
    SphereRanges rightRanges() const;
    // Print waits for finished counts; the end of counting is announced.
    void setCounting(bool counting);
    // The texts of both tables, for the printout.
    AnalysisTableTexts tableTexts() const;
    // The captions the string table gives in `language`.
    void setCaptions(int language);

    // One eye's table: the lists in the order of Column, the total boxes in
    // the same order, and the NOT BiFocals box.
    struct EyeControls {
        ListBox* low = nullptr;
        ListBox* high = nullptr;
        std::array<ListBox*, ColumnCount> lists {};
        std::array<TextBox*, ColumnCount> totals {};
        TextBox* notBiFocals = nullptr;
    };

    Frame* Frm_LeftEye = nullptr;
    Frame* Frm_RightEye = nullptr;

    ListBox *Lst_LowRange = nullptr, *Lst_HighRange = nullptr;
    ListBox *Lst_NOCylinder = nullptr, *Lst_LowCylinder = nullptr, *Lst_MediumCylinder = nullptr;
    ListBox *Lst_HighCylinder = nullptr, *Lst_Total = nullptr;
    ListBox *Lst_ATR = nullptr, *Lst_WTR = nullptr, *Lst_Oblique = nullptr;
    TextBox *Txt_TotalNO = nullptr, *Txt_TotalLow = nullptr, *Txt_TotalMed = nullptr, *Txt_TotalHigh = nullptr;
    TextBox *Txt_Total = nullptr, *Txt_TotalATR = nullptr, *Txt_TotalWTR = nullptr, *Txt_TotalOblique = nullptr;
    TextBox* Txt_BiFocals = nullptr;
    Label *Lbl_Cylinder = nullptr, *Lbl_Axis = nullptr, *Lbl_ExplainSphere = nullptr;
    Label *Lbl_NOCylinder = nullptr, *Lbl_LowCylinder = nullptr, *Lbl_MediumCylinder = nullptr;
    Label *Lbl_HighCylinder = nullptr, *Lbl_Total = nullptr, *Lbl_Bifocals = nullptr;
    Label *Lbl_AxisRanges = nullptr, *Label3 = nullptr;
    Label *Lbl_A = nullptr, *Lbl_B = nullptr, *Lbl_ATR = nullptr, *Lbl_WTR = nullptr, *Lbl_Totals = nullptr;
    LineControl* Line_Row6 = nullptr;

    ListBox *Lst_LowRangeRight = nullptr, *Lst_HighRangeRight = nullptr;
    ListBox *Lst_NOCylinderRight = nullptr, *Lst_LowCylinderRight = nullptr, *Lst_MediumCylinderRight = nullptr;
    ListBox *Lst_HighCylinderRight = nullptr, *Lst_TotalRight = nullptr;
    ListBox *Lst_ATRRight = nullptr, *Lst_WTRRight = nullptr, *Lst_ObliqueRight = nullptr;
    TextBox *Txt_TotalNORight = nullptr, *Txt_TotalLowRight = nullptr, *Txt_TotalMedRight = nullptr;
    TextBox *Txt_TotalHighRight = nullptr, *Txt_TotalRight = nullptr, *Txt_TotalATRRight = nullptr;
    TextBox *Txt_TotalWTRRight = nullptr, *Txt_TotalObliqueRight = nullptr;
    TextBox* Txt_BiFocalsRight = nullptr;
    Label *Label13 = nullptr, *Label9 = nullptr, *Lbl_ExplainSphere_Right = nullptr;
    Label *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label14 = nullptr;
    Label *Lbl_BifocalsRight = nullptr, *Label8 = nullptr, *Label10 = nullptr;
    Label *Lbl_ARight = nullptr, *Lbl_BRight = nullptr, *Lbl_ATRRight = nullptr, *Lbl_WTRRight = nullptr;
    Label* Lbl_TotalsRight = nullptr;
    LineControl* Line_Row6Right = nullptr;

    Label* Lbl_ClearGlassFound = nullptr;
    CommandButton* Cmd_Print = nullptr;
    CommandButton* Cmd_Close = nullptr;

signals:
    // The counts of a run are all shown.
    void countingFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    EyeControls m_left, m_right;

    void Cmd_Close_Click();
    void Cmd_Print_Click();
    void Lbl_ClearGlassFound_Click();
};
