#pragma once

#include <QString>

// The settings as the options dialog shows them, renewed at each change of its
// controls. A number is its box's leading number, beside the text as typed
// where that is shown or kept.
struct Settings {
    // The value of the options dialog of this run, renewed in place: a
    // reference held across a change reads the new choice.
    static const Settings& current();

    // ---- Inventory folder ---------------------------------------------------
    QString filePath;
    bool noPath = false, readFileIntoMemory = false;

    // ---- The language the lensmeter prints in ------------------------------
    bool english = false, french = false;

    // ---- Printing -------------------------------------------------------------
    bool afterMeasurementPrint = false, afterMeasurementPrintOff = false;
    bool printDetailed = false, printBrief = false, printBriefOnly = false, printLens = false;
    QString printBriefOnlyStock; // the label stock chosen for the brief-only style
    bool addSE = false;

    // ---- Other options ---------------------------------------------------------
    bool addEqual = false, addPlus = false, addMinus = false;
    bool diagnostic = false, flagReaders = false, autoReadingDetect = false;
    double minReader = 0, maxReader = 0;
    QString minReaderText, maxReaderText, lensAxisText;

    // ---- Limits of the checks ----------------------------------------------------
    double maxSphere = 0, maxCylinder = 0, maxAdd = 0, minAdd = 0;
    QString maxSphereText, maxCylinderText, minAddText;
    double maxNrLocations = 0;
    QString maxNrLocationsText;

    // ---- Inventory numbers kept between runs -------------------------------------
    QString nextNumberText, lastUpdateNrText;
    double lowestAllowedNumber = 0;
    QString lowestAllowedNumberText;
};
