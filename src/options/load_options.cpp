#include "entry/Frm_Vistrel.h"

#include "app/exit_codes.h"
#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "options/instrument_table.h"
#include "options/limit_values.h"
#include "options/options_line.h"
#include "platform/dialogs.h"
#include "platform/process.h"
#include "platform/serial_port.h"
#include "platform/single_instance.h"
#include "store/number_forms.h"
#include "texts/own_texts.h"
#include "texts/string_table.h"
#include "texts/text_numbers.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The input-selection frame without its lensmeter box.
constexpr int kKeypadInputFrameHeight = 1065;

// Fields the run moves on from their start values: the next inventory number,
// the maximum number of locations, the last update number and the initials.
bool isRunValue(int number)
{
    return number == 13 || number == 19 || number == 20 || number == 23;
}

// The fields the dialog takes only as numbers of their kind, with the box whose
// text the field is, if any; an empty field keeps the box's number.
struct NumberField {
    int number;
    LimitForm form;
    TextBox* Frm_GetOptions::*box;
};

const NumberField kNumberFields[] = {
    { 9, LimitForm::Dioptres, &Frm_GetOptions::Txt_MaxSphere },
    { 10, LimitForm::Dioptres, &Frm_GetOptions::Txt_MaxCylinder },
    { 11, LimitForm::Dioptres, &Frm_GetOptions::Txt_MaxAdd },
    { 13, LimitForm::InventoryNumber, nullptr },
    { 19, LimitForm::InventoryNumber, &Frm_GetOptions::Txt_MaxNrLocations },
    { 20, LimitForm::InventoryNumber, &Frm_GetOptions::Txt_LastUpdateNr },
    { 21, LimitForm::Dioptres, &Frm_GetOptions::Txt_MinAdd },
    { 24, LimitForm::InventoryNumber, nullptr },
    { 29, LimitForm::Power, &Frm_GetOptions::Txt_MinReader },
    { 30, LimitForm::Power, &Frm_GetOptions::Txt_MaxReader },
};

const NumberField* numberField(int number)
{
    const auto* found = std::find_if(std::begin(kNumberFields), std::end(kNumberFields),
        [number](const NumberField& field) { return field.number == number; });
    return found == std::end(kNumberFields) ? nullptr : found;
}

// Puts fields 4 to 30 of the file into the settings they keep.
struct FieldLoader {
    Frm_Vistrel& main;
    Frm_GetOptions& options;
    const OptionsFileContent& file;

    void load(int number, bool keepRunValues);

private:
    void apply(int number, const QString& text);
    void applyLabelStyle(const QString& text);
    void applyNextNumber(const QString& text);
    void applyLabelStock(const QString& text);
    void applySphericalEquivalents(const QString& text);
};

void FieldLoader::load(int number, bool keepRunValues)
{
    const OptionsFieldUse use = file.use(number);
    if (use == OptionsFieldUse::Keep || (keepRunValues && isRunValue(number)))
        return;
    QString text
        = use == OptionsFieldUse::InterimDefault ? OptionsFileContent::interimDefault(number) : file.line.field(number);
    // A limit edited by hand into what is not a number would count as 0 at
    // every check; it reads as an empty field, which keeps the box's number
    // (the lowest allowed number becomes 00001, the next number 1).
    if (const NumberField* field = numberField(number); field && !isLimitValue(text, field->form)) {
        if (number == 19 || number == 20 || number == 21)
            return;
        text.clear();
    }
    apply(number, text);
}

void FieldLoader::apply(int number, const QString& text)
{
    if (const NumberField* field = numberField(number); field && field->box) {
        if (!text.isEmpty())
            (options.*field->box)->setText(text);
        return;
    }
    switch (number) {
    case 4: {
        main.Printing = text.toUpper();
        const bool printing = main.Printing != u"NO";
        main.showPrintingControls(printing);
        (printing ? options.Opt_PrintON : options.Opt_PrintOFF)->setValue(true);
        break;
    }
    case 5:
        main.Autoprint = text.toUpper();
        if (main.Autoprint == u"YES")
            (main.Printing == u"YES" ? options.Opt_AfterON : options.Opt_AfterOFF)->setValue(true);
        break;
    case 6:
        main.PrintInventoryNr = text.toUpper();
        if (main.Printing == u"NO")
            main.PrintInventoryNr = QStringLiteral("NO");
        (main.PrintInventoryNr == u"YES" ? options.Opt_ShowYES : options.Opt_ShowNO)->setValue(true);
        break;
    case 7:
        options.Chk_AddEqual->setValue(text.toUpper() == u"YES");
        break;
    case 8:
        applyLabelStyle(text);
        break;
    case 12:
        options.Chk_AddMinus->setValue(text != u"NO");
        break;
    case 13:
        applyNextNumber(text);
        break;
    case 14:
        if (text == u"YES") {
            options.Chk_RightFirst->setValue(1);
            main.placeLensFrames(true);
        }
        break;
    case 15:
        options.Chk_AddPlus->setValue(text == u"YES");
        break;
    case 16: {
        const bool intoMemory = text == u"YES";
        options.Chk_ReadFileIntoMemory->setValue(intoMemory);
        for (QWidget* control : std::initializer_list<QWidget*> { main.Lnl_HighestNrRead, main.Txt_HighestNrRead,
                 main.Cmd_ReWriteInventory, main.Txt_RejectedNr, main.Lbl_RejectedNr })
            control->setVisible(intoMemory);
        main.Cmd_RecallLast->setVisible(!intoMemory);
        break;
    }
    case 17:
        options.Cmb_ChoosePrinter->setText(text);
        options.Cmb_ChoosePrinter_Click();
        break;
    case 18:
        applyLabelStock(text);
        break;
    case 22:
        // The boxes untick each other; any other text means English.
        (text == u"FRENCH" ? options.Chk_French : options.Chk_English)->setValue(1);
        break;
    case 23:
        main.Txt_Initials->setText(text);
        break;
    case 24:
        options.Txt_LowestAllowedNumber->setText(leadingNumber(text) < 1 ? QStringLiteral("00001") : text);
        break;
    case 25:
        applySphericalEquivalents(text);
        break;
    case 26:
        if (text == u"1")
            options.Chk_Diagnostic->setValue(1);
        break;
    case 27:
        options.Chk_AutoReadingDetect->setValue(text == u"1");
        break;
    case 28:
        options.Chk_FlagReaders->setValue(text == u"1");
        break;
    default:
        break;
    }
}

void FieldLoader::applyLabelStyle(const QString& text)
{
    // Any text but "2" to "4" is the first style.
    const int style = text == u"2" ? 1 : text == u"3" ? 2 : text == u"4" ? 3 : 0;
    options.labelStyles()[style].first->setValue(true);
}

void FieldLoader::applyNextNumber(const QString& text)
{
    if (text.isEmpty()) {
        main.Txt_InventoryNr->setText(QStringLiteral("1"));
        main.InventoryNumber = 1;
        return;
    }
    main.Txt_InventoryNr->setText(text);
    options.Txt_NextNumber->setText(text);
    // A number too large for the variable leaves it as it was.
    if (const auto whole = toInteger16(std::floor(leadingNumber(text))))
        main.InventoryNumber = *whole;
}

void FieldLoader::applyLabelStock(const QString& text)
{
    for (const auto& [style, stock] : options.labelStyles()) {
        if (style->value())
            stock->setText(text);
    }
    options.Chk_AddSE->setVisible(options.Opt_PrintBrief->value());
}

void FieldLoader::applySphericalEquivalents(const QString& text)
{
    const bool shown = text == u"1";
    options.Chk_AddSE->setValue(shown);
    options.Chk_AddSE->show();
    if (shown && options.Opt_PrintBrief->value())
        setTop(options.Chk_AddSE, 720);
    if (shown && options.Opt_PrintBriefOnly->value())
        setTop(options.Chk_AddSE, 1680);
    main.showSphericalEquivalents(shown);
}

} // namespace

bool Frm_Vistrel::LoadOptions()
{
    const bool keepRunValues = m_startupLoadDone;
    m_startupLoadDone = true;
    Frm_GetOptions& options = Forms::GetOptions();

    // On a fresh system the folders above it may be missing too.
    const bool folderReady = DirectoryExists(OptionsFileLocation) || QDir().mkpath(OptionsFileLocation);
    CurrentFilePath = optionsFilePath(OptionsFileLocation);
    QString unread;
    std::optional<OptionsFileContent> file = folderReady ? readOptionsFile(CurrentFilePath, languageInForce(), &unread)
                                                         : std::optional<OptionsFileContent> {};
    // A folder, a pipe or a device in its place: the set-up follows, and
    // the operator learns why it is asked for.
    if (!unread.isEmpty() && !keepRunValues)
        platform::messageBox(ownText(languageInForce(), OwnText::OptionsFileNotRead).arg(unread),
            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
            Translate(languageInForce(), TextNr::OptionsFileErrorTitle));
    // A cut file would give a cut folder or port and empty forms of every
    // setting after it: the start asks for the set-up instead, saying why,
    // and a later load keeps the settings in force.
    if (file && file->cutShort) {
        if (!keepRunValues)
            platform::messageBox(optionsCutShortText(languageInForce(), CurrentFilePath, file->fieldsInFile),
                platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                Translate(languageInForce(), TextNr::OptionsFileErrorTitle));
        file.reset();
    }
    // Later in the run, with no file to put back, the settings in force stay.
    if (!file && keepRunValues)
        return false;

    TypeLensmeter = QStringLiteral("Reichert LensChek");
    Lbl_TypeLensmeter->setText(Translate(languageInForce(), TextNr::FirstLensmeterBanner));
    if (!file) {
        TranslateMainWindow();
        return false;
    }
    const OptionsLine& line = file->line;

    TypeLensmeter = line.instrumentKey.toUpper();
    prepareLensmeterBox();

    if (lensmeterProfile(TypeLensmeter).portChecked) {
        const int highestPort = std::min<int>(MaxCommPortsPub, int(options.Opt_Comm.size()) - 1);
        const std::optional<int> port = portFromOptionsField(line.commPort, highestPort);
        if (!port) {
            platform::messageBox(Translate(languageInForce(), TextNr::PortFieldError), platform::MsgButtons::Ok,
                platform::MsgIcon::Critical, Translate(languageInForce(), TextNr::OptionsFileErrorTitle));
            platform::endProgram(kExitRefused);
            return false;
        }
        // "None" opens no port at the start; an open port keeps its number
        // until the next start.
        MSComm1->setCommPort(*port);
        options.Opt_Comm[*port]->setValue(true);
    }

    Filepath = dataFolderFromOptionsField(line.dataFolder);
    Printing = Autoprint = PrintInventoryNr = QStringLiteral("OFF");

    FieldLoader fields { *this, options, *file };
    for (int number = 4; number < kOptionsFieldCount; ++number)
        fields.load(number, keepRunValues);
    // A maximum no higher than the lowest number (none at all, 0, a negative
    // one) would make the start-up load skip every record, and a save then
    // take a stored pair's number; Continue opens the same range.
    options.checkNumberRange();

    LanguageNumber = 1;
    if (line.language == u"1") {
        options.Chk_SelectEnglish->setValue(1);
    } else if (line.language == u"2") {
        options.Chk_SelectSpanish->setValue(1);
        LanguageNumber = 2;
    }
    TranslateMainWindow();
    TranslateOptionsWindow();

    if (endIfAnotherCopyRuns())
        return false;
    TranslateOptionsWindow();

    applyLensmeterProfile();
    protectOptionsFile(CurrentFilePath);
    // Also completes the lensmeter box's caption with the language's suffix.
    TranslateMainWindow();
    return true;
}

void Frm_Vistrel::prepareLensmeterBox()
{
    if (Chk_Lensmeter->text() == noLensmeterCaption()) {
        Chk_Lensmeter->hide();
        setHeight(Frm_ManualOrBarcode, kKeypadInputFrameHeight);
    } else {
        Chk_Lensmeter->setText(Chk_Lensmeter->text() + ::Translate(1, TextNr::LensmeterSuffix));
    }
}

void Frm_Vistrel::applyFirstSetUpInstrument()
{
    // Continue leaves the lensmeter box, reading boxes and help labels to the
    // next start, which at the first set-up is this one. The box lost its
    // caption to the re-captioning before any language was chosen.
    Chk_Lensmeter->setText(noLensmeterCaption());
    prepareLensmeterBox();
    applyLensmeterProfile();
    // Also completes the lensmeter box's caption with the language's suffix.
    TranslateMainWindow();
}

bool Frm_Vistrel::endIfAnotherCopyRuns()
{
    QCoreApplication::setApplicationName(Translate(languageInForce(), TextNr::ApplicationTitle));
    if (!platform::anotherInstanceRunning())
        return false;
    platform::messageBox(Translate(languageInForce(), TextNr::AlreadyRunning), platform::MsgButtons::Ok,
        platform::MsgIcon::Critical, platform::applicationTitle());
    platform::endProgram(kExitRefused);
    return true;
}
