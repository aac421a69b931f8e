/*
 * Prints a keyed pair through the main window into a PDF, decodes the bar codes on that page and
 * types them into the bar-code window, then compares the screen with what was keyed. The printer
 * is installed before the screen starts, and its PDF folder is the link between the two halves of
 * the round trip. Forms::unloadAll runs between printing and scanning, so that the values found at
 * the end come from the scans and not from the screen that printed.
 */
#include "../store_windows/store_fixture.h"
#include "pdf_read_back.h"

#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "platform/printers.h"
#include "store/number_forms.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kPdfPrinter = QStringLiteral("LabelWriter PDF");

struct Pair {
    std::array<const char*, 4> right, left; // sphere, cylinder, axis, add
    bool sunglasses, scratched, progressive, biTrifocal, female;
    const char* pd; // empty: the medium frame
};

// A label printed for the pair on screen and scanned back into the bar-code
// window on a fresh screen gives back the pair that was printed.
class LabelScanBackTest : public StoreTest {
protected:
    Frm_Vistrel& startForBarCodes() { return startWith({ { 1, "BARCODE INPUT" }, { 13, "57" } }); }

    static std::array<TextBox*, 8> lensBoxes(Frm_Vistrel& m)
    {
        // The right lens fills places 0 to 3 and the left lens 4 to 7, both in the order of Pair's
        // arrays. key() and the final comparison rely on this order.
        return { m.Txt_SphereR, m.Txt_CylinderR, m.Txt_AxisR, m.Txt_AddR, m.Txt_SphereL, m.Txt_CylinderL, m.Txt_AxisL,
            m.Txt_AddL };
    }

    static void key(Frm_Vistrel& m, const Pair& pair)
    {
        const std::array<TextBox*, 8> boxes = lensBoxes(m);
        for (int i = 0; i < 4; ++i) {
            boxes[i]->setText(QString::fromLatin1(pair.right[i]));
            boxes[4 + i]->setText(QString::fromLatin1(pair.left[i]));
        }
        m.Chk_Sunglasses->setValue(pair.sunglasses);
        m.Chk_Scratched->setValue(pair.scratched);
        m.Chk_Progressive->setValue(pair.progressive);
        m.Chk_Bi_Trifocal->setValue(pair.biTrifocal);
        m.Chk_Female->setValue(pair.female);
        // With no PD given the medium box is ticked instead, so the size still has something to
        // carry through the code.
        if (*pair.pd)
            m.Txt_PD->setText(QString::fromLatin1(pair.pd));
        else
            m.Chk_Medium->setValue(1);
    }

    static void scan(const QString& text)
    {
        Frm_BarReader& bar = Forms::BarReader();
        QTest::keyClicks(bar.Txt_BarData, text);
        // Runs the timer's handler by hand, so the typed scan is parsed without waiting for a real
        // timer.
        for (int tick = 0; tick < 4; ++tick)
            bar.Tim_BarCode_Timer();
    }

    QTemporaryDir m_labels;
};

TEST_F(LabelScanBackTest, ScannedLabelGivesBackThePairPrinted)
{
    const Pair pairs[] = {
        { { "-1.25", "-0.50", "90", "2.00" }, { "0.75", "-0.25", "180", "2.00" }, false, false, false, true, true, "" },
        { { "3.75", "-2.25", "5", "2.50" }, { "3.50", "-2.00", "175", "2.50" }, true, true, true, false, false, "64" },
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.right[0]);
        // The folder is named after the right sphere, so the pairs need different right spheres;
        // with a shared folder the second pair would find two files instead of one.
        const QString folder = m_labels.filePath(QString::fromLatin1(pair.right[0]));
        platform::setInstalledPrintersForTest(
            { { kPdfPrinter, platform::labelPrinterPapers(), platform::PrinterOutput::PdfFolder, folder } },
            kPdfPrinter);
        Frm_Vistrel& printing = startForBarCodes();
        // The detailed style keeps two decimals in the bar code. The brief one would turn -1.25
        // into -1.3, and the comparison below would fail.
        Forms::GetOptions().Opt_PrintDetailed->setValue(true);
        key(printing, pair);
        printing.Cmd_PrintSelection_Click();
        const QStringList files = QDir(folder).entryList({ QStringLiteral("*.pdf") });
        ASSERT_EQ(files.size(), 1);
        const PdfPage page = readBack(QDir(folder).filePath(files.first()));
        // The codes are held in a set, so two equal ones would count once; the two lenses must
        // give different codes.
        ASSERT_EQ(page.codes.size(), 2u);

        Forms::unloadAll();
        Frm_Vistrel& scanned = startForBarCodes();
        for (const QString& code : page.codes)
            scan(code);
        const std::array<TextBox*, 8> boxes = lensBoxes(scanned);
        for (int i = 0; i < 8; ++i) {
            const char* printed = i < 4 ? pair.right[i] : pair.left[i - 4];
            // Compared as numbers, because the code drops zeros: "-0.50" travels as "-.5" and
            // "2.00" as "2.".
            EXPECT_EQ(leadingNumber(boxes[i]->text()), leadingNumber(QString::fromLatin1(printed)))
                << boxes[i]->objectName().toStdString();
        }
        EXPECT_EQ(scanned.Chk_Sunglasses->value(), int(pair.sunglasses));
        EXPECT_EQ(scanned.Chk_Scratched->value(), int(pair.scratched));
        EXPECT_EQ(scanned.Chk_Progressive->value(), int(pair.progressive));
        EXPECT_EQ(scanned.Chk_Bi_Trifocal->value(), int(pair.biTrifocal));
        EXPECT_EQ(scanned.Chk_Female->value(), int(pair.female));
        if (*pair.pd)
            EXPECT_EQ(scanned.Txt_PD->text(), QString::fromLatin1(pair.pd));
        else
            EXPECT_EQ(scanned.Chk_Medium->value(), 1);
        Forms::unloadAll();
    }
}

} // namespace
