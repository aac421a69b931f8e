#include "platform/print_job.h"

#include "platform/bar_code.h"
#include "platform/file_replace.h"
#include "platform/printers.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

constexpr double kTwipsPerInch = 1440;
// Two dots of a 300 dpi label printer: the longest bar code of a pair still
// fits the 3.5 in of the address labels.
constexpr double kModuleInches = 2.0 / 300.0;
// The bars leave a little of their line free above and below, as a font's
// glyphs do, so the two codes of a pair stay apart.
constexpr double kBarTop = 0.1;
constexpr double kBarHeight = 0.8;
// A line takes this much of its size, as the label printer's Courier does;
// the face that stands in for Courier elsewhere may be taller, and a label
// laid out for that line would run off its paper.
constexpr double kLineEm = 1.133;
// What a high-resolution print job to a PDF file draws at.
constexpr int kPdfDpi = 1200;

struct Recorder {
    bool on = false;
    QList<RecordedJob> jobs;
};

Recorder& recorder()
{
    static Recorder jobs;
    return jobs;
}

QFont fontOf(const PrintLine& line)
{
    // A bar-code line takes the room of a text line of its size.
    QFont font(line.isBarCodeFont() ? kCourier : line.font);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(line.points > 0 ? line.points : 1);
    font.setBold(line.bold);
    font.setUnderline(line.underline);
    return font;
}

QString nextPdfPath(const QString& folder)
{
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    static const QRegularExpression numbered(QStringLiteral("^label-(\\d+)\\.pdf$"));
    int highest = 0;
    // A folder or other entry under a label's name is passed over too, or
    // every later label would be put in its place and refused.
    for (const QString& name : dir.entryList({ QStringLiteral("label-*.pdf") },
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return dir.filePath(QStringLiteral("label-%1.pdf").arg(highest + 1, 4, 10, QChar(u'0')));
}

// The driver's own page size, so the print service asks for its medium; a
// paper known only by its size gets a page of that size.
QPageSize pageSizeOf(const PrinterTarget& target, const PrinterPaper& paper)
{
    if (target.output == PrinterOutput::System) {
        for (const QPageSize& size : QPrinterInfo::printerInfo(target.deviceName).supportedPageSizes()) {
            if (!paper.key.isEmpty() && size.key() == paper.key)
                return size;
        }
    }
    return QPageSize(paper.points, QPageSize::Point, paper.name, QPageSize::ExactMatch);
}

// The paper's margins are given upright; the label is printed across it.
QMarginsF landscapeMargins(const QMarginsF& upright)
{
    return QMarginsF(upright.top(), upright.right(), upright.bottom(), upright.left());
}

} // namespace

struct PrintJob::State {
    std::optional<PrinterTarget> target = currentPrinterTarget();
    QList<PrintLine> lines;
    // A system printer's job goes to the print service; a PDF file is made in
    // memory and written through the shared replace, so a full disk or a
    // folder that refuses it is noticed rather than leaving a torn file.
    std::unique_ptr<QPrinter> printer;
    QBuffer pdfBytes;
    std::unique_ptr<QPdfWriter> pdf;
    QPagedPaintDevice* device = nullptr;
    int dpi = 0;
    QPainter painter;
    QString pdfPath;
    QSizeF printable;
    bool started = false;
    bool failed = false;
    bool barCodeOffPage = false;
    // Each code is printed twice; one copy whole is enough to scan.
    QSet<QString> wholeCodes, cutCodes;
    bool ended = false;
    double y = 0;

    bool draws() const
    {
        return target && (target->output == PrinterOutput::System || target->output == PrinterOutput::PdfFolder);
    }
    bool start();
    void draw(const PrintLine& line);
    void abandon();
    bool send();
};

bool PrintJob::State::start()
{
    started = true;
    if (target->output == PrinterOutput::PdfFolder) {
        pdfPath = nextPdfPath(target->pdfFolder);
        pdfBytes.open(QIODevice::WriteOnly);
        pdf = std::make_unique<QPdfWriter>(&pdfBytes);
        pdf->setResolution(kPdfDpi);
        pdf->setCreator(QStringLiteral("Vistrel"));
        device = pdf.get();
        dpi = pdf->resolution();
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(target->deviceName);
        // A printer taken away since it was chosen is not taken up: the job
        // would go to whatever printer the print service puts in its place.
        if (printer->printerName() != target->deviceName)
            return false;
        device = printer.get();
        dpi = printer->resolution();
    }
    // Turned before the paper is set, so the driver gives the margins of the
    // page as it is printed.
    device->setPageOrientation(QPageLayout::Landscape);
    const std::optional<PrinterPaper> paper = currentPaper();
    if (paper && !paper->points.isEmpty())
        device->setPageSize(pageSizeOf(*target, *paper));
    if (target->output == PrinterOutput::PdfFolder)
        device->setPageMargins(landscapeMargins(paper ? paper->margins : QMarginsF()), QPageLayout::Point);
    else
        device->setPageMargins(device->pageLayout().minimumMargins(), device->pageLayout().units());
    if (!painter.begin(device))
        return false;
    // The painter starts at the printable area's corner; what does not fit in
    // it is cut here, as the printer would, rather than printed in the margin.
    printable = device->pageLayout().paintRectPixels(dpi).size();
    painter.setClipRect(QRectF(QPointF(0, 0), printable));
    return true;
}

void PrintJob::State::draw(const PrintLine& line)
{
    const QFont font = fontOf(line);
    const QFontMetricsF metrics(font, device);
    const double left = line.offsetTwips ? *line.offsetTwips * dpi / kTwipsPerInch : 0;
    const double lineHeight = std::min(metrics.height(), kLineEm * font.pointSizeF() * dpi / 72);
    // The glyphs keep their share of the line above and below the baseline.
    const double ascent = metrics.ascent() * lineHeight / metrics.height();
    if (!line.isBarCodeFont()) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QPointF baseline(left, y + ascent);
        // A line wider than its paper is drawn narrower rather than cut at the
        // edge: the last columns of a label hold its PD and inventory number.
        QString inked = line.text;
        while (inked.endsWith(u' '))
            inked.chop(1);
        const double width = std::max(metrics.horizontalAdvance(inked), metrics.boundingRect(inked).right());
        const double room = printable.width() - left;
        if (width > room && room > 0) {
            painter.save();
            painter.translate(baseline);
            painter.scale(room / width, 1);
            painter.drawText(QPointF(0, 0), line.text);
            painter.restore();
        } else {
            painter.drawText(baseline, line.text);
        }
    } else if (const qsizetype start = line.text.indexOf(u'*'); start >= 0) {
        const qsizetype stop = line.text.lastIndexOf(u'*');
        const QString content = line.text.mid(start + 1, stop - start - 1);
        const std::optional<Code39Bars> symbol = stop > start ? code39Bars(content) : std::nullopt;
        if (!symbol) {
            failed = true;
            return;
        }
        // The blanks before the start character are the quiet zone.
        const double quietZone = metrics.horizontalAdvance(line.text.left(start));
        const double module = kModuleInches * dpi;
        const QRectF symbolArea(
            left + quietZone, y + kBarTop * lineHeight, symbol->widthModules * module, kBarHeight * lineHeight);
        if (QRectF(QPointF(0, 0), printable).contains(symbolArea)) {
            wholeCodes.insert(content);
            for (const QRectF& bar : symbol->bars) {
                painter.fillRect(QRectF(symbolArea.x() + bar.x() * module, symbolArea.y(), bar.width() * module,
                                     symbolArea.height()),
                    Qt::black);
            }
        } else {
            // Cut at the edge, no scanner reads it: left off the label.
            cutCodes.insert(content);
        }
    }
    y += lineHeight;
}

void PrintJob::State::abandon()
{
    if (started && painter.isActive()) {
        if (printer)
            printer->abort();
        painter.end();
    }
    // A PDF file not yet written leaves nothing behind.
}

bool PrintJob::State::send()
{
    if (!painter.end())
        return false;
    if (printer)
        return printer->printerState() != QPrinter::Error;
    return replaceFile(pdfPath, pdfBytes.data()).ok;
}

PrintJob::PrintJob()
    : m_state(std::make_unique<State>())
{
}

PrintJob::~PrintJob()
{
    if (!m_state->ended)
        m_state->abandon();
}

void PrintJob::print(const PrintLine& line)
{
    State& job = *m_state;
    job.lines.append(line);
    if (job.failed || !job.draws())
        return;
    if (!job.started && !job.start()) {
        job.failed = true;
        return;
    }
    job.draw(line);
}

bool PrintJob::end()
{
    State& job = *m_state;
    if (job.ended)
        return false;
    job.ended = true;
    if (job.lines.isEmpty())
        return true;
    bool taken = false;
    if (!job.target || job.target->output == PrinterOutput::Refuse) {
        taken = false;
    } else if (job.target->output == PrinterOutput::Discard) {
        taken = true;
    } else if (job.failed) {
        job.abandon();
    } else if (!job.wholeCodes.contains(job.cutCodes)) {
        job.barCodeOffPage = true;
        job.abandon();
    } else {
        taken = job.send();
    }
    if (recorder().on)
        recorder().jobs.append({ job.target ? job.target->deviceName : QString(), job.lines, taken });
    return taken;
}

bool PrintJob::barCodeOffPage() const
{
    return m_state->barCodeOffPage;
}

void startRecordingJobs()
{
    recorder() = Recorder { true, {} };
}

void stopRecordingJobs()
{
    recorder() = Recorder {};
}

const QList<RecordedJob>& recordedJobs()
{
    return recorder().jobs;
}

} // namespace platform
