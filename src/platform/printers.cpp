#include "platform/printers.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace platform {
namespace {

// Papers the driver gives no Windows code get one of ours, by their place in
// the driver's list, above every code a Windows driver uses.
constexpr int kOwnPaperCodeBase = 20000;

struct PrinterState {
    std::optional<QList<PrinterForTest>> fakes;
    std::optional<QString> current; // nullopt until set: the default printer
    std::optional<int> paperCode;
};

PrinterState& state()
{
    static PrinterState printers;
    return printers;
}

QString defaultPrinterName()
{
    const PrinterState& printers = state();
    if (printers.fakes)
        return {};
    return QPrinterInfo::defaultPrinterName();
}

QList<PrinterPaper> papersOf(const QString& deviceName)
{
    const PrinterState& printers = state();
    if (printers.fakes) {
        for (const PrinterForTest& printer : *printers.fakes) {
            if (printer.deviceName == deviceName)
                return printer.papers;
        }
        return {};
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        return {};
    QList<PrinterPaper> papers;
    const QList<QPageSize> sizes = info.supportedPageSizes();
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int windowsCode = sizes[i].windowsId();
        papers.append({ windowsCode != 0 ? windowsCode : kOwnPaperCodeBase + static_cast<int>(i), sizes[i].name() });
    }
    return papers;
}

} // namespace

QStringList installedPrinterNames()
{
    const PrinterState& printers = state();
    if (!printers.fakes)
        return QPrinterInfo::availablePrinterNames();
    QStringList names;
    for (const PrinterForTest& printer : *printers.fakes)
        names.append(printer.deviceName);
    return names;
}

QString currentPrinterName()
{
    const PrinterState& printers = state();
    return printers.current ? *printers.current : defaultPrinterName();
}

bool setCurrentPrinter(const QString& deviceName)
{
    if (!installedPrinterNames().contains(deviceName, Qt::CaseSensitive))
        return false;
    PrinterState& printers = state();
    printers.current = deviceName;
    printers.paperCode.reset();
    return true;
}

QList<PrinterPaper> currentPrinterPapers()
{
    const QString name = currentPrinterName();
    return name.isEmpty() ? QList<PrinterPaper> {} : papersOf(name);
}

bool setCurrentPaperSize(int code)
{
    for (const PrinterPaper& paper : currentPrinterPapers()) {
        if (paper.code == code) {
            state().paperCode = code;
            return true;
        }
    }
    return false;
}

std::optional<int> currentPaperSize()
{
    return state().paperCode;
}

void setInstalledPrintersForTest(const QList<PrinterForTest>& printers, const QString& defaultPrinter)
{
    PrinterState& current = state();
    current.fakes = printers;
    current.current = QString();
    current.paperCode.reset();
    for (const PrinterForTest& printer : printers) {
        if (printer.deviceName == defaultPrinter) {
            current.current = defaultPrinter;
            break;
        }
    }
}

void useRealPrinters()
{
    state() = PrinterState {};
}

} // namespace platform
