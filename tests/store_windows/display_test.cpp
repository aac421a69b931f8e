/*
 * Checks what DisplayRecord leaves on the main window, in its lens variables and in the slot's
 * error flag. The table test turns a comma-separated record into a slot, puts it straight into
 * InventoryTable and shows it, so no inventory file is needed. Each case may first prepare the
 * window or the options, since much of what is checked is that nothing of an earlier pair stays
 * behind. The last test goes the longer way, saving a pair from the window and then showing the
 * saved slot.
 */
#include "store_fixture.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "store/inventory_record.h"

#include <functional>

namespace {

class DisplayTest : public StoreTest { };

// Splits at every comma, so a comment within the line cannot hold one. Blanks after a comma stay
// in the field: " 0,0" gives " 0" and "0". The result is dereferenced unchecked, so a line must be
// one that slotFromRecord accepts.
InventorySlot slotOf(const char* line)
{
    InventoryRecord record;
    const QStringList fields = QString::fromLatin1(line).split(u',');
    // QStringList::value gives an empty string past the end, so a short line leaves its last
    // fields empty instead of failing on the index.
    for (int i = 0; i < InventoryRecord::FieldCount; ++i)
        record.fields[i] = fields.value(i);
    return *slotFromRecord(record);
}

// Looks the variable up by its name so that a case can list plain text pairs. The table holds
// pointers into the window, so the value read is the one at the time of the call.
QString variableOf(Frm_Vistrel& w, const QString& name)
{
    const std::pair<const char*, const QString*> variables[]
        = { { "LeftSphere", &w.LeftSphere }, { "LeftCylinder", &w.LeftCylinder }, { "LeftAxis", &w.LeftAxis },
              { "LeftADD", &w.LeftADD }, { "RightSphere", &w.RightSphere }, { "RightCylinder", &w.RightCylinder },
              { "RightAxis", &w.RightAxis }, { "RightADD", &w.RightADD } };
    for (const auto& [known, value] : variables) {
        if (name == QLatin1String(known))
            return *value;
    }
    // Many cases expect an empty variable. A misspelt name must therefore yield a text that
    // differs from "", or such a case would pass without looking at anything.
    return QStringLiteral("(no such variable)");
}

// One row of the table test. Everything in it is prepared or compared around a single display of
// slot 57.
struct DisplayCase {
    const char* behaviour;
    const char* line; // the slot shown, as a record; nullptr: a free slot
    // Runs ahead of the filling of slot 57, so a line given in the case replaces whatever this
    // wrote there. An empty function is skipped.
    std::function<void(Frm_Vistrel&)> before;
    std::vector<Expect> screen;
    // Compared character by character, leading blanks included.
    std::vector<std::pair<const char*, const char*>> variables;
    bool errorFlag;
};

// Each slot shown through the lens boxes' clicks: boxes, variables, ticks
// and the slot's error flag afterwards.
TEST_F(DisplayTest, SlotsShowAsKeyedPairs)
{
    using enum In;
    using enum Aspect;
    // Returns a function to run later, once the case has its window. It uses slot 9, so the pair
    // shown first leaves its traces on the screen but not in slot 57.
    const auto showFirst = [](const char* line) {
        return [line](Frm_Vistrel& w) {
            w.InventoryTable[9] = slotOf(line);
            w.DisplayRecord(9);
        };
    };
    // Spheres and cylinders are padded to six characters: -2 reads " -2.00" and -0.75 reads "
    // -.75", while -100 needs seven and stays whole. In the last case the left equivalent is the
    // sphere plus half the cylinder, -2.00 + -1.50 / 2 = -2.75; the right cylinder is 0, which
    // leaves -2.00.
    const DisplayCase cases[] = {
        { "a free slot right after a pair with a PD", nullptr,
            [showFirst](Frm_Vistrel& w) {
                // The second pair of parentheses runs the returned function at once. Its ticks,
                // adds and PD of 63 are what the free slot must then clear from the screen.
                showFirst("9,-2.00,-1.00,90,1.50,-2.00,,,2.00, 1,1,1,1,1,63, 2,c,d,t")(w);
                w.InventoryTable[57].ErrorFlag = true;
            },
            { { Main, "Chk_Either", Ticked, "1" }, { Main, "Chk_Male", Ticked, "0" },
                { Main, "Chk_Medium", Ticked, "1" }, { Main, "Chk_Sunglasses", Ticked, "0" },
                { Main, "Chk_Bi_Trifocal", Ticked, "0" }, { Main, "Txt_SphereL", Text, "" },
                { Main, "Txt_AddR", Text, "" }, { Main, "Txt_PD", Text, "" }, { Main, "Txt_Status", Text, "" },
                { Main, "Txt_comment", Text, "" }, { Main, "Lbl_StarL[0]", Visible, "0" } },
            { { "LeftSphere", "" }, { "LeftCylinder", "" }, { "RightADD", "" } }, true },
        { "a zero left cylinder empties its boxes, not its variables",
            "57,-2.00,0,0,,-1.00,-0.75,180,, 0,0,0,0,0,M, 0,c,1/17/2022,3:05:09 PM", {},
            { { Main, "Txt_SphereL", Text, " -2.00" }, { Main, "Txt_CylinderL", Text, "" },
                { Main, "Txt_AxisL", Text, "" }, { Main, "Txt_CylinderR", Text, "  -.75" },
                { Main, "Txt_AxisR", Text, "180" }, { Main, "Txt_DateTime", Text, "Date/Time: 1/17/2022 3:05:09 PM" },
                { Main, "Txt_Status", Text, "NO ERRORS." }, { Main, "Txt_RejectedNr", Text, " 0" } },
            { { "LeftSphere", " -2.00" }, { "LeftCylinder", "   .00" }, { "LeftAxis", "  0" } }, false },
        { "adds 0 and 1.50 both stay", "57,-2.00,,,0,-1.00,,,1.50, 0,0,0,0,1,M, 0,c,d,t", {},
            { { Main, "Txt_AddL", Text, ".00" }, { Main, "Txt_AddR", Text, "1.50" },
                { Main, "Chk_Bi_Trifocal", Ticked, "1" } },
            { { "LeftADD", ".00" }, { "RightADD", "1.50" } }, false },
        { "both adds 0 leave both boxes and variables empty", "57,-2.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,c,d,t", {},
            { { Main, "Txt_AddL", Text, "" }, { Main, "Txt_AddR", Text, "" },
                { Main, "Chk_Bi_Trifocal", Ticked, "0" } },
            { { "LeftADD", "" }, { "RightADD", "" } }, false },
        { "stored flags win and a foreign gender is either", "57,-2.00,,,,-1.00,,,, 1,0,1,0,0,L, 27,c,d,t", {},
            { { Main, "Chk_Sunglasses", Ticked, "1" }, { Main, "Chk_Scratched", Ticked, "1" },
                { Main, "Chk_Either", Ticked, "1" }, { Main, "Chk_Large", Ticked, "1" },
                { Main, "Chk_Medium", Ticked, "0" }, { Main, "Txt_RejectedNr", Text, " 2" } },
            {}, false },
        { "a PD ticks no size box", "57,-2.00,,,,-1.00,,,, 0,0,0,0,0,63, 1,c,d,t", {},
            { { Main, "Txt_PD", Text, "63" }, { Main, "Chk_Small", Ticked, "0" }, { Main, "Chk_Medium", Ticked, "0" },
                { Main, "Chk_Large", Ticked, "0" }, { Main, "Chk_Female", Ticked, "1" } },
            {}, false },
        { "M after a PD", "57,-2.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,c,d,t",
            showFirst("9,-2.00,,,,-1.00,,,, 0,0,0,0,0,63, 0,c,d,t"),
            { { Main, "Txt_PD", Text, "" }, { Main, "Chk_Medium", Ticked, "1" } }, {}, false },
        { "the first letter found decides", "57,-2.00,,,,-1.00,,,, 0,0,0,0,0,SM, 3,c,d,t", {},
            { { Main, "Chk_Small", Ticked, "1" }, { Main, "Chk_Medium", Ticked, "0" },
                { Main, "Chk_Child", Ticked, "1" } },
            {}, false },
        { "no size keeps no tick from the screen before", "57,-2.00,,,,-1.00,,,, 0,0,0,0,0,, 0,c,d,t",
            showFirst("9,-2.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,c,d,t"),
            { { Main, "Chk_Small", Ticked, "0" }, { Main, "Chk_Medium", Ticked, "0" },
                { Main, "Chk_Large", Ticked, "0" } },
            {}, false },
        { "a sphere beyond the limit is starred", "57,-25.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,c,d,t", {},
            { { Main, "Lbl_StarL[0]", Visible, "1" } }, {}, true },
        { "a raised limit clears the error", "57,-25.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,c,d,t",
            [](Frm_Vistrel&) { Forms::GetOptions().Txt_MaxSphere->setText(QStringLiteral("30")); },
            { { Main, "Lbl_StarL[0]", Visible, "0" }, { Main, "Txt_Status", Text, "NO ERRORS." } }, {}, false },
        { "too wide for its place keeps all its digits", "57,-100,,,,-1.00,,,, 0,0,0,0,0,M, 0,c,d,t", {},
            { { Main, "Txt_SphereL", Text, "-100.00" }, { Main, "Lbl_StarL[0]", Visible, "1" } },
            { { "LeftSphere", "-100.00" } }, true },
        { "spherical equivalents", "57,-2.00,-1.50,90,,-2.00,0,0,, 0,0,0,0,0,M, 0,c,d,t",
            [](Frm_Vistrel&) { Forms::GetOptions().Chk_AddSE->setValue(1); },
            { { Main, "Txt_LeftSE", Text, "-2.75" }, { Main, "Txt_RightSE", Text, "-2.00" },
                { Main, "Txt_LeftSE", Visible, "1" }, { Main, "Lbl_AxisL", Top, "1590" } },
            {}, false },
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Frm_Vistrel& window = startWith({ { 9, "18" } });
        if (c.before)
            c.before(window);
        // A line replaces the whole slot, error flag included. A free slot only loses its Occupied
        // mark, so the flag set by the first case survives up to the display and must still be
        // true after it.
        if (c.line)
            window.InventoryTable[57] = slotOf(c.line);
        else
            window.InventoryTable[57].Occupied = false;
        window.DisplayRecord(57);
        checkAll(c.screen);
        for (const auto& [name, value] : c.variables) {
            SCOPED_TRACE(name);
            EXPECT_EQ(variableOf(window, QString::fromLatin1(name)), QString::fromLatin1(value));
        }
        // The same sphere of -25.00 expects true under the limit the case starts with and false
        // once Txt_MaxSphere holds 30.
        EXPECT_EQ(window.InventoryTable[57].ErrorFlag, c.errorFlag);
        // Comes last because the checks above still read the window; the next case gets its own
        // from startWith.
        Forms::unloadAll();
    }
}

// The pair just saved, shown again for its number: a size of "" must not
// come back as Medium from the cleared screen.
TEST_F(DisplayTest, ASavedPairWithoutSizeShowsWithoutSize)
{
    // With an empty inventory, the pair found in slot 57 can only be the one saved below.
    writeFile(inventoryPath(), QByteArray());
    Frm_Vistrel& window = startWith({ { 13, "57" } });
    window.FormStartup = false;
    window.KeyboardNoSave = false;
    window.ExtendCommentOK = false;
    window.Txt_InventoryNr->setText(QStringLiteral("57"));
    window.LeftSphere = QStringLiteral("-2.25");
    window.RightSphere = QStringLiteral("-2.00");
    // With no size box ticked and no PD entered, the pair is saved with an empty size.
    window.Chk_Medium->setValue(0);
    ASSERT_EQ(window.Cmd_SaveClear_Click(), SaveOutcome::Saved);
    // Saving has ticked Medium again. Without that tick, the 0 expected after the display would
    // prove nothing.
    ASSERT_EQ(window.Chk_Medium->value(), 1); // the cleared screen
    window.DisplayRecord(57);
    // QString compares a null and an empty string as equal, so either passes.
    EXPECT_EQ(window.InventoryTable[57].Size, QString());
    EXPECT_EQ(window.Chk_Medium->value(), 0);
    // The variable was set as "-2.25" without padding; the leading blank shows that the text was
    // formatted anew from the slot.
    EXPECT_EQ(window.Txt_SphereL->text(), QStringLiteral(" -2.25"));
    EXPECT_EQ(window.Txt_SphereR->text(), QStringLiteral(" -2.00"));
}

} // namespace
