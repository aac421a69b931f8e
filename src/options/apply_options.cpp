#include "options/Frm_GetOptions.h"

#include "app/exit_codes.h"
#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "options/instrument_table.h"
#include "options/limit_values.h"
#include "options/options_line.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/printers.h"
#include "platform/process.h"
#include "platform/serial_port.h"
#include "printing/paper_lookup.h"
#include "store/file_output.h"
#include "store/inventory_table.h"
#include "store/number_forms.h"
#include "texts/text_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

QString yesNo(bool yes)
{
    return yes ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString oneZero(int value)
{
    return value == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

// The printer's name for the paper of a label stock; nullopt for a stock
// that keeps the paper already chosen.
std::optional<QString> paperOfStock(const QString& stock)
{
    if (stock == u"30256 Shipping Label")
        return QStringLiteral("30256 Shipping");
    if (stock == u"30270 Continuous, Wide")
        return QStringLiteral("Continuous, Wide");
    if (stock == u"30252 Address Label")
        return QStringLiteral("30252 Address");
    return std::nullopt;
}

} // namespace

bool Frm_GetOptions::limitsAreNumbers()
{
    const QString lowestName = Lbl_LowestAllowed->text().trimmed() + u' ' + Lbl_InventoryNumber->text().trimmed();
    const struct {
        TextBox* box;
        QString name;
        LimitForm form;
    } limits[] = {
        { Txt_MaxSphere, Lbl_MaxSphere->text(), LimitForm::Dioptres },
        { Txt_MaxCylinder, Lbl_MaxCylinder->text(), LimitForm::Dioptres },
        { Txt_MaxAdd, Lbl_MaxAdd->text(), LimitForm::Dioptres },
        { Txt_MinAdd, Lbl_MinAdd->text(), LimitForm::Dioptres },
        { Txt_MaxNrLocations, Lbl_MaxNrLocations->text(), LimitForm::InventoryNumber },
        { Txt_MinReader, Lbl_ReaderPower->text(), LimitForm::Power },
        { Txt_MaxReader, Lbl_ReaderPower->text(), LimitForm::Power },
        { Txt_LensAxis, Lbl_LensAxis->text(), LimitForm::Axis },
        // Read by their leading numbers too: the next number for the entry
        // screen and the next start, the last update number for the update
        // load's first number to take.
        { Txt_NextNumber, Lbl_PreviousNextNr->text(), LimitForm::InventoryNumber },
        { Txt_LastUpdateNr, Lbl_LastUpdateNr->text(), LimitForm::InventoryNumber },
        { Txt_LowestAllowedNumber, lowestName, LimitForm::InventoryNumber },
        // Applied as it stands, every save, load and rewrite would fail on it.
        { Txt_FilePath, Fra_EnterPath->title(), LimitForm::FolderName },
    };
    for (const auto& limit : limits) {
        if (isLimitValue(limit.box->text(), limit.form))
            continue;
        platform::messageBox(limitNotNumberText(Forms::Vistrel().languageInForce(), limitName(limit.name),
                                 limit.box->text(), limit.form),
            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        limit.box->setFocus();
        limit.box->selectAll();
        return false;
    }
    return true;
}

// The chosen instrument's input layout and the chosen port, into the main
// window and `line`.
void Frm_GetOptions::applyInputChoice(OptionsLine& line)
{
    Frm_Vistrel& main = Forms::Vistrel();
    for (const LensmeterProfile& row : lensmeterProfiles()) {
        const auto* button = findChild<OptionButton*>(row.optionButton);
        if (row.fileKey.isEmpty() || !button || !button->value())
            continue;
        line.instrumentKey = row.fileKey;
        main.TypeLensmeter = row.fileKey.toUpper();
        main.showPdAndGenderBoxes();
        switch (row.layout) {
        case InputLayout::Serial:
            main.Chk_Enter->setValue(0);
            main.Cmd_BarCapture->hide();
            // Only the line settings; handshaking and DTR stay as they are,
            // except for the model that needs its own.
            main.applySerialProfile(row.continueSerial);
            main.Lbl_TypeLensmeter->setText(row.continueBanner);
            break;
        case InputLayout::BarCode:
            main.Chk_Enter->setValue(0);
            main.Cmd_BarCapture->show();
            main.Lbl_TypeLensmeter->setText(main.Translate(main.LanguageNumber, TextNr::BarCodeBanner));
            break;
        case InputLayout::Keypad:
            if (!main.KeyboardNoSave)
                main.Cmd_BarCapture->hide();
            main.FormStartup = true;
            main.Lbl_TypeLensmeter->setText(row.continueBanner);
            main.Chk_Enter->setValue(1);
            break;
        }
        break;
    }

    const int highestPort = std::min<int>(main.MaxCommPortsPub, int(Opt_Comm.size()) - 1);
    // "None", button 0, writes an empty field and opens no port.
    for (int port = platform::SerialPort::NoPort; port <= highestPort; ++port) {
        if (!Opt_Comm[port]->value())
            continue;
        if (port != platform::SerialPort::NoPort)
            line.commPort = strForm(port);
        // An open port keeps its number; the file carries the new one to the next start.
        if (!main.MSComm1->PortOpen())
            main.MSComm1->setCommPort(port);
    }
}

std::array<std::pair<OptionButton*, ComboBox*>, 4> Frm_GetOptions::labelStyles() const
{
    return { { { Opt_PrintDetailed, Cmb_PrintDetailed }, { Opt_PrintBrief, Cmb_PrintBrief },
        { Opt_PrintBriefOnly, Cmb_PrintBriefOnly }, { Opt_PrintLens, Cmb_PrintLens } } };
}

void Frm_GetOptions::applyPrintingChoice(OptionsLine& line)
{
    Frm_Vistrel& main = Forms::Vistrel();
    const bool printing = Opt_PrintON->value();
    main.Printing = yesNo(printing);
    main.showPrintingControls(printing);
    line.printing = main.Printing;
    main.Autoprint = yesNo(printing && Opt_AfterON->value());
    line.printAfterMeasurement = main.Autoprint;
    main.PrintInventoryNr = yesNo(printing && Opt_ShowYES->value());
    line.printInventoryNumber = main.PrintInventoryNr;
    const auto styles = labelStyles();
    for (int style = 0; style < int(styles.size()); ++style) {
        if (styles[style].first->value()) {
            line.labelStyle = QString::number(style + 1);
            line.labelStock = styles[style].second->text();
            break;
        }
    }
    if (const std::optional<QString> paper = paperOfStock(line.labelStock))
        main.PrinterFormName = *paper;
    main.PaperID = GetPaperID(main.PrinterFormName);
    // A paper the printer does not offer leaves its paper as it was.
    platform::setCurrentPaperSize(main.PaperID);
}

void Frm_GetOptions::Cmd_Continue_Click()
{
    // Read by its leading number, a limit without one would count as 0 and
    // refuse every pair as "too high" without naming the limit: nothing is
    // applied until each limit is a number.
    if (!limitsAreNumbers())
        return;
    // A typed printer name that is refused keeps the dialog open.
    if (!takeTypedPrinter())
        return;
    Frm_Vistrel& main = Forms::Vistrel();
    OptionsLine line;
    applyInputChoice(line);

    const QString separator = platform::folderSeparator();
    main.Filepath = Txt_FilePath->text();
    if (Chk_NOPATH->value() == 1 || fileOutputOff(main.Filepath)) {
        main.Filepath = kNoFileFolder;
        Txt_FilePath->setText(main.Filepath);
    } else if (!main.Filepath.endsWith(separator)) {
        main.Filepath += separator;
        Txt_FilePath->setText(Txt_FilePath->text() + separator);
    }
    line.dataFolder = Txt_FilePath->text();

    applyPrintingChoice(line);
    line.makeAddsEqual = yesNo(Chk_AddEqual->value() == 1);

    line.maxSphere = Txt_MaxSphere->text();
    line.maxCylinder = Txt_MaxCylinder->text();
    line.maxAdd = Txt_MaxAdd->text();
    line.addMinusToCylinder = yesNo(Chk_AddMinus->value() == 1);
    line.nextNumber = Txt_NextNumber->text();

    if (Chk_Unprotect->value() == 1) {
        main.Txt_InventoryNr->setText(Txt_NextNumber->text());
        const double number = std::floor(leadingNumber(Txt_NextNumber->text()));
        main.InventoryNumber = static_cast<qint16>(std::clamp(number, 1.0, double(InventoryTable::MaxEntries)));
        Chk_Unprotect->setValue(0);
    }

    const bool rightFirst = Chk_RightFirst->value() == 1;
    main.placeLensFrames(rightFirst);
    line.rightLensFirst = yesNo(rightFirst);
    line.forceAddsPlus = yesNo(Chk_AddPlus->value() == 1);
    line.readIntoMemory = yesNo(Chk_ReadFileIntoMemory->value() == 1);
    line.printer = Cmb_ChoosePrinter->text();

    line.maxLocations = Txt_MaxNrLocations->text();
    line.lastUpdateNumber = main.lastUpdateNumberToKeep();
    line.minAdd = Txt_MinAdd->text();
    line.instrumentLanguage = Chk_French->value() == 1 ? QStringLiteral("FRENCH") : QStringLiteral("ENGLISH");
    line.initials = main.pairOnScreen().Initials;

    checkNumberRange();
    line.lowestAllowedNumber = Txt_LowestAllowedNumber->text();

    line.sphericalEquivalent = oneZero(Chk_AddSE->value());
    line.diagnostic = oneZero(Chk_Diagnostic->value());
    line.autoReadingDetect = oneZero(Chk_AutoReadingDetect->value());
    line.flagReaders = oneZero(Chk_FlagReaders->value());
    line.minReader = Txt_MinReader->text();
    line.maxReader = Txt_MaxReader->text();
    main.LanguageNumber = Chk_SelectEnglish->value() == 1 ? 1 : 2;
    line.language = QString::number(main.LanguageNumber);

    if (SaveOptionsFlag) {
        const QString path = optionsFilePath(main.OptionsFileLocation);
        const OptionsWriteResult written = writeOptionsFile(path, line);
        LastSaveReason = written.reason;
        LastSaveError = written.ok ? QString() : optionsNotSavedText(main.languageInForce(), path, written.reason);
        if (!written.ok)
            main.showStatusRefusal(LastSaveError);
    }

    main.TranslateMainWindow();
    main.TranslateOptionsWindow();
    // A port that did not open at the start (or a new port number, which a
    // closed port takes) is tried now that a lensmeter may be chosen.
    main.openLensmeterPort();
    hide();
}

void Frm_GetOptions::checkNumberRange()
{
    if (leadingNumber(Txt_LowestAllowedNumber->text()) < 1)
        Txt_LowestAllowedNumber->setText(QStringLiteral("00001"));
    // A maximum past the table's counts as the table's: a lowest number above
    // 32401 would otherwise leave no number to save under.
    const double highest = std::min(leadingNumber(Txt_MaxNrLocations->text()), double(InventoryTable::MaxEntries));
    if (highest <= leadingNumber(Txt_LowestAllowedNumber->text())) {
        Txt_LowestAllowedNumber->setText(QStringLiteral("00001"));
        Txt_MaxNrLocations->setText(QString::number(InventoryTable::MaxEntries));
    }
}

void Frm_GetOptions::Cmd_Save_Click()
{
    // A refused save asks nothing of the later Continues either.
    if (!limitsAreNumbers())
        return;
    SaveOptionsFlag = true;
    Cmd_Continue_Click();
}

void Frm_GetOptions::cmd_ClickAndRebuild_Click()
{
    Frm_Vistrel& main = Forms::Vistrel();
    const auto text = [&main](int number) { return main.Translate(main.languageInForce(), number); };
    const platform::MsgAnswer answer = platform::messageBox(text(TextNr::DeleteOptionsFirstLine) + main.CRLF
            + text(TextNr::DeleteOptionsFirstLine + 1) + main.CRLF + text(TextNr::DeleteOptionsFirstLine + 2),
        platform::MsgButtons::YesNo, platform::MsgIcon::Question, text(TextNr::DeleteOptionsTitle));
    if (answer != platform::MsgAnswer::Yes)
        return;
    // The marker is a copy of the options file, so it comes first. It stays
    // until a sorted rewrite removes it, whatever the answer.
    if (main.offerSortBeforeEnd())
        main.Cmd_ReWriteInventory_Click();
    const QString path = optionsFilePath(main.OptionsFileLocation);
    // The operator asked for a first set-up at the next start: one that will
    // not come is said before the end.
    if (QString reason; !deleteOptionsFile(path, &reason))
        platform::messageBox(optionsNotDeletedText(main.languageInForce(), path, reason), platform::MsgButtons::Ok,
            platform::MsgIcon::Exclamation, text(TextNr::DeleteOptionsTitle));
    platform::endProgram(kExitNormally);
}
