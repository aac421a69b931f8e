/*
 * Builds the two load dialogs and carries their numbers between the boxes, the main window and the
 * options. The constructors place the controls with the helpers below; each showing then runs
 * Form_Activate, and Form_Load sets the captions and starting values. While the operator types,
 * the change handlers correct the text, and in the range dialog they also store the number in the
 * main window. Exit and Continue leave their answer in a flag of the main window, and the dialog
 * is hidden, not destroyed.
 */
#include "store/Frm_LoadRange.h"
#include "store/Frm_LoadUpdate.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "entry/window_layout.h"
#include "options/Frm_GetOptions.h"
#include "platform/geometry.h"
#include "store/number_forms.h"
#include "store/text_helpers.h"
#include "texts/text_numbers.h"

#include <QKeyEvent>

#include <cmath>

namespace {

// Cyan is the ground of both dialogs, LightOrange marks Exit, Green marks Continue, and Red is for
// the note on skipped numbers.
const QColor Cyan(0, 255, 255);
const QColor LightOrange(255, 192, 128);
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);

// Both dialogs: cyan, a title bar without close box, bold type.
void styleDialog(QDialog& dialog, const char* name, int width, int height)
{
    dialog.setObjectName(QString::fromLatin1(name));
    // CustomizeWindowHint turns off the default title-bar hints, so the title is the one hint left
    // and no close button comes with it.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Sizes and positions are given in twips, 1440 to the inch, and have to be converted before Qt
    // gets them.
    dialog.setFixedSize(platform::twips(width), platform::twips(height));
    dialog.setModal(true);
    setBackColor(&dialog, Cyan);
    QPalette ground = dialog.palette();
    // Text boxes paint their ground with the Base colour, so those without a palette of their own
    // stay white on the cyan dialog.
    ground.setColor(QPalette::Base, QColor(255, 255, 255));
    dialog.setPalette(ground);
    setFontBold(&dialog, true);
}

Frame* makeFrame(QWidget* parent, const char* name, int left, int width, int height, const char* caption)
{
    auto* frame = placed<Frame>(parent, name, left, 120, width, height, QString::fromLatin1(caption));
    setFontSizeAndBold(frame, 9.75, true);
    return frame;
}

TextBox* makeNumberBox(QWidget* frame, const char* name, int left, int height, const char* text)
{
    auto* box = placed<TextBox>(frame, name, left, 240, 2055, height);
    box->setText(QString::fromLatin1(text));
    box->setAlignment(Qt::AlignCenter);
    setFontSizeAndBold(box, 18, true);
    return box;
}

// Notes start 120 from the frame's left edge. Callers pass the frame's width less 240, such as
// 3375 - 240 = 3135, which leaves the same margin on the right.
Label* makeNote(QWidget* frame, const char* name, int top, int width, int height, const QString& text)
{
    auto* note = placed<Label>(frame, name, 120, top, width, height, text);
    note->setWordWrap(true);
    setFontSizeAndBold(note, 8.25, true);
    return note;
}

CommandButton* makeButton(
    QWidget* parent, const char* name, int left, int top, int width, const char* caption, const QColor& colour)
{
    auto* button = placed<CommandButton>(parent, name, left, top, width, 615, QString::fromLatin1(caption));
    setFontSizeAndBold(button, 12, true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
    button->setAutoFillBackground(true);
    // Push buttons in a QDialog are auto-default from the start, so without this Enter in a number
    // box could press one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// ---- LoadDialog -------------------------------------------------------------

void LoadDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// QDialog answers Escape by calling reject(), which is Exit here. Dropping the key before it gets
// there is what makes Escape do nothing.
void LoadDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

// The derived constructor has to create both buttons before this call, as the pointers start out
// null and a connection to null is not made.
void LoadDialog::connectButtons()
{
    connect(Cmd_Continue, &QPushButton::clicked, this, &LoadDialog::Cmd_Continue_Click);
    connect(Cmd_Exit, &QPushButton::clicked, this, &LoadDialog::Cmd_Exit_Click);
}

// firstText has to be the first of five consecutive text numbers, and the labels, frames and
// buttons used here have to exist. The fonts are fitted last because the size that fits depends on
// the text just set.
void LoadDialog::captionFrom(int firstText, Frame* firstFrame)
{
    Frm_Vistrel& main = Forms::Vistrel();
    const int language = main.LanguageNumber;
    setWindowTitle(main.Translate(language, firstText));
    firstFrame->setTitle(main.Translate(language, firstText + 1));
    Frm_HighestNr->setTitle(main.Translate(language, firstText + 2));
    Lbl_LowestNr->setText(main.Translate(language, firstText + 3));
    Lbl_HighestNr->setText(main.Translate(language, firstText + 4));
    Cmd_Exit->setText(main.Translate(language, TextNr::LoadExit));
    Cmd_Continue->setText(main.Translate(language, TextNr::LoadContinue));
    // The notes' design font is narrow; a wider one would wrap them to more
    // lines than they are high and cut off their first and last lines.
    for (Label* note : { Lbl_LowestNr, Lbl_HighestNr })
        fitFontToHeight(note, 8.25, 6);
    // The Spanish captions are longer than the buttons' design font allows.
    for (CommandButton* button : { Cmd_Exit, Cmd_Continue })
        fitFontToWidth(button, 12, 8);
}

// m_answer points to the flag the derived constructor chose, so this one slot serves both dialogs.
void LoadDialog::Cmd_Continue_Click()
{
    Forms::Vistrel().*m_answer = true;
    hide();
}

// The system's close arrives here as well, since QDialog's close event calls reject(). Form_Load
// has set the flag to true beforehand, so this is what turns it to false.
void LoadDialog::Cmd_Exit_Click()
{
    Forms::Vistrel().*m_answer = false;
    hide();
}

// ---- Frm_LoadRange ---------------------------------------------------------

Frm_LoadRange::Frm_LoadRange(QWidget* parent)
    : LoadDialog(&Frm_Vistrel::LoadRangeContinue, parent)
{
    styleDialog(*this, "Frm_LoadRange", 7320, 3330);
    // The English texts given in the constructor stand until captionFrom puts in those of the
    // current language.
    setWindowTitle(QStringLiteral("Enter the Inventory Number Load Range:"));
    Frm_LowestNr = makeFrame(this, "Frm_LowestNr", 120, 3375, 2415, "Lowest Allowable Number.");
    Txt_LowestNr = makeNumberBox(Frm_LowestNr, "Txt_LowestNr", 600, 600, "1");
    Lbl_LowestNr = makeNote(Frm_LowestNr, "Lbl_LowestNr", 960, 3135, 855,
        QStringLiteral("Enter the lowest inventory number that you expect will be within this file that you are "
                       "loading.  Lower numbers wil be discarded. "));
    Lbl_LowestNrCont = makeNote(
        Frm_LowestNr, "Lbl_LowestNrCont", 1800, 3135, 375, QStringLiteral("Numbers less than X will be skipped."));
    setForeColor(Lbl_LowestNrCont, Red);
    Frm_HighestNr = makeFrame(this, "Frm_HighestNr", 3720, 3375, 2415, "Highest Allowable Number.");
    Txt_HighestNr = makeNumberBox(Frm_HighestNr, "Txt_HighestNr", 600, 615, "32000");
    Lbl_HighestNr = makeNote(Frm_HighestNr, "Lbl_HighestNr", 960, 3135, 855,
        QStringLiteral("Enter the highest inventory number that you expect will be within this file that you are "
                       "loading.  Higher numbers will be discarded."));
    // In a button caption "&" marks the shortcut letter, and "&&" shows a single ampersand.
    Cmd_Exit = makeButton(this, "Cmd_Exit", 120, 2640, 3375, "E&xit and do nothing.", LightOrange);
    Cmd_Continue = makeButton(this, "Cmd_Continue", 3720, 2640, 3375, "&Continue && Select File.", Green);

    // The handlers are connected after the boxes got their first texts, so "1" and "32000" do not
    // write to the main window during construction.
    connect(Txt_LowestNr, &TextBox::changed, this, &Frm_LoadRange::Txt_LowestNr_Change);
    connect(Txt_HighestNr, &TextBox::changed, this, &Frm_LoadRange::Txt_HighestNr_Change);
    connectButtons();
}

// The boxes are not refilled here: the text left from the last showing is read into the main
// window again. A number that does not fit 32 bits leaves the main window's value as it was.
void Frm_LoadRange::Form_Load()
{
    Frm_Vistrel& main = Forms::Vistrel();
    // A box the operator emptied reads as 0 here, as its leading number.
    main.LowestNr = toInteger32(leadingNumber(Txt_LowestNr->text())).value_or(main.LowestNr);
    main.HighestNr = toInteger32(leadingNumber(Txt_HighestNr->text())).value_or(main.HighestNr);
    main.LoadRangeContinue = true;
    // The count of skipped numbers belongs to one range, so it starts again here and whenever a
    // bound is changed.
    main.SkippedCount = 0;

    const int language = main.LanguageNumber;
    captionFrom(TextNr::LoadRangeTitle, Frm_LowestNr);
    // captionFrom does not know this third note, so it gets its text and font size here. The
    // number shown is the lowest allowed number of the settings, not the one in the box.
    Lbl_LowestNrCont->setText(main.Translate(language, TextNr::NumbersLessThan)
        + Settings::current().lowestAllowedNumberText + main.Translate(language, TextNr::WillBeSkipped));
    fitFontToHeight(Lbl_LowestNrCont, 8.25, 6);
}

void Frm_LoadRange::Txt_LowestNr_Change()
{
    Frm_Vistrel& main = Forms::Vistrel();
    // Beyond 32 bits counts as no number.
    const auto number = wholeTextNumber(Txt_LowestNr->text());
    // A text that is no whole number, is negative or is too large ends as nullopt. Typing "-5"
    // therefore puts "1" in the box.
    const auto whole = number && *number >= 0 ? toInteger32(std::fabs(*number)) : std::nullopt;
    if (!whole) {
        Txt_LowestNr->setText(QStringLiteral("1"));
        return;
    }
    main.LowestNr = *whole;
    main.SkippedCount = 0;
}

void Frm_LoadRange::Txt_HighestNr_Change()
{
    Frm_Vistrel& main = Forms::Vistrel();
    const auto number = wholeTextNumber(Txt_HighestNr->text());
    const auto whole = number && *number >= 0 ? toInteger32(std::fabs(*number)) : std::nullopt;
    // Unlike the lowest number, an empty box is left empty so that a new number can be typed, and
    // HighestNr keeps its last value meanwhile. Any other unusable text is replaced by the main
    // window's MaxEntriesPub.
    if (whole) {
        main.HighestNr = *whole;
        main.SkippedCount = 0;
    } else if (!Txt_HighestNr->text().isEmpty()) {
        Txt_HighestNr->setText(strForm(main.MaxEntriesPub));
    }
}

// ---- Frm_LoadUpdate --------------------------------------------------------

Frm_LoadUpdate::Frm_LoadUpdate(QWidget* parent)
    : LoadDialog(&Frm_Vistrel::LoadUpdateContinue, parent)
{
    styleDialog(*this, "Frm_LoadUpdate", 8745, 2865);
    setWindowTitle(QStringLiteral("Load Update Inventory beginning at Next Available Number."));
    Frm_NextUpdateNr = makeFrame(this, "Frm_NextUpdateNr", 120, 4215, 1935, "Next Available Update Nr");
    Frm_NextUpdateNr->setToolTip(QStringLiteral("The \"Next Available Update Number\" is the next unused update "
                                                "number in the replinishment inventory file."));
    // The shared Txt_LowestNr holds the next update number in this dialog, not a lower bound. Left
    // 1080 centres the box in its frame: (4215 - 2055) / 2.
    Txt_LowestNr = makeNumberBox(Frm_NextUpdateNr, "Txt_LowestNr", 1080, 600, "1");
    Lbl_LowestNr = makeNote(Frm_NextUpdateNr, "Lbl_LowestNr", 960, 3975, 855,
        QStringLiteral("Enter the number of the next avaiable Update Inventory record within the update inventory "
                       "file to which you will next browse."));
    Frm_HighestNr = makeFrame(this, "Frm_HighestNr", 4440, 4215, 1935, "Maximum Nr of Locations.");
    Txt_MaxNrLocations = makeNumberBox(Frm_HighestNr, "Txt_MaxNrLocations", 1080, 615, "32000");
    Lbl_HighestNr = makeNote(Frm_HighestNr, "Lbl_HighestNr", 960, 3975, 855,
        QStringLiteral("Enter the maximum number of physical locations in your inventory system (or accept what "
                       "is shown as correct)."));
    Cmd_Exit = makeButton(this, "Cmd_Exit", 120, 2160, 4215, "E&xit and do nothing.", LightOrange);
    Cmd_Continue = makeButton(this, "Cmd_Continue", 4440, 2160, 4215, "&Continue && Select File.", Green);

    connect(Txt_LowestNr, &TextBox::changed, this, &Frm_LoadUpdate::Txt_LowestNr_Change);
    connect(Txt_MaxNrLocations, &TextBox::changed, this, &Frm_LoadUpdate::Txt_MaxNrLocations_Change);
    connectButtons();
}

// Unlike the range dialog, this one refills both boxes from the settings at each load, so text
// left from an earlier showing is replaced.
void Frm_LoadUpdate::Form_Load()
{
    Frm_Vistrel& main = Forms::Vistrel();
    const Settings& settings = Settings::current();
    main.LoadUpdateContinue = true;
    captionFrom(TextNr::LoadUpdateTitle, Frm_NextUpdateNr);
    Txt_MaxNrLocations->setText(withoutLeadingBlanks(settings.maxNrLocationsText));
    // The number offered is one past the last update number in the settings: 41 there gives "42"
    // here.
    Txt_LowestNr->setText(withoutLeadingBlanks(strForm(leadingNumber(settings.lastUpdateNrText) + 1)));
}

void Frm_LoadUpdate::Txt_LowestNr_Change()
{
    // The box is rewritten as the absolute value of its leading number, so "-12" becomes "12".
    // Nothing is stored elsewhere; the number stays in the box.
    Txt_LowestNr->setText(withoutLeadingBlanks(strForm(std::fabs(leadingNumber(Txt_LowestNr->text())))));
}

void Frm_LoadUpdate::Txt_MaxNrLocations_Change()
{
    const double value = std::fabs(leadingNumber(Txt_MaxNrLocations->text()));
    Txt_MaxNrLocations->setText(withoutLeadingBlanks(strForm(value)));
    // The cap comes after the rewrite, so a number above MaxEntries is replaced by MaxEntries
    // itself.
    if (value > ::InventoryTable::MaxEntries)
        Txt_MaxNrLocations->setText(QString::number(::InventoryTable::MaxEntries));
    // The text is read back from the box after both corrections, so the options receive the number
    // the operator sees.
    Forms::GetOptions().setMaxNrLocations(Txt_MaxNrLocations->text());
}
