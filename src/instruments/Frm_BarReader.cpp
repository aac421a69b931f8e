/*
 * Builds the bar-code window and its controls, and holds the test for clear glass made before a
 * save. The constructor fixes the window's size, fits it to the screen, places the controls on the
 * client area and only then connects the handlers and runs Form_Load. Positions and sizes are in
 * twips, counted from the control's own parent, so those inside a frame start again near zero. The
 * lens values are not kept here: CheckBeforeSave reads them from the main window.
 */
#include "instruments/Frm_BarReader.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "entry/screen_colors.h"
#include "entry/window_layout.h"
#include "platform/geometry.h"
#include "platform/screen_fit.h"
#include "store/number_forms.h"

#include <QTimer>

namespace {

// Blue is the high byte and red the low one: 0x00FFFF00 is full blue and green without red, which
// is cyan, and 0x000000FF is pure red.
const QColor Cyan = platform::colorFromBgr(0x00FFFF00);
const QColor Yellow = platform::colorFromBgr(0x0000FFFF);
const QColor Red = platform::colorFromBgr(0x000000FF);

// A banner is made complete but hidden, so reporting a state later takes no more than showing it.
Label* makeBanner(QWidget* parent, const char* name, int left, int top, int width, int height, const char* caption,
    const QColor& text, const QColor& back)
{
    auto* banner = placed<Label>(parent, name, left, top, width, height, QString::fromLatin1(caption));
    banner->setAlignment(Qt::AlignCenter);
    setForeColor(banner, text);
    setBackColor(banner, back);
    setFontBold(banner, true);
    banner->hide();
    return banner;
}

} // namespace

Frm_BarReader::Frm_BarReader(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_BarReader"));
    setWindowTitle(QStringLiteral("Bar Code Reader Input."));
    // No control box: the window closes through its own buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Cyan);
    setPalette(palette);
    setAutoFillBackground(true);
    // The size has to stand before the fit, which is given size(). A twip is 1/1440 inch, so at 96
    // dpi this is 1183 by 180 pixels before scaling.
    setSizeTwips(17745, 2700);
    // Made on the client area at once: moved there afterwards, each control
    // would take its font and colours anew.
    platform::fitToScreen(this, size(), platform::ScreenFit::Scale);
    QWidget* const form = platform::clientArea(this);

    // Centred over the data box, and as wide as the row lets it be.
    Lbl_EntryError = makeBanner(form, "Lbl_EntryError", 2640, 30, 9360, 270,
        "<--------------------------------ENTRY ERROR!----------------------------->", White(), Red);
    // The controls of a row follow each other with a gap of 60: this one ends at 60 + 1380 = 1440
    // and the next starts at 1500. A changed width means moving all that stand to its right.
    Lbl_LeftOK = makeBanner(form, "Lbl_LeftOK", 60, 330, 1380, 405, "Left OK", Red, Yellow);
    Lbl_BarData = placed<Label>(form, "Lbl_BarData", 1500, 360, 2700, 330, QStringLiteral("BarCode Data:"));
    Lbl_BarData->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Txt_BarData = placed<TextBox>(form, "Txt_BarData", 4260, 330, 6120, 405);
    Lbl_RightOK = makeBanner(form, "Lbl_RightOK", 10440, 330, 1500, 405, "Right OK", Red, Yellow);

    // The letter after "&" is the button's Alt key. E, S, H, C, P and T are taken, so another
    // button here needs a different one.
    Cmd_ExpandWindow
        = placed<CommandButton>(form, "Cmd_ExpandWindow", 60, 810, 1800, 600, QStringLiteral("&Expand Window"));
    // A palette made from one button colour derives its other colours from it, text included.
    Cmd_ExpandWindow->setPalette(QPalette(Yellow));
    Cmd_Save = placed<CommandButton>(form, "Cmd_Save", 1920, 810, 2040, 600, QStringLiteral("&Save"));
    Cmd_BarReaderHide = placed<CommandButton>(form, "Cmd_BarReaderHide", 4020, 810, 2040, 600, QStringLiteral("&HIDE"));
    Cmd_ClearRecord
        = placed<CommandButton>(form, "Cmd_ClearRecord", 6120, 810, 2040, 600, QStringLiteral("&Clear Record"));
    Cmd_Print = placed<CommandButton>(form, "Cmd_Print", 8220, 810, 1860, 600, QStringLiteral("&Print"));
    Cmd_SwitchKeyboard
        = placed<CommandButton>(form, "Cmd_SwitchKeyboard", 10140, 810, 1860, 600, QStringLiteral("&To Keyboard"));

    Frm_InvNr = placed<Frame>(form, "Frm_InvNr", 12060, 0, 5580, 1380, QStringLiteral("Inventory Number"));
    makeInventorySteps(*this, Frm_InvNr);
    // The last step column starts at 420 + 4 * 600 = 2820 and its caption is 600 wide, so it ends
    // at 3420, just left of these two buttons.
    Cmd_LastBlank
        = placed<CommandButton>(Frm_InvNr, "Cmd_LastBlank", 3480, 240, 2040, 450, QStringLiteral("<--Last Empty    "));
    Cmd_NextBlank
        = placed<CommandButton>(Frm_InvNr, "Cmd_NextBlank", 3480, 780, 2040, 450, QStringLiteral(" Next Empty -->"));

    Frm_Flags = placed<Frame>(
        form, "Frm_Flags", 60, 1440, 10500, 1200, QStringLiteral("FLAGS? (Change to modify barcode data)"));
    // The member is passed by reference, so the new check box is stored in it as well as placed in
    // the frame.
    const auto box
        = [](QWidget* frame, CheckBox*& check, const char* name, const char* caption, int left, int top, int width) {
              check = placed<CheckBox>(frame, name, left, top, width, 300, QString::fromLatin1(caption));
          };
    // The fifth box starts at 120 + 4 * 2060 = 8360 and ends at 10400, inside the frame's 10500. A
    // sixth would not fit in the row.
    const auto flagLeft = [](int index) { return 120 + index * 2060; };
    box(Frm_Flags, Chk_Sunglasses, "Chk_Sunglasses", "Sunglasses?", flagLeft(0), 270, 2040);
    box(Frm_Flags, Chk_Progressive, "Chk_Progressive", "Progressive?", flagLeft(1), 270, 2040);
    box(Frm_Flags, Chk_Reading, "Chk_Reading", "Reading Glasses?", flagLeft(2), 270, 2040);
    box(Frm_Flags, Chk_Bi_Trifocal, "Chk_Bi_Trifocal", "Bi-Trifocal?", flagLeft(3), 270, 2040);
    box(Frm_Flags, Chk_Scratched, "Chk_Scratched", "Scratched?", flagLeft(4), 270, 2040);
    Lin_Split = placed<LineControl>(Frm_Flags, "Lin_Split", 120, 630, 10260, 30);
    // Four wider columns for the longer captions; the last ends at 7860 + 2500 = 10360.
    const auto genderLeft = [](int index) { return 120 + index * 2580; };
    box(Frm_Flags, Chk_Male, "Chk_Male", "For Male?", genderLeft(0), 720, 2500);
    box(Frm_Flags, Chk_Either, "Chk_Either", "Either Male or Female", genderLeft(1), 720, 2500);
    box(Frm_Flags, Chk_Female, "Chk_Female", "For Female?", genderLeft(2), 720, 2500);
    box(Frm_Flags, Chk_Child, "Chk_Child", "For Child?", genderLeft(3), 720, 2500);
    // Either and, below, Medium are the starting choices, the same ones the main window returns to
    // for a number below the lowest allowed.
    Chk_Either->setValue(1);

    Frm_Size = placed<Frame>(
        form, "Frm_Size", 10620, 1440, 7020, 1200, QStringLiteral("Frame Size? (Change to modify barcode data)"));
    box(Frm_Size, Chk_Small, "Chk_Small", "Small?", 120, 300, 1680);
    box(Frm_Size, Chk_Medium, "Chk_Medium", "Medium?", 1860, 300, 1680);
    box(Frm_Size, Chk_Large, "Chk_Large", "Large?", 3600, 300, 1680);
    Chk_Medium->setValue(1);
    Lbl_OverPD = placed<Label>(Frm_Size, "Lbl_OverPD", 5400, 240, 900, 240, QStringLiteral("PD"));
    Lbl_OverPD->setAlignment(Qt::AlignCenter);
    Txt_PD = placed<TextBox>(Frm_Size, "Txt_PD", 5400, 510, 900, 375);
    Txt_PD->setAlignment(Qt::AlignCenter);
    Lbl_MM = placed<Label>(Frm_Size, "Lbl_MM", 6360, 540, 540, 300, QStringLiteral("mm"));

    // Only prepared here: it does not tick until it is started, and then every 200 milliseconds.
    // As a child of the window it is deleted with it.
    Tim_BarCode = new QTimer(this);
    Tim_BarCode->setObjectName(QStringLiteral("Tim_BarCode"));
    Tim_BarCode->setInterval(200);

    // Connected after the controls exist and have their first values, so setting those ran none of
    // the handlers. Form_Load comes last and works with the handlers in place.
    connectHandlers();
    Form_Load();
}

// One lens box with a number other than zero is enough to pass. If all of them read 0.00 the pair
// is plain glass: the refusal goes to the main window's status line and the result is false.
bool Frm_BarReader::CheckBeforeSave()
{
    Frm_Vistrel& main = Forms::Vistrel();
    for (const auto& [box, variable] : main.lensPairs()) {
        if (leadingNumber(box->text()) != 0)
            return true;
    }
    main.showStatusRefusal(QStringLiteral("Clear Glass: Check it out!"));
    return false;
}
