/*
 * Checks the options dialog as it stands when just loaded, with no options file read. One table
 * gives the starting value of each setting by control name, and the type of the value decides
 * which kind of control is expected and how it is read. The other tests cover the port choice,
 * which controls are shown or locked, and the layout. The layout test visits each container in
 * turn and compares the visible controls that lie directly in it.
 */
#include "options/Frm_GetOptions.h"
#include "platform/screen_fit.h"
#include "support/window_test.h"

#include <QStringList>

#include <variant>

namespace {

class SettingsDefaultsTest : public WindowTest { };

// Values a freshly loaded dialog holds before any options file is read.
struct Default {
    const char* control;
    // The type held must fit the control: a string for a TextBox or ComboBox, an int for a
    // CheckBox, a bool for an OptionButton. A check box is therefore written 1 and not true, which
    // would send it to the OptionButton cast, and that gives a null pointer.
    std::variant<const char*, int, bool> value; // text, box value, option selected
};

// Texts are compared character for character, so ".75" has no leading zero and "00001" keeps all
// of its zeros.
const Default Defaults[] = {
    { "Chk_NOPATH", 0 },
    { "Chk_ReadFileIntoMemory", 1 },
    { "Txt_MaxNrLocations", "32000" },
    { "Txt_LowestAllowedNumber", "00001" },
    { "Txt_NextNumber", "00000" },
    { "Txt_LastUpdateNr", "00000" },
    { "Txt_MaxSphere", "18" },
    { "Txt_MaxCylinder", "8" },
    { "Txt_MaxAdd", "6" },
    { "Txt_MinAdd", ".75" },
    { "Txt_MinReader", "1.00" },
    { "Txt_MaxReader", "4.00" },
    { "Txt_LensAxis", "90" },
    { "Chk_AddEqual", 1 },
    { "Chk_AddSE", 0 },
    { "Chk_AddMinus", 1 },
    { "Chk_AddPlus", 1 },
    { "Chk_AutoReadingDetect", 0 },
    { "Chk_FlagReaders", 0 },
    { "Chk_Diagnostic", 0 },
    { "Chk_RightFirst", 0 },
    { "Chk_English", 1 },
    { "Chk_French", 0 },
    { "Chk_SelectEnglish", 1 },
    { "Chk_SelectSpanish", 0 },
    { "Chk_Unprotect", 0 },
    { "Chk_UnprotectUpdate", 0 },
    { "Opt_AfterON", false },
    { "Opt_AfterOFF", true },
    { "Opt_PrintON", false },
    { "Opt_PrintOFF", true },
    { "Opt_ShowYES", false },
    { "Opt_ShowNO", true },
    { "Opt_PrintDetailed", false },
    { "Opt_PrintBrief", true },
    { "Opt_PrintBriefOnly", false },
    { "Opt_PrintLens", false },
    { "Opt_KeyboardInput", true },
    { "Opt_BarReader", false },
    { "Opt_ReichertAL200", false },
    { "Cmb_ChoosePrinter", "Default" },
    { "Cmb_PrintDetailed", "30256 Shipping Label" },
    { "Cmb_PrintBrief", "30256 Shipping Label" },
    { "Cmb_PrintBriefOnly", "30252 Address Label" },
    { "Cmb_PrintLens", "30252 Address Label" },
};

TEST_F(SettingsDefaultsTest, FreshDialogHoldsTheDesignValues)
{
    Frm_GetOptions& options = Forms::GetOptions();
    for (const Default& expected : Defaults) {
        SCOPED_TRACE(expected.control);
        QWidget* control = options.findChild<QWidget*>(QString::fromLatin1(expected.control));
        // A name that is not in the dialog ends the test here, before the casts below use the
        // pointer.
        ASSERT_NE(control, nullptr);
        if (const auto* text = std::get_if<const char*>(&expected.value)) {
            // The two classes are each cast to before text() is called, since a name in the table
            // may belong to either.
            const QString actual = qobject_cast<ComboBox*>(control) ? qobject_cast<ComboBox*>(control)->text()
                                                                    : qobject_cast<TextBox*>(control)->text();
            EXPECT_EQ(actual.toStdString(), *text);
        } else if (const auto* ticked = std::get_if<int>(&expected.value)) {
            EXPECT_EQ(qobject_cast<CheckBox*>(control)->value(), *ticked);
        } else {
            EXPECT_EQ(qobject_cast<OptionButton*>(control)->value(), std::get<bool>(expected.value));
        }
    }
}

TEST_F(SettingsDefaultsTest, PortOneIsTheOnlySelectedPort)
{
    Frm_GetOptions& options = Forms::GetOptions();
    // The index is the port number, with element 0 standing for no port. Comparing with port == 1
    // requires port 1 to be selected and each other element, "None" included, not to be.
    for (int port = 0; port < int(options.Opt_Comm.size()); ++port)
        EXPECT_EQ(options.Opt_Comm[port]->value(), port == 1) << "port " << port;
    EXPECT_EQ(options.Opt_Comm[0]->text(), QStringLiteral("None"));
    EXPECT_EQ(options.Opt_Comm[18]->text(), QStringLiteral("18"));
}

TEST_F(SettingsDefaultsTest, OnlyTheBriefStyleShowsItsStockAndTheWarningsAreHidden)
{
    Frm_GetOptions& options = Forms::GetOptions();
    // Fits the default in the table above, where Opt_PrintBrief is the selected style; the stock
    // lists of the other three styles stay hidden.
    EXPECT_TRUE(Visible(options.Cmb_PrintBrief));
    EXPECT_FALSE(Visible(options.Cmb_PrintDetailed));
    EXPECT_FALSE(Visible(options.Cmb_PrintBriefOnly));
    EXPECT_FALSE(Visible(options.Cmb_PrintLens));
    EXPECT_TRUE(Visible(options.Chk_AddSE));
    EXPECT_EQ(Top(options.Chk_AddSE), 720);
    EXPECT_FALSE(Visible(options.Lbl_MinError));
    EXPECT_FALSE(Visible(options.Lbl_MaxError));
}

TEST_F(SettingsDefaultsTest, OnlyTheNextNumberIsOpenToTyping)
{
    Frm_GetOptions& options = Forms::GetOptions();
    const QColor grey(224, 224, 224);
    EXPECT_FALSE(options.Txt_NextNumber->Locked());
    // Both number boxes have the same grey, so colour does not show which one takes typing; only
    // Locked() tells them apart.
    EXPECT_EQ(BackColor(options.Txt_NextNumber), grey);
    EXPECT_TRUE(options.Txt_LastUpdateNr->Locked());
    EXPECT_EQ(BackColor(options.Txt_LastUpdateNr), grey);
    EXPECT_TRUE(options.Txt_FilePath->Locked());
}

// The layout is ours beyond the window's size: it must at least let every
// control be seen and clicked.
TEST_F(SettingsDefaultsTest, NoVisibleControlOverlapsAnotherOrLeavesItsFrame)
{
    Frm_GetOptions& options = Forms::GetOptions();
    // In pixels the window is 15135 / 15 = 1009 wide and 10950 / 15 = 730 high.
    EXPECT_EQ(options.width() * 15, 15135);
    EXPECT_EQ(options.height() * 15, 10950);
    // A control's geometry is relative to its parent, so places can be compared only within one
    // container. The client area and each frame are therefore checked separately, and a frame also
    // counts as a control of the container it lies in.
    QList<QWidget*> containers { platform::clientArea(&options) };
    for (Frame* frame : options.findChildren<Frame*>())
        containers.append(frame);
    for (QWidget* container : containers) {
        QList<QWidget*> visible;
        // children() gives direct children only and may include objects that are no widgets, for
        // which the cast gives null. Hidden controls are left out, so one may share its place with
        // a control that is shown.
        for (QObject* child : container->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control && Visible(control) && !control->objectName().isEmpty())
                visible.append(control);
        }
        for (int i = 0; i < visible.size(); ++i) {
            // A control may touch the container's edge, as contains() counts the border pixels as
            // inside.
            EXPECT_TRUE(container->rect().contains(visible[i]->geometry()))
                << visible[i]->objectName().toStdString() << " leaves " << container->objectName().toStdString();
            // Starting at i + 1 compares each pair once and no control with itself: three controls
            // give 0-1, 0-2 and 1-2. Neighbours that touch pass, since one at x 0 with width 10
            // and one at x 10 share no pixel.
            for (int j = i + 1; j < visible.size(); ++j)
                EXPECT_FALSE(visible[i]->geometry().intersects(visible[j]->geometry()))
                    << visible[i]->objectName().toStdString() << " overlaps " << visible[j]->objectName().toStdString();
        }
    }
}

} // namespace
