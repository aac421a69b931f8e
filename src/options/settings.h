#pragma once

#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "store/number_forms.h"

// The program's settings, read from the options dialog's controls at every
// call: the dialog holds them, this names and types them. A number box gives
// the number at the start of its text, and its text as typed where that is
// what is shown or kept.
class Settings {
public:
    explicit Settings(const Frm_GetOptions& options)
        : m_options(options)
    {
    }
    // The options dialog of this run.
    static Settings current() { return Settings(Forms::GetOptions()); }

    // ---- Inventory folder ---------------------------------------------------
    QString filePath() const { return m_options.Txt_FilePath->text(); }
    bool noPath() const { return m_options.Chk_NOPATH->isChecked(); }
    bool readFileIntoMemory() const { return m_options.Chk_ReadFileIntoMemory->isChecked(); }

    // ---- The language the lensmeter prints in ------------------------------
    bool english() const { return m_options.Chk_English->isChecked(); }
    bool french() const { return m_options.Chk_French->isChecked(); }

    // ---- Printing -------------------------------------------------------------
    bool afterMeasurementPrint() const { return m_options.Opt_AfterON->value(); }
    bool afterMeasurementPrintOff() const { return m_options.Opt_AfterOFF->value(); }
    bool printDetailed() const { return m_options.Opt_PrintDetailed->value(); }
    bool printBrief() const { return m_options.Opt_PrintBrief->value(); }
    bool printBriefOnly() const { return m_options.Opt_PrintBriefOnly->value(); }
    bool printLens() const { return m_options.Opt_PrintLens->value(); }
    // The label stock chosen for the brief-only style.
    QString printBriefOnlyStock() const { return m_options.Cmb_PrintBriefOnly->text(); }
    bool addSE() const { return m_options.Chk_AddSE->isChecked(); }

    // ---- Other options ---------------------------------------------------------
    bool addEqual() const { return m_options.Chk_AddEqual->isChecked(); }
    bool addPlus() const { return m_options.Chk_AddPlus->isChecked(); }
    bool addMinus() const { return m_options.Chk_AddMinus->isChecked(); }
    bool diagnostic() const { return m_options.Chk_Diagnostic->isChecked(); }
    bool flagReaders() const { return m_options.Chk_FlagReaders->isChecked(); }
    bool autoReadingDetect() const { return m_options.Chk_AutoReadingDetect->isChecked(); }
    double minReader() const { return number(m_options.Txt_MinReader); }
    double maxReader() const { return number(m_options.Txt_MaxReader); }
    QString minReaderText() const { return m_options.Txt_MinReader->text(); }
    QString maxReaderText() const { return m_options.Txt_MaxReader->text(); }
    QString lensAxisText() const { return m_options.Txt_LensAxis->text(); }

    // ---- Limits of the checks ----------------------------------------------------
    double maxSphere() const { return number(m_options.Txt_MaxSphere); }
    double maxCylinder() const { return number(m_options.Txt_MaxCylinder); }
    double maxAdd() const { return number(m_options.Txt_MaxAdd); }
    double minAdd() const { return number(m_options.Txt_MinAdd); }
    QString maxSphereText() const { return m_options.Txt_MaxSphere->text(); }
    QString maxCylinderText() const { return m_options.Txt_MaxCylinder->text(); }
    QString minAddText() const { return m_options.Txt_MinAdd->text(); }
    double maxNrLocations() const { return number(m_options.Txt_MaxNrLocations); }
    QString maxNrLocationsText() const { return m_options.Txt_MaxNrLocations->text(); }

    // ---- Inventory numbers kept between runs -------------------------------------
    QString nextNumberText() const { return m_options.Txt_NextNumber->text(); }
    QString lastUpdateNrText() const { return m_options.Txt_LastUpdateNr->text(); }
    double lowestAllowedNumber() const { return number(m_options.Txt_LowestAllowedNumber); }
    QString lowestAllowedNumberText() const { return m_options.Txt_LowestAllowedNumber->text(); }

private:
    static double number(const TextBox* box) { return leadingNumber(box->text()); }

    const Frm_GetOptions& m_options;
};
