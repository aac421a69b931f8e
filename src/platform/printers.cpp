/*
 * Keeps the program's choice of printer and paper and answers which printers exist, what papers
 * they have and where their jobs go. One static state holds the choice, and test printers in it
 * replace both the system's printers and the PDF one. The choice is kept as a name and looked up
 * again when papers or a target are asked for, so the current printer need not be installed.
 * Changing the printer clears the paper code, which has a meaning only within one printer's list.
 */
#include "platform/printers.h"

#include <QPageSize>
#include <QPrinterInfo>
#include <QtGlobal>

namespace platform {
namespace {

// Papers the driver gives no Windows code get one of ours, by their place in
// the driver's list, above every code a Windows driver uses.
constexpr int kOwnPaperCodeBase = 20000;
// A label printer cannot print right up to the edges of its labels; the PDF
// stand-in keeps the same margin, so what it shows is what would print.
constexpr QMarginsF kLabelMargins(4.5, 4.5, 4.5, 4.5);

struct PrinterState {
    // Set but empty means that no printers are installed; only nullopt brings in the system's.
    std::optional<QList<PrinterForTest>> fakes;
    std::optional<QString> current; // nullopt until set: the default printer
    std::optional<int> paperCode;
};

PrinterState& state()
{
    static PrinterState printers;
    return printers;
}

QString pdfFolderFromEnvironment()
{
    return qEnvironmentVariable("VISTREL_PDF_PRINTER");
}

// The test's printer of this name; nullptr where there is none.
const PrinterForTest* fakeNamed(const QString& deviceName)
{
    // Needs `fakes` to be set, which callers see to first. The pointer reaches into that list and
    // must not be kept past a change of the test printers.
    for (const PrinterForTest& printer : *state().fakes) {
        if (printer.deviceName == deviceName)
            return &printer;
    }
    return nullptr;
}

QList<PrinterPaper> papersOf(const QString& deviceName)
{
    if (state().fakes) {
        const PrinterForTest* fake = fakeNamed(deviceName);
        return fake ? fake->papers : QList<PrinterPaper> {};
    }
    // The name is special only while the folder variable is set; otherwise the system is asked for
    // a printer of that name.
    if (deviceName == pdfPrinterName() && !pdfFolderFromEnvironment().isEmpty())
        return labelPrinterPapers();
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        return {};
    QList<PrinterPaper> papers;
    const QList<QPageSize> sizes = info.supportedPageSizes();
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int windowsCode = sizes[i].windowsId();
        // A zero from windowsId() means Qt has no Windows code for the size. The third paper of
        // the list, at index 2, then gets 20002, so such a code holds only while the driver's
        // order stays the same.
        papers.append({ windowsCode != 0 ? windowsCode : kOwnPaperCodeBase + static_cast<int>(i), sizes[i].name(),
            sizes[i].size(QPageSize::Point), sizes[i].key() });
    }
    return papers;
}

} // namespace

QStringList installedPrinterNames()
{
    const PrinterState& printers = state();
    if (!printers.fakes) {
        QStringList names = QPrinterInfo::availablePrinterNames();
        if (!pdfFolderFromEnvironment().isEmpty())
            names.append(pdfPrinterName());
        return names;
    }
    QStringList names;
    for (const PrinterForTest& printer : *printers.fakes)
        names.append(printer.deviceName);
    return names;
}

QString currentPrinterName()
{
    const PrinterState& printers = state();
    if (printers.current)
        return *printers.current;
    // The default is asked for each time rather than stored, so until a printer is set the current
    // one follows the system's default.
    return printers.fakes ? QString() : QPrinterInfo::defaultPrinterName();
}

bool setCurrentPrinter(const QString& deviceName)
{
    if (!installedPrinterNames().contains(deviceName, Qt::CaseSensitive))
        return false;
    PrinterState& printers = state();
    printers.current = deviceName;
    // Choosing the printer that is already current drops its paper too.
    printers.paperCode.reset();
    return true;
}

void keepCurrentPrinterNamed(const QString& deviceName)
{
    // The exact name goes first, so of two printers that differ only in case the one meant is
    // taken. A match in another case is stored in its installed spelling, since the other lookups
    // here count case.
    if (setCurrentPrinter(deviceName))
        return;
    // The print service and the typed name know a printer in any case.
    for (const QString& installed : installedPrinterNames()) {
        if (installed.compare(deviceName, Qt::CaseInsensitive) == 0 && setCurrentPrinter(installed))
            return;
    }
    PrinterState& printers = state();
    printers.current = deviceName;
    printers.paperCode.reset();
}

bool currentPrinterInstalled()
{
    const QString name = currentPrinterName();
    return !name.isEmpty() && installedPrinterNames().contains(name, Qt::CaseSensitive);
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

std::optional<PrinterPaper> currentPaper()
{
    const QList<PrinterPaper> papers = currentPrinterPapers();
    if (papers.isEmpty())
        return std::nullopt;
    for (const PrinterPaper& paper : papers) {
        // An unset code equals no paper's code, and a set one may have left the driver's list
        // since; both end at the first paper.
        if (state().paperCode == paper.code)
            return paper;
    }
    return papers.first();
}

std::optional<PrinterTarget> currentPrinterTarget()
{
    const QString name = currentPrinterName();
    if (name.isEmpty())
        return std::nullopt;
    if (state().fakes) {
        if (const PrinterForTest* fake = fakeNamed(name))
            return PrinterTarget { name, fake->output, fake->pdfFolder };
        return std::nullopt;
    }
    if (name == pdfPrinterName() && !pdfFolderFromEnvironment().isEmpty())
        return PrinterTarget { name, PrinterOutput::PdfFolder, pdfFolderFromEnvironment() };
    // Given without checking that the system still lists the printer. PrintJob compares the name
    // its QPrinter took with this one and refuses the job when they differ.
    return PrinterTarget { name, PrinterOutput::System, {} };
}

QString pdfPrinterName()
{
    return QStringLiteral("Vistrel PDF Labels");
}

QList<PrinterPaper> labelPrinterPapers()
{
    // Upright sizes in points, as the label printer's driver gives them.
    const struct {
        const char* name;
        const char* key;
        double width, height;
    } papers[] = {
        { "30256 Shipping", "w167h288", 167, 288 },
        { "30252 Address", "w79h252", 79, 252 },
        { "Continuous, Wide", "w167h720", 167, 720 },
        { "30333 1/2 in x 1 in (2 up)", "w72h72", 72, 72 },
        { "30336 1 in x 2-1/8 in", "w72h154", 72, 154 },
    };
    QList<PrinterPaper> list;
    for (const auto& paper : papers) {
        // The list's size before the append numbers the paper, so the first gets 20000 and the
        // fifth 20004.
        list.append({ kOwnPaperCodeBase + static_cast<int>(list.size()), QString::fromLatin1(paper.name),
            QSizeF(paper.width, paper.height), QString::fromLatin1(paper.key), kLabelMargins });
    }
    return list;
}

void setInstalledPrintersForTest(const QList<PrinterForTest>& printers, const QString& defaultPrinter)
{
    PrinterState& current = state();
    current.fakes = printers;
    // The test printers must be in place before this lookup, which searches them. An unknown
    // default becomes an empty name, which reads as no current printer.
    current.current = fakeNamed(defaultPrinter) ? defaultPrinter : QString();
    current.paperCode.reset();
}

void useRealPrinters()
{
    // Drops the chosen printer and paper along with the test printers, so the system's default is
    // current again.
    state() = PrinterState {};
}

} // namespace platform
