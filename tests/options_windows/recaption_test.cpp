/*
 * Checks which texts of the options dialog and the About window change with the language, and that
 * no others do. The texts of both windows are first collected as designed, then again after
 * captioning in language 1, 2 and 0. Two tables list the controls that must change;
 * expectRecaptioned compares them across the runs and holds everything not listed to its design
 * text. A separate test checks that the first captioning loads the About window without showing
 * it.
 */
#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "support/window_test.h"
#include "texts/Frm_About.h"
#include "texts/string_table.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>

#include <span>
#include <string>

namespace {

enum class Property { Caption, ToolTip };

struct Recaption {
    const char* control; // nullptr: the window itself
    Property property = Property::Caption;
    // -1 takes the first control of that name; a number is matched against the control's "Index"
    // property.
    int index = -1; // element of a control array
    bool sameInBoth = false; // the table's English and Spanish texts are the same
};

// A control that gains a translated text must be added here, or the check on unlisted texts fails.
// Opt_Comm is listed for element 0 alone, so the other ports must keep their captions, and
// cmd_ClickAndRebuild has two rows, one for its caption and one for its tooltip.
const Recaption OptionsDialogTexts[] = {
    { nullptr },
    { "Lbl_HelpOptions" },
    { "Fra_GetLensmeter" },
    { "Frm_Language" },
    { "Lbl_Language" },
    { "Chk_English" },
    { "Chk_French" },
    { "Fra_CommPort" },
    { "Opt_Comm", Property::Caption, 0 },
    { "Fra_EnterPath" },
    { "Chk_NOPATH" },
    { "Chk_ReadFileIntoMemory" },
    { "Lbl_FileNameID" },
    { "cmd_ClickAndRebuild" },
    { "Frm_Program_Language" },
    { "Fra_PrintingControl" },
    { "Lbl_ChoosePrinter" },
    { "Fra_PrintingOnOff" },
    { "Opt_PrintON" },
    { "Opt_PrintOFF" },
    { "Opt_AfterON" },
    { "Opt_AfterOFF" },
    { "Fra_PrintAfter" },
    { "Fra_ShowInventoryNr" },
    { "Opt_ShowYES" },
    { "Opt_ShowNO", Property::Caption, -1, true },
    { "Frm_PrintoutSelection" },
    { "Opt_PrintDetailed" },
    { "Opt_PrintBrief" },
    { "Opt_PrintLens" },
    { "Opt_PrintBriefOnly" },
    { "Chk_AddSE" },
    { "Frm_OtherOptions" },
    { "Chk_AddEqual" },
    { "Chk_AddPlus" },
    { "Chk_AutoReadingDetect" },
    { "Chk_AddMinus" },
    { "Chk_RightFirst" },
    { "Chk_FlagReaders" },
    { "Chk_Diagnostic" },
    { "Lbl_ReaderPower" },
    { "Lbl_MinError", Property::Caption, -1, true },
    { "Lbl_MaxError", Property::Caption, -1, true },
    { "Lbl_LensAxis" },
    { "Lbl_NotSaved" },
    { "Frm_Maximums" },
    { "Lbl_MaxSphere" },
    { "Lbl_MaxCylinder" },
    { "Lbl_MaxAdd" },
    { "Lbl_MinAdd" },
    { "Lbl_MaxNrLocations" },
    { "Cmd_Save" },
    { "Frm_PreviousNextNumber" },
    { "Lbl_PreviousNextNr" },
    { "Lbl_LastUpdateNr" },
    { "Lbl_LowestAllowed" },
    { "Chk_Unprotect" },
    { "Chk_UnprotectUpdate" },
    { "Lbl_InventoryNumber" },
    { "Cmd_Continue" },
    { "cmd_ClickAndRebuild", Property::ToolTip },
};

const Recaption AboutWindowTexts[] = {
    { "Lbl_Lady" },
    { "Frm_Lady" },
    { "Lbl_Man" },
    { "Frm_Man" },
    { "Lbl_About0" },
    { "Lbl_ClickPictures" },
    { "Label3" },
    { "Label4" },
    { "Cmd_AboutClose" },
    { nullptr },
};

QString caption(const QWidget* control)
{
    // The window test comes first so that the title is taken for a window of whatever class.
    // Controls that are no button, group box or label give an empty text, so what is typed in a
    // text box does not count as a caption.
    if (control->isWindow())
        return control->windowTitle();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

QWidget* find(QWidget& window, const Recaption& entry)
{
    if (!entry.control)
        return &window;
    // The elements of a control array share one object name, so the name alone may find several
    // and the index picks among them. With no match the result is nullptr, which the caller
    // asserts against.
    for (QWidget* control : window.findChildren<QWidget*>(QString::fromLatin1(entry.control)))
        if (entry.index < 0 || control->property("Index").toInt() == entry.index)
            return control;
    return nullptr;
}

QString key(QWidget& window, const QWidget* control, Property property)
{
    // Element 0 of Opt_Comm gives "Opt_Comm#0#0" for its caption and "Opt_Comm#0#1" for its
    // tooltip. A control without an "Index" property also gets 0, as an invalid QVariant converts
    // to that.
    return (control == &window ? QStringLiteral("window") : control->objectName())
        + QStringLiteral("#%1#%2").arg(control->property("Index").toInt()).arg(int(property));
}

// Every caption and tooltip of the window and its controls.
QMap<QString, QString> allTexts(QWidget& window)
{
    QMap<QString, QString> texts;
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    // findChildren leaves out the window itself, so it is added for its title and tooltip.
    controls.prepend(&window);
    for (QWidget* control : controls) {
        // Nameless controls could not be told apart by key and are skipped. This holds for the
        // window too: without an object name its title would be missing from the map.
        if (control->objectName().isEmpty())
            continue;
        texts[key(window, control, Property::Caption)] = caption(control);
        texts[key(window, control, Property::ToolTip)] = control->toolTip();
    }
    return texts;
}

class RecaptionTest : public WindowTest { };

struct Texts {
    QMap<QString, QString> options, about;
};

// One call captions both windows, so both are collected after it. The maps hold copies of the
// texts, which the next run therefore cannot change.
Texts recaptionIn(int language)
{
    Frm_Vistrel& main = Forms::Vistrel();
    main.LanguageNumber = qint16(language);
    main.TranslateOptionsWindow();
    return { allTexts(Forms::GetOptions()), allTexts(Forms::About()) };
}

void expectRecaptioned(QWidget& window, const QMap<QString, QString>& design, std::span<const Recaption> table,
    const QMap<QString, QString>& english, const QMap<QString, QString>& spanish, const QMap<QString, QString>& none)
{
    // Starts as the whole design; each table row takes its own key out, and what is left must not
    // have changed.
    QMap<QString, QString> unlisted = design;
    for (const Recaption& entry : table) {
        QWidget* control = find(window, entry);
        // A failed ASSERT leaves only this function, so the test still goes on to the other
        // window.
        ASSERT_NE(control, nullptr) << entry.control;
        const QString name = key(window, control, entry.property);
        SCOPED_TRACE(name.toStdString());
        unlisted.remove(name);
        const QString inEnglish = english.value(name), inSpanish = spanish.value(name);
        // A key missing from the map reads as an empty string, so this also catches a text that
        // was not collected.
        EXPECT_FALSE(inEnglish.isEmpty());
        if (entry.sameInBoth) {
            EXPECT_EQ(inEnglish.toStdString(), inSpanish.toStdString());
        } else {
            EXPECT_NE(inEnglish.toStdString(), inSpanish.toStdString());
        }
        EXPECT_TRUE(isOneTextInBothLanguages(inEnglish, inSpanish))
            << inEnglish.toStdString() << " / " << inSpanish.toStdString();
        // Language 0 has no texts, so a listed control must end up empty; one that kept its
        // Spanish text was not captioned in that run.
        EXPECT_EQ(none.value(name).toStdString(), "");
    }
    // All three runs are compared with the design: "Opt_Comm#5#0", for one, must read the same
    // after English, Spanish and language 0.
    for (const auto* run : { &english, &spanish, &none }) {
        for (auto it = unlisted.cbegin(); it != unlisted.cend(); ++it)
            EXPECT_EQ(run->value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    }
}

// Each listed control takes a text of the table in each language, the two
// differ, and no language leaves them empty; every other caption and
// tooltip keeps its design text.
TEST_F(RecaptionTest, OptionsDialogAndAboutWindowTakeTheirTextsInEitherLanguage)
{
    // The design must be read before the first recaptionIn, which overwrites the captions.
    const QMap<QString, QString> optionsDesign = allTexts(Forms::GetOptions());
    const QMap<QString, QString> aboutDesign = allTexts(Forms::About());

    const Texts english = recaptionIn(1);
    const Texts spanish = recaptionIn(2);
    const Texts none = recaptionIn(0);

    expectRecaptioned(
        Forms::GetOptions(), optionsDesign, OptionsDialogTexts, english.options, spanish.options, none.options);
    expectRecaptioned(Forms::About(), aboutDesign, AboutWindowTexts, english.about, spanish.about, none.about);
}

class AboutLoadTest : public WindowTest { };

TEST_F(AboutLoadTest, FirstRecaptioningLoadsTheAboutWindowHidden)
{
    Frm_Vistrel& main = Forms::Vistrel();
    main.LanguageNumber = 1;
    // Asked before anything calls Forms::About(), since taking a reference to the window needs it
    // loaded and would hide whether the captioning did it.
    ASSERT_FALSE(Forms::isAboutLoaded());
    main.TranslateOptionsWindow();
    ASSERT_TRUE(Forms::isAboutLoaded());
    EXPECT_FALSE(Forms::About().isVisible());
    EXPECT_EQ(Forms::About().windowTitle(), ::Translate(1, 241));
}

} // namespace
