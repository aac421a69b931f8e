/*
 * Checks that two routes for rewriting a stored slot agree: the main window, which shows a slot
 * and saves it to the inventory file, and the plain functions rewriteSlot() and pairOf(), which
 * are given only the slot and settings. One test compares saved lines and error flags, the other
 * what showing a slot leaves in boxes, variables, stars and marks. Both fill the window's table
 * with seeded random slots and run once per set of sign rules. The options typed into the forms
 * and the RewriteSettings must state the same limits and rules, or the comparison means nothing.
 */
#include "rewrite_window_test.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/file_attributes.h"
#include "platform/text_file.h"
#include "store/Frm_Notice.h"
#include "store/sorted_rewrite.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <random>

namespace {

struct Options {
    const char* name;
    bool addMinus, addPlus;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Options.
void PrintTo(const Options& options, std::ostream* os)
{
    *os << options.name;
}

// A spread of stored values, signs and codes the screen treats each its own way.
InventorySlot randomSlot(std::mt19937& random)
{
    // The standard fixes the sequence of mt19937 but not the results of its distributions, so a
    // plain remainder keeps the slots of a seed the same across libraries. Reordering the draws
    // below changes the slots.
    const auto pick = [&random](const auto& pool) { return pool[random() % std::size(pool)]; };
    // The pools straddle the limits 20, 6, 4 and .75: sphere 21 and cylinder 7 are too large, add
    // 5 is above the maximum and add 0.5 below the minimum.
    const double spheres[] = { -100, -20.25, -2.5, -0.125, 0, 0.25, 2.675, 21 };
    const double cylinders[] = { 0, -0.5, -2.25, 1.25, 7, -0.004 };
    const double axes[] = { 0, 1, 90, 180, 181, 45.5 };
    const double adds[] = { 0, 0, 1.5, -1.25, 0.5, 3.75, 5 };
    const qint16 genders[] = { 0, 1, 2, 3, 7, -1 };
    const qint16 rejections[] = { 0, 1, 3 };
    const char* sizes[] = { "S", "M", "L", "63", "", "XL", "62.5" };
    // The comma also separates the fields of a saved record, so "a,b" would shift the later fields
    // if it were written as it stands.
    const char* comments[] = { "", "a,b", "x\\y", "ok" };
    InventorySlot slot;
    slot.Occupied = true;
    slot.LeftSphere = pick(spheres);
    slot.LeftCylinder = pick(cylinders);
    slot.LeftAxis = pick(axes);
    slot.LeftAdd = pick(adds);
    slot.RightSphere = pick(spheres);
    slot.RightCylinder = pick(cylinders);
    slot.RightAxis = pick(axes);
    slot.RightAdd = pick(adds);
    slot.Sunglasses = random() % 2;
    slot.Reading = random() % 2;
    slot.Scratched = random() % 2;
    slot.Progressive = random() % 2;
    slot.BiTrifocal = random() % 2;
    slot.Size = QString::fromLatin1(pick(sizes));
    slot.Gender = pick(genders);
    slot.Rejections = pick(rejections);
    slot.Comment = QString::fromLatin1(pick(comments));
    slot.Date = QStringLiteral("1/17/2022");
    slot.Time = QStringLiteral("3:05:09 PM");
    return slot;
}

class RewriteScreen : public StoreWindowTest, public ::testing::WithParamInterface<Options> {
protected:
    void SetUp() override
    {
        StoreWindowTest::SetUp();
        setRewriteLimits();
        Frm_GetOptions& options = Forms::GetOptions();
        options.Txt_LowestAllowedNumber->setText(QStringLiteral("1"));
        // Unticking the table ticks "no file"; the saves must reach the file.
        options.Chk_ReadFileIntoMemory->setValue(0);
        options.Chk_NOPATH->setValue(0);
    }

    // Repeats by hand the four limits that setRewriteLimits() types into the options; change both
    // together.
    RewriteSettings settings() const { return { 20, 6, 4, 0.75, GetParam().addMinus, GetParam().addPlus }; }

    // The window under the case's sign rules, its first `count` slots random.
    Frm_Vistrel& windowWithSlots(int count, unsigned seed)
    {
        Frm_GetOptions& options = Forms::GetOptions();
        options.Chk_AddMinus->setValue(GetParam().addMinus ? 1 : 0);
        options.Chk_AddPlus->setValue(GetParam().addPlus ? 1 : 0);
        Frm_Vistrel& window = main();
        std::mt19937 random(seed);
        // Slots are numbered from 1; entry 0 is left alone.
        for (int n = 1; n <= count; ++n)
            window.InventoryTable[n] = randomSlot(random);
        return window;
    }
};

TEST_P(RewriteScreen, PlainLinesAreWhatShowingAndSavingEachSlotGives)
{
    constexpr int kSlots = 40;
    Frm_Vistrel& window = windowWithSlots(kSlots, 7);

    window.RewriteInventoryInProgress = true;
    window.ExtendCommentOK = false;
    window.LowAddPopupFlag = false;
    window.WriteSortedFlag = true;
    window.RewriteMode = true;
    window.FormStartup = false;
    QStringList screenLines;
    std::vector<bool> screenErrors;
    for (int n = 1; n <= kSlots; ++n) {
        window.Txt_InventoryNr->setText(QString::number(n));
        window.DisplayRecord(n);
        // Cleared after showing and just before saving, so the save starts with it off whatever
        // DisplayRecord() did.
        window.KeyboardNoSave = false;
        // Stops at once, since a slot without a line would shift the later ones against their
        // index n - 1.
        ASSERT_EQ(window.saveDuringRewrite(), SaveOutcome::Saved) << n;
        screenErrors.push_back(window.InventoryTable[n].ErrorFlag);
    }
    const auto text = platform::readTextFile(inventoryFolder() + QStringLiteral("Total_inventory.txt"));
    ASSERT_TRUE(text);
    // The line end after the last record leaves an empty piece when split, which is dropped so
    // that 40 records count as 40.
    screenLines = text->split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(screenLines.size(), kSlots);

    for (int n = 1; n <= kSlots; ++n) {
        const RewrittenSlot plain = rewriteSlot(n, window.InventoryTable[n], settings());
        EXPECT_EQ(RecordFields(plain.shown.pair, plain.stamp).record().line(), screenLines[n - 1]) << "slot " << n;
        EXPECT_EQ(plain.shown.error, screenErrors[n - 1]) << "slot " << n;
    }
}

QString withoutBlanksAhead(QString text)
{
    while (text.startsWith(u' '))
        text.remove(0, 1);
    return text;
}

// The boxes, variables, stars and marks a shown slot leaves are what pairOf()
// says of it, the alignment blanks aside.
TEST_P(RewriteScreen, ShowingEachSlotLeavesWhatItsValueSays)
{
    constexpr int kSlots = 60;
    Frm_Vistrel& window = windowWithSlots(kSlots, 11);
    window.WriteSortedFlag = true;
    window.LowAddPopupFlag = false;

    // The same order as lens(): sphere, cylinder, axis and add of the left side as 0 to 3, of the
    // right side as 4 to 7.
    TextBox* const boxes[] = { window.Txt_SphereL, window.Txt_CylinderL, window.Txt_AxisL, window.Txt_AddL,
        window.Txt_SphereR, window.Txt_CylinderR, window.Txt_AxisR, window.Txt_AddR };
    for (int n = 1; n <= kSlots; ++n) {
        SCOPED_TRACE(n);
        window.DisplayRecord(n);
        const SlotOnScreen shown = pairOf(window.InventoryTable[n], settings());
        const PairValues onScreen = window.pairOnScreen();
        for (std::size_t box = 0; box < 8; ++box) {
            SCOPED_TRACE(box);
            EXPECT_EQ(withoutBlanksAhead(window.entryState().pair.lens(box)), shown.pair.lens(box));
            // Box 6, for example, gives 6 % 4 = 2, an axis, and 6 / 4 = 1, the right side. A
            // hidden cylinder or axis empties only the box; the variable checked above keeps its
            // value.
            const bool hidden = (box % 4 == 1 || box % 4 == 2) && !shown.cylinderShown[box / 4];
            EXPECT_EQ(withoutBlanksAhead(boxes[box]->text()), hidden ? QString() : shown.pair.lens(box));
        }
        for (std::size_t star = 0; star < 4; ++star) {
            // isVisibleTo() tells whether the star would show if the window did, so the answer
            // holds even while the window itself is not on screen.
            EXPECT_EQ(window.Lbl_StarL[star]->isVisibleTo(&window), shown.leftStars[star]) << "left " << star;
            EXPECT_EQ(window.Lbl_StarR[star]->isVisibleTo(&window), shown.rightStars[star]) << "right " << star;
        }
        EXPECT_EQ(onScreen.marks, shown.pair.marks);
        EXPECT_EQ(onScreen.PD, shown.pair.PD);
        EXPECT_EQ(onScreen.RejectedNr, shown.pair.RejectedNr);
        EXPECT_EQ(onScreen.Comment, shown.pair.Comment);
        EXPECT_EQ(window.InventoryTable[n].ErrorFlag, shown.error);
    }
}

INSTANTIATE_TEST_SUITE_P(SignRules, RewriteScreen,
    ::testing::Values(Options { "minus_and_plus_rules", true, true }, Options { "no_sign_rules", false, false }),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
