#pragma once

#include <QString>

class Frm_GetOptions;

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
    static Settings current();

    // ---- Inventory folder ---------------------------------------------------
    QString filePath() const;
    bool noPath() const;
    bool readFileIntoMemory() const;

    // ---- The language the lensmeter prints in ------------------------------
    bool english() const;
    bool french() const;

    // ---- Printing -------------------------------------------------------------
    bool afterMeasurementPrint() const;
    bool afterMeasurementPrintOff() const;
    bool printDetailed() const;
    bool printBrief() const;
    bool printBriefOnly() const;
    bool printLens() const;
    // The label stock chosen for the brief-only style.
    QString printBriefOnlyStock() const;
    bool addSE() const;

    // ---- Other options ---------------------------------------------------------
    bool addEqual() const;
    bool addPlus() const;
    bool addMinus() const;
    bool diagnostic() const;
    bool flagReaders() const;
    bool autoReadingDetect() const;
    double minReader() const;
    double maxReader() const;
    QString minReaderText() const;
    QString maxReaderText() const;
    QString lensAxisText() const;

    // ---- Limits of the checks ----------------------------------------------------
    double maxSphere() const;
    double maxCylinder() const;
    double maxAdd() const;
    double minAdd() const;
    QString maxSphereText() const;
    QString maxCylinderText() const;
    QString minAddText() const;
    double maxNrLocations() const;
    QString maxNrLocationsText() const;

    // ---- Inventory numbers kept between runs -------------------------------------
    QString nextNumberText() const;
    QString lastUpdateNrText() const;
    double lowestAllowedNumber() const;
    QString lowestAllowedNumberText() const;

private:
    const Frm_GetOptions& m_options;
};
