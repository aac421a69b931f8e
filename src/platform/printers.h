#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The installed printers and the program's current printer, the one every
// label and printout goes to. It starts as the system's default printer.
namespace platform {

struct PrinterPaper {
    int code = 0; // the driver's paper code where it has one, else one of ours
    QString name; // as the driver names the paper
};

// Device names, in the system's order.
QStringList installedPrinterNames();

// Empty when no printer is installed.
QString currentPrinterName();

// The installed printer of exactly this device name, case counting, becomes
// the current printer. A name that matches none leaves it and gives false.
bool setCurrentPrinter(const QString& deviceName);

// The papers of the current printer in the driver's order; empty when there
// is no current printer or it cannot be asked.
QList<PrinterPaper> currentPrinterPapers();

// The paper the current printer is to print on. A code the printer does not
// list is refused and leaves the paper as it was. Choosing another printer
// returns to its own default paper, shown as nullopt.
bool setCurrentPaperSize(int code);
std::optional<int> currentPaperSize();

// Tests install printers of their own, with the one named `defaultPrinter`
// as the current printer (none when it names none); useRealPrinters() puts
// the system's printers back.
struct PrinterForTest {
    QString deviceName;
    QList<PrinterPaper> papers;
};
void setInstalledPrintersForTest(const QList<PrinterForTest>& printers, const QString& defaultPrinter = {});
void useRealPrinters();

} // namespace platform
