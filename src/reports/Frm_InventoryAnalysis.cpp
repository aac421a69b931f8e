/*
 * Builds the analysis window as two tables of the same layout, one per eye, and moves counts and
 * texts in and out of them. Showing the window queues a count run in the main window, which calls
 * back here to lock printing, zero the tables, read the sphere ranges and show counts as they
 * grow. The controls themselves hold the data: the ranges used for counting and the texts used for
 * the printout are both read back from the lists and boxes. Each control is reachable through its
 * named member and through the per-eye EyeControls, and both point to the same widget.
 */
#include "reports/Frm_InventoryAnalysis.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "platform/geometry.h"
#include "platform/screen_fit.h"
#include "texts/string_table.h"

#include <QShowEvent>
#include <QTimer>

#include <tuple>

namespace {

const QColor Cyan(0, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor Grey(192, 192, 192);

// Twips of one list row and the top of the lists within a frame.
constexpr int RowHeight = 225;
constexpr int ListTop = 1005;
constexpr int ListHeight = SphereRows * RowHeight + 60;
// The totals follow the lists down when SphereRows or RowHeight changes, but the frame height of
// 4755 in buildEye is a fixed number and has to be adjusted by hand.
constexpr int TotalsTop = ListTop + ListHeight + 45;

// Left edges of the columns A, B, NO, Low, Med, High, Total, ATR, WTR,
// Oblique; the gap after NO holds the NOT BiFocals box.
constexpr std::array<int, 10> ColumnLeft { 120, 1050, 2040, 4320, 5460, 6600, 7740, 9000, 10140, 11280 };
// Columns must fit between neighbouring left edges: A ends at 120 + 900 = 1020, before B at 1050.
// NO ends at 2040 + 1080 = 3120, which leaves 1200 twips free before Low at 4320.
constexpr int RangeWidth = 900;
constexpr int CountWidth = 1080;

const char* const AxisTip = "ATR = Against The Rule.  WTR = With The Rule.  Oblique = All the rest.";

// A control of one eye's table, with the name it carries.
template <typename T> struct Slot {
    // A reference to the window's member pointer, so buildEye can fill the member even through a
    // const EyeSlots.
    T*& control;
    const char* name;
};

// Filled by position in the constructor's nested braces. Many neighbours share a type, so a
// changed field order here would still compile and put controls in the wrong places.
struct EyeSlots {
    Slot<Frame> frame;
    Slot<ListBox> low, high;
    std::array<Slot<ListBox>, ColumnCount> lists;
    std::array<Slot<TextBox>, ColumnCount> totals;
    Slot<TextBox> notBiFocals;
    Slot<Label> cylinder, axis, explain;
    std::array<Slot<Label>, 5> heads; // NO, Low, Med, High, Total
    Slot<Label> bifocals, axisRanges, obliqueHead, a, b, atr, wtr, totalsLabel;
    Slot<LineControl> line;
    const char* totalsCaption;
};

// Creates all SphereRows items at once, and the list owns them. Later code only changes their
// texts through item(r), which would be null for a row not created here. Selection, focus and
// scroll bars are off, so the rows stay level with those of the neighbouring lists.
ListBox* countList(QWidget* frame, const char* name, int left, int width)
{
    auto* list = placed<ListBox>(frame, name, left, ListTop, width, ListHeight);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);
    for (int r = 0; r < SphereRows; ++r) {
        auto* item = new QListWidgetItem(QStringLiteral("0"), list);
        item->setSizeHint(QSize(platform::twips(width) - 4, platform::twips(RowHeight)));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return list;
}

// Reuses countList and replaces its zeros with the bounds from SphereBins. These texts are more
// than decoration: rangesOf reads them back as the ranges for the count.
ListBox* rangeList(QWidget* frame, const char* name, int left, bool high)
{
    ListBox* list = countList(frame, name, left, RangeWidth);
    setBackColor(list, Grey);
    QFont font = list->font();
    font.setBold(true);
    font.setUnderline(true);
    list->setFont(font);
    for (int r = 0; r < SphereRows; ++r) {
        list->item(r)->setText(QString::fromLatin1(high ? SphereBins[r].high : SphereBins[r].low));
        list->item(r)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return list;
}

// Locked against typing, because the totals box is also the source of the printed total.
TextBox* countBox(QWidget* frame, const char* name, int left, int top, int width)
{
    auto* box = placed<TextBox>(frame, name, left, top, width, 300);
    box->setLocked(true);
    box->setAlignment(Qt::AlignRight);
    box->setText(QStringLiteral("0"));
    return box;
}

Label* head(QWidget* frame, const char* name, int left, int top, int width, int height, const QString& caption = {})
{
    auto* label = placed<Label>(frame, name, left, top, width, height, caption);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// Creates the controls of one eye, stores each in its member through the slots, and returns the
// subset that counting and printing need. The members behind the slots must outlive the call, but
// the slots themselves need not.
Frm_InventoryAnalysis::EyeControls buildEye(QWidget* form, int top, const EyeSlots& eye)
{
    QWidget* f = eye.frame.control = placed<Frame>(form, eye.frame.name, 120, top, 12705, 4755);
    setBackColor(f, Cyan);

    const auto put = [f](const Slot<Label>& slot, int x, int y, int width, int height, const QString& caption = {}) {
        slot.control = head(f, slot.name, x, y, width, height, caption);
    };
    put(eye.explain, ColumnLeft[0], 270, 1860, 450);
    put(eye.cylinder, ColumnLeft[2], 270, 5760, 255);
    put(eye.axis, ColumnLeft[7], 270, 3360, 255);
    put(eye.a, ColumnLeft[0], 735, RangeWidth, 255, QStringLiteral("A"));
    put(eye.b, ColumnLeft[1], 735, RangeWidth, 255, QStringLiteral("B"));
    constexpr int HeadTop = 540, HeadHeight = 450;
    // The five heads stand over columns 2 to 6, since entries 0 and 1 of ColumnLeft belong to A
    // and B. Their captions stay empty until setCaptions.
    for (int c = 0; c < 5; ++c)
        put(eye.heads[c], ColumnLeft[2 + c], HeadTop, CountWidth, HeadHeight);
    put(eye.atr, ColumnLeft[7], HeadTop, CountWidth, HeadHeight, QStringLiteral("ATR"));
    put(eye.wtr, ColumnLeft[8], HeadTop, CountWidth, HeadHeight, QStringLiteral("WTR"));
    put(eye.obliqueHead, ColumnLeft[9], HeadTop, CountWidth, HeadHeight);

    eye.low.control = rangeList(f, eye.low.name, ColumnLeft[0], false);
    eye.high.control = rangeList(f, eye.high.name, ColumnLeft[1], true);
    // Column c sits at ColumnLeft[2 + c], so ColumnLeft needs two entries more than ColumnCount.
    // The totals below use the same offset to line up with their lists.
    for (int c = 0; c < ColumnCount; ++c)
        eye.lists[c].control = countList(f, eye.lists[c].name, ColumnLeft[2 + c], CountWidth);

    // Beside row 6, the only row that can hold clear lenses.
    const int row6 = ListTop + 30 + 6 * RowHeight;
    put(eye.bifocals, 3150, row6 - 480, 1140, 450);
    eye.notBiFocals.control = countBox(f, eye.notBiFocals.name, 3270, row6, 900);
    // The width is 2040 + 1080 - 120 = 3000, so the line runs from 120 to 3120, the right edge of
    // the NO column.
    eye.line.control
        = placed<LineControl>(f, eye.line.name, ColumnLeft[0], row6 + RowHeight, ColumnLeft[2] + CountWidth - 120, 15);
    eye.line.control->setFrameShape(QFrame::HLine);

    put(eye.totalsLabel, ColumnLeft[0], TotalsTop, 1830, 300, QString::fromLatin1(eye.totalsCaption));
    for (int c = 0; c < ColumnCount; ++c)
        eye.totals[c].control = countBox(f, eye.totals[c].name, ColumnLeft[2 + c], TotalsTop, CountWidth);

    put(eye.axisRanges, 120, TotalsTop + 360, 12465, 255);
    eye.axisRanges.control->setToolTip(QString::fromLatin1(AxisTip));

    // The two empty braces leave the list and total pointers null until the loop fills them in the
    // same column order.
    Frm_InventoryAnalysis::EyeControls controls { eye.low.control, eye.high.control, {}, {}, eye.notBiFocals.control };
    for (int c = 0; c < ColumnCount; ++c) {
        controls.lists[c] = eye.lists[c].control;
        controls.totals[c] = eye.totals[c].control;
    }
    return controls;
}

void fillColumn(ListBox* list, const std::array<int, SphereRows>& counts)
{
    for (int r = 0; r < SphereRows; ++r)
        list->item(r)->setText(QString::number(counts[r]));
}

// One index c selects the list, its total box and the counts, so all three must keep the same
// column order.
void showEye(const Frm_InventoryAnalysis::EyeControls& eye, const EyeCounts& counts)
{
    for (int c = 0; c < ColumnCount; ++c) {
        fillColumn(eye.lists[c], counts.rows[c]);
        eye.totals[c]->setText(QString::number(counts.totals[c]));
    }
    eye.notBiFocals->setText(notBiFocalsText(counts.notBiFocals));
}

QStringList listTexts(const ListBox* list)
{
    QStringList texts;
    for (int r = 0; r < list->count(); ++r)
        texts.append(list->item(r)->text());
    return texts;
}

// Goes by the texts of the lists, so the bounds on screen and the bounds counted by cannot drift
// apart.
SphereRanges rangesOf(const Frm_InventoryAnalysis::EyeControls& eye)
{
    return sphereRanges(listTexts(eye.low), listTexts(eye.high));
}

// Copies the texts as displayed, which makes the printout agree with the window without counting
// again.
EyeTableTexts textsOf(const Frm_InventoryAnalysis::EyeControls& eye)
{
    EyeTableTexts texts;
    texts.low = listTexts(eye.low);
    texts.high = listTexts(eye.high);
    for (int c = 0; c < ColumnCount; ++c) {
        texts.columns[c] = listTexts(eye.lists[c]);
        texts.totals[c] = eye.totals[c]->text();
    }
    texts.notBiFocals = eye.notBiFocals->text();
    return texts;
}

} // namespace

// The window flags give a title bar without a close button. The vertical layout is tight: the left
// frame ends at 60 + 4755 = 4815, the notice fills 4875 to 5295, the buttons 5355 to 5730, and the
// right frame starts at 5790.
Frm_InventoryAnalysis::Frm_InventoryAnalysis(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_InventoryAnalysis"));
    setModal(true);
    setFixedSize(platform::twips(12945), platform::twips(10830));
    setBackColor(this, Cyan);

    // The lists and totals must be named in the order of Column, as showEye fills them by index
    // alone.
    m_left = buildEye(this, 60,
        { { Frm_LeftEye, "Frm_LeftEye" }, { Lst_LowRange, "Lst_LowRange" }, { Lst_HighRange, "Lst_HighRange" },
            { { { Lst_NOCylinder, "Lst_NOCylinder" }, { Lst_LowCylinder, "Lst_LowCylinder" },
                { Lst_MediumCylinder, "Lst_MediumCylinder" }, { Lst_HighCylinder, "Lst_HighCylinder" },
                { Lst_Total, "Lst_Total" }, { Lst_ATR, "Lst_ATR" }, { Lst_WTR, "Lst_WTR" },
                { Lst_Oblique, "Lst_Oblique" } } },
            { { { Txt_TotalNO, "Txt_TotalNO" }, { Txt_TotalLow, "Txt_TotalLow" }, { Txt_TotalMed, "Txt_TotalMed" },
                { Txt_TotalHigh, "Txt_TotalHigh" }, { Txt_Total, "Txt_Total" }, { Txt_TotalATR, "Txt_TotalATR" },
                { Txt_TotalWTR, "Txt_TotalWTR" }, { Txt_TotalOblique, "Txt_TotalOblique" } } },
            { Txt_BiFocals, "Txt_BiFocals" }, { Lbl_Cylinder, "Lbl_Cylinder" }, { Lbl_Axis, "Lbl_Axis" },
            { Lbl_ExplainSphere, "Lbl_ExplainSphere" },
            { { { Lbl_NOCylinder, "Lbl_NOCylinder" }, { Lbl_LowCylinder, "Lbl_LowCylinder" },
                { Lbl_MediumCylinder, "Lbl_MediumCylinder" }, { Lbl_HighCylinder, "Lbl_HighCylinder" },
                { Lbl_Total, "Lbl_Total" } } },
            { Lbl_Bifocals, "Lbl_Bifocals" }, { Lbl_AxisRanges, "Lbl_AxisRanges" }, { Label3, "Label3" },
            { Lbl_A, "Lbl_A" }, { Lbl_B, "Lbl_B" }, { Lbl_ATR, "Lbl_ATR" }, { Lbl_WTR, "Lbl_WTR" },
            { Lbl_Totals, "Lbl_Totals" }, { Line_Row6, "Line_Row6" }, "Totals: ====>" });
    // The same field order as for the left eye. Several labels here have plain numbered names, and
    // setCaptions pairs them with their left counterparts.
    m_right = buildEye(this, 5790,
        { { Frm_RightEye, "Frm_RightEye" }, { Lst_LowRangeRight, "Lst_LowRangeRight" },
            { Lst_HighRangeRight, "Lst_HighRangeRight" },
            { { { Lst_NOCylinderRight, "Lst_NOCylinderRight" }, { Lst_LowCylinderRight, "Lst_LowCylinderRight" },
                { Lst_MediumCylinderRight, "Lst_MediumCylinderRight" },
                { Lst_HighCylinderRight, "Lst_HighCylinderRight" }, { Lst_TotalRight, "Lst_TotalRight" },
                { Lst_ATRRight, "Lst_ATRRight" }, { Lst_WTRRight, "Lst_WTRRight" },
                { Lst_ObliqueRight, "Lst_ObliqueRight" } } },
            { { { Txt_TotalNORight, "Txt_TotalNORight" }, { Txt_TotalLowRight, "Txt_TotalLowRight" },
                { Txt_TotalMedRight, "Txt_TotalMedRight" }, { Txt_TotalHighRight, "Txt_TotalHighRight" },
                { Txt_TotalRight, "Txt_TotalRight" }, { Txt_TotalATRRight, "Txt_TotalATRRight" },
                { Txt_TotalWTRRight, "Txt_TotalWTRRight" }, { Txt_TotalObliqueRight, "Txt_TotalObliqueRight" } } },
            { Txt_BiFocalsRight, "Txt_BiFocalsRight" }, { Label13, "Label13" }, { Label9, "Label9" },
            { Lbl_ExplainSphere_Right, "Lbl_ExplainSphere_Right" },
            { { { Label18, "Label18" }, { Label19, "Label19" }, { Label20, "Label20" }, { Label21, "Label21" },
                { Label14, "Label14" } } },
            { Lbl_BifocalsRight, "Lbl_BifocalsRight" }, { Label8, "Label8" }, { Label10, "Label10" },
            { Lbl_ARight, "Lbl_ARight" }, { Lbl_BRight, "Lbl_BRight" }, { Lbl_ATRRight, "Lbl_ATRRight" },
            { Lbl_WTRRight, "Lbl_WTRRight" }, { Lbl_TotalsRight, "Lbl_TotalsRight" },
            { Line_Row6Right, "Line_Row6Right" }, "Total:====>" });

    Lbl_ClearGlassFound = placed<Label>(this, "Lbl_ClearGlassFound", 1200, 4875, 10545, 420);
    Lbl_ClearGlassFound->setAlignment(Qt::AlignCenter);
    Lbl_ClearGlassFound->setFrameShape(QFrame::Box);
    setBackColor(Lbl_ClearGlassFound, Yellow);
    setFontBold(Lbl_ClearGlassFound, true);
    Lbl_ClearGlassFound->setCursor(Qt::PointingHandCursor);
    // Stays hidden until a finished count has found clear glass; countInto shows it then.
    Lbl_ClearGlassFound->hide();

    Cmd_Print = placed<CommandButton>(this, "Cmd_Print", 3240, 5355, 2655, 375);
    Cmd_Close = placed<CommandButton>(this, "Cmd_Close", 7050, 5355, 2655, 375);
    setFontBold(Cmd_Print, true);
    setFontBold(Cmd_Close, true);
    platform::fitToScreen(this, size());

    connect(Cmd_Close, &QPushButton::clicked, this, &Frm_InventoryAnalysis::Cmd_Close_Click);
    connect(Cmd_Print, &QPushButton::clicked, this, &Frm_InventoryAnalysis::Cmd_Print_Click);
    connect(Lbl_ClearGlassFound, &Label::clicked, this, &Frm_InventoryAnalysis::Lbl_ClearGlassFound_Click);
}

Frm_InventoryAnalysis::~Frm_InventoryAnalysis() = default;

// InventoryAnalysis() counts only when Forms already reports this window as loaded; otherwise it
// just fetches the window and returns.
void Frm_InventoryAnalysis::Form_Load()
{
    Forms::Vistrel().InventoryAnalysis();
}

// The zero timer lets the show finish first, so the count starts from the event loop and finds the
// window visible. With `this` as its context, the timer is dropped if the window is destroyed. A
// call that arrives during a count is turned away by the guard in InventoryAnalysis().
void Frm_InventoryAnalysis::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing counts anew, once the window is on screen; coming back
    // from the viewer of a printout is no showing and keeps the counts.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [] { Forms::Vistrel().InventoryAnalysis(); });
}

// The window is reused between openings, so the notice and figures of the previous run would
// otherwise remain while the new count starts.
void Frm_InventoryAnalysis::resetCounts()
{
    Lbl_ClearGlassFound->hide();
    showCounts({});
}

// Called repeatedly with partial counts as well as with the final ones, so it leaves the notice
// alone.
void Frm_InventoryAnalysis::showCounts(const AnalysisCounts& counts)
{
    showEye(m_left, counts.left);
    showEye(m_right, counts.right);
}

SphereRanges Frm_InventoryAnalysis::leftRanges() const
{
    return rangesOf(m_left);
}

SphereRanges Frm_InventoryAnalysis::rightRanges() const
{
    return rangesOf(m_right);
}

// InventoryAnalysis() passes false only after its counting guard has gone out of scope, so
// receivers of countingFinished run when that guard is released.
void Frm_InventoryAnalysis::setCounting(bool counting)
{
    Cmd_Print->setEnabled(!counting);
    if (!counting)
        emit countingFinished();
}

// The third value tells the printout whether the clear glass notice is showing.
AnalysisTableTexts Frm_InventoryAnalysis::tableTexts() const
{
    return { textsOf(m_left), textsOf(m_right), Visible(Lbl_ClearGlassFound) };
}

// Both eyes share their captions except for the frame titles, 263 and 272. A, B, ATR, WTR, the
// totals captions and the axis tooltip are set once in buildEye and do not follow the language.
void Frm_InventoryAnalysis::setCaptions(int language)
{
    const auto text = [language](int number) { return ::Translate(language, number); };
    Frm_LeftEye->setTitle(text(263));
    Frm_RightEye->setTitle(text(272));
    // Each entry holds the left label, the right label and the text number: 264 goes to both
    // Lbl_Cylinder and Label13. Only the first entry spells out std::tuple, from which the type of
    // the others is deduced.
    for (auto [left, right, number] : { std::tuple { Lbl_Cylinder, Label13, 264 }, { Lbl_Axis, Label9, 265 },
             { Lbl_ExplainSphere, Lbl_ExplainSphere_Right, 266 }, { Lbl_NOCylinder, Label18, 267 },
             { Lbl_LowCylinder, Label19, 268 }, { Lbl_MediumCylinder, Label20, 269 },
             { Lbl_HighCylinder, Label21, 270 }, { Lbl_Total, Label14, 271 }, { Lbl_Bifocals, Lbl_BifocalsRight, 276 },
             { Lbl_AxisRanges, Label8, 277 }, { Label3, Label10, 278 } }) {
        left->setText(text(number));
        right->setText(text(number));
    }
    Lbl_ClearGlassFound->setText(text(273));
    Cmd_Print->setText(text(274));
    Cmd_Close->setText(text(275));
}

// Hiding ends the exec() in InventoryAnalysisReport_Click but keeps the window for the next
// opening. A count under way is not cancelled: countInto runs its walk to the end, and exec()
// returns after that.
void Frm_InventoryAnalysis::Cmd_Close_Click()
{
    hide();
}

void Frm_InventoryAnalysis::Cmd_Print_Click()
{
    Forms::Vistrel().writeAnalysisPrintout(*this);
}

// The report reads ClearLensLeft and ClearLensRight, which are handed to the walk during a count.
// AnalysisDone is set as soon as the analysis is opened, so it cannot tell an unfinished count
// from a finished one; this test does.
void Frm_InventoryAnalysis::Lbl_ClearGlassFound_Click()
{
    Frm_Vistrel& main = Forms::Vistrel();
    if (!main.analysisCounting())
        main.ClearGlassReport_Click();
}
