/*
 * Builds the main entry window in code. The constructor takes a scaled client area, lets one build
 * method per region fill it, makes the polling timer and the serial port, and only then connects
 * signals. Each control lands in a member pointer that later builders, the connecting calls and
 * Form_Load work through, so building has to stay ahead of wiring. Places and sizes are twips on
 * one fixed design, counted from the corner of the form or of the frame that holds the control.
 * Two small methods serve the running window: a highlighted status message and a range-checked
 * look-up in the inventory table.
 */
#include "entry/Frm_Vistrel.h"

#include "entry/comment_rules.h"
#include "entry/screen_colors.h"
#include "entry/window_layout.h"
#include "platform/geometry.h"
#include "platform/screen_fit.h"
#include "platform/serial_port.h"
#include "printing/printer_sink.h"
#include "texts/string_table.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>

namespace {

// The number is read as blue, green, red from the high byte down, so FF in the low byte is red.
// Written in the usual RGB order it would come out blue.
const QColor Red = platform::colorFromBgr(0x000000FF);
const QColor Green = platform::colorFromBgr(0x0000FF00);

// A caption the design leaves to the string table: its English text.
QString english(int number)
{
    // Language 1 is fixed here because the window is built before Form_Load reads the options that
    // may choose another.
    return ::Translate(1, number);
}

// The lens boxes, the keypad's keys and its value box: locked, grey, large.
// A face is given after the font, which lays a box's text out anew, and
// before the lock, as a text set in a locked box is shown from its start.
void styleValueBox(TextBox* box, const QString& face = {})
{
    box->setAlignment(Qt::AlignCenter);
    setBackColor(box, LightGrey());
    setFontSizeAndBold(box, 12, true);
    // With no face the text is left alone: the lens boxes and Txt_Value pass none, each keypad key
    // passes its own.
    if (!face.isEmpty())
        box->setText(face);
    box->setLocked(true);
}

// The frame and white ground set the help labels apart from plain captions, since they are there
// to be clicked.
void styleHelpLabel(Label* label)
{
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setWordWrap(true);
    setBackColor(label, White());
}

// Returns a hidden star for one row of a lens frame. It stands in the gap between the value box,
// which ends at 1320 + 1500 = 2820, and the Both button at 3150: 2850 + 240 = 3090. The Index
// property holds the row, 0 for sphere to 3 for add, the same as the star's place in Lbl_StarL or
// Lbl_StarR.
Label* makeStar(QWidget* frame, const char* name, int index, int top)
{
    auto* star = placed<Label>(frame, name, 2850, top, 240, 405, QStringLiteral("*"));
    star->setProperty("Index", index);
    star->setAlignment(Qt::AlignCenter);
    setForeColor(star, Red);
    setFontSizeAndBold(star, 14, true);
    star->hide();
    return star;
}

// The comment box keeps one line: pasted or dropped text arrives with its
// line breaks already replaced, as typed ones are by the change handler.
class CommentBox final : public TextArea {
public:
    using TextArea::TextArea;

protected:
    // Qt comes through here for a paste and for a drop alike, before the text is in the box, so
    // the line breaks never show. Data that carries no text is left to the base class.
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source && source->hasText())
            insertPlainText(entry::commentOnOneLine(source->text(), 0).text);
        else
            TextArea::insertFromMimeData(source);
    }
};

// The menu owns the action, so the pointer returned is for use only and must not be deleted by the
// caller.
QAction* addItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

} // namespace

// The window comes up with its design defaults only. State, options and the opening of the port
// wait for Form_Load, which startProgram calls once the form exists.
Frm_Vistrel::Frm_Vistrel(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Frm_Vistrel"));
    // A stand-by title: startProgram has set the application name before the form is first used,
    // and Form_Load puts the translated title here when it runs to its end.
    setWindowTitle(QCoreApplication::applicationName());

    // The outermost controls end at 15720 + 4380 = 20100 across and 9120 + 480 = 9600 down, 60
    // twips inside this area. A control placed beyond 20160 by 9660 would be cut off.
    QWidget* form
        = platform::fitToScreen(this, QSize(platform::twips(20160), platform::twips(9660)), platform::ScreenFit::Scale);
    m_clientArea = form;

    // Qt takes its default Tab order, and which of two overlapping siblings lies on top, from the
    // order of creation. Swapping builders can therefore change the keyboard path even where no
    // place changes.
    buildTopBand(form);
    buildLensFrames(form);
    buildKeypad(form);
    buildKeypadColumn(form);
    buildDescription(form);
    buildNavigation(form);
    buildReadingsAndCommands(form);
    buildMenus();

    // Made but not started. openSerialLine starts it after trying the port, so no tick comes
    // before the line has been set up. At 200 ms it ticks at most five times a second.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);

    // Still closed here: openSerialLine sets the receive buffer size first and then opens it.
    MSComm1 = new platform::SerialPort(this);
    MSComm1->setObjectName(QStringLiteral("MSComm1"));

    // Options is an action on the menu bar itself, so a click there opens the dialog at once,
    // unless Options_Click refuses because the store is busy.
    connect(Options, &QAction::triggered, this, &Frm_Vistrel::Options_Click);
    connect(Cmd_Exit, &QPushButton::clicked, this, &Frm_Vistrel::Cmd_Exit_Click);
    connect(Help_About, &QAction::triggered, this, &Frm_Vistrel::Help_About_Click);
    // toggled also fires when code changes the tick, which clicked would not do. buildTopBand has
    // ticked English before this connection is made, so that first tick runs no handler.
    connect(Chk_SelectEnglish, &QCheckBox::toggled, this, &Frm_Vistrel::Chk_SelectEnglish_Click);
    connect(Chk_SelectSpanish, &QCheckBox::toggled, this, &Frm_Vistrel::Chk_SelectSpanish_Click);
    // These calls wire the remaining areas. They stay behind the builders, the timer and the port,
    // because connecting through a member pointer that is not set yet would fail.
    connectNavigation();
    connectInputSelection();
    setUpReports();
    connectHelpAndSpanishMenu();
    connectEntryHandlers();
    setUpPrinting();
    connectSaveCommand();
    connectStoreCommands();
    connectRewriteCommands();
    connectInstrumentInput();
    // Given as the design, not taken from the size at the first showing: a
    // desktop narrows a window wider than its screen as it makes it.
    platform::setWindowDesignSize(this, QSize(form->width(), menuBar()->sizeHint().height() + form->height()));
}

// The timer and the port are children of the window and are deleted with it; nothing has to be
// freed by hand.
Frm_Vistrel::~Frm_Vistrel() = default;

// Replaces the whole status text, so a caller that wants to keep the old one joins it in first, as
// Form_Load does for a failed save of the set-up. The yellow ground stays until other code sets a
// colour, as Form_Load does with white for the load's summary.
void Frm_Vistrel::showStatusRefusal(const QString& text)
{
    Txt_Status->setText(text);
    setBackColor(Txt_Status, LightYellow());
}

// True only for a number that is a slot of the table and is occupied. The range is tested first
// and && stops there, so zero, a negative or a too large number never reaches the subscript. The
// leading :: names the class, which the window's own member InventoryTable would otherwise hide.
bool Frm_Vistrel::GetValidRecord(int Numb) const
{
    return ::InventoryTable::isSlot(Numb) && InventoryTable[Numb].Occupied;
}

void Frm_Vistrel::buildTopBand(QWidget* form)
{
    Chk_SelectEnglish = placed<CheckBox>(form, "Chk_SelectEnglish", 120, 60, 1680, 300, QStringLiteral("English"));
    // English is the starting language of the built window, in step with the literal captions and
    // with english().
    Chk_SelectEnglish->setValue(1);
    Chk_SelectSpanish = placed<CheckBox>(form, "Chk_SelectSpanish", 120, 390, 1680, 300, QStringLiteral("Español"));

    Lbl_NOFILE = placed<Label>(form, "Lbl_NOFILE", 60, 780, 1800, 600, QStringLiteral("File Output Disabled."));
    Lbl_NOFILE->setWordWrap(true);
    setForeColor(Lbl_NOFILE, Red);
    setFontBold(Lbl_NOFILE, true);
    // Hidden in the plain design state, like the invalid-reading banner below; the space of both
    // stays reserved, so showing them moves nothing.
    Lbl_NOFILE->hide();

    Lbl_TypeLensmeter = placed<Label>(
        form, "Lbl_TypeLensmeter", 1920, 60, 12180, 495, QStringLiteral("USING:      Reichert LensChek Lensometer"));
    Lbl_TypeLensmeter->setAlignment(Qt::AlignCenter);
    setFontSizeAndBold(Lbl_TypeLensmeter, 18, true);

    Lbl_Status = placed<Label>(form, "Lbl_Status", 1920, 660, 900, 330, QStringLiteral("Status:"));
    Lbl_Status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFontBold(Lbl_Status, true);
    // Two lines high, and the banner below too: a long message wraps whole.
    Txt_Status = placed<StatusBox>(form, "Txt_Status", 2880, 585, 11220, 450);
    setFontSizeAndBold(Txt_Status, 10, true);
    // Form_Load takes an empty line or the no-errors text as nothing worth keeping and puts the
    // load's summary in its place. Any other text there is left standing.
    Txt_Status->setText(QStringLiteral("NO ERRORS."));
    Txt_Status->setLocked(true);
    setBackColor(Txt_Status, White());

    // The banner fills 1080 to 1485, between the status box, which ends at 585 + 450 = 1035, and
    // the lens frames at 1500. There is no room for it to grow without moving one of them.
    Lbl_ReadingInvalid = placed<BannerLabel>(form, "Lbl_ReadingInvalid", 1920, 1080, 12180, 405, english(66));
    Lbl_ReadingInvalid->setAlignment(Qt::AlignCenter);
    setBackColor(Lbl_ReadingInvalid, White());
    setForeColor(Lbl_ReadingInvalid, Red);
    Lbl_ReadingInvalid->hide();

    // The three boxes below count from this frame's corner, not the form's: the last starts at
    // 1080 and ends at 1380, just inside the height of 1425.
    Frm_ManualOrBarcode
        = placed<Frame>(form, "Frm_ManualOrBarcode", 14160, 60, 5940, 1425, QStringLiteral("Data Input Selection: "));
    Chk_Enter
        = placed<CheckBox>(Frm_ManualOrBarcode, "Chk_Enter", 120, 300, 5700, 300, QStringLiteral("Manual Data Entry?"));
    Chk_BarcodeDataEntry = placed<CheckBox>(
        Frm_ManualOrBarcode, "Chk_BarcodeDataEntry", 120, 690, 5700, 300, QStringLiteral("Barcode/OCR Data Entry?"));
    Chk_Lensmeter = placed<CheckBox>(Frm_ManualOrBarcode, "Chk_Lensmeter", 120, 1080, 5700, 300, noLensmeterCaption());
}

// Makes both lens frames in one loop over a table, so left and right can differ only in what the
// table lists: members, names, caption and left edge. A new control for both lenses needs a field
// here, an entry in each row and a line in the loop.
void Frm_Vistrel::buildLensFrames(QWidget* form)
{
    // Rows of a lens frame, in twips from its top: sphere, cylinder, axis, add.
    constexpr int Rows[] = { 630, 1110, 1590, 2070 };
    // The other three labels start 30 twips below the top of their box, as 660 against 630; the
    // axis label is level with its box at 1590.
    constexpr int LabelTops[] = { 660, 1140, 1590, 2100 }; // the axis label moves with the SE box

    // References and pointers to the window's own member pointers, which are still unset when the
    // table is made. The loop writes each one before it reads it. The arrays hold pointers to
    // pointers because C++ has no arrays of references.
    struct Lens {
        QByteArray side; // "Left" or "Right": its controls' names end in it, or in its first letter
        Frame*& frame;
        const char* caption;
        int left;
        CommandButton*& clear;
        std::array<Label**, 4> labels;
        std::array<const char*, 4> labelNames;
        std::array<TextBox**, 4> boxes;
        std::array<Label*, 4>& stars;
        std::array<CommandButton**, 4> boths;
        Label*& seLabel;
        TextBox*& seBox;
        CommandButton*& transpose;
    };
    // Label names are listed in full, not joined from parts like the rest, because they do not
    // follow one pattern: lbl_CylinderL begins with a small letter, Lbl_CylinderR with a capital.
    const Lens lenses[] = {
        { "Left", Frm_Left, "Left  (OS)", 1920, Cmd_ClearL, { &Lbl_SphereL, &lbl_CylinderL, &Lbl_AxisL, &Lbl_AddL },
            { "Lbl_SphereL", "lbl_CylinderL", "Lbl_AxisL", "Lbl_AddL" },
            { &Txt_SphereL, &Txt_CylinderL, &Txt_AxisL, &Txt_AddL }, Lbl_StarL,
            { &Cmd_BothSphereLeft, &Cmd_BothCylinderLeft, &Cmd_BothAxisLeft, &Cmd_BothAddLeft }, Lbl_LeftSE, Txt_LeftSE,
            Cmd_TransposeL },
        { "Right", Frm_Right, "Right  (OD)", 8400, Cmd_ClearR, { &Lbl_SphereR, &Lbl_CylinderR, &Lbl_AxisR, &Lbl_AddR },
            { "Lbl_SphereR", "Lbl_CylinderR", "Lbl_AxisR", "Lbl_AddR" },
            { &Txt_SphereR, &Txt_CylinderR, &Txt_AxisR, &Txt_AddR }, Lbl_StarR,
            { &Cmd_BothSphereRight, &Cmd_BothCylinderRight, &Cmd_BothAxisRight, &Cmd_BothAddRight }, Lbl_RightSE,
            Txt_RightSE, Cmd_TransposeR },
    };
    // The order here must match Rows, LabelTops and the arrays of the table, as one row index
    // serves them all: 0 sphere, 1 cylinder, 2 axis, 3 add.
    const char* const fields[] = { "Sphere", "Cylinder", "Axis", "Add" };

    // A const Lens still lets the loop set the members, since const does not reach through its
    // references and pointers.
    for (const Lens& lens : lenses) {
        // For the left lens the letter is L. It ends Cmd_ClearL, Txt_SphereL and Lbl_StarL, while
        // Cmd_BothSphereLeft and Lbl_LeftSE carry the whole word. Look-ups by object name depend
        // on keeping the two forms apart.
        const QByteArray letter = lens.side.left(1);
        lens.frame
            = placed<Frame>(form, "Frm_" + lens.side, lens.left, 1500, 5700, 3060, QString::fromLatin1(lens.caption));
        lens.clear = placed<CommandButton>(lens.frame, "Cmd_Clear" + letter, 120, 270, 1620, 330,
            QStringLiteral("Clear ") + QString::fromLatin1(lens.side));
        lens.clear->hide();
        for (int row = 0; row < 4; ++row) {
            const QByteArray field = fields[row];
            *lens.labels[row] = placed<Label>(
                lens.frame, lens.labelNames[row], 120, LabelTops[row], 1140, 330, QString::fromLatin1(field + ':'));
            *lens.boxes[row] = placed<TextBox>(lens.frame, "Txt_" + field + letter, 1320, Rows[row], 1500, 405);
            styleValueBox(*lens.boxes[row]);
            lens.stars[row] = makeStar(lens.frame, "Lbl_Star" + letter, row, Rows[row]);
            *lens.boths[row] = placed<CommandButton>(
                lens.frame, "Cmd_Both" + field + lens.side, 3150, Rows[row], 780, 405, QStringLiteral("Both"));
        }
        // The sphere label alone is boxed and green: it is the one to double click for a change of
        // sign, as its tooltip says.
        Label* sphere = *lens.labels[0];
        sphere->setFrameShape(QFrame::Box);
        setBackColor(sphere, Green);

        // Shares the axis row, to the right of its Both button: that ends at 3150 + 780 = 3930,
        // the label starts at 4020 and the box ends at 4560 + 960 = 5520, inside the frame's 5700.
        lens.seLabel
            = placed<Label>(lens.frame, "Lbl_" + lens.side + "SE", 4020, 1620, 480, 330, QStringLiteral("SE:"));
        lens.seBox = placed<TextBox>(lens.frame, "Txt_" + lens.side + "SE", 4560, 1590, 960, 405);
        lens.seBox->setLocked(true);
        lens.seBox->setAlignment(Qt::AlignCenter);
        setBackColor(lens.seBox, LightGrey());

        lens.transpose = placed<CommandButton>(
            lens.frame, "Cmd_Transpose" + letter, 120, 2580, 2400, 405, QStringLiteral("Transpose Reading"));
        // Starts hidden, as the frame's Clear button does, with its row at the foot of the frame
        // kept free for it.
        lens.transpose->hide();
    }

    // Has to follow the loop, for it sets tooltips on the sphere labels and Both buttons the loop
    // has just made.
    buildLensTipsAndWarnings(form);
}

// Adds what lies across or outside the two frames: tooltips on controls already made, and the
// warning labels, which are children of the form.
void Frm_Vistrel::buildLensTipsAndWarnings(QWidget* form)
{
    Lbl_SphereL->setToolTip(QStringLiteral("Double click here to reverse Left Sphere sign +- or -+"));
    Lbl_SphereR->setToolTip(QStringLiteral("Double click here to reverse Right Sphere sign +- or -+"));
    const std::pair<std::array<CommandButton*, 2>, const char*> bothTips[] = {
        { { Cmd_BothSphereLeft, Cmd_BothSphereRight }, "Sphere" },
        { { Cmd_BothCylinderLeft, Cmd_BothCylinderRight }, "Cylinder" },
        { { Cmd_BothAxisLeft, Cmd_BothAxisRight }, "Axis" },
        { { Cmd_BothAddLeft, Cmd_BothAddRight }, "Add" },
    };
    // Both buttons of a pair get the same words, since either one copies to both lenses: for the
    // axis pair the tip ends in "both Left and Right Axis".
    for (const auto& [buttons, field] : bothTips) {
        for (CommandButton* button : buttons)
            button->setToolTip(
                QStringLiteral("Click here to copy Input value to both Left and Right ") + QString::fromLatin1(field));
    }

    // The warnings stand outside the frames, their arrows pointing at the row.
    Lbl_PlusCylL = placed<Label>(form, "Lbl_PlusCylL", 60, 2640, 1800, 330, QStringLiteral("PLUS!  -->"));
    // The heights follow the frames' rows plus 30: 1500 + 1110 + 30 = 2640 for the cylinder and
    // 1500 + 2070 + 30 = 3600 for the add. These labels do not move with a frame, so a changed row
    // or frame top has to be carried over here.
    Lbl_PlusCylR = placed<Label>(form, "Lbl_PlusCylR", 14160, 2640, 1500, 330, QStringLiteral("<-- PLUS!"));
    Lbl_LeftAddLow = placed<Label>(form, "Lbl_LeftAddLow", 60, 3600, 1800, 330, QStringLiteral("Add too low=>"));
    Lbl_RightAddLow = placed<Label>(form, "Lbl_RightAddLow", 14160, 3600, 1500, 330, QStringLiteral("<=Add too low"));
    for (Label* plus : { Lbl_PlusCylL, Lbl_PlusCylR }) {
        setForeColor(plus, Red);
        setFontBold(plus, true);
        plus->hide();
    }
    for (Label* low : { Lbl_LeftAddLow, Lbl_RightAddLow }) {
        setForeColor(low, Red);
        setBackColor(low, White());
        // A widget's font cannot be altered in place, so a copy is underlined and given back.
        QFont font = low->font();
        font.setUnderline(true);
        low->setFont(font);
        low->hide();
    }
    // The left-hand warnings are pushed right so that their arrows end at 60 + 1800 = 1860, next
    // to the frame at 1920. The right-hand ones start at 14160, just past the frame's end at 8400
    // + 5700 = 14100, and need no such change.
    Lbl_PlusCylL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lbl_LeftAddLow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void Frm_Vistrel::buildKeypad(QWidget* form)
{
    Frm_Entry = placed<Frame>(form, "Frm_Entry", 15720, 1560, 4380, 3540);
    // Hiding the frame hides all that is built into it, so the keypad, value box, Undo and the
    // both-the-same button appear and vanish together.
    Frm_Entry->hide();

    Cmd_ClearManual = placed<CommandButton>(Frm_Entry, "Cmd_ClearManual", 120, 300, 720, 450, QStringLiteral("C"));
    Txt_Value = placed<TextBox>(Frm_Entry, "Txt_Value", 900, 300, 2160, 450);
    styleValueBox(Txt_Value);
    Cmd_Undo = placed<CommandButton>(Frm_Entry, "Cmd_Undo", 3120, 300, 1140, 450, QStringLiteral("Undo"));

    Frm_Keypad = placed<Frame>(Frm_Entry, "Frm_Keypad", 120, 840, 4140, 2100);
    // Static, so that the lambda below can index both arrays without capturing them.
    static constexpr int Columns[] = { 150, 1140, 2130, 3120 };
    static constexpr int KeyRows[] = { 270, 720, 1170, 1620 };
    // Makes one key in a grid cell and stores it in the member passed by reference. Row 1, column
    // 3 puts the .25 key at 3120 across and 720 down. The keys are locked text boxes, not buttons,
    // so they give no clicked signal of a button.
    const auto key = [this](TextBox*& box, const char* name, const char* face, int row, int column) {
        box = placed<TextBox>(Frm_Keypad, name, Columns[column], KeyRows[row], 780, 405);
        styleValueBox(box, QString::fromLatin1(face));
    };
    key(Txt_1, "Txt_1", "1", 0, 0);
    key(Txt_2, "Txt_2", "2", 0, 1);
    key(Txt_3, "Txt_3", "3", 0, 2);
    key(Txt_00, "Txt_00", ".00", 0, 3);
    key(Txt_4, "Txt_4", "4", 1, 0);
    key(Txt_5, "Txt_5", "5", 1, 1);
    key(Txt_6, "Txt_6", "6", 1, 2);
    key(Txt_25, "Txt_25", ".25", 1, 3);
    key(Txt_7, "Txt_7", "7", 2, 0);
    key(Txt_8, "Txt_8", "8", 2, 1);
    key(Txt_9, "Txt_9", "9", 2, 2);
    key(Txt_50, "Txt_50", ".50", 2, 3);
    Cmd_Plus = placed<CommandButton>(Frm_Keypad, "Cmd_Plus", Columns[0], KeyRows[3], 780, 405, QStringLiteral("+"));
    key(Txt_0, "Txt_0", "0", 3, 1);
    Cmd_Minus = placed<CommandButton>(Frm_Keypad, "Cmd_Minus", Columns[2], KeyRows[3], 780, 405, QStringLiteral("-"));
    key(Txt_75, "Txt_75", ".75", 3, 3);
    // styleValueBox takes text boxes only, so the two sign buttons get the size and weight of the
    // other keys here.
    for (CommandButton* sign : { Cmd_Plus, Cmd_Minus }) {
        setFontSizeAndBold(sign, 12, true);
    }

    Cmd_BothSame
        = placed<CommandButton>(Frm_Entry, "Cmd_BothSame", 120, 3030, 4140, 405, QStringLiteral("Both the same (OU)"));
}

// Stacks the right-hand column below the keypad frame, which ends at 1560 + 3540 = 5100. Each
// control has a row of its own, hidden ones included, so showing or hiding one never shifts its
// neighbours.
void Frm_Vistrel::buildKeypadColumn(QWidget* form)
{
    Lbl_HelpLensmeter = placed<Label>(
        form, "Lbl_HelpLensmeter", 15720, 5220, 4380, 420, QStringLiteral("Lensmeter Help (Click here)"));
    Lbl_HelpManual = placed<Label>(
        form, "Lbl_HelpManual", 15720, 5700, 4380, 420, QStringLiteral("Manual Entry Help (click here)"));
    // Visible as built; hiding this label is the last step of Form_Load.
    Lbl_BarcodeHelp = placed<Label>(
        form, "Lbl_BarcodeHelp", 15720, 6180, 4380, 420, QStringLiteral("Click for Barcode Entry Help"));
    Cmd_BarCapture = placed<CommandButton>(
        form, "Cmd_BarCapture", 15720, 6660, 4380, 450, QStringLiteral("Click for BarCode/OCR Capture"));
    Cmd_BarCapture->hide();

    // Printing is off until the options turn it on.
    Cmd_PrintSelection = placed<CommandButton>(
        form, "Cmd_PrintSelection", 15720, 7170, 4380, 450, QStringLiteral("  &PRINT Label to:"));
    Lbl_PrinterName = placed<Label>(form, "Lbl_PrinterName", 15720, 7680, 4380, 300);
    Lbl_PrinterName->setAlignment(Qt::AlignCenter);
    Lbl_PrinterHelp = placed<Label>(
        form, "Lbl_PrinterHelp", 15720, 8040, 4380, 420, QStringLiteral("  Printer Help   (Click here)"));
    // Stands after the button, the name and the help label of the printer, whose pointers are
    // unset before that.
    showPrintingControls(false);
    for (Label* help : { Lbl_HelpLensmeter, Lbl_HelpManual, Lbl_BarcodeHelp, Lbl_PrinterHelp })
        styleHelpLabel(help);

    Cmd_Clear = placed<CommandButton>(form, "Cmd_Clear", 15720, 8520, 4380, 405, QStringLiteral("&Clear current"));
    Cmd_Clear->hide();
    Cmd_Exit = placed<CommandButton>(form, "Cmd_Exit", 15720, 9000, 4380, 540, QStringLiteral("E&xit"));
    setFontBold(Cmd_Exit, true);
}

void Frm_Vistrel::buildDescription(QWidget* form)
{
    Frm_Flags = placed<Frame>(form, "Frm_Flags", 120, 4680, 5400, 2220, QStringLiteral("FLAGS?"));
    // One size for every check box, 2520 by 300. Two columns at 120 and 2760 then fit the flags
    // frame, as 2760 + 2520 = 5280 is within 5400, and one column fits the size frame.
    const auto box = [](QWidget* frame, CheckBox*& check, const char* name, const char* caption, int left, int top) {
        check = placed<CheckBox>(frame, name, left, top, 2520, 300, QString::fromLatin1(caption));
    };
    box(Frm_Flags, Chk_Sunglasses, "Chk_Sunglasses", "Sunglasses?", 120, 300);
    box(Frm_Flags, Chk_Reading, "Chk_Reading", "Reading Glasses?", 120, 660);
    box(Frm_Flags, Chk_Progressive, "Chk_Progressive", "Progressive?", 120, 1020);
    box(Frm_Flags, Chk_Bi_Trifocal, "Chk_Bi_Trifocal", "Bi-Trifocal?", 120, 1380);
    box(Frm_Flags, Chk_Scratched, "Chk_Scratched", "Scratched?", 120, 1740);
    box(Frm_Flags, Chk_Male, "Chk_Male", "For Male?", 2760, 300);
    box(Frm_Flags, Chk_Female, "Chk_Female", "For Female?", 2760, 660);
    box(Frm_Flags, Chk_Either, "Chk_Either", "Either Male or Female", 2760, 1020);
    box(Frm_Flags, Chk_Child, "Chk_Child", "For Child?", 2760, 1380);
    // Ticked before any handler is connected, as is Medium below, so neither default runs entry
    // code while the window is half built.
    Chk_Either->setValue(1);

    Frm_Size = placed<Frame>(form, "Frm_Size", 5640, 4680, 3000, 2220, QStringLiteral("Frame Size?"));
    box(Frm_Size, Chk_Small, "Chk_Small", "Small?", 120, 300);
    box(Frm_Size, Chk_Medium, "Chk_Medium", "Medium?", 120, 660);
    box(Frm_Size, Chk_Large, "Chk_Large", "Large?", 120, 1020);
    Chk_Medium->setValue(1);
    // The PD box comes with bar-code and keyboard entry, its labels with it.
    Lbl_OverPD = placed<Label>(Frm_Size, "Lbl_OverPD", 780, 1380, 1200, 240, QStringLiteral("PD"));
    Lbl_OverPD->setAlignment(Qt::AlignCenter);
    Txt_PD = placed<TextBox>(Frm_Size, "Txt_PD", 780, 1650, 1200, 405);
    Txt_PD->setLocked(true);
    Txt_PD->setAlignment(Qt::AlignCenter);
    Lbl_MM = placed<Label>(Frm_Size, "Lbl_MM", 2040, 1680, 600, 300, QStringLiteral("mm"));
    // The element type is written out because a label and a text box are different pointer types,
    // from which a plain braced list could not deduce one.
    for (QWidget* pdControl : std::initializer_list<QWidget*> { Lbl_OverPD, Txt_PD, Lbl_MM })
        pdControl->hide();

    Lbl_comment = placed<Label>(
        form, "Lbl_comment", 8760, 4680, 6840, 300, QStringLiteral("Comment on Glasses (Use NO commas)"));
    // Made as a CommentBox, not a plain TextArea, or pasted and dropped text would bring its line
    // breaks in.
    Txt_comment = placed<CommentBox>(form, "Txt_comment", 8760, 4980, 6840, 900);
    Lbl_Initials = placed<Label>(form, "Lbl_Initials", 8760, 5970, 2400, 330, QStringLiteral("Enter your Initials:"));
    Txt_Initials = placed<TextBox>(form, "Txt_Initials", 11220, 5940, 900, 375);
    Txt_Initials->setToolTip(QStringLiteral("Double click to clear initials."));
    Lbl_RejectedNr = placed<Label>(form, "Lbl_RejectedNr", 12240, 5970, 2100, 330, QStringLiteral("# of Rejections"));
    Lbl_RejectedNr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Txt_RejectedNr = placed<TextBox>(form, "Txt_RejectedNr", 14400, 5940, 1200, 375);
    Txt_RejectedNr->setLocked(true);
    Txt_DateTime = placed<TextBox>(form, "Txt_DateTime", 8760, 6420, 6840, 375);
    // Locked like the rejection count above: the operator reads these two and does not type in
    // them, while comment and initials stay open.
    Txt_DateTime->setLocked(true);
}

void Frm_Vistrel::buildNavigation(QWidget* form)
{
    Lbl_Number = placed<Label>(form, "Lbl_Number", 120, 7050, 2400, 330, english(27));
    Lbl_Number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Txt_InventoryNr = placed<TextBox>(form, "Txt_InventoryNr", 2580, 7020, 1800, 450);
    Txt_InventoryNr->setAlignment(Qt::AlignCenter);
    setFontSizeAndBold(Txt_InventoryNr, 12, true);
    // Form_Load reads the number in this box for its first DisplayRecord, where 000001 counts as
    // 1, and then puts the lowest allowed number from the options here.
    Txt_InventoryNr->setText(QStringLiteral("000001"));

    Frm_InvNr = placed<Frame>(form, "Frm_InvNr", 120, 7530, 5400, 1380);
    makeInventorySteps(*this, Frm_InvNr);

    Cmd_LastBlank
        = placed<CommandButton>(Frm_InvNr, "Cmd_LastBlank", 3480, 240, 1800, 450, QStringLiteral("<--Last Empty"));
    Cmd_NextBlank
        = placed<CommandButton>(Frm_InvNr, "Cmd_NextBlank", 3480, 780, 1800, 450, QStringLiteral("Next Empty -->"));

    // The object name is spelled Lnl as the member is, so a look-up by name has to use that
    // spelling.
    Lnl_HighestNrRead
        = placed<Label>(form, "Lnl_HighestNrRead", 120, 9000, 3480, 330, QStringLiteral("Highest Inventory Nr Read"));
    Lnl_HighestNrRead->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Txt_HighestNrRead = placed<TextBox>(form, "Txt_HighestNrRead", 3660, 8970, 1200, 375);
    Txt_HighestNrRead->setLocked(true);
}

void Frm_Vistrel::buildReadingsAndCommands(QWidget* form)
{
    Lbl_Reading
        = placed<Label>(form, "Lbl_Reading", 5640, 7020, 5280, 300, QStringLiteral("Current Instrument Reading"));
    // Both reading boxes are plain text areas, without the comment box's one-line rule, so pasted
    // line breaks are kept.
    Txt_Reading = placed<TextArea>(form, "Txt_Reading", 5640, 7320, 5280, 900);
    Lbl_Last_Reading
        = placed<Label>(form, "Lbl_Last_Reading", 5640, 8280, 5280, 300, QStringLiteral("Prior Instrument Reading"));
    Txt_Prior_Reading = placed<TextArea>(form, "Txt_Prior_Reading", 5640, 8580, 5280, 900);

    // In a caption a single & marks the access key and && shows one ampersand, so this reads "Save
    // & Clear" with S as its key.
    Cmd_SaveClear
        = placed<CommandButton>(form, "Cmd_SaveClear", 11040, 7020, 4560, 660, QStringLiteral("&Save && Clear"));
    setFontSizeAndBold(Cmd_SaveClear, 12, true);
    // Made without a caption, so the line under the save button is blank until a text is set.
    Lbl_Success = placed<Label>(form, "Lbl_Success", 11040, 7740, 4560, 300);
    Lbl_Success->setAlignment(Qt::AlignCenter);
    setFontBold(Lbl_Success, true);
    Cmd_RecallLast
        = placed<CommandButton>(form, "Cmd_RecallLast", 11040, 8100, 2220, 450, QStringLiteral("&Recall Last Entry"));
    Cmd_ClearRecord
        = placed<CommandButton>(form, "Cmd_ClearRecord", 13380, 8100, 2220, 450, QStringLiteral("&Clear Record"));
    Cmd_ReWriteInventory = placed<CommandButton>(form, "Cmd_ReWriteInventory", 11040, 8610, 4560, 450,
        QStringLiteral("Write Sorted Inventory  and Check for Errors."));
    Cmd_ReWriteInventory->setToolTip(english(82));
    Lbl_SaveData = placed<Label>(form, "Lbl_SaveData", 11040, 9120, 4560, 480,
        QStringLiteral("Save your entries after completing manual entry of data."));
    Lbl_SaveData->setWordWrap(true);
    Lbl_SaveData->setAlignment(Qt::AlignCenter);
}

// Fills the menu bar from left to right in the order of the calls, and each menu from top to
// bottom likewise. An item does nothing until its triggered signal is connected, which is why each
// one is kept in a member. Object names repeat the member names.
void Frm_Vistrel::buildMenus()
{
    QMenuBar* bar = menuBar();

    File = bar->addMenu(QStringLiteral("&File"));
    File->setObjectName(QStringLiteral("File"));
    LoadInventoryFile
        = addItem(File, "LoadInventoryFile", QStringLiteral("&Load Inventory File from Default Location."));
    BrouseLoadInventoryFile
        = addItem(File, "BrouseLoadInventoryFile", QStringLiteral("&Browse and load / merge other Inventory Files."));
    LoadDeletedInventory = addItem(
        File, "LoadDeletedInventory", QStringLiteral("Load &Deleted && Rejected  inventory from Tallyra program."));
    LoadUpdateInventory
        = addItem(File, "LoadUpdateInventory", QStringLiteral("Load &Update inventory into Vacant Locations."));
    TransferToTallyra = addItem(File, "TransferToTallyra", QStringLiteral("&Transfer inventory to Tallyra Program"));
    CreateVacancyListFile
        = addItem(File, "CreateVacancyListFile", QStringLiteral("&Create Vacancy List File for Label Generation."));
    PrintUpdateAndOrdinaryVacancyLabels = addItem(
        File, "PrintUpdateAndOrdinaryVacancyLabels", QStringLiteral("&Print Update and Ordinary Vacancy Labels"));
    RemoveReadersFromInventory
        = addItem(File, "RemoveReadersFromInventory", QStringLiteral("&Remove all Readers from inventory."));

    Reports = bar->addMenu(QStringLiteral("&Reports"));
    Reports->setObjectName(QStringLiteral("Reports"));
    ErrorReport = addItem(Reports, "ErrorReport", QStringLiteral("&Error Report"));
    RejectedItemReport = addItem(Reports, "RejectedItemReport", QStringLiteral("&Rejected Item Report"));
    VacancyReport = addItem(Reports, "VacancyReport", QStringLiteral("&Vacancy Report"));
    GenderReport = addItem(Reports, "GenderReport", QStringLiteral("&Gender Report"));
    InventoryAnalysisReport = addItem(Reports, "InventoryAnalysisReport", QStringLiteral("&Inventory Analysis Report"));
    // The words "after above" point to the analysis report, so the two items have to stay
    // neighbours in this order.
    ClearGlassReport = addItem(Reports, "ClearGlassReport", QStringLiteral("&Clear glass report (Run after above)"));
    DisplayListOfReadersInInventory
        = addItem(Reports, "DisplayListOfReadersInInventory", QStringLiteral("&List all Readers"));

    // An entry of the bar itself, without items.
    Options = bar->addAction(QStringLiteral("&Options"));
    // An action placed straight on the bar sends triggered itself; a menu there would only open.
    Options->setObjectName(QStringLiteral("Options"));

    Help = bar->addMenu(QStringLiteral("&Help"));
    Help->setObjectName(QStringLiteral("Help"));
    HelpBuildInventory = addItem(Help, "HelpBuildInventory", QStringLiteral("&Help me build my inventory"));
    FileOptionsHelp = addItem(Help, "FileOptionsHelp", QStringLiteral("&File Options"));
    ReportsOptionHelp = addItem(Help, "ReportsOptionHelp", QStringLiteral("&Reports Option"));
    ManualDataEntryHelp = addItem(Help, "ManualDataEntryHelp", QStringLiteral("&Manual Data Entry"));
    BarcodeDataEntryHelp = addItem(Help, "BarcodeDataEntryHelp", QStringLiteral("&Barcode Data Entry"));
    LensmeterDataEntryHelp = addItem(Help, "LensmeterDataEntryHelp", QStringLiteral("&Lensmeter Data Entry"));
    PrinterHelp = addItem(Help, "PrinterHelp", QStringLiteral("&Printer Troubleshooting and Setup"));
    Help_About = addItem(Help, "Help_About", QStringLiteral("&About"));
    PrintVacancy = addItem(Help, "PrintVacancy", QStringLiteral("&Print Vacancy Labels"));

    // The blanks push it away from the other entries.
    SpanishMenu = bar->addAction(QString(19, QChar(u' ')) + QStringLiteral("&Menú Español"));
    // The 19 blanks are part of the caption, so code that sets this text anew has to put them back
    // or the entry moves up to Help.
    SpanishMenu->setObjectName(QStringLiteral("SpanishMenu"));
}
