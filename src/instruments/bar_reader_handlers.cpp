#include "instruments/Frm_BarReader.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "entry/screen_colors.h"
#include "options/Frm_GetOptions.h"
#include "platform/geometry.h"
#include "platform/screen_fit.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <QKeyEvent>
#include <QTimer>

#include <vector>

namespace {

constexpr int LoadHeight = 1900;
constexpr int NormalHeight = 1995;
constexpr int ExpandedHeight = 3270;

// Ticks a text must stand in the data box before it is parsed, and the ticks
// a banner stays up.
constexpr int ParseAfterTicks = 3;
constexpr int OkBannerTicks = 5;
constexpr int EntryErrorTicksShown = 8;
constexpr int FocusEveryTicks = 10;

// Lowers a raised banner once its count has passed `limit`; the count then stays.
void countBanner(bool shown, qint16& ticks, int limit, Label* banner)
{
    if (!shown)
        return;
    if (ticks > limit)
        banner->hide();
    else
        ++ticks;
}

} // namespace

void Frm_BarReader::connectHandlers()
{
    // A reader set to end its scans with a Tab would move the focus on to a
    // button, and its next scan would be lost there.
    Txt_BarData->installEventFilter(this);
    // Clicked, a button or box would keep the focus and the next scan would land
    // there (its blanks clicking it); only the data box and the PD box take typing.
    for (QAbstractButton* control : findChildren<QAbstractButton*>())
        control->setFocusPolicy(Qt::NoFocus);
    connect(Tim_BarCode, &QTimer::timeout, this, &Frm_BarReader::Tim_BarCode_Timer);
    connect(Txt_BarData, &TextBox::changed, this, &Frm_BarReader::Txt_BarData_Change);
    connect(Txt_PD, &TextBox::changed, this, &Frm_BarReader::Txt_PD_Change);
    for (CheckBox* box : { Chk_Sunglasses, Chk_Progressive, Chk_Reading, Chk_Bi_Trifocal, Chk_Scratched, Chk_Male,
             Chk_Either, Chk_Female, Chk_Child, Chk_Small, Chk_Medium, Chk_Large })
        connect(box, &QCheckBox::toggled, this, [this, box] { copyBoxClick(box); });

    connect(Cmd_Save, &QPushButton::clicked, this, &Frm_BarReader::Cmd_Save_Click);
    connect(Cmd_BarReaderHide, &QPushButton::clicked, this, &Frm_BarReader::Cmd_BarReaderHide_Click);
    connect(Cmd_ClearRecord, &QPushButton::clicked, this, &Frm_BarReader::Cmd_ClearRecord_Click);
    connect(Cmd_Print, &QPushButton::clicked, this, &Frm_BarReader::Cmd_Print_Click);
    connect(Cmd_SwitchKeyboard, &QPushButton::clicked, this, &Frm_BarReader::Cmd_SwitchKeyboard_Click);
    connect(Cmd_ExpandWindow, &QPushButton::clicked, this, &Frm_BarReader::Cmd_ExpandWindow_Click);
    connect(Cmd_LastBlank, &QPushButton::clicked, this, &Frm_BarReader::Cmd_LastBlank_Click);
    connect(Cmd_NextBlank, &QPushButton::clicked, this, &Frm_BarReader::Cmd_NextBlank_Click);
    // The number steps are the main window's own.
    for (const auto& [button, step] : Frm_Vistrel::inventoryStepHandlers(*this))
        connect(button, &QPushButton::clicked, this, [step = step] { (Forms::Vistrel().*step)(); });
}

bool Frm_BarReader::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Txt_BarData && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<const QKeyEvent*>(event);
        const int key = keyEvent->key();
        const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        // A reader set to end its scans with a line feed types a key Qt has
        // no name for: only its text tells.
        const bool lineEnd
            = key == Qt::Key_Return || key == Qt::Key_Enter || keyEvent->text() == u"\r" || keyEvent->text() == u"\n";
        if (tab || lineEnd)
            m_scans.scanEnded(Txt_BarData->text().size());
        if (tab)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_BarReader::Form_Load()
{
    setSizeTwips(m_widthTwips, LoadHeight);
    move(platform::twips(1000), platform::twips(1000));
    LeftOkShown = RightOkShown = false;
    LeftOkTicks = RightOkTicks = 0;
    BarDataTicks = 0;
    FocusTicks = 0;
    Frm_Vistrel& main = Forms::Vistrel();
    ::setVisible(main.Txt_Status, true);
    ::setVisible(main.Lbl_Status, true);
}

void Frm_BarReader::setSizeTwips(int width, int height)
{
    m_widthTwips = width;
    m_heightTwips = height;
    platform::setDesignSize(this, QSize(platform::twips(width), platform::twips(height)));
    // The flag and size row shows whole or not at all: a box cut in half
    // takes clicks on a caption the operator cannot read.
    const int designHeight = platform::clientArea(this)->height();
    for (QWidget* frame : { static_cast<QWidget*>(Frm_Flags), static_cast<QWidget*>(Frm_Size) }) {
        if (frame)
            frame->setVisible(frame->geometry().bottom() < designHeight);
    }
}

QString Frm_BarReader::text(int number)
{
    Frm_Vistrel& main = Forms::Vistrel();
    return main.Translate(main.LanguageNumber, number);
}

void Frm_BarReader::FocusBarData()
{
    Txt_BarData->setFocus(Qt::OtherFocusReason);
}

void Frm_BarReader::Tim_BarCode_Timer()
{
    Frm_Vistrel& main = Forms::Vistrel();
    if (++FocusTicks > FocusEveryTicks) {
        if (main.BarReaderSbowing)
            FocusBarData();
        FocusTicks = 0;
    }
    if (LeftOkShown && RightOkShown)
        main.Lbl_ReadingInvalid->hide();
    countBanner(LeftOkShown, LeftOkTicks, OkBannerTicks, Lbl_LeftOK);
    countBanner(RightOkShown, RightOkTicks, OkBannerTicks, Lbl_RightOK);
    countBanner(EntryErrorShown, EntryErrorTicks, EntryErrorTicksShown, Lbl_EntryError);

    // A parse that waits (a message box, the save's question, the print command)
    // lets ticks run; its text is not handed over twice. While the lensmeter
    // line's save or print question or the Save button's save asks, the scan
    // waits for a later tick rather than change that pair (a Clear or Next
    // would leave the save an empty pair to write).
    if (!mayParseNow())
        return;
    const QString waiting = Txt_BarData->text();
    if (waiting.isEmpty()) {
        m_scans.clear();
        return;
    }
    if (m_scans.changedSinceLastTick(waiting))
        BarDataTicks = 0;
    if (++BarDataTicks <= ParseAfterTicks)
        return;
    parseFirstWaitingScan();
}

bool Frm_BarReader::mayParseNow()
{
    const Frm_Vistrel& main = Forms::Vistrel();
    return !m_parsing.isSet() && !main.InstrumentInputBusy.isSet() && !main.saveRunning();
}

void Frm_BarReader::parseFirstWaitingScan()
{
    Frm_Vistrel& main = Forms::Vistrel();
    const QString box = Txt_BarData->text();
    if (const QString first = m_scans.takeFirst(box); first != box)
        Txt_BarData->setText(first);
    {
        platform::BusyGuard guard(m_parsing);
        platform::BusyGuard instrumentInput(main.InstrumentInputBusy);
        ProcessBarData();
    }
    BarDataTicks = 0;
    Txt_BarData->setText(m_scans.afterParse(Txt_BarData->text()));
}

void Frm_BarReader::Txt_BarData_Change()
{
    // Every keystroke of the reader and every rewrite by the parser.
    Forms::Vistrel().ReadingFinder();
}

void Frm_BarReader::Txt_PD_Change()
{
    Forms::Vistrel().Txt_PD->setText(Txt_PD->text());
}

void Frm_BarReader::copyBoxClick(CheckBox* box)
{
    Frm_Vistrel& main = Forms::Vistrel();
    struct Copy {
        CheckBox* copy;
        CheckBox* original;
        std::vector<CheckBox*> partners;
    };
    const Copy copies[] = {
        { Chk_Sunglasses, main.Chk_Sunglasses, {} },
        { Chk_Progressive, main.Chk_Progressive, {} },
        { Chk_Reading, main.Chk_Reading, {} },
        { Chk_Bi_Trifocal, main.Chk_Bi_Trifocal, {} },
        { Chk_Scratched, main.Chk_Scratched, {} },
        { Chk_Male, main.Chk_Male, { Chk_Either, Chk_Female, Chk_Child } },
        { Chk_Female, main.Chk_Female, { Chk_Male, Chk_Either, Chk_Child } },
        { Chk_Either, main.Chk_Either, { Chk_Male, Chk_Female, Chk_Child } },
        { Chk_Child, main.Chk_Child, { Chk_Either, Chk_Male, Chk_Female } },
        { Chk_Small, main.Chk_Small, { Chk_Medium, Chk_Large } },
        { Chk_Medium, main.Chk_Medium, { Chk_Small, Chk_Large } },
        { Chk_Large, main.Chk_Large, { Chk_Small, Chk_Medium } },
    };
    for (const Copy& entry : copies) {
        if (entry.copy != box)
            continue;
        entry.original->setValue(box->value());
        if (box->value() == 1) {
            for (CheckBox* partner : entry.partners)
                partner->setValue(0);
        }
        return;
    }
}

void Frm_BarReader::Cmd_Save_Click()
{
    if (CheckBeforeSave())
        Forms::Vistrel().Cmd_SaveClear_Click();
    else
        Forms::Vistrel().forgetSaveWordsAfter(SaveOutcome::Refused);
}

void Frm_BarReader::Cmd_BarReaderHide_Click()
{
    if (!Txt_BarData->text().isEmpty())
        return;
    Forms::Vistrel().BarReaderSbowing = false;
    hide();
}

void Frm_BarReader::Cmd_ClearRecord_Click()
{
    Forms::Vistrel().Cmd_ClearRecord_Click();
}

void Frm_BarReader::Cmd_Print_Click()
{
    // Scans waiting in the data box came before the click: a CLEAR or lens code
    // there reaches the screen before the label prints. Each parse takes one or more.
    for (qsizetype before = -1;
         mayParseNow() && !Txt_BarData->text().isEmpty() && Txt_BarData->text().size() != before;) {
        before = Txt_BarData->text().size();
        parseFirstWaitingScan();
    }
    Forms::Vistrel().Cmd_PrintSelection_Click();
}

void Frm_BarReader::Cmd_LastBlank_Click()
{
    Forms::Vistrel().Cmd_LastBlank_Click();
}

void Frm_BarReader::Cmd_NextBlank_Click()
{
    Forms::Vistrel().Cmd_NextBlank_Click();
}

void Frm_BarReader::Cmd_SwitchKeyboard_Click()
{
    Frm_Vistrel& main = Forms::Vistrel();
    main.KeyboardNoSave = true;
    ::setVisible(main.Lbl_HelpManual, true);
    Cmd_BarReaderHide_Click();
    Frm_GetOptions& options = Forms::GetOptions();
    options.selectInstrument(&Frm_GetOptions::Opt_KeyboardInput);
    options.Cmd_Continue_Click();
    // A limit that is no number kept the input as it was, and said why.
    if (main.TypeLensmeter == u"KEYBOARD INPUT")
        sayWhatTheOptionsFileHolds();
}

void Frm_BarReader::sayWhatTheOptionsFileHolds()
{
    // The next start comes up as the options file says: the operator must
    // know whether the instrument chosen there was replaced.
    Frm_Vistrel& main = Forms::Vistrel();
    const Frm_GetOptions& options = Forms::GetOptions();
    const int language = main.languageInForce();
    if (!options.ContinueSavesFile()) {
        main.Txt_Status->setText(ownText(language, OwnText::KeypadForThisRunOptionsUnchanged));
        setBackColor(main.Txt_Status, White());
    } else if (options.LastSaveError.isEmpty()) {
        main.Txt_Status->setText(ownText(language, OwnText::KeypadSavedInOptions));
        setBackColor(main.Txt_Status, White());
    } else {
        main.showStatusRefusal(ownText(language, OwnText::KeypadForThisRun) + options.LastSaveError);
    }
}

void Frm_BarReader::Cmd_ExpandWindow_Click()
{
    const bool expand = m_heightTwips == NormalHeight;
    setSizeTwips(m_widthTwips, expand ? ExpandedHeight : NormalHeight);
    Cmd_ExpandWindow->setText(text(expand ? TextNr::ShrinkWindow : TextNr::ExpandWindow));
}
