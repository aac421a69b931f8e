/*
 * Checks what re-captioning and text fetching do to the main, bar-code and options windows:
 * captions and tooltips in each language, the fonts that some fetches set on the way, the suffix
 * on the lensmeter box, and how two pairs of language boxes stay in step. Expected results stand
 * in tables, and loops run them against the live windows. Those windows keep their state from one
 * row to the next, so each loop first resets the font, caption or boxes it is about to check.
 * Language 1 is English, 2 is Spanish, and 0 is neither and leaves the captions empty.
 */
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
#include <vector>

namespace {

// Checks compare std::string rather than QString because a failed check then prints the text in
// readable form.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

enum class Property { Caption, ToolTip };

// The tooltip is looked at first because windows and controls read it the same way; only the
// caption differs, being the title on a top-level window.
QString propertyOf(const QWidget* control, Property property)
{
    if (property == Property::ToolTip)
        return control->toolTip();
    if (control->isWindow())
        return control->windowTitle();
    return captionOf(control);
}

// One text to check. A control with both a caption and a tooltip has two rows, and the name is the
// object name by which the control is looked up.
struct Captioned {
    const char* control; // nullptr: the window itself
    Property property;
};

constexpr auto C = Property::Caption;
constexpr auto T = Property::ToolTip;

// What the re-captioning captions on the main window.
const Captioned MainWindowControls[] = {
    { nullptr, C },
    { "Lbl_Status", C },
    { "Lbl_NOFILE", C },
    { "Lbl_Number", C },
    { "Cmd_LastBlank", C },
    { "Cmd_NextBlank", C },
    { "Lbl_HelpLensmeter", C },
    { "Lbl_HelpManual", C },
    { "Lbl_PrinterHelp", C },
    { "Cmd_PrintSelection", C },
    { "Frm_Left", C },
    { "Frm_Right", C },
    { "Lbl_RejectedNr", C },
    { "Cmd_ClearL", C },
    { "Cmd_ClearR", C },
    { "Lbl_SphereL", C },
    { "Lbl_SphereR", C },
    { "lbl_CylinderL", C },
    { "Lbl_CylinderR", C },
    { "Lbl_AxisL", C },
    { "Lbl_AxisR", C },
    { "Lbl_AddL", C },
    { "Lbl_AddR", C },
    { "Cmd_BothSphereLeft", C },
    { "Cmd_BothSphereRight", C },
    { "Cmd_BothCylinderLeft", C },
    { "Cmd_BothCylinderRight", C },
    { "Cmd_BothAxisLeft", C },
    { "Cmd_BothAxisRight", C },
    { "Cmd_BothAddLeft", C },
    { "Cmd_BothAddRight", C },
    { "Cmd_ClearRecord", C },
    { "Cmd_TransposeL", C },
    { "Cmd_TransposeR", C },
    { "Frm_Flags", C },
    { "Chk_Sunglasses", C },
    { "Chk_Reading", C },
    { "Chk_Progressive", C },
    { "Chk_Bi_Trifocal", C },
    { "Chk_Scratched", C },
    { "Chk_Male", C },
    { "Chk_Female", C },
    { "Chk_Either", C },
    { "Chk_Child", C },
    { "Chk_Small", C },
    { "Chk_Medium", C },
    { "Chk_Large", C },
    { "Cmd_SaveClear", C },
    { "Cmd_Exit", C },
    { "Lbl_Reading", C },
    { "Lbl_comment", C },
    { "Lbl_SaveData", C },
    { "Lbl_ReadingInvalid", C },
    { "Lbl_Last_Reading", C },
    { "Lnl_HighestNrRead", C },
    { "Cmd_ReWriteInventory", C },
    { "Cmd_BarCapture", C },
    { "Frm_ManualOrBarcode", C },
    { "Chk_Enter", C },
    { "Chk_BarcodeDataEntry", C },
    { "Lbl_BarcodeHelp", C },
    { "Cmd_BothSame", C },
    { "Cmd_Undo", C },
    { "Frm_Size", C },
    { "Cmd_ReWriteInventory", T },
    { "Lbl_Initials", C },
    { "Lbl_SphereL", T },
    { "Cmd_BothSphereLeft", T },
    { "Cmd_BothSphereRight", T },
    { "Cmd_BothCylinderLeft", T },
    { "Cmd_BothCylinderRight", T },
    { "Cmd_BothAxisLeft", T },
    { "Cmd_BothAxisRight", T },
    { "Cmd_BothAddLeft", T },
    { "Cmd_BothAddRight", T },
    { "Txt_Initials", T },
};

// Several names here, such as Cmd_ClearRecord and Frm_Flags, also stand in the main window's list.
// They are different controls, told apart only by the window in which the search starts.
const Captioned BarReaderControls[] = {
    { nullptr, C },
    { "Lbl_BarData", C },
    { "Lbl_LeftOK", C },
    { "Lbl_RightOK", C },
    { "Cmd_Save", C },
    { "Cmd_BarReaderHide", C },
    { "Cmd_ClearRecord", C },
    { "Cmd_Print", C },
    { "Cmd_SwitchKeyboard", C },
    { "Cmd_LastBlank", C },
    { "Cmd_NextBlank", C },
    { "Frm_InvNr", C },
    { "Frm_Flags", C },
    { "Chk_Sunglasses", C },
    { "Chk_Progressive", C },
    { "Chk_Reading", C },
    { "Chk_Bi_Trifocal", C },
    { "Chk_Scratched", C },
    { "Chk_Male", C },
    { "Chk_Either", C },
    { "Chk_Female", C },
    { "Chk_Child", C },
    { "Frm_Size", C },
    { "Chk_Small", C },
    { "Chk_Medium", C },
    { "Chk_Large", C },
    { "Lbl_EntryError", C },
    { "Cmd_Save", T },
    { "Cmd_BarReaderHide", T },
    { "Cmd_ClearRecord", T },
    { "Cmd_SwitchKeyboard", T },
    { "Cmd_Print", T },
};

// The suffix carries its own leading space, so it can be joined straight to a name: "AL200" and
// language 1 give "AL200 Lensmeter".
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

// Gives one entry for each row, in the order of the list, so results of several runs can be
// compared by index. A control that is not found still takes its place, with a marker text that is
// the same in every language and so fails the comparison of English with Spanish.
std::vector<QString> captionsOf(QWidget* window, std::span<const Captioned> controls)
{
    std::vector<QString> captions;
    for (const Captioned& listed : controls) {
        QWidget* control = listed.control ? window->findChild<QWidget*>(QString::fromLatin1(listed.control)) : window;
        captions.push_back(control ? propertyOf(control, listed.property) : QStringLiteral("(no such control)"));
    }
    return captions;
}

class TranslateMainWindowTest : public WindowTest {
protected:
    Frm_Vistrel& main = Forms::Vistrel();

    // The result of one run; `main` and `bar` follow the row order of MainWindowControls and
    // BarReaderControls.
    struct Captions {
        std::vector<QString> main, bar;
        QString lensmeterBox;
    };

    Captions recaptionIn(int language)
    {
        // Re-captioning builds the box's new caption from the one it has, and a run in language 0
        // empties it. Putting the bare name back each time makes the three runs independent of
        // their order.
        main.Chk_Lensmeter->setText(QStringLiteral("AL200"));
        // Sets the number directly instead of clicking a language box, so exactly one
        // re-captioning runs and languages that no box offers, such as 0, can be tried.
        main.LanguageNumber = qint16(language);
        main.TranslateMainWindow();
        return { captionsOf(&main, MainWindowControls), captionsOf(&Forms::BarReader(), BarReaderControls),
            main.Chk_Lensmeter->text() };
    }
};

// All three vectors must hold one entry for each row of `controls`, since one index walks them
// together.
void expectCaptionedInBothLanguages(std::span<const Captioned> controls, const std::vector<QString>& english,
    const std::vector<QString>& spanish, const std::vector<QString>& none)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(controls[i].control ? controls[i].control : "the window");
        SCOPED_TRACE(controls[i].property == T ? "tooltip" : "caption");
        EXPECT_FALSE(english[i].isEmpty());
        EXPECT_NE(utf8(english[i]), utf8(spanish[i]));
        // Differing is not enough, as captions from two unrelated entries would differ too; the
        // pair must be one text in its two languages.
        EXPECT_TRUE(isOneTextInBothLanguages(english[i], spanish[i])) << utf8(english[i]) << " / " << utf8(spanish[i]);
        EXPECT_EQ(utf8(none[i]), "");
    }
}

// Every listed control takes a text of the table in each language, the two
// differ, and no language leaves them empty.
TEST_F(TranslateMainWindowTest, CaptionsBothWindowsFromTheStringTableInEitherLanguage)
{
    // Pins the starting state, without which the check after the first run would not show that the
    // run did the loading.
    EXPECT_FALSE(Forms::isBarReaderLoaded());
    const Captions english = recaptionIn(1);

    // The first run loads the bar-code window, hidden.
    ASSERT_TRUE(Forms::isBarReaderLoaded());
    EXPECT_TRUE(Forms::BarReader().isHidden());

    const Captions spanish = recaptionIn(2);
    const Captions none = recaptionIn(0);
    expectCaptionedInBothLanguages(MainWindowControls, english.main, spanish.main, none.main);
    expectCaptionedInBothLanguages(BarReaderControls, english.bar, spanish.bar, none.bar);
    EXPECT_EQ(utf8(english.lensmeterBox), utf8(QStringLiteral("AL200") + lensmeterSuffix(1)));
    EXPECT_EQ(utf8(spanish.lensmeterBox), utf8(QStringLiteral("AL200") + lensmeterSuffix(2)));
    // Without a language the name goes too, not just the suffix.
    EXPECT_EQ(utf8(none.lensmeterBox), "");
}

class MainWindowTextsTest : public WindowTest {
protected:
    Frm_Vistrel& main = Forms::Vistrel();

    // Unlike recaptionIn, leaves the lensmeter box's caption alone, so a test can watch what
    // repeated runs do to it.
    void recaption(int language)
    {
        main.LanguageNumber = qint16(language);
        main.TranslateMainWindow();
    }
};

// MainWindowControls has no row for this tooltip; its exact wording is checked here instead, along
// with its clearing in language 0.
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

// Compares the menu bar's entries and the items one level below them before and after a switch to
// Spanish. The lists are compared in order, so an entry that is added, lost or moved fails as well
// as one that is renamed.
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
    // The entry to fetch. Some rows sit just outside a group that sets a font: in Spanish, 243 and
    // 250 give 8 points, while their neighbours 242 and 251 leave the 9 alone.
    int number;
    int language;
    const char* control;
    // Chooses the window that is searched for the control.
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
        // Without this reset a size left by the row before could pass for the result: 34 in
        // English sets the status line to 10 points, which is also what the next row expects.
        setFontSize(control, 9);
        setFontBold(control, false);

        const QString text = main.Translate(expected.language, expected.number);

        // The method must return exactly what the free function reads from the table; the font
        // change is a side effect on top. Entry 243 shows that it depends on the language: 10
        // points in English, 8 in Spanish.
        EXPECT_EQ(utf8(text), utf8(::Translate(expected.language, expected.number)));
        EXPECT_DOUBLE_EQ(FontSize(control), expected.points);
        EXPECT_EQ(FontBold(control), expected.bold);
    }
}

TEST_F(MainWindowTextsTest, OnlyAFetchThatTouchesTheBarCodeWindowLoadsIt)
{
    // None of these three sets a font on the bar-code window: 91 and 93 do so only in languages 1
    // and 2, and 90 is not among the entries that do. The window must therefore still be unloaded.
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
    // Brings the line down to 8 points first, so that the 10 found at the end can only come from
    // fetching entry 34.
    main.Translate(2, 244);
    EXPECT_DOUBLE_EQ(FontSize(main.Txt_Status), 8);
    EXPECT_EQ(utf8(main.Translate(2, 34)), utf8(::Translate(2, 34)));
    EXPECT_DOUBLE_EQ(FontSize(main.Txt_Status), 10);
}

// One fetch of the lensmeter entry: the box's caption beforehand and the text expected back. The
// strings are UTF-8, hence fromUtf8 on the way in and utf8 on the way out.
struct SuffixCase {
    const char* behaviour;
    const char* caption;
    int language;
    const char* result;
};

// The rule behind the rows: every suffix at the end of the caption is taken off, in either
// language, and then one is added in the language asked for. "AL200 Lensómetro Lensmeter
// Lensómetro" in Spanish loses three and gains one. A suffix followed by other text is part of the
// name and stays.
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
        // The fetch only returns the new caption; the box keeps its old one until a re-captioning
        // sets it.
        EXPECT_EQ(utf8(main.Chk_Lensmeter->text()), expected.caption);
    }
}

TEST_F(MainWindowTextsTest, LensmeterBoxKeepsOneSuffixOverAnyNumberOfRecaptionings)
{
    main.Chk_Lensmeter->setText(QStringLiteral("TL-3000"));
    // Mixes repeats with switches in both directions and ends on 1, so the English suffix must be
    // the one left. Here each run starts from the caption that the run before it made.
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
        // Qt drops the filter by itself when the counter is destroyed, so counting lasts exactly
        // as long as the object.
        window->installEventFilter(this);
    }

    int count() const { return m_count; }

protected:
    // Setting the title in here sends another title event straight back into this filter; the
    // comparison with offTitle() ends that. One run thus goes: new title, count 1, title
    // "(counted)", second event ignored. Returning false lets the window handle the event as
    // usual.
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

// The ticks of the four language boxes, 1 for ticked and 0 for not. Rows fill it by position, so
// the order matters: { 1, 0, 0, 1 } is English on the main window and Spanish in the dialog.
struct Boxes {
    int mainEnglish, mainSpanish, optionsEnglish, optionsSpanish;
    bool operator==(const Boxes&) const = default;
};

enum class Box { MainEnglish, MainSpanish };

// One change to one box and the state it must lead to. `value` has to differ from what `before`
// gives the clicked box, or no handler would run.
struct SwitchCase {
    const char* behaviour;
    Boxes before;
    int languageBefore;
    Box clicked;
    int value;
    Boxes after;
    int languageAfter;
    // In these rows it equals the number of boxes whose value changes: 4 when both pairs switch, 2
    // when the dialog's pair already shows the language that results.
    int recaptionings;
};

constexpr Boxes AllEnglish { 1, 0, 1, 0 };
constexpr Boxes AllSpanish { 0, 1, 0, 1 };

// In the rows where the pairs disagree, the language beforehand is the one the dialog's pair
// shows: { 1, 0, 0, 1 } goes with 2 and { 0, 1, 1, 0 } with 1.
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
            // Holds for this box until the end of the pass. Without it the first change would run
            // a handler that moves the other boxes and re-captions the windows.
            const QSignalBlocker quiet(box);
            box->setValue(value);
        }
        // With the handlers quiet nothing else sets the language, so it has to be set here to go
        // with the boxes.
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
        // Made after setBoxes, so that it counts only what the click below sets off.
        auto counter = std::make_unique<RecaptionCounter>(&main);

        box(expected.clicked)->setValue(expected.value);

        EXPECT_EQ(counter->count(), expected.recaptionings);
        counter.reset();
        EXPECT_TRUE(boxes() == expected.after);
        EXPECT_EQ(main.LanguageNumber, expected.languageAfter);
        // One caption from each of three windows, main, bar-code and options, shows that the
        // switch reached them all.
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

    // The handler has already ticked Spanish and unticked English, so both calls set a value the
    // box has, and the count stays at 4.
    main.Chk_SelectSpanish->setValue(1);
    main.Chk_SelectEnglish->setValue(0);
    EXPECT_EQ(counter.count(), 4);
    EXPECT_TRUE(boxes() == AllSpanish);
}

// The first click does not change the language, as the dialog already shows Spanish; it only
// brings the main pair into line. The boxes go from { 1, 0, 0, 1 } to { 0, 1, 0, 1 }, and the
// second click then takes them to { 1, 0, 1, 0 }.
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
