#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"

namespace {

class LensmeterBoxTest : public OptionsStartTest { };

struct BoxCase {
    const char* behaviour;
    const char* language; // options field 31
    const char* caption;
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

        options().Txt_MaxSphere->setText(QStringLiteral("25")); // never saved
        options().Opt_KeyboardInput->setValue(true);
        window.Chk_Lensmeter->setValue(0);
        EXPECT_EQ(window.Chk_Enter->value(), 1) << "unticked, the box leaves for manual entry";

        window.Chk_Lensmeter->setValue(1);
        EXPECT_EQ(options().Opt_ReichertAL200->value(), c.reloads);
        EXPECT_EQ(options().Txt_MaxSphere->text(), c.reloads ? QStringLiteral("18") : QStringLiteral("25"))
            << "reading the options again drops what was never saved";
        EXPECT_EQ(window.Chk_Enter->value(), c.reloads ? 0 : 1) << "the lensmeter is the input again";
        Forms::unloadAll();
    }
}

} // namespace
