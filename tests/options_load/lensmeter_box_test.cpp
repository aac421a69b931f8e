/*
 * Checks how the two entry boxes of the main window, Chk_Lensmeter and Chk_Enter, follow the
 * options file and each other. A pass writes an options line, starts the program, works the boxes
 * or calls LoadOptions, and then reads both forms. Loaded forms keep their contents, so each pass
 * ends by unloading them before the next start.
 */
#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"

#include <QTimer>

namespace {

class LensmeterBoxTest : public OptionsStartTest { };

struct BoxCase {
    const char* behaviour;
    const char* language; // options field 31
    const char* caption;
    // Decides every expectation after the second tick: true means 18 and the lensmeter, false
    // means 25 and manual entry.
    bool reloads;
};

TEST_F(LensmeterBoxTest, TickingTheBoxGoesBackToTheConfiguredLensmeterWhenItsCaptionIsKnown)
{
    const BoxCase cases[] = {
        { "the English caption selects the model and reads the options again", "1", "AL200 Lensmeter", true },
        { "the Spanish caption is no model's, so nothing happens", "2", "AL200 Lensómetro", false },
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writeOptions(lineWith({ { 1, "REICHERT AL200" }, { 9, "18" }, { 16, "NO" }, { 31, c.language } }));
        Frm_Vistrel& window = start();
        EXPECT_EQ(window.Chk_Lensmeter->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(window.Chk_Lensmeter->value(), 1) << "the serial row ticks it";
        EXPECT_EQ(window.Chk_Enter->value(), 0) << "ticking it by the row ran no handler";

        // Field 9 holds 18, so 18 in this box later proves a new read and 25 proves there was
        // none.
        options().Txt_MaxSphere->setText(QStringLiteral("25")); // never saved
        // Moves the selection off the AL200 button, so finding it selected later shows that the
        // caption did it.
        options().Opt_KeyboardInput->setValue(true);
        window.Chk_Enter->setValue(1);
        EXPECT_TRUE(Visible(window.Txt_Reading)) << "manual entry beside the lensmeter keeps its readings";
        window.Chk_Lensmeter->setValue(0);
        EXPECT_EQ(window.Chk_Enter->value(), 1) << "unticked, the box leaves for manual entry";
        EXPECT_TRUE(Visible(window.Frm_Entry));
        EXPECT_FALSE(Visible(window.Txt_Reading)) << "the manual set-up ran again, without the lensmeter";

        window.Chk_Lensmeter->setValue(1);
        EXPECT_EQ(options().Opt_ReichertAL200->value(), c.reloads);
        EXPECT_EQ(options().Txt_MaxSphere->text(), c.reloads ? QStringLiteral("18") : QStringLiteral("25"))
            << "reading the options again drops what was never saved";
        EXPECT_EQ(window.Chk_Enter->value(), c.reloads ? 0 : 1) << "the lensmeter is the input again";
        EXPECT_EQ(Visible(window.Frm_Entry), !c.reloads);
        Forms::unloadAll();
    }
}

TEST_F(LensmeterBoxTest, AKeypadOrBarCodeRowSetsItsEntryUpAlsoWhenTheBoxAlreadyStoodSo)
{
    const struct {
        const char* key;
        int manual;
        int banner;
    } rows[] = { { "KEYBOARD INPUT", 1, 23 }, { "BARCODE INPUT", 0, 2 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        writeOptions(lineWith({ { 1, row.key }, { 16, "NO" } }));
        Frm_Vistrel& window = start();
        window.Timer1->stop();
        ASSERT_EQ(window.Chk_Enter->value(), row.manual);
        window.RawReading[1] = QStringLiteral("half a reading");
        window.RawReading[2] = QStringLiteral("another");
        window.Lbl_TypeLensmeter->setText(QStringLiteral("changed since"));
        // The file has not changed, so Chk_Enter already has the value its row gives and setting
        // it again is no change. The banner and the buffers must be put right by the load itself.
        window.LoadOptions();
        EXPECT_EQ(window.Lbl_TypeLensmeter->text(), window.Translate(1, row.banner));
        if (row.manual) {
            EXPECT_TRUE(window.RawReading[1].isEmpty() && window.RawReading[2].isEmpty())
                << "manual entry starts with empty receive buffers";
        }
        Forms::unloadAll();
    }
}

} // namespace
