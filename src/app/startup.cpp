#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "entry/screen_colors.h"
#include "options/Frm_GetOptions.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/file_replace.h"
#include "platform/geometry.h"
#include "platform/known_folders.h"
#include "platform/serial_port.h"
#include "store/file_output.h"
#include "store/number_forms.h"
#include "texts/text_numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int kReceiveBufferSize = 1024;
constexpr int kWindowHeight = 10715;
constexpr int kMoveDown = 200;

QString underAllUsersData(const QString& program)
{
    const QString separator = platform::folderSeparator();
    return platform::knownFolder(platform::KnownFolder::AllUsersData) + separator + QStringLiteral("Application Data")
        + separator + program;
}

} // namespace

void Frm_Vistrel::setStateDefaults()
{
    SuppressAddCheck = false;
    MultiplyTimer = 5;
    LastReading.clear();
    InputFileOpenError = false;
    FirstTimePrint = true;
    AnalysisDone = false;
    ReaderFlagged = false;
    MinusEntered = PlusEntered = false;
    LastFieldEntered.clear();
    ValueConsumed = false;
    Lbl_PlusCylL->hide();
    Lbl_PlusCylR->hide();
    CR = QStringLiteral("\r");
    LF = QStringLiteral("\n");
    CRLF = CR + LF;
    KeyboardNoSave = true;
    FormStartup = true;
    LastPrinted = -1;
    BarReaderSbowing = false;
    RewriteInventoryInProgress = false;
    setHeight(this, kWindowHeight);
    WriteSortedFlag = false;
    LowAddPopupFlag = false;
    LastLeftFlagNumber = LastRightFlagNumber = 0;
    m_line.reset();
    move(x(), y() + platform::twips(kMoveDown));
    MaxEntriesPub = ::InventoryTable::MaxEntries;
    MaxCommPortsPub = 18;
}

void Frm_Vistrel::openSerialLine()
{
    // Without a port the program runs on, with keypad and bar-code entry
    // only; with a lensmeter chosen it says so and keeps trying.
    MSComm1->setInBufferSize(kReceiveBufferSize);
    if (!MSComm1->setPortOpen(true))
        openLensmeterPort();
    MSComm1->setDTREnable(true);
    MSComm1->setRThreshold(1);
    MSComm1->setRTSEnable(true);
    ParseTicks = 0;
    IncompleteReadingTicks = 0;
    SaveAsLast();
    // The lensmeter line is served from here on, for the whole run.
    Timer1->start();
}

void Frm_Vistrel::Form_Load()
{
    setStateDefaults();

    const QString separator = platform::folderSeparator();
    InventoryLocation = GetMyDocumentsDirectory() + separator + QStringLiteral("Glasses_Data");
    CommentTagged = false;
    // The first use of the options dialog loads it, and its own load runs here.
    Frm_GetOptions& options = Forms::GetOptions();
    const Settings& settings = options.settings();
    DataFileLocation = options.GetMyDocumentsDirectory() + separator + QStringLiteral("Glasses_Data");
    makeFolderIfMissing(DataFileLocation);
    InventoryDataFileLocation = options.GetMyDocumentsDirectory() + separator + QStringLiteral("Tallyra");
    makeFolderIfMissing(InventoryDataFileLocation);
    ProgramFilesLocation = platform::knownFolder(platform::KnownFolder::ProgramFiles);
    InventoryOptionsFileLocation = underAllUsersData(QStringLiteral("Tallyra"));
    OptionsFileLocation = underAllUsersData(QStringLiteral("Vistrel"));
    MaximumInventoryNr = 0;
    ExtendCommentOK = true;
    RewriteMode = false;
    InventoryTable.clear();

    const bool firstSetUp = !LoadOptions();
    if (!firstSetUp) {
        options.hide();
    } else {
        // Two copies at a first set-up would both append to the inventory.
        if (endIfAnotherCopyRuns())
            return;
        options.exec();
        applyFirstSetUpInstrument();
    }
    // The set-up's failed save was said on the status line, which the load's
    // texts then take: it is said again after them, or the next start would
    // ask for the whole set-up anew without a word of why.
    const auto repeatSetUpSaveFailure = [&] {
        if (firstSetUp && !options.LastSaveError.isEmpty())
            showStatusRefusal(Txt_Status->text() + QStringLiteral("  ") + options.LastSaveError);
    };

    // "nofile" from a hand-edited file is the word too, never a folder.
    if (fileOutputOff(Filepath))
        Filepath = kNoFileFolder;
    else if (!Filepath.endsWith(separator))
        Filepath += separator;
    options.setInventoryFolder(Filepath);
    // A rewrite killed before its replace left its new file beside the
    // inventory; no other copy runs now that could be writing it.
    if (!fileOutputOff(Filepath))
        platform::removeReplaceLeftovers(Filepath);

    openSerialLine();

    show();
    LowestNr = 1;
    HighestNr = qint32(highestLoaded());

    const bool loading = settings.readFileIntoMemory;
    if (loading) {
        ReadInventoryIntoMemory(QString(), QStringLiteral("MERGE"));
        // The loader's texts say why; the rest of the start-up waits for a
        // file that opens.
        if (InputFileOpenError) {
            repeatSetUpSaveFailure();
            return;
        }
    }
    const QString loadSummary = Txt_Status->text();
    DisplayRecord(toInteger32(leadingNumber(Txt_InventoryNr->text())).value_or(0));
    Txt_InventoryNr->setText(settings.lowestAllowedNumberText);
    // The first reading would otherwise land beside a stored pair's comment
    // and date, and its save ask to replace that pair.
    const QString openedOnVacant = openOnVacantNumber();
    // The number shown empties the status line; the load's counts and its
    // notes (a mended tail and its copy, several spellings of the file) are
    // the only report of what it did.
    const QString shownStatus = Txt_Status->text();
    if (loading && (shownStatus.isEmpty() || shownStatus == Translate(LanguageNumber, TextNr::NoErrors))) {
        Txt_Status->setText(loadSummary);
        setBackColor(Txt_Status, White());
    }
    if (!openedOnVacant.isEmpty())
        Txt_Status->setText(
            Txt_Status->text().isEmpty() ? openedOnVacant : Txt_Status->text() + QStringLiteral("  ") + openedOnVacant);
    repeatSetUpSaveFailure();

    if (takeSortMarkerAndTransferRequest())
        return;
    LowAddPopupFlag = true;
    setWindowTitle(Translate(LanguageNumber, TextNr::WindowTitle));
    Lbl_BarcodeHelp->hide();
}

void Frm_Vistrel::makeFolderIfMissing(const QString& folder)
{
    if (DirectoryExists(folder) || QDir().mkpath(folder + platform::folderSeparator()))
        return;
    // The options are not read yet, so no language is chosen.
    platform::messageBox(QStringLiteral("The folder %1 cannot be made; files that belong there cannot be saved.")
                             .arg(QDir::toNativeSeparators(folder)),
        platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

bool Frm_Vistrel::DirectoryExists(const QString& folder) const
{
    return QFileInfo(folder).isDir();
}

QString Frm_Vistrel::GetMyDocumentsDirectory() const
{
    return platform::knownFolder(platform::KnownFolder::MyDocuments);
}

void Frm_Vistrel::Options_Click()
{
    // Continue would apply settings under a load or rewrite that reads them.
    if (refuseWhileStoreBusy())
        return;
    Forms::GetOptions().exec();
}
