#pragma once

#include <QString>

// What the labels and printing say of their own failures, in the operator's
// language (2 Spanish, else English); the string table has no such texts.
enum class PrintingText {
    LabelNotTaken, // %1 inventory number, %2 printer
    NoPrinter, // %1 inventory number
    PrinterNotInstalled, // %1 inventory number, %2 printer
    LeftLensNotTaken, // %1 inventory number, %2 printer
    NumberChanged, // %1 the number the print was asked for
    PdNotCarried, // %1 the PD text
    LabelRunStopped, // %1 printer
    LabelRunNoPrinter,
    LabelRunPrinterNotInstalled, // %1 printer
    BarCodeOffPage, // %1 inventory number, %2 paper
    LeftLensBarCodeOffPage, // %1 inventory number, %2 paper
    VacancyListNotWritten, // %1 the reason
    LabelPrintBusy,
    // A number box of the label dialog that cannot start a run: %1 the box's
    // name below, %2 its text, %3 the lowest number allowed, %4 the highest.
    LabelNumberOutOfRange,
    LabelNumberTooLow, // the same without a highest number
    FirstLabelNumber,
    LastLabelNumber,
    FirstUpdNumber,
    LastUpdNumber,
    NumbersToSkip,
    PairsToSkip,
    PairsAtATime,
    UpdateListLineDamaged, // %1 the line's number, %2 its text
    LensValueNotNumber, // %1 inventory number, %2 the lens and the check's reason
};

QString printingText(PrintingText text, int language);
