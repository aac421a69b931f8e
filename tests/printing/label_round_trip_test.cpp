/*
 * Prints labels through the real printing path to a printer that writes PDF files, then reads the
 * pages back: their size, the codes on them, the words and where the ink lies. Most tests choose a
 * paper, print, and match the files to the jobs by name order, so files from an earlier case have
 * to be removed first. Others drive a print job directly, to place lines exactly or to make a step
 * fail. The installed printers are shared state that SetUp puts back before each test.
 */
#include "pdf_read_back.h"
#include "platform/file_faults.h"
#include "platform/print_job.h"
#include "platform/printers.h"
#include "printing/label_layouts.h"
#include "printing/paper_lookup.h"
#include "printing/printer_sink.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMarginsF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

// Labels printed to PDF are read back as an operator's scanner would.
namespace {

const QString kPdfPrinter = QStringLiteral("LabelWriter PDF");

class LabelRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set anew for each test, because some tests replace the printers with ones that have
        // other margins, refuse every job, or do not exist.
        platform::setInstalledPrintersForTest(
            { { kPdfPrinter, platform::labelPrinterPapers(), platform::PrinterOutput::PdfFolder, m_dir.path() } },
            kPdfPrinter);
    }

    // The PDF files in name order. The names carry a number padded to four digits, so this is also
    // the order in which the jobs were sent. Folders are left out, even one named like a label.
    QStringList pdfFiles() const
    {
        QStringList files;
        for (const QString& name : QDir(m_dir.path()).entryList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name))
            files.append(m_dir.filePath(name));
        return files;
    }

    // GoogleTest makes a new fixture object for each test, so every test starts with an empty
    // folder, which is removed with the object.
    QTemporaryDir m_dir;
};

// Builds a pair from its boxes, with the date and number fixed. The style is left to the caller,
// which must set it before printing.
LabelInput pair(LensBoxes right, LensBoxes left, LabelFlags flags, QString sizeTag)
{
    LabelInput input;
    input.right = std::move(right);
    input.left = std::move(left);
    input.flags = flags;
    // Looks at the boxes in input, because right and left have been moved from by now. One filled
    // add box is enough for the pair.
    input.anAddBoxFilled = !input.right.add.isEmpty() || !input.left.add.isEmpty();
    input.sizeTag = std::move(sizeTag);
    input.date = QStringLiteral("12/15/2026");
    input.inventoryNr = QStringLiteral("01234");
    input.printInventoryNr = true;
    return input;
}

TEST_F(LabelRoundTrip, PrintedCodesReadBackAsTheirTexts)
{
    LabelFlags bifocalForWoman;
    bifocalForWoman.biTrifocal = bifocalForWoman.female = true;
    LabelFlags progressive;
    progressive.progressive = true;
    LabelFlags everything;
    everything.sunglasses = everything.reading = everything.progressive = everything.biTrifocal = true;
    everything.scratched = everything.child = true;

    // A label prints each code twice, but the codes of a page are compared as a set, so two
    // readable copies count once.
    struct Case {
        const char* behaviour;
        LabelStyle style;
        const char* paper;
        LabelInput input;
        std::vector<std::set<QString>> jobs; // the codes of each job, in order
    };
    // The codes hold the numbers in short form: on the brief label 3.75 becomes 3.8, -2.25 becomes
    // -2.3 and -2 becomes "-2.". An empty box is encoded as 0, but an empty size leaves nothing
    // after the last slash, as in S0/0/0/0/. The uncut lenses come as two jobs, so their codes
    // stand in two sets; the other styles put both codes on one page.
    const std::vector<Case> cases = {
        { "a bifocal on the detailed label", LabelStyle::Detailed, "30256 Shipping",
            pair({ "-1.25", "-0.50", "90", "2.00" }, { "0.75", "-0.25", "180", "2.00" }, bifocalForWoman, "MD"),
            { { "D-1.25/-.5/90/2./12", "S.75/-.25/180/2./MD" } } },
        { "a progressive keeps its add", LabelStyle::Brief, "30256 Shipping",
            pair({ "3.75", "-2.25", "5", "2.50" }, { "3.50", "-2", "175", "2.50" }, progressive, "64"),
            { { "D3.8/-2.3/5/2.5/20", "S3.5/-2./175/2.5/64" } } },
        { "plain zeros and no size", LabelStyle::Brief, "30256 Shipping",
            pair({ "0", "", "", "" }, { "0", "", "", "" }, {}, ""), { { "D0/0/0/0/00", "S0/0/0/0/" } } },
        { "the widest codes on the uncut-lens labels", LabelStyle::Lens, "30252 Address",
            pair({ "-12.75", "-6.00", "180", "3.50" }, { "-11.25", "-5.75", "100", "3.25" }, everything, "LG"),
            { { "L-12.8/-6./180/3.5/FE" }, { "L-11.3/-5.8/100/3.3/LG" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The number of files is compared with this case's jobs, so the PDFs of the case before
        // must go first.
        for (const QString& old : pdfFiles())
            QFile::remove(old);
        const qint16 code = GetPaperID(QString::fromLatin1(c.paper));
        // A paper name that is not found gives -1, which must not be passed on as a paper size.
        ASSERT_NE(code, -1);
        ASSERT_TRUE(platform::setCurrentPaperSize(code));
        // The paper is dereferenced unchecked, which holds because setting its size has just
        // succeeded.
        const QSizeF paper = platform::currentPaper()->points;

        LabelInput input = c.input;
        input.style = c.style;
        PrinterSink sink;
        ASSERT_TRUE(printLabel(sink, input));

        const QStringList files = pdfFiles();
        // Checked before the loop, since the file's index is also used for the expected jobs.
        ASSERT_EQ(files.size(), qsizetype(c.jobs.size()));
        for (qsizetype i = 0; i < files.size(); ++i) {
            const PdfPage page = readBack(files[i]);
            // Landscape on the paper the driver names.
            EXPECT_NEAR(page.points.width(), paper.height(), 1);
            EXPECT_NEAR(page.points.height(), paper.width(), 1);
            EXPECT_EQ(page.codes, c.jobs[i]);
        }
    }
}

TEST_F(LabelRoundTrip, NothingIsPrintedInThePrintersMargin)
{
    // Wider than a label printer's, so that a slip shows at 300 dpi; the
    // same across the label either way it is turned.
    constexpr double Across = 12, Along = 9; // points
    QList<platform::PrinterPaper> papers = platform::labelPrinterPapers();
    // QMarginsF takes left, top, right and bottom. These are margins of the upright paper; the
    // label is printed turned, so the paper's top and bottom margins of 12 points lie at the left
    // and right ends of the page read back.
    for (platform::PrinterPaper& paper : papers)
        paper.margins = QMarginsF(Along, Across, Along, Across);
    platform::setInstalledPrintersForTest(
        { { kPdfPrinter, papers, platform::PrinterOutput::PdfFolder, m_dir.path() } }, kPdfPrinter);

    struct Case {
        const char* behaviour;
        LabelStyle style;
        const char* paper;
        std::vector<std::set<QString>> jobs;
    };
    // No flags are set, so the codes hold 0 for the add although both boxes say 2.00, and 00 for
    // the flags.
    const LabelInput input
        = pair({ "-1.25", "-0.50", "90", "2.00" }, { "0.75", "-0.25", "180", "2.00" }, LabelFlags {}, "MD");
    // Text that runs past the paper may be cut at the margin, but it must not be drawn into it,
    // and the codes must stay whole.
    const Case cases[] = {
        { "the detailed label, wider than its paper", LabelStyle::Detailed, "30256 Shipping",
            { { "D-1.25/-.5/90/0/00", "S.75/-.25/180/0/MD" } } },
        { "the brief label", LabelStyle::Brief, "30256 Shipping", { { "D-1.3/-.5/90/0/00", "S.8/-.3/180/0/MD" } } },
        { "the uncut-lens labels on the narrow paper", LabelStyle::Lens, "30252 Address",
            { { "L-1.3/-.5/90/0/00" }, { "L.8/-.3/180/0/MD" } } },
    };
    constexpr int Dpi = 300;
    // Points to dots, rounded down: the 12 points give 50 dots and the 9 points give 37, as 37.5
    // is cut.
    const auto dots = [](double points) { return int(points * Dpi / 72.0); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        for (const QString& old : pdfFiles())
            QFile::remove(old);
        ASSERT_TRUE(platform::setCurrentPaperSize(GetPaperID(QString::fromLatin1(c.paper))));
        LabelInput label = input;
        label.style = c.style;
        PrinterSink sink;
        ASSERT_TRUE(printLabel(sink, label));
        const QStringList files = pdfFiles();
        ASSERT_EQ(files.size(), qsizetype(c.jobs.size()));
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QImage page(rasterize(files[i], Dpi));
            ASSERT_FALSE(page.isNull());
            // One dot of give where the printable area meets the margin.
            const QRect printable = QRect(QPoint(0, 0), page.size())
                                        .adjusted(dots(Across) - 1, dots(Along) - 1, 1 - dots(Across), 1 - dots(Along));
            const QRect ink = inkBox(page);
            // A blank page has no ink outside the printable area either, so it has to be ruled out
            // before that check means anything.
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_TRUE(printable.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                                 << ink.height() << " in " << page.width() << "x" << page.height();
            // The lines start at the printable area's corner, not further in:
            // the first one printed is a blank spacer.
            EXPECT_LT(ink.left(), printable.left() + dots(Across));
            // The top gets more room, 75 dots, because of that blank first line.
            EXPECT_LT(ink.top(), printable.top() + dots(2 * Along));
            // Staying out of the margin by cutting a code short would pass the checks above but
            // not this one.
            EXPECT_EQ(readBack(files[i]).codes, c.jobs[i]);
        }
    }
}

// A bar code cut at the edge of the printable area reads back as nothing, so
// its job is not sent: the operator is told instead of sticking on a label no
// scanner reads.
TEST_F(LabelRoundTrip, ABarCodeThePaperCannotHoldWholeIsNotSent)
{
    struct Case {
        const char* behaviour;
        const char* paper;
        int linesAbove; // Courier 10 lines before the bar code's two copies
        const char* code;
        bool sent;
    };
    // One whole copy is enough for a label to be sent: with four lines above, the second copy runs
    // off the bottom but the first can still be scanned. With six lines neither copy fits. The
    // width matters in the same way, as a twenty-digit size makes both copies too long for the
    // paper.
    const Case cases[] = {
        { "an uncut lens's code fits its label", "30252 Address", 1, "L29.8/-9.8/0/3.8/64", true },
        { "a long PD runs past the label's end", "30252 Address", 1, "L29.8/-9.8/0/3.8/12345678901234567890", false },
        { "only its second copy runs past the bottom", "30252 Address", 4, "L-1.3/-.5/90/0/00", true },
        { "both copies below the label's bottom", "30252 Address", 6, "L-1.3/-.5/90/0/00", false },
        { "the small two-up labels hold no pair's code", "30333 1/2 in x 1 in (2 up)", 0, "D-1.3/-.5/90/0/00", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        for (const QString& old : pdfFiles())
            QFile::remove(old);
        ASSERT_TRUE(platform::setCurrentPaperSize(GetPaperID(QString::fromLatin1(c.paper))));
        // The job is filled directly, not through printLabel, so that the number of lines above
        // the code can be chosen.
        platform::PrintJob job;
        for (int i = 0; i < c.linesAbove; ++i)
            job.print(platform::makeLine(QStringLiteral("LINE"), 10));
        // Each code twice, as a label prints it.
        for (const QString& font : { platform::kCode39FontD, platform::kCode39FontF })
            job.print(platform::makeLine(QStringLiteral("  *") + QString::fromLatin1(c.code) + u'*', 15, font));
        EXPECT_EQ(job.end(), c.sent);
        // Tells this refusal apart from the other ways a job can fail, so that the operator can be
        // given the right reason.
        EXPECT_EQ(job.barCodeOffPage(), !c.sent);
        const QStringList files = pdfFiles();
        // A job held back must not leave a file behind, as a file here stands for a label printed.
        ASSERT_EQ(files.size(), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(readBack(files.first()).codes, std::set<QString>({ QString::fromLatin1(c.code) }));
        }
    }
}

TEST_F(LabelRoundTrip, JobsAreNumberedAndAnEmptyJobSendsNothing)
{
    platform::startRecordingJobs();
    {
        platform::PrintJob empty;
        // Ending a job without lines counts as success, but it leaves neither a file nor a record
        // and uses up no number: the first job with a line is still label-0001.
        EXPECT_TRUE(empty.end());
    }
    for (int i = 0; i < 2; ++i) {
        platform::PrintJob job;
        job.print(platform::makeLine(QStringLiteral("HELLO"), 10));
        EXPECT_TRUE(job.end());
    }
    {
        // Abandoned before its end: nothing is left of it.
        platform::PrintJob abandoned;
        abandoned.print(platform::makeLine(QStringLiteral("GONE"), 10));
    }
    EXPECT_EQ(pdfFiles(), QStringList({ m_dir.filePath("label-0001.pdf"), m_dir.filePath("label-0002.pdf") }));
    // Two, not four: neither the empty job nor the abandoned one is recorded.
    ASSERT_EQ(platform::recordedJobs().size(), 2);
    EXPECT_EQ(platform::recordedJobs()[0].printerName, kPdfPrinter);
    EXPECT_EQ(platform::recordedJobs()[0].lines, QList<platform::PrintLine>({ platform::makeLine("HELLO", 10) }));
    // The fixture does not do this itself, and a recording left running would go on into the tests
    // that follow.
    platform::stopRecordingJobs();
}

TEST_F(LabelRoundTrip, FailuresAreReportedAndLeaveNoFile)
{
    // A bar code Code 39 cannot carry.
    platform::PrintJob unprintable;
    // The comma in the size is what cannot be encoded; the rest of the text is an ordinary code.
    unprintable.print(platform::makeLine(QStringLiteral("  *S0/0/0/0/6,2*"), 15, platform::kCode39FontD));
    EXPECT_FALSE(unprintable.end());
    EXPECT_TRUE(pdfFiles().isEmpty());

    // Takes the place of the PDF printer, so the next job goes to one that refuses it.
    platform::setInstalledPrintersForTest(
        { { QStringLiteral("Refuser"), platform::labelPrinterPapers(), platform::PrinterOutput::Refuse } },
        QStringLiteral("Refuser"));
    platform::PrintJob refused;
    refused.print(platform::makeLine(QStringLiteral("HELLO"), 10));
    EXPECT_FALSE(refused.end());

    // With no printer installed the job has nowhere to go. That must be reported as a failure, not
    // passed over as an empty job would be.
    platform::setInstalledPrintersForTest({});
    platform::PrintJob nowhere;
    nowhere.print(platform::makeLine(QStringLiteral("HELLO"), 10));
    EXPECT_FALSE(nowhere.end());
}

// A label's PDF file that cannot be written whole is no label printed: the
// job says so and leaves no file, torn or empty, for a label sent.
TEST_F(LabelRoundTrip, ALabelFileNotWrittenWholeIsNotTaken)
{
    using platform::FileFault;
    using platform::FileStep;
    struct Case {
        const char* behaviour;
        FileFault fault;
    };
    // Each case stops the file at a different step, from opening it to giving it its final name,
    // and the outcome must be the same for all of them.
    const Case cases[] = {
        { "the disk fills while the file is written", { FileStep::Write, 200 } },
        { "the folder refuses a new file", { FileStep::Open } },
        { "the file is not on the device", { FileStep::Sync } },
        { "the file cannot take its name", { FileStep::Rename } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Armed before the job is made and still armed when it ends, so it holds at whichever
        // point the file is written.
        platform::ScopedFileFault fault(c.fault);
        platform::PrintJob job;
        job.print(platform::makeLine(QStringLiteral("HELLO"), 10));
        EXPECT_FALSE(job.end());
        // Looks at everything, hidden files and folders included, so that a temporary file left
        // behind is found whatever its name. The dot entries are left out because they would keep
        // the list from ever being empty.
        EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // Nothing armed: the same job is taken and reads back whole.
    platform::PrintJob job;
    // Also shows that the failures above leave nothing behind that would stop the next label.
    job.print(platform::makeLine(QStringLiteral("  *D-1.3/-.5/90/0/00*"), 15, platform::kCode39FontD));
    EXPECT_TRUE(job.end());
    ASSERT_EQ(pdfFiles().size(), 1);
    EXPECT_EQ(readBack(pdfFiles().first()).codes, std::set<QString>({ QStringLiteral("D-1.3/-.5/90/0/00") }));
}

// A folder standing under the next label's name would refuse that label and
// every one after it.
TEST_F(LabelRoundTrip, AFolderUnderALabelsNameIsPassedOver)
{
    // The folder takes the name of the first label, as no label has been printed in this new
    // directory yet.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("label-0001.pdf")));
    for (int i = 0; i < 2; ++i) {
        platform::PrintJob job;
        job.print(platform::makeLine(QStringLiteral("HELLO"), 10));
        EXPECT_TRUE(job.end());
    }
    // The folder is missing from this list because just files are listed. Both jobs got names
    // after it, with no gap between them.
    EXPECT_EQ(pdfFiles(), QStringList({ m_dir.filePath("label-0002.pdf"), m_dir.filePath("label-0003.pdf") }));
}

// Values at the ends of their ranges, every flag, the longest comment with
// the code page's own letters: on each style and stock the label keeps every
// word whole inside its printable area, and its codes read back as the
// record holds it.
TEST_F(LabelRoundTrip, ExtremeValuesStayWholeOnEveryStock)
{
    LabelFlags everything;
    everything.sunglasses = everything.reading = everything.progressive = everything.biTrifocal = true;
    everything.scratched = everything.child = true;
    // The marker END stands last, behind a word of sixty letters, so a comment cut short or run
    // off the label loses it. The accented letters and the euro sign lie outside ASCII and would
    // show a wrong encoding.
    const QString comment = QStringLiteral("Caf\u00e9 a\u00f1o 5\u20ac ") + QString(60, u'x') + QStringLiteral(" END");
    struct Case {
        const char* behaviour;
        LabelStyle style;
        const char* paper;
        const char* sizeTag;
        std::vector<std::set<QString>> jobs;
    };
    // The plus sign and trailing zeros are dropped in the codes, so +20.00 becomes 20. with its
    // point kept. The detailed label keeps 2.25 where the others round to 2.3. For the text-only
    // style the inner empty braces stand for one job without any code, not for no job.
    const Case cases[] = {
        { "detailed, shipping", LabelStyle::Detailed, "30256 Shipping", "64",
            { { "D20./-6./180/4./FE", "S-20./2.25/0/4./64" } } },
        { "detailed, continuous", LabelStyle::Detailed, "Continuous, Wide", "SM",
            { { "D20./-6./180/4./FE", "S-20./2.25/0/4./SM" } } },
        { "brief, shipping", LabelStyle::Brief, "30256 Shipping", "64",
            { { "D20./-6./180/4./FE", "S-20./2.3/0/4./64" } } },
        { "brief, continuous", LabelStyle::Brief, "Continuous, Wide", "LG",
            { { "D20./-6./180/4./FE", "S-20./2.3/0/4./LG" } } },
        { "text only, address", LabelStyle::BriefOnly, "30252 Address", "64", { {} } },
        { "text only, continuous", LabelStyle::BriefOnly, "Continuous, Wide", "MD", { {} } },
        { "text only, short address", LabelStyle::BriefOnly, "30336 1 in x 2-1/8 in", "64", { {} } },
        { "uncut lenses, address", LabelStyle::Lens, "30252 Address", "64",
            { { "L20./-6./180/4./FE" }, { "L-20./2.3/0/4./64" } } },
        { "uncut lenses, continuous, no size", LabelStyle::Lens, "Continuous, Wide", "",
            { { "L20./-6./180/4./FE" }, { "L-20./2.3/0/4./" } } },
    };
    constexpr double Margin = 4.5; // the label printer's, in points
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        for (const QString& old : pdfFiles())
            QFile::remove(old);
        ASSERT_TRUE(platform::setCurrentPaperSize(GetPaperID(QString::fromLatin1(c.paper))));
        LabelInput input = pair({ "+20.00", "-6.00", "180", "4.00" }, { "-20.00", "+2.25", "0", "4.00" }, everything,
            QString::fromLatin1(c.sizeTag));
        input.style = c.style;
        input.comment = comment;
        // The initials are printed in capitals, and this has to work for ñ too, which an
        // ASCII-only conversion would leave small.
        input.initials = QStringLiteral("\u00f1a");
        // The layout does not work this out from the paper, so the flag has to be set to match the
        // one short stock among the cases.
        input.shortAddressStock = c.style == LabelStyle::BriefOnly && QString::fromLatin1(c.paper).startsWith("30336");
        PrinterSink sink;
        ASSERT_TRUE(printLabel(sink, input));
        const QStringList files = pdfFiles();
        ASSERT_EQ(files.size(), qsizetype(c.jobs.size()));
        for (qsizetype i = 0; i < files.size(); ++i) {
            const PdfPage page = readBack(files[i]);
            EXPECT_EQ(page.codes, c.jobs[i]);
            QStringList found;
            for (const PdfWord& word : wordsOf(files[i])) {
                found.append(word.text);
                // Half a point of give on each side allows for rounding in the positions read
                // back. The word boxes show text that crosses the margin even where its ink would
                // be cut there.
                EXPECT_GE(word.box.left(), Margin - 0.5) << word.text.toStdString();
                EXPECT_LE(word.box.right(), page.points.width() - Margin + 0.5) << word.text.toStdString();
                EXPECT_GE(word.box.top(), Margin - 0.5) << word.text.toStdString();
                EXPECT_LE(word.box.bottom(), page.points.height() - Margin + 0.5) << word.text.toStdString();
            }
            // The uncut lenses print the right lens in the first job and the left in the second.
            // For the other styles both values stay false, and the single page must show both
            // lenses.
            const bool rightOnly = c.style == LabelStyle::Lens && i == 0;
            const bool leftOnly = c.style == LabelStyle::Lens && i == 1;
            // Words are split at spaces, so the closing bracket stays with the initials. These
            // five come from the comment line, which every style here prints.
            QStringList expected = { QStringLiteral("END"), QStringLiteral("\u00d1A)"), QStringLiteral("Caf\u00e9"),
                QStringLiteral("a\u00f1o"), QStringLiteral("5\u20ac") };
            if (!leftOnly)
                expected << QStringLiteral("+20.00");
            if (!rightOnly)
                expected << QStringLiteral("-20.00");
            // The uncut-lens labels show sphere and cylinder as text; the axis, the add and the
            // flags appear there just in the code.
            if (c.style != LabelStyle::Lens)
                expected << QStringLiteral("180") << QStringLiteral("4.00") << QStringLiteral("Child");
            for (const QString& word : expected)
                EXPECT_TRUE(found.contains(word)) << word.toStdString() << " in " << found.join(u' ').toStdString();
        }
    }
}

} // namespace
