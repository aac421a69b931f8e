#pragma once

#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// The installed printers and the program's current printer, the one every
// label and printout goes to. It starts as the system's default printer.
namespace platform {

struct PrinterPaper {
    int code = 0; // the driver's paper code where it has one, else one of ours
    QString name; // as the driver names the paper
    QSizeF points = {}; // upright, width by height; empty when the driver does not say
    QString key = {}; // the driver's own key of the paper, for the print service
    // Where the printer cannot print, upright, in points; the system's
    // printers give theirs to the print job themselves.
    QMarginsF margins = {};

    bool operator==(const PrinterPaper&) const = default;
};

// Device names, in the system's order.
QStringList installedPrinterNames();

// Empty when no printer is installed.
QString currentPrinterName();

// The installed printer of exactly this device name, case counting, becomes
// the current printer. A name that matches none leaves it and gives false.
bool setCurrentPrinter(const QString& deviceName);

// The installed printer of this device name, in any case, becomes the
// current printer. A printer the options name that is not installed now
// (taken away, or the print service is not running) stays the current
// printer all the same, so that no label comes out on another printer in
// its place: it lists no paper and every job to it is refused until it is
// installed again.
void keepCurrentPrinterNamed(const QString& deviceName);
// The current printer is one of the installed printers.
bool currentPrinterInstalled();

// The papers of the current printer in the driver's order; empty when there
// is no current printer or it cannot be asked.
QList<PrinterPaper> currentPrinterPapers();

// The paper the current printer is to print on. A code the printer does not
// list is refused and leaves the paper as it was. Choosing another printer
// returns to its own default paper, shown as nullopt.
bool setCurrentPaperSize(int code);
std::optional<int> currentPaperSize();

// The current printer's paper that print jobs use: the one set above, else
// the printer's first; nullopt when the printer lists none.
std::optional<PrinterPaper> currentPaper();

// Where the jobs of a printer go: the system's print service, or, for
// printers that are not the system's, numbered PDF files in a folder, nowhere
// (taken and dropped) or nowhere at all (every job refused).
enum class PrinterOutput { System, PdfFolder, Discard, Refuse };
struct PrinterTarget {
    QString deviceName;
    PrinterOutput output = PrinterOutput::System;
    QString pdfFolder;
};
// nullopt when there is no current printer.
std::optional<PrinterTarget> currentPrinterTarget();

// With VISTREL_PDF_PRINTER naming a folder, the printer of this name stands
// beside the system's, with the label printer's papers, and its jobs land in
// that folder as numbered PDF files: for trying without a label printer.
QString pdfPrinterName();
// The papers of that printer, as a label printer's driver names them.
QList<PrinterPaper> labelPrinterPapers();

// Tests install printers of their own, with the one named `defaultPrinter`
// as the current printer (none when it names none); useRealPrinters() puts
// the system's printers back.
struct PrinterForTest {
    QString deviceName;
    QList<PrinterPaper> papers;
    PrinterOutput output = PrinterOutput::Discard;
    QString pdfFolder = {};
};
void setInstalledPrintersForTest(const QList<PrinterForTest>& printers, const QString& defaultPrinter = {});
void useRealPrinters();

} // namespace platform
