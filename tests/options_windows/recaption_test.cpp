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
    int number;
    Property property = Property::Caption;
    int index = -1; // element of a control array
};

const Recaption OptionsDialogTexts[] = {
    { nullptr, 170 },
    { "Lbl_HelpOptions", 171 },
    { "Fra_GetLensmeter", 172 },
    { "Frm_Language", 173 },
    { "Lbl_Language", 174 },
    { "Chk_English", 175 },
    { "Chk_French", 176 },
    { "Fra_CommPort", 177 },
    { "Opt_Comm", 178, Property::Caption, 0 },
    { "Fra_EnterPath", 179 },
    { "Chk_NOPATH", 180 },
    { "Chk_ReadFileIntoMemory", 181 },
    { "Lbl_FileNameID", 182 },
    { "cmd_ClickAndRebuild", 183 },
    { "Frm_Program_Language", 184 },
    { "Fra_PrintingControl", 185 },
    { "Lbl_ChoosePrinter", 186 },
    { "Fra_PrintingOnOff", 187 },
    { "Opt_PrintON", 188 },
    { "Opt_PrintOFF", 189 },
    { "Opt_AfterON", 188 },
    { "Opt_AfterOFF", 189 },
    { "Fra_PrintAfter", 190 },
    { "Fra_ShowInventoryNr", 191 },
    { "Opt_ShowYES", 192 },
    { "Opt_ShowNO", 193 },
    { "Frm_PrintoutSelection", 195 },
    { "Opt_PrintDetailed", 196 },
    { "Opt_PrintBrief", 197 },
    { "Opt_PrintLens", 198 },
    { "Opt_PrintBriefOnly", 199 },
    { "Chk_AddSE", 200 },
    { "Frm_OtherOptions", 201 },
    { "Chk_AddEqual", 202 },
    { "Chk_AddPlus", 203 },
    { "Chk_AutoReadingDetect", 204 },
    { "Chk_AddMinus", 205 },
    { "Chk_RightFirst", 206 },
    { "Chk_FlagReaders", 207 },
    { "Chk_Diagnostic", 208 },
    { "Lbl_ReaderPower", 209 },
    { "Lbl_MinError", 210 },
    { "Lbl_MaxError", 210 },
    { "Lbl_LensAxis", 211 },
    { "Lbl_NotSaved", 212 },
    { "Frm_Maximums", 213 },
    { "Lbl_MaxSphere", 214 },
    { "Lbl_MaxCylinder", 215 },
    { "Lbl_MaxAdd", 216 },
    { "Lbl_MinAdd", 217 },
    { "Lbl_MaxNrLocations", 218 },
    { "Cmd_Save", 219 },
    { "Frm_PreviousNextNumber", 220 },
    { "Lbl_PreviousNextNr", 221 },
    { "Lbl_LastUpdateNr", 222 },
    { "Lbl_LowestAllowed", 223 },
    { "Chk_Unprotect", 224 },
    { "Chk_UnprotectUpdate", 224 },
    { "Lbl_InventoryNumber", 225 },
    { "Cmd_Continue", 226 },
    { "cmd_ClickAndRebuild", 379, Property::ToolTip },
};

const Recaption AboutWindowTexts[] = {
    { "Lbl_Lady", 227 },
    { "Frm_Lady", 228 },
    { "Lbl_Man", 229 },
    { "Frm_Man", 230 },
    { "Lbl_About0", 231 },
    { "Lbl_ClickPictures", 232 },
    { "Label3", 233 },
    { "Label4", 234 },
    { "Cmd_AboutClose", 235 },
    { nullptr, 241 },
};

QString caption(const QWidget* control)
{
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
    for (QWidget* control : window.findChildren<QWidget*>(QString::fromLatin1(entry.control)))
        if (entry.index < 0 || control->property("Index").toInt() == entry.index)
            return control;
    return nullptr;
}

QString key(QWidget& window, const QWidget* control, Property property)
{
    return (control == &window ? QStringLiteral("window") : control->objectName())
        + QStringLiteral("#%1#%2").arg(control->property("Index").toInt()).arg(int(property));
}

// Every caption and tooltip of the window and its controls.
QMap<QString, QString> allTexts(QWidget& window)
{
    QMap<QString, QString> texts;
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.prepend(&window);
    for (QWidget* control : controls) {
        if (control->objectName().isEmpty())
            continue;
        texts[key(window, control, Property::Caption)] = caption(control);
        texts[key(window, control, Property::ToolTip)] = control->toolTip();
    }
    return texts;
}

class RecaptionTest : public WindowTest, public ::testing::WithParamInterface<int> { };

void expectRecaptioned(
    QWidget& window, const QMap<QString, QString>& design, std::span<const Recaption> table, int language)
{
    QMap<QString, QString> expected = design;
    for (const Recaption& entry : table) {
        QWidget* control = find(window, entry);
        ASSERT_NE(control, nullptr) << entry.control;
        const QString text = ::Translate(language, entry.number);
        if (language == 1 || language == 2) {
            EXPECT_FALSE(text.isEmpty()) << "text " << entry.number;
        }
        expected[key(window, control, entry.property)] = text;
    }
    const QMap<QString, QString> actual = allTexts(window);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(actual.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
}

// Each listed control takes its text in the language; every other caption
// and tooltip keeps its design text.
TEST_P(RecaptionTest, OptionsDialogAndAboutWindowTakeTheirTexts)
{
    const int language = GetParam();
    Frm_Vistrel& main = Forms::Vistrel();
    const QMap<QString, QString> optionsDesign = allTexts(Forms::GetOptions());
    const QMap<QString, QString> aboutDesign = allTexts(Forms::About());

    main.LanguageNumber = qint16(language);
    main.TranslateOptionsWindow();

    expectRecaptioned(Forms::GetOptions(), optionsDesign, OptionsDialogTexts, language);
    expectRecaptioned(Forms::About(), aboutDesign, AboutWindowTexts, language);
}

INSTANTIATE_TEST_SUITE_P(Languages, RecaptionTest, ::testing::Values(1, 2, 0), [](const auto& info) {
    return info.param == 1 ? std::string("English")
        : info.param == 2  ? std::string("Spanish")
                           : std::string("NoLanguage");
});

class AboutLoadTest : public WindowTest { };

TEST_F(AboutLoadTest, FirstRecaptioningLoadsTheAboutWindowHidden)
{
    Frm_Vistrel& main = Forms::Vistrel();
    main.LanguageNumber = 1;
    ASSERT_FALSE(Forms::isAboutLoaded());
    main.TranslateOptionsWindow();
    ASSERT_TRUE(Forms::isAboutLoaded());
    EXPECT_FALSE(Forms::About().isVisible());
    EXPECT_EQ(Forms::About().windowTitle(), ::Translate(1, 241));
}

} // namespace
