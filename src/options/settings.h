#pragma once

#include <QString>

// The program's settings as the options dialog shows them: a plain value the
// dialog renews whenever one of its controls changes. A number gives the
// number at the start of its box's text, and its text as typed where that is
// what is shown or kept.
struct Settings {
    // The value of the options dialog of this run, renewed in place: a
    // reference held across a change reads the new choice.
    static const Settings& current();

    // ---- Inventory folder ---------------------------------------------------
    QString filePath;
    bool noPath = false;
    bool readFileIntoMemory = false;

    // ---- The language the lensmeter prints in ------------------------------
    bool english = false;
    bool french = false;

    // ---- Printing -------------------------------------------------------------
    bool afterMeasurementPrint = false;
    bool afterMeasurementPrintOff = false;
    bool printDetailed = false;
    bool printBrief = false;
    bool printBriefOnly = false;
    bool printLens = false;
    QString printBriefOnlyStock; // the label stock chosen for the brief-only style
    bool addSE = false;

    // ---- Other options ---------------------------------------------------------
    bool addEqual = false;
    bool addPlus = false;
    bool addMinus = false;
    bool diagnostic = false;
    bool flagReaders = false;
    bool autoReadingDetect = false;
    double minReader = 0;
    double maxReader = 0;
    QString minReaderText;
    QString maxReaderText;
    QString lensAxisText;

    // ---- Limits of the checks ----------------------------------------------------
    double maxSphere = 0;
    double maxCylinder = 0;
    double maxAdd = 0;
    double minAdd = 0;
    QString maxSphereText;
    QString maxCylinderText;
    QString minAddText;
    double maxNrLocations = 0;
    QString maxNrLocationsText;

    // ---- Inventory numbers kept between runs -------------------------------------
    QString nextNumberText;
    QString lastUpdateNrText;
    double lowestAllowedNumber = 0;
    QString lowestAllowedNumberText;
};
