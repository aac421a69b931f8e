#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "support/window_test.h"
#include "texts/string_table.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

enum class Property { Caption, ToolTip };

QString propertyOf(const QWidget* control, Property property)
{
    if (property == Property::ToolTip)
        return control->toolTip();
    if (control->isWindow())
        return control->windowTitle();
    return captionOf(control);
}

struct RecaptionCase {
    const char* control; // nullptr: the window itself
    Property property;
    int number;
};

constexpr auto C = Property::Caption;
constexpr auto T = Property::ToolTip;

// What the re-captioning puts on the main window: control, property, text number.
const RecaptionCase MainWindowCases[] = {
    { nullptr, C, 1 },
    { "Lbl_Status", C, 25 },
    { "Lbl_NOFILE", C, 26 },
    { "Lbl_Number", C, 27 },
    { "Cmd_LastBlank", C, 28 },
    { "Cmd_NextBlank", C, 29 },
    { "Lbl_HelpLensmeter", C, 30 },
    { "Lbl_HelpManual", C, 31 },
    { "Lbl_PrinterHelp", C, 32 },
    { "Cmd_PrintSelection", C, 33 },
    { "Frm_Left", C, 36 },
    { "Frm_Right", C, 37 },
    { "Lbl_RejectedNr", C, 38 },
    { "Cmd_ClearL", C, 39 },
    { "Cmd_ClearR", C, 40 },
    { "Lbl_SphereL", C, 41 },
    { "Lbl_SphereR", C, 41 },
    { "lbl_CylinderL", C, 42 },
    { "Lbl_CylinderR", C, 42 },
    { "Lbl_AxisL", C, 43 },
    { "Lbl_AxisR", C, 43 },
    { "Lbl_AddL", C, 44 },
    { "Lbl_AddR", C, 44 },
    { "Cmd_BothSphereLeft", C, 45 },
    { "Cmd_BothSphereRight", C, 45 },
    { "Cmd_BothCylinderLeft", C, 45 },
    { "Cmd_BothCylinderRight", C, 45 },
    { "Cmd_BothAxisLeft", C, 45 },
    { "Cmd_BothAxisRight", C, 45 },
    { "Cmd_BothAddLeft", C, 45 },
    { "Cmd_BothAddRight", C, 45 },
    { "Cmd_ClearRecord", C, 46 },
    { "Cmd_TransposeL", C, 47 },
    { "Cmd_TransposeR", C, 47 },
    { "Frm_Flags", C, 48 },
    { "Chk_Sunglasses", C, 49 },
    { "Chk_Reading", C, 50 },
    { "Chk_Progressive", C, 51 },
    { "Chk_Bi_Trifocal", C, 52 },
    { "Chk_Scratched", C, 53 },
    { "Chk_Male", C, 54 },
    { "Chk_Female", C, 55 },
    { "Chk_Either", C, 56 },
    { "Chk_Child", C, 57 },
    { "Chk_Small", C, 58 },
    { "Chk_Medium", C, 59 },
    { "Chk_Large", C, 60 },
    { "Cmd_SaveClear", C, 61 },
    { "Cmd_Exit", C, 62 },
    { "Lbl_Reading", C, 63 },
    { "Lbl_comment", C, 64 },
    { "Lbl_SaveData", C, 65 },
    { "Lbl_ReadingInvalid", C, 66 },
    { "Lbl_Last_Reading", C, 67 },
    { "Lnl_HighestNrRead", C, 68 },
    { "Cmd_ReWriteInventory", C, 69 },
    { "Cmd_BarCapture", C, 70 },
    { "Frm_ManualOrBarcode", C, 71 },
    { "Chk_Enter", C, 72 },
    { "Chk_BarcodeDataEntry", C, 73 },
    { "Lbl_BarcodeHelp", C, 75 },
    { "Cmd_BothSame", C, 79 },
    { "Cmd_Undo", C, 80 },
    { "Frm_Size", C, 81 },
    { "Cmd_ReWriteInventory", T, 82 },
    { "Lbl_Initials", C, 84 },
    { "Lbl_SphereL", T, 373 },
    { "Cmd_BothSphereLeft", T, 374 },
    { "Cmd_BothSphereRight", T, 374 },
    { "Cmd_BothCylinderLeft", T, 375 },
    { "Cmd_BothCylinderRight", T, 375 },
    { "Cmd_BothAxisLeft", T, 376 },
    { "Cmd_BothAxisRight", T, 376 },
    { "Cmd_BothAddLeft", T, 377 },
    { "Cmd_BothAddRight", T, 377 },
    { "Txt_Initials", T, 378 },
};

const RecaptionCase BarReaderCases[] = {
    { nullptr, C, 85 },
    { "Lbl_BarData", C, 86 },
    { "Lbl_LeftOK", C, 89 },
    { "Lbl_RightOK", C, 90 },
    { "Cmd_Save", C, 91 },
    { "Cmd_BarReaderHide", C, 92 },
    { "Cmd_ClearRecord", C, 93 },
    { "Cmd_Print", C, 94 },
    { "Cmd_SwitchKeyboard", C, 95 },
    { "Cmd_LastBlank", C, 96 },
    { "Cmd_NextBlank", C, 97 },
    { "Frm_InvNr", C, 98 },
    { "Frm_Flags", C, 99 },
    { "Chk_Sunglasses", C, 100 },
    { "Chk_Progressive", C, 101 },
    { "Chk_Reading", C, 102 },
    { "Chk_Bi_Trifocal", C, 103 },
    { "Chk_Scratched", C, 104 },
    { "Chk_Male", C, 105 },
    { "Chk_Either", C, 106 },
    { "Chk_Female", C, 107 },
    { "Chk_Child", C, 108 },
    { "Frm_Size", C, 109 },
    { "Chk_Small", C, 110 },
    { "Chk_Medium", C, 111 },
    { "Chk_Large", C, 112 },
    { "Lbl_EntryError", C, 113 },
    { "Cmd_Save", T, 116 },
    { "Cmd_BarReaderHide", T, 117 },
    { "Cmd_ClearRecord", T, 118 },
    { "Cmd_SwitchKeyboard", T, 119 },
    { "Cmd_Print", T, 120 },
};

QString lensmeterSuffix(int language)
{
    switch (language) {
    case 1:
        return QStringLiteral(" Lensmeter");
    case 2:
        return QStringLiteral(" Lensómetro");
    default:
        return {};
    }
}

void checkRecaptioned(QWidget* window, std::span<const RecaptionCase> cases, int language)
{
    for (const RecaptionCase& expected : cases) {
        SCOPED_TRACE(expected.control ? expected.control : "the window");
        QWidget* control
            = expected.control ? window->findChild<QWidget*>(QString::fromLatin1(expected.control)) : window;
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(utf8(propertyOf(control, expected.property)), utf8(::Translate(language, expected.number)))
            << "text " << expected.number;
    }
}

class TranslateMainWindowTest : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    Frm_Vistrel& main = Forms::Vistrel();
};

TEST_P(TranslateMainWindowTest, CaptionsBothWindowsFromTheStringTable)
{
    const int language = GetParam();
    main.Chk_Lensmeter->setText(QStringLiteral("AL200"));
    EXPECT_FALSE(Forms::isBarReaderLoaded());

    main.LanguageNumber = qint16(language);
    main.TranslateMainWindow();

    // The first run loads the bar-code window, hidden.
    ASSERT_TRUE(Forms::isBarReaderLoaded());
    Frm_BarReader& bar = Forms::BarReader();
    EXPECT_TRUE(bar.isHidden());

    checkRecaptioned(&main, MainWindowCases, language);
    checkRecaptioned(&bar, BarReaderCases, language);
    EXPECT_EQ(utf8(main.Chk_Lensmeter->text()),
        utf8(language == 1 || language == 2 ? QStringLiteral("AL200") + lensmeterSuffix(language) : QString()));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslateMainWindowTest, ::testing::Values(1, 2, 0), [](const auto& info) {
    return std::string(info.param == 1 ? "English" : info.param == 2 ? "Spanish" : "NoLanguage");
});

class MainWindowTextsTest : public WindowTest {
protected:
    Frm_Vistrel& main = Forms::Vistrel();

    void recaption(int language)
    {
        main.LanguageNumber = qint16(language);
        main.TranslateMainWindow();
    }
};

TEST_F(MainWindowTextsTest, RightSphereTipFollowsTheLanguage)
{
    recaption(1);
    EXPECT_EQ(main.Lbl_SphereR->toolTip(), QStringLiteral("Double click here to reverse Right Sphere sign +- or -+"));
    recaption(2);
    EXPECT_EQ(main.Lbl_SphereR->toolTip(),
        QStringLiteral("Doble clic aquí para invertir el signo de la Esfera Derecha +- o -+"));
    recaption(0);
    EXPECT_EQ(main.Lbl_SphereR->toolTip(), QString());
}

TEST_F(MainWindowTextsTest, MenuBannerLanguageBoxesAndExpandButtonStayAsTheyStand)
{
    const QString banner = main.Lbl_TypeLensmeter->text();
    QStringList menu;
    for (QAction* entry : main.menuBar()->actions()) {
        menu << entry->text();
        if (entry->menu()) {
            for (QAction* item : entry->menu()->actions())
                menu << item->text();
        }
    }

    recaption(2);

    QStringList after;
    for (QAction* entry : main.menuBar()->actions()) {
        after << entry->text();
        if (entry->menu()) {
            for (QAction* item : entry->menu()->actions())
                after << item->text();
        }
    }
    EXPECT_EQ(after, menu);
    EXPECT_EQ(main.Lbl_TypeLensmeter->text(), banner);
    EXPECT_EQ(main.Chk_SelectEnglish->text(), QStringLiteral("English"));
    EXPECT_EQ(main.Chk_SelectSpanish->text(), QStringLiteral("Español"));
    EXPECT_EQ(Forms::BarReader().Cmd_ExpandWindow->text(), QStringLiteral("&Expand Window"));
}

// ---- Side effects of fetching -------------------------------------------------

struct FontCase {
    int number;
    int language;
    const char* control;
    bool onBarReader;
    double points; // 9: left as it was
    bool bold;
};

// Every control starts a case at 9 points, not bold.
const FontCase FontCases[] = {
    { 2, 1, "Lbl_TypeLensmeter", false, 18, true },
    { 2, 2, "Lbl_TypeLensmeter", false, 14, true },
    { 2, 0, "Lbl_TypeLensmeter", false, 9, false },
    { 2, 3, "Lbl_TypeLensmeter", false, 9, false },
    { 34, 1, "Txt_Status", false, 10, false },
    { 34, 2, "Txt_Status", false, 10, false },
    { 34, 0, "Txt_Status", false, 10, false },
    { 34, 3, "Txt_Status", false, 10, false },
    { 91, 1, "Cmd_Save", true, 18, true },
    { 91, 2, "Cmd_Save", true, 13, true },
    { 91, 0, "Cmd_Save", true, 9, false },
    { 92, 1, "Cmd_BarReaderHide", true, 18, true },
    { 92, 2, "Cmd_BarReaderHide", true, 13, true },
    { 92, 3, "Cmd_BarReaderHide", true, 9, false },
    { 93, 1, "Cmd_ClearRecord", true, 9, true },
    { 93, 2, "Cmd_ClearRecord", true, 9, true },
    { 93, 0, "Cmd_ClearRecord", true, 9, false },
    { 243, 1, "Txt_Status", false, 10, false },
    { 243, 2, "Txt_Status", false, 8, false },
    { 246, 2, "Txt_Status", false, 8, false },
    { 250, 1, "Txt_Status", false, 10, false },
    { 250, 2, "Txt_Status", false, 8, false },
    { 250, 0, "Txt_Status", false, 9, false },
    { 242, 2, "Txt_Status", false, 9, false },
    { 251, 2, "Txt_Status", false, 9, false },
    { 0, 1, "Txt_Status", false, 9, false },
    { 471, 2, "Txt_Status", false, 9, false },
    { -34, 1, "Txt_Status", false, 9, false },
};

TEST_F(MainWindowTextsTest, FetchingSomeEntriesSetsAControlsFont)
{
    for (const FontCase& expected : FontCases) {
        SCOPED_TRACE(std::to_string(expected.number) + " in language " + std::to_string(expected.language));
        QWidget* window = expected.onBarReader ? static_cast<QWidget*>(&Forms::BarReader()) : &main;
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(expected.control));
        ASSERT_NE(control, nullptr);
        setFontSize(control, 9);
        setFontBold(control, false);

        const QString text = main.Translate(expected.language, expected.number);

        EXPECT_EQ(utf8(text), utf8(::Translate(expected.language, expected.number)));
        EXPECT_DOUBLE_EQ(FontSize(control), expected.points);
        EXPECT_EQ(FontBold(control), expected.bold);
    }
}

TEST_F(MainWindowTextsTest, OnlyAFetchThatTouchesTheBarCodeWindowLoadsIt)
{
    main.Translate(0, 91);
    main.Translate(1, 90);
    main.Translate(3, 93);
    EXPECT_FALSE(Forms::isBarReaderLoaded());

    main.Translate(2, 92);
    ASSERT_TRUE(Forms::isBarReaderLoaded());
    EXPECT_TRUE(Forms::BarReader().isHidden());
}

TEST_F(MainWindowTextsTest, NoErrorsPutsTheStatusLineBackToTenPoints)
{
    main.Translate(2, 244);
    EXPECT_DOUBLE_EQ(FontSize(main.Txt_Status), 8);
    EXPECT_EQ(utf8(main.Translate(2, 34)), utf8(::Translate(2, 34)));
    EXPECT_DOUBLE_EQ(FontSize(main.Txt_Status), 10);
}

struct SuffixCase {
    const char* behaviour;
    const char* caption;
    int language;
    const char* result;
};

const SuffixCase SuffixCases[] = {
    { "short name gets the English suffix", "AL200", 1, "AL200 Lensmeter" },
    { "fetching again keeps one suffix", "AL200 Lensmeter", 1, "AL200 Lensmeter" },
    { "the Spanish suffix replaces the English", "AL200 Lensmeter", 2, "AL200 Lensómetro" },
    { "the English suffix replaces the Spanish", "AL200 Lensómetro", 1, "AL200 Lensmeter" },
    { "every suffix at the end goes", "AL200 Lensómetro Lensmeter Lensómetro", 2, "AL200 Lensómetro" },
    { "a suffix inside the name stays", "Lensmeter Lensómetro AL200", 1, "Lensmeter Lensómetro AL200 Lensmeter" },
    { "the design caption takes it too", "No Lensmeter available", 1, "No Lensmeter available Lensmeter" },
    { "an empty caption gives the suffix alone", "", 2, " Lensómetro" },
    { "no language gives the empty text", "AL200 Lensmeter", 0, "" },
};

TEST_F(MainWindowTextsTest, LensmeterEntryAppendsOneSuffixToTheBoxCaption)
{
    for (const SuffixCase& expected : SuffixCases) {
        SCOPED_TRACE(expected.behaviour);
        main.Chk_Lensmeter->setText(QString::fromUtf8(expected.caption));
        EXPECT_EQ(utf8(main.Translate(expected.language, 74)), expected.result);
        EXPECT_EQ(utf8(main.Chk_Lensmeter->text()), expected.caption);
    }
}

TEST_F(MainWindowTextsTest, LensmeterBoxKeepsOneSuffixOverAnyNumberOfRecaptionings)
{
    main.Chk_Lensmeter->setText(QStringLiteral("TL-3000"));
    for (int language : { 1, 1, 2, 2, 1, 2, 1 })
        recaption(language);
    EXPECT_EQ(main.Chk_Lensmeter->text(), QStringLiteral("TL-3000 Lensmeter"));
    recaption(2);
    EXPECT_EQ(main.Chk_Lensmeter->text(), QStringLiteral("TL-3000 Lensómetro"));
}

// ---- The language boxes ----------------------------------------------------

// Counts the runs of the main window's re-captioning, which sets the window
// title first: each run is moved off the title afterwards, so the next one
// changes it again.
class RecaptionCounter : public QObject {
public:
    explicit RecaptionCounter(QWidget* window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowTitleChange
            && m_window->windowTitle() != offTitle()) {
            ++m_count;
            m_window->setWindowTitle(offTitle());
        }
        return false;
    }

private:
    static QString offTitle() { return QStringLiteral("(counted)"); }

    QWidget* m_window;
    int m_count = 0;
};

struct Boxes {
    int mainEnglish, mainSpanish, optionsEnglish, optionsSpanish;
    bool operator==(const Boxes&) const = default;
};

enum class Box { MainEnglish, MainSpanish };

struct SwitchCase {
    const char* behaviour;
    Boxes before;
    int languageBefore;
    Box clicked;
    int value;
    Boxes after;
    int languageAfter;
    int recaptionings;
};

constexpr Boxes AllEnglish { 1, 0, 1, 0 };
constexpr Boxes AllSpanish { 0, 1, 0, 1 };

const SwitchCase SwitchCases[] = {
    { "ticking main Spanish switches all four", AllEnglish, 1, Box::MainSpanish, 1, AllSpanish, 2, 4 },
    { "unticking main English does the same", AllEnglish, 1, Box::MainEnglish, 0, AllSpanish, 2, 4 },
    { "ticking main English switches back", AllSpanish, 2, Box::MainEnglish, 1, AllEnglish, 1, 4 },
    { "unticking main Spanish does the same", AllSpanish, 2, Box::MainSpanish, 0, AllEnglish, 1, 4 },
    { "after a Spanish start, ticking main Spanish makes the pairs agree", { 1, 0, 0, 1 }, 2, Box::MainSpanish, 1,
        AllSpanish, 2, 2 },
    { "after a Spanish start, unticking main English keeps Spanish", { 1, 0, 0, 1 }, 2, Box::MainEnglish, 0, AllSpanish,
        2, 2 },
    { "after a switch in the dialog, ticking main English makes the pairs agree", { 0, 1, 1, 0 }, 1, Box::MainEnglish,
        1, AllEnglish, 1, 2 },
    { "after a switch in the dialog, unticking main Spanish keeps English", { 0, 1, 1, 0 }, 1, Box::MainSpanish, 0,
        AllEnglish, 1, 2 },
};

class LanguageBoxesTest : public WindowTest {
protected:
    Frm_Vistrel& main = Forms::Vistrel();
    Frm_GetOptions& options = Forms::GetOptions();

    // Puts the boxes in a state without running any handler.
    void setBoxes(const Boxes& boxes, int language)
    {
        const std::pair<CheckBox*, int> values[] = { { main.Chk_SelectEnglish, boxes.mainEnglish },
            { main.Chk_SelectSpanish, boxes.mainSpanish }, { options.Chk_SelectEnglish, boxes.optionsEnglish },
            { options.Chk_SelectSpanish, boxes.optionsSpanish } };
        for (const auto& [box, value] : values) {
            const QSignalBlocker quiet(box);
            box->setValue(value);
        }
        main.LanguageNumber = qint16(language);
    }

    Boxes boxes() const
    {
        return { main.Chk_SelectEnglish->value(), main.Chk_SelectSpanish->value(), options.Chk_SelectEnglish->value(),
            options.Chk_SelectSpanish->value() };
    }

    CheckBox* box(Box which) const
    {
        return which == Box::MainEnglish ? main.Chk_SelectEnglish : main.Chk_SelectSpanish;
    }
};

TEST_F(LanguageBoxesTest, MainBoxesDriveTheDialogsBoxesAndRecaption)
{
    for (const SwitchCase& expected : SwitchCases) {
        SCOPED_TRACE(expected.behaviour);
        setBoxes(expected.before, expected.languageBefore);
        auto counter = std::make_unique<RecaptionCounter>(&main);

        box(expected.clicked)->setValue(expected.value);

        EXPECT_EQ(counter->count(), expected.recaptionings);
        counter.reset();
        EXPECT_TRUE(boxes() == expected.after);
        EXPECT_EQ(main.LanguageNumber, expected.languageAfter);
        EXPECT_EQ(utf8(main.Lbl_Status->text()), utf8(::Translate(expected.languageAfter, 25)));
        EXPECT_EQ(utf8(Forms::BarReader().Cmd_Save->text()), utf8(::Translate(expected.languageAfter, 91)));
        EXPECT_EQ(utf8(options.windowTitle()), utf8(::Translate(expected.languageAfter, 170)));
    }
}

TEST_F(LanguageBoxesTest, ABoxSetFromCodeRunsItsHandlerOnceAndTheSameValueRunsNothing)
{
    setBoxes(AllEnglish, 1);
    RecaptionCounter counter(&main);

    // One run of the Spanish box's handler re-captions four times; a second run would give eight.
    main.Chk_SelectSpanish->setValue(1);
    EXPECT_EQ(counter.count(), 4);

    main.Chk_SelectSpanish->setValue(1);
    main.Chk_SelectEnglish->setValue(0);
    EXPECT_EQ(counter.count(), 4);
    EXPECT_TRUE(boxes() == AllSpanish);
}

TEST_F(LanguageBoxesTest, TwoClicksOnTheEnglishBoxAfterASpanishStartSwitchToEnglish)
{
    setBoxes({ 1, 0, 0, 1 }, 2);

    main.Chk_SelectEnglish->setValue(0);
    EXPECT_EQ(main.LanguageNumber, 2);
    main.Chk_SelectEnglish->setValue(1);

    EXPECT_EQ(main.LanguageNumber, 1);
    EXPECT_TRUE(boxes() == AllEnglish);
}

} // namespace
