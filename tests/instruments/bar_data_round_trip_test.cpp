/*
 * Prints the two bar codes of a pair and reads them back without a window, to show that the values
 * survive the trip. On the printing side a case goes through lensLabelValues and LabelBarCode; on
 * the reading side barCodeContent, prepareScan, classifyScan and splitLensCode take the text apart
 * again. The right lens is printed under D with the flag digits as its tail, the left under S with
 * the size or PD. The digits and the size tag are decoded once more on their own, because they do
 * not depend on the label style.
 */
#include "instruments/bar_data_parser.h"
#include "printing/label_bar_code.h"
#include "printing/label_values.h"
#include "store/number_forms.h"

#include <gtest/gtest.h>

using namespace bardata;

namespace {

struct PairCase {
    const char* why;
    LensBoxes right, left;
    bool addShown;
    LabelFlags flags;
    Gender gender;
    // Tail of the left code. MD, SM and LG name a frame size; a number such as 64 is a PD and has
    // to read as FrameSize::None.
    const char* sizeTag;
    FrameSize size;
};

// What a label's two bar codes carry comes back from a scan of them: the same
// values, flags, gender and size, in both bar-code styles.
TEST(BarDataRoundTrip, ALabelsBarCodesScanBackToThePair)
{
    const PairCase cases[] = {
        { "quarter steps, sunglasses, scratched, female", { "-1.25", "-.50", "180", "2.00" },
            { "-2.75", "-.75", "90", "2.00" }, true, { true, false, false, true, true, false, true, false, false },
            Gender::Female, "MD", FrameSize::Medium },
        { "plus lenses, reading, male, a PD", { "2.50", ".00", "", "" }, { "3.00", "-1.00", "5", "" }, false,
            { false, true, false, false, false, true, false, false, false }, Gender::Male, "64", FrameSize::None },
        { "progressive child, small frame", { ".75", "-2.25", "45", "1.75" }, { "-.25", "-.25", "135", "1.75" }, true,
            { false, false, true, false, false, false, false, true, false }, Gender::Child, "SM", FrameSize::Small },
        { "clear glass, either, large frame", { ".00", ".00", "", "" }, { ".00", ".00", "", "" }, false,
            { false, false, false, false, false, false, false, false, true }, Gender::Either, "LG", FrameSize::Large },
    };
    for (const PairCase& c : cases) {
        for (const LabelStyle style : { LabelStyle::Brief, LabelStyle::Detailed }) {
            SCOPED_TRACE(std::string(c.why) + (style == LabelStyle::Brief ? ", brief" : ", detailed"));
            for (const bool right : { true, false }) {
                const LensBoxes& boxes = right ? c.right : c.left;
                const QString tail = right ? flagsCode(c.flags) : QString::fromLatin1(c.sizeTag);
                const QString printed = LabelBarCode(
                    right ? QStringLiteral("D") : QStringLiteral("S"), lensLabelValues(boxes, c.addShown, style), tail);
                const PreparedScan scan = prepareScan(barCodeContent(printed), true);
                // Stops the test on failure, since the parts of a text that is no lens code would
                // say nothing about the label.
                ASSERT_EQ(classifyScan(scan.text), ScanKind::LensCode) << printed.toStdString();
                const LensCode code = splitLensCode(scan);
                EXPECT_EQ(code.lens, right ? Lens::Right : Lens::Left);
                // Compared as numbers because the texts may differ: an empty axis box and a
                // printed 0 both read as 0.
                EXPECT_EQ(leadingNumber(code.sphere), leadingNumber(boxes.sphere));
                EXPECT_EQ(leadingNumber(code.cylinder), leadingNumber(boxes.cylinder));
                EXPECT_EQ(leadingNumber(code.axis), leadingNumber(boxes.axis));
                EXPECT_EQ(leadingNumber(code.add), c.addShown ? leadingNumber(boxes.add) : 0);
                EXPECT_EQ(code.tail, tail);
            }
            const FlagDigits flags = DecodeFlagDigits(flagsCode(c.flags));
            EXPECT_TRUE(flags.valid);
            EXPECT_EQ(flags.sunglasses, c.flags.sunglasses);
            EXPECT_EQ(flags.reading, c.flags.reading);
            EXPECT_EQ(flags.progressive, c.flags.progressive);
            EXPECT_EQ(flags.biTrifocal, c.flags.biTrifocal);
            EXPECT_EQ(flags.scratched, c.flags.scratched);
            // LabelFlags holds the gender as separate flags, while decoding gives one Gender
            // value, so a case states both and they must agree.
            EXPECT_EQ(flags.gender, c.gender);
            EXPECT_EQ(sizeOfTail(QString::fromLatin1(c.sizeTag)), c.size);
        }
    }
}

} // namespace
