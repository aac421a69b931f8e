/*
 * Builds the label printing dialog with its three kinds of label, checks what was typed, and hands
 * a run description to the print functions along with a printer sink. Control starts at the print
 * button: it claims the main window's busy flag, has the boxes of the chosen option checked, sets
 * the label paper, starts the run and turns its end into a message. The chosen option button
 * decides both which boxes are checked and which run is built, so the two places must be changed
 * together. The main window supplies the language, the highest inventory number and the test for
 * occupied slots. Captions start in English and are replaced from the string table by a separate
 * call.
 */
#include "printing/Frm_PrintVacancyLabels.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "options/settings.h"
#include "platform/busy_guard.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/printers.h"
#include "printing/paper_lookup.h"
#include "printing/printer_sink.h"
#include "printing/vacancy_labels.h"
#include "store/inventory_file.h"
#include "store/number_forms.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

namespace {

// Looked up by name just before a run. The same paper serves all three kinds of label, whichever
// printer option is marked in the dialog.
const QString kNumberLabelPaper = QStringLiteral("30333 1/2 IN X 1 IN (2 UP)");

// Wraps from the top left corner, so that a caption too long for one line grows downwards inside
// its box.
Label* note(QWidget* parent, const char* name, QRect twipsPlace, const QString& caption)
{
    auto* label = placed<Label>(parent, name, twipsPlace, caption);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Nothing limits what can be typed here: the box takes any text, and refused() judges it only when
// printing is asked for.
TextBox* numberBox(QWidget* parent, const char* name, QRect twipsPlace, const QString& text)
{
    auto* box = placed<TextBox>(parent, name, twipsPlace);
    box->setText(text);
    return box;
}

// Reads the language from the main window at each call, so a text fetched after a change of
// language comes in the new one.
QString text(int number)
{
    Frm_Vistrel& main = Forms::Vistrel();
    return main.Translate(main.LanguageNumber, number);
}

// The counterpart of text() for wording that is kept outside the numbered string table. Several of
// these hold places for arg() to fill.
QString own(OwnText name)
{
    return ownText(Forms::Vistrel().LanguageNumber, name);
}

// A box that holds no plain whole number in reach would start a run nobody
// meant: letters read as 0, a first number past the last slot prints
// nothing, and a batch of 0 number labels never stops to ask.
bool refused(TextBox* box, OwnText name, qint64 lowest, std::optional<qint64> highest)
{
    // An empty optional means the text is no plain whole number, which is refused in the same way
    // as a number out of range. With bounds 1 and 32767, "32767" passes, while "32768", "0" and
    // "abc" are refused.
    const std::optional<qint64> number = wholeLabelNumber(box->text());
    if (number && *number >= lowest && (!highest || *number <= *highest))
        return false;
    // The values go in through a single arg() call, which fills all places in one pass. Chained
    // calls would take a "%1" typed into the box for another place to fill.
    const QString message = highest
        ? own(OwnText::LabelNumberOutOfRange)
              .arg(own(name), box->text(), QString::number(lowest), QString::number(*highest))
        : own(OwnText::LabelNumberTooLow).arg(own(name), box->text(), QString::number(lowest));
    platform::messageBox(
        message, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, text(TextNr::EntryErrorTitle));
    // Once the message is closed the cursor stands in the box at fault, ready to be corrected.
    box->setFocus();
    return true;
}

// A sample label as it prints: large, and not for typing into.
TextBox* sample(QWidget* parent, const char* name, QRect twipsPlace, const QString& text, double points)
{
    auto* box = numberBox(parent, name, twipsPlace, text);
    box->setLocked(true);
    box->setFrame(false);
    setFontSize(box, points);
    return box;
}

} // namespace

// The window flags leave a title bar without a close button, and the size is fixed because every
// control has a fixed place. The signals are connected last, so the starting values set here run
// no handler: were Txt_First connected earlier, filling it would already write a last number.
Frm_PrintVacancyLabels::Frm_PrintVacancyLabels(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_PrintVacancyLabels"));
    setWindowTitle(QStringLiteral("Print Vacancy and Update Labels."));
    setModal(true);
    // Places and sizes are in twips, 1440 to the inch, so the width of 12780 is 8.875 inches. It
    // holds the 12540 wide frames with a margin of 120 on either side.
    setFixedSize(platform::twips(12780), platform::twips(8880));
    setFontSize(this, 8.25);

    Text_HelpTitle = note(this, "Text_HelpTitle", QRect(120, 60, 11880, 300),
        QStringLiteral("Go to HELP on main menu to understand how to use this feature."));
    setFontBold(Text_HelpTitle, true);

    Frm_PrintDevice
        = placed<Frame>(this, "Frm_PrintDevice", QRect(120, 420, 12540, 1080), QStringLiteral("Print Device"));
    Opt_DymoLabelwriter = placed<OptionButton>(Frm_PrintDevice, "Opt_DymoLabelwriter", QRect(120, 300, 4380, 300),
        QStringLiteral("Dymo Labelwriter 300,330,400 or 450"));
    Opt_InkjetPrinter = placed<OptionButton>(
        Frm_PrintDevice, "Opt_InkjetPrinter", QRect(120, 660, 4200, 300), QStringLiteral("Inkjet Full size Printer."));
    // The mark only tells the user which printer is meant: neither the checks nor the run read it.
    Opt_DymoLabelwriter->setValue(true);
    // Full-size sheets are not offered.
    Opt_InkjetPrinter->setEnabled(false);
    Lbl_Dymo30333 = note(Frm_PrintDevice, "Lbl_Dymo30333", QRect(4560, 240, 3600, 390),
        QStringLiteral("Use Dymo 30333 labels with a Dymo labelwriter printer"));
    Lbl_Avery8168 = note(Frm_PrintDevice, "Lbl_Avery8168", QRect(4560, 630, 3600, 390),
        QStringLiteral("Use Avery 8167 labels with a Full size printer"));
    Lbl_SelectPrinter = note(Frm_PrintDevice, "Lbl_SelectPrinter", QRect(8280, 240, 3600, 720),
        QStringLiteral("Choose actual printer under under \"Printing Control\" in the Options window."));

    // Has to come before the connections below, which use the controls it creates. Its place
    // between the device frame and the batch size also sets the tab order, since Qt steps through
    // controls in the order they were made.
    buildLabelTypes();

    Lbl_HowMany = note(this, "Lbl_HowMany", QRect(120, 6960, 7800, 420),
        QStringLiteral(
            "For  Options 1 or 2:  Print this many label pairs at a time minus those you may have skipped."));
    // Shared by all three options, and therefore placed outside their frames and checked whichever
    // one is chosen.
    Txt_HowMany = numberBox(this, "Txt_HowMany", QRect(8040, 6960, 900, 360), QStringLiteral("20"));

    Frm_Label_Range = placed<Frame>(this, "Frm_Label_Range", QRect(120, 7440, 7800, 1320),
        QStringLiteral("Range of Vacancy labels (Option 3) to print."));
    Lbl_First = placed<Label>(Frm_Label_Range, "Lbl_First", QRect(60, 360, 900, 300), QStringLiteral("First->"));
    Txt_First = numberBox(Frm_Label_Range, "Txt_First", QRect(960, 330, 1080, 360), QStringLiteral("1"));
    Txt_Last = numberBox(Frm_Label_Range, "Txt_Last", QRect(2160, 330, 1080, 360), QStringLiteral("32401"));
    Lbl_Last = placed<Label>(Frm_Label_Range, "Lbl_Last", QRect(3300, 360, 900, 300), QStringLiteral("<-- Last"));
    Label5 = note(Frm_Label_Range, "Label5", QRect(4260, 240, 3420, 1020),
        QStringLiteral("Enter the first and last vacancy  numbers in the fields above. The \"first\" number must be "
                       "less than the \"last\" number.   Leave them as they are (1-32401) and all labels will print."));

    Cmd_DoLabelPrint = placed<CommandButton>(
        this, "Cmd_DoLabelPrint", QRect(8040, 7500, 3960, 540), QStringLiteral("&Start Label Printing"));
    Cmd_Cancel = placed<CommandButton>(
        this, "Cmd_Cancel", QRect(8040, 8160, 3960, 540), QStringLiteral("&Cancel Label Printing Request"));
    setFontBold(Cmd_DoLabelPrint, true);

    connect(Cmd_DoLabelPrint, &QPushButton::clicked, this, &Frm_PrintVacancyLabels::Cmd_DoLabelPrint_Click);
    connect(Cmd_Cancel, &QPushButton::clicked, this, &Frm_PrintVacancyLabels::Cmd_Cancel_Click);
    connect(Chk_PrintAll, &QCheckBox::toggled, this, &Frm_PrintVacancyLabels::Chk_PrintAll_Click);
    connect(Opt_UPDLabels, &OptionButton::selected, this, &Frm_PrintVacancyLabels::Opt_UPDLabels_Click);
    connect(Opt_UpdateLabels, &OptionButton::selected, this, &Frm_PrintVacancyLabels::Opt_UpdateLabels_Click);
    connect(Opt_VacancyLabels, &OptionButton::selected, this, &Frm_PrintVacancyLabels::Opt_VacancyLabels_Click);
    connect(Txt_First, &TextBox::changed, this, &Frm_PrintVacancyLabels::Txt_First_Change);
    connect(Txt_FirstUPD, &TextBox::changed, this, &Frm_PrintVacancyLabels::Txt_UPDRange_Change);
    connect(Txt_LastUPD, &TextBox::changed, this, &Frm_PrintVacancyLabels::Txt_UPDRange_Change);
}

// Lays the three options out as columns that share the same rows: option button, description,
// note, sample label and, at the bottom, the number fields.
void Frm_PrintVacancyLabels::buildLabelTypes()
{
    Frm_Label_Types
        = placed<Frame>(this, "Frm_Label_Types", QRect(120, 1560, 12540, 5340), QStringLiteral("Label Type"));
    QWidget* types = Frm_Label_Types;
    // Room for the longer Spanish captions, which the labels command sets.
    const int upd = 120, update = 4260, vacancy = 8400, width = 4020;
    // The rows follow each other without overlap: the description ends at 660 + 1200 = 1860 and
    // the note starts at 1890, the note ends at 2895 and the samples start at 2940. The two sample
    // lines take 480 + 300 and end at 3720, before the fields at 3810. A taller row means moving
    // all those below it.
    const int noteTop = 660, noteHeight = 1200, priorTop = 1890, priorHeight = 1005, samples = 2940, fields = 3810;

    Opt_UPDLabels = placed<OptionButton>(
        types, "Opt_UPDLabels", QRect(upd, 300, width, 300), QStringLiteral("1. Update (UPD) Numbers Labels."));
    Label1 = note(types, "Label1", QRect(upd, noteTop, width, noteHeight),
        QStringLiteral("Has update numbers (in large print) with UPD below it in red (black on DYMO).  These are "
                       "overlaid later with actual \"Update Inventory Labels\" printed with option to the right."));
    Lbl_UPDLabelsPrior = note(types, "Lbl_UPDLabelsPrior", QRect(upd, priorTop, width, priorHeight),
        QStringLiteral("NOTE: This can be run at any time so that you can label glasses which you plan to use as "
                       "update inventory."));
    Txt_UPDLabels = sample(types, "Txt_UPDLabels", QRect(upd + 600, samples, 2400, 480), QStringLiteral("4175"), 18);
    // A locked text box despite its name, as is Opt_InkjetPrinterNr below: it shows the small
    // second line of the sample label. The leading blanks push the text towards the middle.
    Opt_UPDPrinterNr = sample(types, "Opt_UPDPrinterNr", QRect(upd + 600, samples + 480, 2400, 300),
        QString(15, u' ') + QStringLiteral("(UPD)"), 8.25);
    Lbl_FirstUPD
        = placed<Label>(types, "Lbl_FirstUPD", QRect(upd, fields + 30, 1140, 300), QStringLiteral("First NR."));
    Txt_FirstUPD = numberBox(types, "Txt_FirstUPD", QRect(upd + 1140, fields, 1080, 360), QStringLiteral("1"));
    Lbl_LastUPD = placed<Label>(types, "Lbl_LastUPD", QRect(upd, fields + 450, 1140, 300), QStringLiteral("Last NR."));
    Txt_LastUPD = numberBox(types, "Txt_LastUPD", QRect(upd + 1140, fields + 420, 1080, 360), QStringLiteral("32401"));
    Lbl_TooLow
        = placed<Label>(types, "Lbl_TooLow", QRect(upd, fields + 840, width, 300), QStringLiteral("Nr Too Low!"));
    setFontBold(Lbl_TooLow, true);
    // Stays hidden until Txt_UPDRange_Change finds the last number below the first.
    Lbl_TooLow->hide();

    Opt_UpdateLabels = placed<OptionButton>(
        types, "Opt_UpdateLabels", QRect(update, 300, width, 300), QStringLiteral("2. Update Inventory Labels."));
    Lbl_UpdateLabels = note(types, "Lbl_UpdateLabels", QRect(update, noteTop, width, noteHeight),
        QStringLiteral("With inventory number (in large print) to be placed over UPD labels.  Update number is "
                       "retained in small print as you see below."));
    Lbl_UpdateLabelsPrior = note(types, "Lbl_UpdateLabelsPrior", QRect(update, priorTop, width, priorHeight),
        QStringLiteral("NOTE: This is driven by the \"Vacancy_List\" text file so you should first run the \"Load "
                       "Update inventory into vacant locations\" option before running this option."));
    // A text area rather than a text box, so the frame and both scroll bars have to be switched
    // off by hand to make it look like the other samples.
    Txt_UpdateLabels = placed<TextArea>(types, "Txt_UpdateLabels", QRect(update + 600, samples, 2400, 480));
    Txt_UpdateLabels->setText(QString(8, u' ') + QStringLiteral("175\r\n"));
    Txt_UpdateLabels->setLocked(true);
    Txt_UpdateLabels->setFrameShape(QFrame::NoFrame);
    Txt_UpdateLabels->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Txt_UpdateLabels->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFontSize(Txt_UpdateLabels, 12);
    Opt_InkjetPrinterNr = sample(types, "Opt_InkjetPrinterNr", QRect(update + 600, samples + 480, 2400, 300),
        QString(14, u' ') + QStringLiteral("(20758)"), 8.25);
    Label2 = placed<Label>(types, "Label2", QRect(update, fields + 30, 1140, 300), QStringLiteral("SKIP NR:"));
    Lbl_SkipUPD = placed<Label>(
        types, "Lbl_SkipUPD", QRect(update + 1140, fields + 30, 1380, 300), QStringLiteral("Pairs skipped:"));
    Txt_SkipUPD = numberBox(types, "Txt_SkipUPD", QRect(update + 2580, fields, 900, 360), QStringLiteral("0"));
    Lbl_Update2 = note(types, "Lbl_Update2", QRect(update, fields + 450, width, 900),
        QStringLiteral("Before you run this procedure you must first  do: \"File Load Update Inventory into Vacant "
                       "Locations.\" "));

    Opt_VacancyLabels = placed<OptionButton>(
        types, "Opt_VacancyLabels", QRect(vacancy, 300, width, 300), QStringLiteral("3. Vacancy Labels"));
    // The choice the dialog opens with. The range frame below the columns belongs to this option
    // too.
    Opt_VacancyLabels->setValue(true);
    Lbl_VacancyLabels = note(types, "Lbl_VacancyLabels", QRect(vacancy, noteTop, width, noteHeight),
        QStringLiteral("With the inventory number (in large print) centered on the label."));
    Lbl_VacancyLabelsPrior = note(types, "Lbl_VacancyLabelsPrior", QRect(vacancy, priorTop, width, priorHeight),
        QStringLiteral("NOTE: There is no need to run the \"Create vacancies list file for label generation\" option "
                       "before running this option as it is driven by the inventory file."));
    Txt_VacancyLabels
        = sample(types, "Txt_VacancyLabels", QRect(vacancy + 600, samples, 2400, 480), QStringLiteral("2175"), 18);
    Chk_PrintAll = placed<CheckBox>(
        types, "Chk_PrintAll", QRect(vacancy, samples + 480, width, 300), QStringLiteral("Print All Pairs."));
    Lbl_SkipVacancies
        = placed<Label>(types, "Lbl_SkipVacancies", QRect(vacancy, fields + 30, 1380, 300), QStringLiteral("SKIP NR:"));
    Txt_SkipVacancies
        = numberBox(types, "Txt_SkipVacancies", QRect(vacancy + 1440, fields, 900, 360), QStringLiteral("0"));
}

// Puts the texts of the current language on controls that already exist. The constructor does not
// call it, so until it runs the English captions stand. Label2 and the window title are not in the
// list and keep the text they were built with.
void Frm_PrintVacancyLabels::setCaptions()
{
    // The string table holds their captions in this order, from 389 on.
    QWidget* const captioned[]
        = { Text_HelpTitle, Frm_PrintDevice, Lbl_SelectPrinter, Opt_InkjetPrinter, Opt_DymoLabelwriter, Lbl_Avery8168,
              Lbl_Dymo30333, Frm_Label_Types, Opt_UPDLabels, Opt_UpdateLabels, Opt_VacancyLabels, Label1,
              Lbl_UpdateLabels, Chk_PrintAll, Lbl_VacancyLabels, Lbl_UPDLabelsPrior, Lbl_UpdateLabelsPrior,
              Lbl_VacancyLabelsPrior, Lbl_Update2, Lbl_SkipUPD, Lbl_SkipVacancies, Lbl_FirstUPD, Lbl_LastUPD,
              Lbl_TooLow, Cmd_Cancel, Cmd_DoLabelPrint, Lbl_HowMany, Lbl_First, Lbl_Last, Label5, Frm_Label_Range };
    // The number of a caption is 389 plus the control's position in the array: Text_HelpTitle gets
    // 389, Frm_PrintDevice 390, and Frm_Label_Range, the last of 31, gets 419. Adding, removing or
    // moving an entry shifts every caption after it.
    int number = 389;
    for (QWidget* control : captioned) {
        setCaption(control, text(number));
        // The Spanish captions run longer than the boxes laid out for English.
        if (!qobject_cast<QGroupBox*>(control))
            fitCaptionToControl(control, 6);
        // Counts group boxes as well, although they skip the fitting above: their captions take up
        // numbers in the table like the others.
        ++number;
    }
    // Tips carry their number explicitly because some are shared: the three sample labels use 432
    // and both skip fields 433. They begin at 420, right after the last caption.
    const std::pair<QWidget*, int> tips[] = {
        { Cmd_Cancel, 420 },
        { Cmd_DoLabelPrint, 421 },
        { Frm_Label_Range, 422 },
        { Txt_First, 423 },
        { Txt_Last, 424 },
        { Txt_FirstUPD, 425 },
        { Txt_LastUPD, 426 },
        { Txt_HowMany, 427 },
        { Opt_UPDLabels, 428 },
        { Opt_UpdateLabels, 429 },
        { Opt_VacancyLabels, 430 },
        { Chk_PrintAll, 431 },
        { Txt_UPDLabels, 432 },
        { Txt_UpdateLabels, 432 },
        { Txt_VacancyLabels, 432 },
        { Txt_SkipUPD, 433 },
        { Txt_SkipVacancies, 433 },
        { Opt_DymoLabelwriter, 434 },
    };
    for (const auto& [control, tip] : tips)
        control->setToolTip(text(tip));
}

// Clears the main window's flag for going on with labels before the dialog closes as rejected.
void Frm_PrintVacancyLabels::Cmd_Cancel_Click()
{
    Forms::Vistrel().PrintLabelsContinue = false;
    QDialog::done(QDialog::Rejected);
}

// Runs on both ticking and clearing, by hand or from code, and selects option 3 either way. The
// handlers of the other two options have to allow for that.
void Frm_PrintVacancyLabels::Chk_PrintAll_Click()
{
    // Comes before the captions are set: if selecting the option runs Opt_VacancyLabels_Click, the
    // plain vacancy caption it writes is then replaced by the one that fits the box.
    Opt_VacancyLabels->setValue(true);
    const bool all = Chk_PrintAll->value() == 1;
    Frm_Label_Range->setTitle(all ? QStringLiteral("Range of Selected labels (Opt 3) to print.")
                                  : QStringLiteral("Range of Vacancy labels (Opt 3) to print."));
    Opt_VacancyLabels->setText(all ? QStringLiteral("3. Selected Labels") : QStringLiteral("3. Vacancy Labels"));
    // The leading :: is needed, as inside this class a bare setVisible would find the dialog's own
    // member function, which takes no control.
    for (QWidget* skip :
        std::initializer_list<QWidget*> { Lbl_VacancyLabelsPrior, Txt_SkipVacancies, Lbl_SkipVacancies })
        ::setVisible(skip, !all);
    // The skip field is hidden now but is still checked and still passed to the run. A 5 left in
    // it would go along unseen, and a bad entry would be refused in a box the user cannot reach.
    if (all)
        Txt_SkipVacancies->setText(QStringLiteral("0"));
}

// Print All belongs to option 3 only, so choosing this option clears it.
void Frm_PrintVacancyLabels::Opt_UPDLabels_Click()
{
    Chk_PrintAll->setValue(0);
    // Not redundant: clearing a ticked box runs Chk_PrintAll_Click, which selects option 3. This
    // takes the selection back, and must therefore stay after the line above.
    Opt_UPDLabels->setValue(true);
}

// Works as Opt_UPDLabels_Click does, and depends on the same order: clear the box first, then
// select this option again.
void Frm_PrintVacancyLabels::Opt_UpdateLabels_Click()
{
    Chk_PrintAll->setValue(0);
    Opt_UpdateLabels->setValue(true);
}

void Frm_PrintVacancyLabels::Opt_VacancyLabels_Click()
{
    Opt_VacancyLabels->setText(QStringLiteral("3. Vacancy Labels"));
}

// Proposes a range of 80 numbers, both ends included: a first number of 100 gives a last of 179.
// It runs at each change of the first box and overwrites whatever the last box holds, so a last
// number of one's own has to be typed after the first.
void Frm_PrintVacancyLabels::Txt_First_Change()
{
    // Typed numbers of any size: the sum is not kept in 16 bits.
    Txt_Last->setText(formatNumber(std::floor(leadingNumber(Txt_First->text())) + 79, u"###0"));
}

// Only shows or hides the warning and blocks nothing. First 500 with last 400 shows it, while
// equal numbers hide it, since a range of one label is in order.
void Frm_PrintVacancyLabels::Txt_UPDRange_Change()
{
    ::setVisible(Lbl_TooLow, leadingNumber(Txt_LastUPD->text()) < leadingNumber(Txt_FirstUPD->text()));
}

// The steps go from cheap to lasting: busy flag, typed numbers, paper, run. Each early return
// leaves the dialog open with its entries, and so does each outcome below, so that the user can
// correct them or print more.
void Frm_PrintVacancyLabels::Cmd_DoLabelPrint_Click()
{
    // A label of the main window asked for during a batch question would
    // change the paper under the run.
    platform::BusyGuard guard(Forms::Vistrel().PrintBusy);
    if (!guard) {
        // The main window's status line is behind this dialog.
        platform::messageBox(own(OwnText::LabelPrintBusy), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return;
    }
    // The user has already been told which box is wrong. Returning here leaves the printer's paper
    // size as it was.
    if (numbersRefused())
        return;
    platform::setCurrentPaperSize(GetPaperID(kNumberLabelPaper));
    PrinterSink sink;
    // An empty result means that the run was never started and that runChosenLabels has already
    // said why, so no second message follows.
    const std::optional<LabelRunEnd> end = runChosenLabels(sink);
    if (!end)
        return;
    switch (*end) {
    case LabelRunEnd::Finished:
        break;
    case LabelRunEnd::RangeError:
        platform::messageBox(
            text(TextNr::LabelRangeReversed) + QStringLiteral("\r\n") + text(TextNr::ChangeFieldsTryAgain),
            platform::MsgButtons::Ok, platform::MsgIcon::None, text(TextNr::EntryErrorTitle));
        break;
    case LabelRunEnd::NoMoreToPrint:
        platform::messageBox(text(TextNr::NoMoreToPrint), platform::MsgButtons::Ok);
        break;
    case LabelRunEnd::PrinterRefused: {
        // Three causes share this end and are told apart here: an empty name means there is no
        // printer at all, a named printer that is not installed gets its own text, and any other
        // case says that the run stopped on that printer.
        const QString printer = sink.printerName();
        platform::messageBox(printer.isEmpty()        ? own(OwnText::LabelRunNoPrinter)
                : platform::currentPrinterInstalled() ? own(OwnText::LabelRunStopped).arg(printer)
                                                      : own(OwnText::LabelRunPrinterNotInstalled).arg(printer),
            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        break;
    }
    }
}

// Checks only the boxes of the chosen option, so a bad entry in another column does not stop the
// run. The || chains end at the first refusal, which gives one message at a time, in the order of
// the fields. Whether the first number exceeds the last is not compared here; the run reports that
// as RangeError.
bool Frm_PrintVacancyLabels::numbersRefused()
{
    // Bounds the first number only. Since the last follows by itself, a first number of 32400
    // fills in 32479, and refusing that would block a range the dialog had proposed.
    constexpr qint64 lastSlot = InventoryTable::MaxEntries;
    if (Opt_VacancyLabels->value()) {
        // The last number follows the first by 79 and may pass the last slot.
        if (refused(Txt_First, OwnText::FirstLabelNumber, 1, lastSlot)
            || refused(Txt_Last, OwnText::LastLabelNumber, 1, std::nullopt)
            || refused(Txt_SkipVacancies, OwnText::NumbersToSkip, 0, std::nullopt))
            return true;
    } else if (Opt_UPDLabels->value()) {
        // An update load takes the numbers of 16 bits.
        constexpr qint64 lastUpdateNumber = 32767;
        // Both ends are bounded here, unlike for vacancy labels: 32767 is the largest value a
        // signed 16-bit number holds.
        if (refused(Txt_FirstUPD, OwnText::FirstUpdNumber, 1, lastUpdateNumber)
            || refused(Txt_LastUPD, OwnText::LastUpdNumber, 1, lastUpdateNumber))
            return true;
    } else if (Opt_UpdateLabels->value()) {
        if (refused(Txt_SkipUPD, OwnText::PairsToSkip, 0, std::nullopt))
            return true;
    }
    // Reached by every option once its own boxes have passed.
    return refused(Txt_HowMany, OwnText::PairsAtATime, 1, std::nullopt);
}

// Turns the boxes of the chosen option into a run description and prints it through the sink. It
// converts the texts without checking them, so numbersRefused has to come first. The result is how
// the run ended, or nothing when the update list cannot be used and the user has been told so.
std::optional<LabelRunEnd> Frm_PrintVacancyLabels::runChosenLabels(LabelSink& sink)
{
    // Handed to each run as its way to ask between batches. The text it receives is put in front
    // of the question, and only a Yes lets the run go on.
    const BatchQuestion goOn = [](const QString& pairs) {
        return platform::messageBox(pairs + text(TextNr::PairsPrintedContinue), platform::MsgButtons::YesNo,
                   platform::MsgIcon::None, text(TextNr::ContinueTitle))
            == platform::MsgAnswer::Yes;
    };
    const Settings& settings = Settings::current();
    if (Opt_VacancyLabels->value()) {
        Frm_Vistrel& main = Forms::Vistrel();
        VacancyRun run;
        // This limit and the highest number come from the settings and the main window, not from
        // this dialog, so numbersRefused has not looked at them.
        run.lowestAllowed = labelRunNumber(settings.lowestAllowedNumberText);
        run.highest = labelRunNumber(main.Txt_HighestNrRead->text());
        run.first = labelRunNumber(Txt_First->text());
        run.last = labelRunNumber(Txt_Last->text());
        run.skip = labelRunNumber(Txt_SkipVacancies->text());
        run.howMany = labelRunNumber(Txt_HowMany->text());
        run.howManyText = Txt_HowMany->text();
        run.printAll = Chk_PrintAll->value() == 1;
        // Lets the run ask about a slot without knowing the main window. The window is captured by
        // reference, so the function must not be kept beyond the window's life.
        run.occupied = [&main](qint64 n) { return main.GetValidRecord(int(n)); };
        return printVacancyLabels(run, sink, goOn);
    }
    if (Opt_UPDLabels->value()) {
        UpdNumberRun run;
        run.first = labelRunNumber(Txt_FirstUPD->text());
        run.last = labelRunNumber(Txt_LastUPD->text());
        run.howMany = labelRunNumber(Txt_HowMany->text());
        run.howManyText = Txt_HowMany->text();
        return printUpdNumberLabels(run, sink, goOn);
    }
    // With no option marked there is nothing to print, and the run counts as finished without a
    // message.
    if (!Opt_UpdateLabels->value())
        return LabelRunEnd::Finished;
    // This run has no first or last number, as the list itself says what to print. The list is
    // tested in three steps, each resting on the one before: it exists, it may be read, and its
    // lines make sense.
    UpdateListRun run;
    // Where the update load writes it.
    run.listPath = resolveVacancyList(settings.filePath);
    if (!platform::fileExistsAnyCase(run.listPath)) {
        // Without the list there is nothing to print yet, not nothing more:
        // "No update list file present!", "Load update inventory.",
        // titled "Missing Update file.".
        platform::messageBox(text(354) + QStringLiteral("\r\n") + text(355), platform::MsgButtons::Ok,
            platform::MsgIcon::Exclamation, text(356));
        return std::nullopt;
    }
    // A pipe would hold the dialog for good, a device fill the memory.
    if (const QString why = fileThereRefusal(Forms::Vistrel().LanguageNumber, run.listPath); !why.isEmpty()) {
        platform::messageBox(why + own(OwnText::NothingPrinted), platform::MsgButtons::Ok,
            platform::MsgIcon::Exclamation, text(TextNr::EntryErrorTitle));
        return std::nullopt;
    }
    // The list is searched for a damaged line before the first label is printed, so a bad line
    // near the end does not leave a half-printed set. The message gives the line's number and
    // text, so that it can be found in the file.
    if (const std::optional<DamagedListLine> damaged = firstDamagedListLine(run.listPath)) {
        platform::messageBox(
            own(OwnText::UpdateListLineDamaged).arg(QString::number(damaged->lineNumber), damaged->text),
            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, text(TextNr::EntryErrorTitle));
        return std::nullopt;
    }
    // Skipping lets a run start further into the list, for instance after an earlier one was
    // stopped partway.
    run.skip = labelRunNumber(Txt_SkipUPD->text());
    run.howMany = labelRunNumber(Txt_HowMany->text());
    return printUpdateInventoryLabels(run, sink, goOn);
}
