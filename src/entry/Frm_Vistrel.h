#pragma once

#include "entry/check_rules.h"
#include "entry/entry_state.h"
#include "entry/keypad.h"
#include "entry/lens_rules.h"
#include "entry/shown_pair.h"
#include "instruments/lensmeter_line.h"
#include "platform/busy_guard.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "printing/label_layouts.h"
#include "printing/label_printer.h"
#include "reports/report_runs.h"
#include "store/field_reader.h"
#include "store/inventory_record.h"
#include "store/inventory_store.h"
#include "store/inventory_table.h"
#include "store/save_outcome.h"
#include "store/save_rules.h"
#include "store/text_helpers.h"
#include "texts/text_numbers.h"

#include <QColor>
#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Frm_InventoryAnalysis;
struct HandOverPlaces;
struct RewriteSettings;
struct SortedInventory;
class QAction;
class QMenu;
class QTimer;
struct SerialProfile;
struct UnreadableValue;
struct DeletedListFile;

namespace platform {
class SerialPort;
struct OpenResult;
} // namespace platform

// The main window: the entry screen, a view over plain objects that hold the
// state (the entry value, the store, the lensmeter line, the label printer;
// the options' Settings). The shared variables other windows know by name
// stay here, most as references into those objects. Its procedures are
// defined in the folder of the subsystem they belong to (the record save in
// store/, the re-captioning in texts/, ...).
class Frm_Vistrel : public QMainWindow {
    Q_OBJECT

public:
    explicit Frm_Vistrel(QWidget* parent = nullptr);
    ~Frm_Vistrel() override;

private:
    // The pair on screen and what the entry keeps about it (entry/entry_state.h).
    entry::EntryState m_entry;

public:
    const entry::EntryState& entryState() const { return m_entry; }
    // The pair as the boxes show it: the one read of the pair's widgets. The
    // instrument's PD texts are the held ones.
    PairValues pairOnScreen() const;
    // ---- Shared state ------------------------------------------------------
    // The current pair as shown and as it will be saved; empty = absent.
    QString &LeftSphere = m_entry.pair.LeftSphere, &LeftCylinder = m_entry.pair.LeftCylinder;
    QString &LeftAxis = m_entry.pair.LeftAxis, &LeftADD = m_entry.pair.LeftADD;
    QString &RightSphere = m_entry.pair.RightSphere, &RightCylinder = m_entry.pair.RightCylinder;
    QString &RightAxis = m_entry.pair.RightAxis, &RightADD = m_entry.pair.RightADD;
    QString &LeftPD = m_entry.pair.LeftPD, &RightPD = m_entry.pair.RightPD, &pd = m_entry.pair.pd;

    QString TypeLensmeter; // upper-case key of the selected instrument
    qint16 LanguageNumber = 0; // 1 English, 2 Spanish; 0 until the options are read

    QString Filepath; // inventory folder ending in a separator, or "NOFILE"
    QString InventoryLocation;
    QString DataFileLocation;
    QString InventoryDataFileLocation;
    QString OptionsFileLocation;
    QString InventoryOptionsFileLocation;
    QString ProgramFilesLocation;

    qint16 InventoryNumber = 0;
    qint16 MaximumInventoryNr = 0;
    bool InventoryChanged = false;
    qint32 LowestNr = 0, HighestNr = 0, SkippedCount = 0;
    qint16 MaxEntriesPub = 0;
    qint16 MaxCommPortsPub = 0;
    bool InputFileOpenError = false;

    // Answers of the small modal dialogs: True = Continue.
    bool InventoryUpdateContinue = false;
    bool InventoryCopyContinue = false;
    bool LoadRangeContinue = false;
    bool LoadUpdateContinue = false;
    bool LoadMaxEntriesContinue = false;
    bool PrintLabelsContinue = false;

    bool RewriteInventoryInProgress = false;
    bool WriteSortedFlag = false;
    bool ExtendCommentOK = false;
    bool LowAddPopupFlag = false;
    bool KeyboardNoSave = false;
    bool FormStartup = false;
    bool& SingleLensSeen = m_entry.singleLensSeen;
    bool BarReaderSbowing = false;
    bool IgnoreMaleClick = false, IgnoreFemaleClick = false, IgnoreEitherClick = false, IgnoreChildClick = false;
    bool& ReaderFlagged = m_entry.readerFlagged;
    qint16 &LastLeftFlagNumber = m_entry.lowAddShownLeft, &LastRightFlagNumber = m_entry.lowAddShownRight;
    qint16 LastPrinted = 0;
    bool FirstTimePrint = false;
    qint16 PrintTimer = 0;

    QString Printing, Autoprint, PrintInventoryNr; // "YES" / "NO"
    qint16 PaperID = 0;
    QString PrinterFormName;

    // Snapshot of the entry of the last printed label.
    entry::PrintedLabel& printedLabel = m_entry.printed;
    QString &SaveTxt_InventoryNr = printedLabel.InventoryNr, &SaveTxt_PD = printedLabel.PD;
    QString &SaveTxt_SphereL = printedLabel.LeftSphere, &SaveTxt_CylinderL = printedLabel.LeftCylinder;
    QString &SaveTxt_AxisL = printedLabel.LeftAxis, &SaveTxt_AddL = printedLabel.LeftADD;
    QString &SaveTxt_SphereR = printedLabel.RightSphere, &SaveTxt_CylinderR = printedLabel.RightCylinder;
    QString &SaveTxt_AxisR = printedLabel.RightAxis, &SaveTxt_AddR = printedLabel.RightADD;
    bool& SaveChk_Sunglasses = printedLabel.mark(PairMark::Sunglasses);
    bool &SaveChk_Reading = printedLabel.mark(PairMark::Reading), &SaveChk_Child = printedLabel.mark(PairMark::Child);
    bool& SaveChk_Progressive = printedLabel.mark(PairMark::Progressive);
    bool& SaveChk_Bi_Trifocal = printedLabel.mark(PairMark::BiTrifocal);
    bool& SaveChk_Scratched = printedLabel.mark(PairMark::Scratched);
    bool &SaveChk_Male = printedLabel.mark(PairMark::Male), &SaveChk_Female = printedLabel.mark(PairMark::Female);
    bool &SaveChk_Either = printedLabel.mark(PairMark::Either), &SaveChk_Small = printedLabel.mark(PairMark::Small);
    bool &SaveChk_Medium = printedLabel.mark(PairMark::Medium), &SaveChk_Large = printedLabel.mark(PairMark::Large);

    QString LastReading;
    QString DateTime;
    qint32 ComputeTimer = 0;
    qint16 MultiplyTimer = 0;
    qint16 ReaderCount = 0;

private:
    // The inventory, its file and the work on it (src/store/).
    InventoryStore m_store;

public:
    ::InventoryTable& InventoryTable = m_store.table();

    // ---- State the window's own procedures share ---------------------------
    QString CR, LF, CRLF;
    bool SuppressAddCheck = false;
    bool& ProgressiveLatched = m_entry.progressiveLatched;
    QString SavedTypeCaption;
    bool& CommentTagged = m_entry.commentTagged;
    bool AnalysisDone = false;
    bool EndOfFileFlag = false;
    bool RewriteMode = false;
    QString& GenderCode = m_entry.genderCode; // field 16 of the record being saved
    QString CurrentFilePath;

    // Keypad.
    QString& KeypadUndoValue = m_entry.keypad.undoValue;
    bool &MinusEntered = m_entry.minusEntered, &PlusEntered = m_entry.keypad.plusEntered;
    QString& LastFieldEntered = m_entry.keypad.lastFieldEntered;
    QString& LastSignKey = m_entry.keypad.lastSignKey;
    bool& ValueConsumed = m_entry.keypad.valueConsumed;

private:
    // The lensmeter line's receive state and what its parses leave.
    LensmeterLine m_line;

public:
    std::array<QString, 3>& RawReading = m_line.RawReading;
    std::array<qint16, 3>& StableTicks = m_line.StableTicks;
    std::array<qint16, 3>& LastLength = m_line.LastLength;
    qint16 &ParseIndex = m_line.ParseIndex, &ReceiveIndex = m_line.ReceiveIndex, &HeldReading = m_line.HeldReading;
    qint16 &ParseTicks = m_line.ParseTicks, &IncompleteReadingTicks = m_line.IncompleteReadingTicks;
    LensmeterLine::Activity& ReceiveActivity = m_line.ReceiveActivity;
    bool &LeftFound = m_line.LeftFound, &RightFound = m_line.RightFound;
    QString &ProgressiveID = m_line.ProgressiveID, &RightID = m_line.RightID, &LeftID = m_line.LeftID;
    QString &PDID = m_line.PDID, &Ltyp = m_line.Ltyp;
    qint16 &LeftPosition = m_line.LeftPosition, &LeftAddPosition = m_line.LeftAddPosition;
    qint16 &RightPosition = m_line.RightPosition, &RightAddPosition = m_line.RightAddPosition;
    qint16& LtypPosition = m_line.LtypPosition;

    // What "&Recall Last Entry" puts back.
    entry::RecalledEntry& LastEntry = m_entry.recall;

    // ---- Controls ----------------------------------------------------------
    // Top band: language, instrument banner, status line, input selection.
    CheckBox* Chk_SelectEnglish = nullptr;
    CheckBox* Chk_SelectSpanish = nullptr;
    Label* Lbl_NOFILE = nullptr;
    Label* Lbl_TypeLensmeter = nullptr;
    Label* Lbl_Status = nullptr;
    StatusBox* Txt_Status = nullptr;
    Label* Lbl_Success = nullptr;
    BannerLabel* Lbl_ReadingInvalid = nullptr;
    Frame* Frm_ManualOrBarcode = nullptr;
    CheckBox* Chk_Enter = nullptr;
    CheckBox* Chk_BarcodeDataEntry = nullptr;
    CheckBox* Chk_Lensmeter = nullptr;
    // Its design caption, which it keeps until the first load of the options.
    static QString noLensmeterCaption() { return QStringLiteral("No Lensmeter available"); }

    // The lens frames; stars are 0 sphere, 1 cylinder, 2 axis, 3 add.
    Frame* Frm_Left = nullptr;
    Frame* Frm_Right = nullptr;
    CommandButton *Cmd_ClearL = nullptr, *Cmd_ClearR = nullptr;
    Label *Lbl_SphereL = nullptr, *Lbl_SphereR = nullptr;
    Label *lbl_CylinderL = nullptr, *Lbl_CylinderR = nullptr;
    Label *Lbl_AxisL = nullptr, *Lbl_AxisR = nullptr;
    Label *Lbl_AddL = nullptr, *Lbl_AddR = nullptr;
    TextBox *Txt_SphereL = nullptr, *Txt_CylinderL = nullptr, *Txt_AxisL = nullptr, *Txt_AddL = nullptr;
    TextBox *Txt_SphereR = nullptr, *Txt_CylinderR = nullptr, *Txt_AxisR = nullptr, *Txt_AddR = nullptr;
    std::array<Label*, 4> Lbl_StarL {};
    std::array<Label*, 4> Lbl_StarR {};
    // Each lens box with the variable it fills, in entry::LensBox order.
    struct LensPair {
        TextBox* box;
        QString* variable;
    };
    std::array<LensPair, 8> lensPairs();
    CommandButton *Cmd_BothSphereLeft = nullptr, *Cmd_BothSphereRight = nullptr;
    CommandButton *Cmd_BothCylinderLeft = nullptr, *Cmd_BothCylinderRight = nullptr;
    CommandButton *Cmd_BothAxisLeft = nullptr, *Cmd_BothAxisRight = nullptr;
    CommandButton *Cmd_BothAddLeft = nullptr, *Cmd_BothAddRight = nullptr;
    Label *Lbl_LeftSE = nullptr, *Lbl_RightSE = nullptr;
    TextBox *Txt_LeftSE = nullptr, *Txt_RightSE = nullptr;
    CommandButton *Cmd_TransposeL = nullptr, *Cmd_TransposeR = nullptr;
    // Warnings beside the frames, pointing at the cylinder and add rows.
    Label *Lbl_PlusCylL = nullptr, *Lbl_PlusCylR = nullptr;
    Label *Lbl_LeftAddLow = nullptr, *Lbl_RightAddLow = nullptr;

    // The keypad.
    Frame* Frm_Entry = nullptr;
    CommandButton* Cmd_ClearManual = nullptr;
    TextBox* Txt_Value = nullptr;
    CommandButton* Cmd_Undo = nullptr;
    Frame* Frm_Keypad = nullptr;
    TextBox *Txt_0 = nullptr, *Txt_1 = nullptr, *Txt_2 = nullptr, *Txt_3 = nullptr, *Txt_4 = nullptr;
    TextBox *Txt_5 = nullptr, *Txt_6 = nullptr, *Txt_7 = nullptr, *Txt_8 = nullptr, *Txt_9 = nullptr;
    TextBox *Txt_00 = nullptr, *Txt_25 = nullptr, *Txt_50 = nullptr, *Txt_75 = nullptr;
    CommandButton *Cmd_Minus = nullptr, *Cmd_Plus = nullptr;
    CommandButton* Cmd_BothSame = nullptr;

    // Beside the keypad: help, bar-code capture, printing, exit.
    Label* Lbl_HelpLensmeter = nullptr;
    Label* Lbl_HelpManual = nullptr;
    Label* Lbl_BarcodeHelp = nullptr;
    CommandButton* Cmd_BarCapture = nullptr;
    CommandButton* Cmd_PrintSelection = nullptr;
    Label* Lbl_PrinterName = nullptr;
    Label* Lbl_PrinterHelp = nullptr;
    CommandButton* Cmd_Clear = nullptr;
    CommandButton* Cmd_Exit = nullptr;

    // Flags, gender and frame size.
    Frame* Frm_Flags = nullptr;
    CheckBox *Chk_Sunglasses = nullptr, *Chk_Reading = nullptr, *Chk_Scratched = nullptr;
    CheckBox *Chk_Progressive = nullptr, *Chk_Bi_Trifocal = nullptr;
    CheckBox *Chk_Male = nullptr, *Chk_Female = nullptr, *Chk_Either = nullptr, *Chk_Child = nullptr;
    Frame* Frm_Size = nullptr;
    CheckBox *Chk_Small = nullptr, *Chk_Medium = nullptr, *Chk_Large = nullptr;
    Label* Lbl_OverPD = nullptr;
    TextBox* Txt_PD = nullptr;
    Label* Lbl_MM = nullptr;

    // Comment, initials, rejections, date of the record shown.
    Label* Lbl_comment = nullptr;
    TextArea* Txt_comment = nullptr;
    Label* Lbl_Initials = nullptr;
    TextBox* Txt_Initials = nullptr;
    Label* Lbl_RejectedNr = nullptr;
    TextBox* Txt_RejectedNr = nullptr;
    TextBox* Txt_DateTime = nullptr;

    // Inventory number and its navigation.
    Label* Lbl_Number = nullptr;
    TextBox* Txt_InventoryNr = nullptr;
    Frame* Frm_InvNr = nullptr;
    Label *Lbl_10000 = nullptr, *Lbl_1000 = nullptr, *Lbl_100 = nullptr, *Lbl_10 = nullptr, *Lbl_1 = nullptr;
    Label *Lbl_Plus = nullptr, *Lbl_Minus = nullptr;
    CommandButton *Cmd_UpInvNr10000 = nullptr, *Cmd_UpInvNr1000 = nullptr, *Cmd_UpInvNr100 = nullptr;
    CommandButton *Cmd_UpInvNr10 = nullptr, *Cmd_UpInvNr1 = nullptr;
    CommandButton *Cmd_DownInvNr10000 = nullptr, *Cmd_DownInvNr1000 = nullptr, *Cmd_DownInvNr100 = nullptr;
    CommandButton *Cmd_DownInvNr10 = nullptr, *Cmd_DownInvNr1 = nullptr;
    CommandButton* Cmd_LastBlank = nullptr;
    CommandButton* Cmd_NextBlank = nullptr;
    Label* Lnl_HighestNrRead = nullptr;
    TextBox* Txt_HighestNrRead = nullptr;

    // Instrument readings.
    Label* Lbl_Reading = nullptr;
    TextArea* Txt_Reading = nullptr;
    Label* Lbl_Last_Reading = nullptr;
    TextArea* Txt_Prior_Reading = nullptr;

    // Commands on the entry.
    CommandButton* Cmd_SaveClear = nullptr;
    CommandButton* Cmd_RecallLast = nullptr;
    CommandButton* Cmd_ClearRecord = nullptr;
    CommandButton* Cmd_ReWriteInventory = nullptr;
    Label* Lbl_SaveData = nullptr;

    // The menu bar keeps these English captions in either language.
    QMenu* File = nullptr;
    QAction *LoadInventoryFile = nullptr, *BrouseLoadInventoryFile = nullptr, *LoadDeletedInventory = nullptr;
    QAction *LoadUpdateInventory = nullptr, *TransferToTallyra = nullptr, *CreateVacancyListFile = nullptr;
    QAction *PrintUpdateAndOrdinaryVacancyLabels = nullptr, *RemoveReadersFromInventory = nullptr;
    QMenu* Reports = nullptr;
    QAction *ErrorReport = nullptr, *RejectedItemReport = nullptr, *VacancyReport = nullptr;
    QAction *GenderReport = nullptr, *InventoryAnalysisReport = nullptr, *ClearGlassReport = nullptr;
    QAction* DisplayListOfReadersInInventory = nullptr;
    QAction* Options = nullptr;
    QMenu* Help = nullptr;
    QAction *HelpBuildInventory = nullptr, *FileOptionsHelp = nullptr, *ReportsOptionHelp = nullptr;
    QAction *ManualDataEntryHelp = nullptr, *BarcodeDataEntryHelp = nullptr, *LensmeterDataEntryHelp = nullptr;
    QAction *PrinterHelp = nullptr, *Help_About = nullptr, *PrintVacancy = nullptr;
    QAction* SpanishMenu = nullptr;

    // Every 200 ms: the serial hand-over and the count-down of the print waits.
    QTimer* Timer1 = nullptr;

    // The lensmeter line; the program only listens on it.
    platform::SerialPort* MSComm1 = nullptr;

    // ---- Public procedures -------------------------------------------------
    // Language 1 English, 2 Spanish: the text of the string table, with the
    // effects some entries have on controls each time they are fetched.
    QString Translate(int Number, int StringNumber);
    // Put the texts of LanguageNumber on the main and bar-code windows, and on
    // the options dialog and the About window.
    void TranslateMainWindow();
    void TranslateOptionsWindow();

    // The next field of `InFile`; raises EndOfFileFlag at the file's end.
    QString Get_Record(SequentialInput& InFile) { return ::Get_Record(InFile, EndOfFileFlag); }
    bool GetValidRecord(int Numb) const;
    // A refusal or failed check: the text on the status line in light yellow.
    void showStatusRefusal(const QString& text);
    // A lens box grey for a value of 0 or more, light yellow below 0.
    static void colourLensBox(TextBox* box);
    void checkField(entry::LensBox box);
    // The entry screen at its design size, which every control is placed on;
    // the window shows it through a scroll area (platform/screen_fit.h).
    QWidget* clientArea() const { return m_clientArea; }
    QString FixLength(const QString& FixString, int StringLength) const { return ::FixLength(FixString, StringLength); }
    QString RemSpace(const QString& Inputdata) const { return ::RemSpace(Inputdata); }
    QString CombineDateTime(const QString& Source) const { return ::CombineDateTime(Source); }

    // The start-up: shared state, folders, the options (or a first set-up
    // when there are none yet), the serial line; then shows the window.
    void Form_Load();
    // Form_Load's first step, and its opening of the lensmeter line.
    void setStateDefaults();
    void openSerialLine();
    // Reads Vistrel-Options.txt into the options dialog, this window and the
    // serial line, and applies the instrument it names. False when the file
    // cannot be read. Ends the program on a port field it cannot use and when
    // another copy is running.
    bool LoadOptions();
    bool DirectoryExists(const QString& folder) const;
    // Without a final separator; empty when the system names none.
    QString GetMyDocumentsDirectory() const;
    void Options_Click();
    void Help_About_Click();
    // Records changed since the last sorted rewrite, with file output on:
    // leaves the marker Need_sort.flg (or says it could not) and asks whether
    // to sort now. True only for Yes.
    bool offerSortBeforeEnd();

    // ---- Help documents and the Spanish menu ---------------------------------
    // The document whose name is text StringNumber, in the language in force,
    // in the desktop's viewer; a box names it and why when it cannot be shown.
    void openHelpDocument(int StringNumber);
    void HelpBuildInventory_Click() { openHelpDocument(TextNr::BuildInventoryHelp); }
    void FileOptionsHelp_Click() { openHelpDocument(TextNr::FileOptionsHelp); }
    void ReportsOptionHelp_Click() { openHelpDocument(TextNr::ReportsOptionHelp); }
    void PrintVacancy_Click() { openHelpDocument(TextNr::PrintVacancyHelp); }
    void ManualDataEntryHelp_Click() { Lbl_HelpManual_Click(); }
    void BarcodeDataEntryHelp_Click() { Lbl_BarcodeHelp_Click(); }
    void LensmeterDataEntryHelp_Click() { Lbl_HelpLensmeter_Click(); }
    void PrinterHelp_Click() { Lbl_PrinterHelp_Click(); }
    // Keeps the opener's own account of a file no program showed in the
    // diagnostic log, for whoever looks after the computer.
    void logViewerFailure(const QString& path, const platform::OpenResult& result);
    // Shows Frm_SpanishMenu modally until its close box ends it.
    void SpanishMenu_Click();
    // ---- Sorted rewrite, deleted list, readers, hand-over (store/) --------
    // Hands the inventory over to Tallyra and to the network folder its
    // options name; the status line, or in an unattended run a box, says
    // what was refused or failed.
    void TransferToTallyra_Click();
    // The run was started for the unattended hand-over: no notice is shown,
    // and every refusal and failure is also shown in a box before the end.
    bool TransferRun = false;
    // The inventory file rewritten from the table, sorted, with a dated
    // backup and a count of the slots in error; the notice asks first.
    void Cmd_ReWriteInventory_Click();
    // The last update number the options file may keep: that of the last
    // update whose pairs are in the inventory file. An update's pairs live in
    // the table until the rewrite stores them; a file naming its number
    // before then would have the next update load skip them after a power
    // cut, and one naming it only at the exit would have it take them twice.
    QString lastUpdateNumberToKeep() const;
    // Tallyra's deleted-and-rejected list applied to the table: the file
    // chooser, then DeleteInventoryRecords.
    void LoadDeletedInventory_Click();
    // "" reads the default list of the inventory folder.
    void DeleteInventoryRecords(const QString& Inputfile);
    // Frees the slots of every reading glasses the readers search finds.
    void RemoveReadersFromInventory_Click();

    // What the options set on this window.
    void applySerialProfile(const SerialProfile& profile);
    void showSphericalEquivalents(bool shown);
    void showPrintingControls(bool shown);
    void showPdAndGenderBoxes();
    void placeLensFrames(bool rightFirst);

    // ---- Start-up, exit and inventory-number navigation ---------------------
    // Before the options set a language, messages are English.
    int languageInForce() const { return LanguageNumber == 0 ? 1 : LanguageNumber; }
    void Cmd_Exit_Click();
    // The window's unload: the close box, or the system closing the window.
    void Form_Unload();
    // Leaves the marker Need_sort.flg, a copy of the options file, just
    // before the end; a marker left unmade is told in a box.
    void remakeSortMarkerBeforeEnd();
    void Txt_InventoryNr_Change();
    void Cmd_UpInvNr10000_Click() { stepInventoryNr(10000); }
    void Cmd_UpInvNr1000_Click() { stepInventoryNr(1000); }
    void Cmd_UpInvNr100_Click() { stepInventoryNr(100); }
    void Cmd_UpInvNr10_Click() { stepInventoryNr(10); }
    void Cmd_UpInvNr1_Click() { stepInventoryNr(1); }
    void Cmd_DownInvNr10000_Click() { stepInventoryNr(-10000); }
    void Cmd_DownInvNr1000_Click() { stepInventoryNr(-1000); }
    void Cmd_DownInvNr100_Click() { stepInventoryNr(-100); }
    void Cmd_DownInvNr10_Click() { stepInventoryNr(-10); }
    void Cmd_DownInvNr1_Click() { stepInventoryNr(-1); }
    // The number-step buttons of `window` (this one or the bar-code window),
    // each with the handler of this window that it runs.
    template <typename Window> static auto inventoryStepHandlers(Window& window)
    {
        return std::to_array<std::pair<CommandButton*, void (Frm_Vistrel::*)()>>({
            { window.Cmd_UpInvNr10000, &Frm_Vistrel::Cmd_UpInvNr10000_Click },
            { window.Cmd_UpInvNr1000, &Frm_Vistrel::Cmd_UpInvNr1000_Click },
            { window.Cmd_UpInvNr100, &Frm_Vistrel::Cmd_UpInvNr100_Click },
            { window.Cmd_UpInvNr10, &Frm_Vistrel::Cmd_UpInvNr10_Click },
            { window.Cmd_UpInvNr1, &Frm_Vistrel::Cmd_UpInvNr1_Click },
            { window.Cmd_DownInvNr10000, &Frm_Vistrel::Cmd_DownInvNr10000_Click },
            { window.Cmd_DownInvNr1000, &Frm_Vistrel::Cmd_DownInvNr1000_Click },
            { window.Cmd_DownInvNr100, &Frm_Vistrel::Cmd_DownInvNr100_Click },
            { window.Cmd_DownInvNr10, &Frm_Vistrel::Cmd_DownInvNr10_Click },
            { window.Cmd_DownInvNr1, &Frm_Vistrel::Cmd_DownInvNr1_Click },
        });
    }
    void Cmd_LastBlank_Click();
    void Cmd_NextBlank_Click();
    void Cmd_ClearRecord_Click();
    void Chk_Lensmeter_Click();
    void Chk_BarcodeDataEntry_Click();
    void Cmd_BarCapture_Click();
    // The reading box, the prior reading box and their labels.
    void showReadingControls(bool shown);
    // The lens frames' Clear and Transpose buttons, the keypad and its note.
    void showManualEntryControls(bool shown);
    // The eight lens texts and the flag, gender and size boxes of a slot just
    // shown or a screen just cleared: a pair that differs from them is not saved.
    void notePairShown();
    bool unsavedPairOnScreen() const;
    // Before the operator's exit or number change drops an unsaved pair:
    // Yes saves it, No lets it go, Cancel stays. True when the caller may go
    // on, which after Yes needs the pair taken by the save (`saved` tells).
    bool mayLeaveUnsavedPair(LeavingPair leaving, bool* saved = nullptr);
    // Lbl_Success and Lbl_PrintSuccess speak of the pair of one number. A
    // save request that left the pair on screen takes away the word of an
    // earlier save; Clear Record and a move to another number take both.
    void forgetSaveWordsAfter(SaveOutcome outcome);
    // At start-up, on a lowest allowed number that holds a stored pair, the
    // screen shows the first vacant number from there up; the status note
    // that says so, or an empty text.
    QString openOnVacantNumber();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_clientArea = nullptr;
    void stepInventoryNr(int step);
    // The operator's move to the number `text`, after the unsaved-pair question.
    void moveInventoryNr(const QString& text);
    // A number the operator typed: asks as a move does, with the box showing
    // the pair's own number again meanwhile. False when this change handler
    // run must end (the box was set again, or stays at the old number).
    bool mayTakeTypedNumber();
    // The number box's text once its change handler ran.
    QString m_inventoryNrShown;
    bool m_restoringInventoryNr = false;
    // Set for the move whose question saved the pair first: the save's word
    // stays, as it does for the save's own step to the next number.
    bool m_keepSaveWords = false;
    void forgetSuccessWordsOnMoveTo(int number);
    void setNumberAfterQuestion(const QString& text, bool savedFirst);
    // Drops the reading being parsed: a save, a log line, a new number.
    // While a save runs, only the reading of the pair it saves.
    void forgetParseBuffer();
    // Start-up goes on without it, after saying which folder is missing.
    void makeFolderIfMissing(const QString& folder);
    void connectNavigation();
    void connectInputSelection();
    // At the exit's end: asks about a pair measured after the exit's first
    // question; false when the program must stay.
    bool mayEndWithPairMeasuredMeanwhile();
    bool m_exitPending = false;
    platform::BusyFlag m_exitBusy;
    // The flag, gender and size boxes in PairMark order.
    std::array<CheckBox*, kPairMarks> markBoxes() const;

    // ---- Sorted rewrite, deleted list, readers, hand-over (store/) --------
    // The hand-over itself: true when it was done, false when refused, a
    // step failed or Tallyra's batch file was not started.
    bool handOverToTallyra();
    // The hand-over's refusals, told the operator: true when it must not run.
    bool refuseHandOver(const QString& folder, const HandOverPlaces& places);
    QString GetNetworkInventoryFolder();
    InventoryStore::HandOverStep WriteNullJournalFile(const QString& stamp);
    // Start-up: InventoryChanged from the marker; the unattended hand-over and
    // the end for the command line "TRANSFER". True when the program ended.
    bool takeSortMarkerAndTransferRequest();
    // A refusal or failure of the hand-over; in an unattended run also a box.
    void reportHandOverProblem(const QString& text);
    void connectRewriteCommands();

    // The instrument row of TypeLensmeter: serial profile, banner, layout.
    void applyLensmeterProfile();
    // The lensmeter box before the row is applied: hidden, with its frame
    // shortened, while no lensmeter has captioned it; else given the suffix.
    void prepareLensmeterBox();
    // After the first set-up's dialog: this window laid out for the
    // instrument chosen as every start that reads the options lays it out.
    void applyFirstSetUpInstrument();
    // Ends the program, after saying so, when another copy was running when
    // this one started; true then, and the caller returns at once.
    bool endIfAnotherCopyRuns();

    // Loads after the start-up one keep what the run has moved on since.
    bool m_startupLoadDone = false;

    void Chk_SelectEnglish_Click();
    void Chk_SelectSpanish_Click();

    void buildTopBand(QWidget* form);
    void buildLensFrames(QWidget* form);
    void buildLensTipsAndWarnings(QWidget* form);
    void buildKeypad(QWidget* form);
    void buildKeypadColumn(QWidget* form);
    void buildDescription(QWidget* form);
    void buildNavigation(QWidget* form);
    void buildReadingsAndCommands(QWidget* form);
    void buildMenus();
    // ---- Entry screen: keypad, lens boxes, checks, flags, comment ----------
public:
    // LensSide: exactly "LEFT" is the left lens, any other text the right one
    // (callers pass lensSideOf()). A check reports on the status line and
    // on its field's star; the stars decide whether the pair may be saved.
    void CheckSphere(const QString& LensSide);
    void CheckCylinder(const QString& LensSide);
    void CheckAxis(const QString& LensSide);
    void CheckAdd(const QString& LensSide);
    void CheckAll(const QString& LensSide);
    // The star of `box` raised or lowered: the entry's value, which its label
    // then shows. The one place a star changes.
    void setStar(entry::LensBox box, bool raised);
    void setStars(const entry::LensStars& left, const entry::LensStars& right);
    void lowerAllStars() { setStars({}, {}); }
    bool CheckDoubleMinus(const QString& CheckField) const;
    bool CheckDoubleDecimal(const QString& CheckField) const;
    void ReCalcSE();
    void ReadingFinder();
    // The tag to append to `Comment`, possibly empty.
    QString ExtendCommentField(const QString& Comment);
    void SaveAsLast();
    void RecallLast();
    // "LEFT", or text 144 in the current language: the right lens's LensSide.
    QString lensSideOf(bool left);
    // Text StringNumber after the lens's "Left "/"Right " prefix.
    QString lensText(bool left, int StringNumber);
    // A new pair starts with an empty keypad value and no sign marks left
    // over from the pair saved before.
    void resetKeypadForNewPair();

private:
    enum class SignRules { Apply, Skip };
    // A click on a lens box: it takes the keypad value. With Skip the cylinder
    // and add keep the value as given, so a stored value shows unaltered.
    void takeKeypadValue(entry::LensBox box, SignRules rules = SignRules::Apply);
    void Txt_SphereL_Click() { takeKeypadValue(entry::LensBox::SphereL); }
    void Txt_CylinderL_Click() { takeKeypadValue(entry::LensBox::CylinderL); }
    void Txt_AxisL_Click() { takeKeypadValue(entry::LensBox::AxisL); }
    void Txt_AddL_Click() { takeKeypadValue(entry::LensBox::AddL); }
    void Txt_SphereR_Click() { takeKeypadValue(entry::LensBox::SphereR); }
    void Txt_CylinderR_Click() { takeKeypadValue(entry::LensBox::CylinderR); }
    void Txt_AxisR_Click() { takeKeypadValue(entry::LensBox::AxisR); }
    void Txt_AddR_Click() { takeKeypadValue(entry::LensBox::AddR); }
    void Txt_SphereL_DblClick() { emptyLensBox(entry::LensBox::SphereL); }
    void Txt_CylinderL_DblClick() { emptyLensBox(entry::LensBox::CylinderL); }
    void Txt_AxisL_DblClick() { emptyLensBox(entry::LensBox::AxisL); }
    void Txt_AddL_DblClick() { emptyAdds(entry::LensBox::AddL); }
    void Txt_SphereR_DblClick() { emptyLensBox(entry::LensBox::SphereR); }
    void Txt_CylinderR_DblClick() { emptyLensBox(entry::LensBox::CylinderR); }
    void Txt_AxisR_DblClick() { emptyLensBox(entry::LensBox::AxisR); }
    void Txt_AddR_DblClick() { emptyAdds(entry::LensBox::AddR); }
    void Txt_AddL_Change() { addChanged(true); }
    void Txt_AddR_Change() { addChanged(false); }
    void Lbl_SphereL_DblClick() { reverseSphereSign(true); }
    void Lbl_SphereR_DblClick() { reverseSphereSign(false); }
    void ClearLeftAdd() { clearAdd(true); }
    void ClearRightAdd() { clearAdd(false); }
    void Txt_PD_Click();
    void Txt_PD_Change();

    void emptyLensBox(entry::LensBox box);
    void clearAdd(bool left);
    void emptyAdds(entry::LensBox clicked);
    void addChanged(bool left);
    void reverseSphereSign(bool left);
    void warnLowAdd(bool left);
    TextBox* lensBox(entry::LensBox box) const;
    QString& lensVariable(entry::LensBox box);
    void showCheckOutcome(entry::LensBox box, const entry::CheckResult& result);
    // Text 34 on white, or the fault of the first star still shown.
    void showNoErrorsUnlessStarred();

    // What a click changed that the double-click following it takes back.
    struct ClickUndo {
        TextBox* box = nullptr;
        entry::KeypadState keypad; // its consumed and plus marks and last box come back
        QString statusText;
        QColor statusColor;
        int reading = 0;
        bool ProgressiveLatched = false;
    };
    ClickUndo m_clickUndo;
    void undoClickBefore(TextBox* box);

    // The "Both" buttons, OU, Clear and Transpose.
    void Cmd_BothSphereLeft_Click() { clickBoth(entry::LensBox::SphereL); }
    void Cmd_BothSphereRight_Click() { clickBoth(entry::LensBox::SphereR); }
    void Cmd_BothCylinderLeft_Click() { clickBoth(entry::LensBox::CylinderL); }
    void Cmd_BothCylinderRight_Click() { clickBoth(entry::LensBox::CylinderR); }
    void Cmd_BothAxisLeft_Click() { clickBoth(entry::LensBox::AxisL); }
    void Cmd_BothAxisRight_Click() { clickBoth(entry::LensBox::AxisR); }
    void Cmd_BothAddLeft_Click() { clickBoth(entry::LensBox::AddL); }
    void Cmd_BothAddRight_Click() { clickBoth(entry::LensBox::AddR); }
    void Cmd_BothSame_Click();
    void Cmd_ClearL_Click() { clearLens(true); }
    void Cmd_ClearR_Click() { clearLens(false); }
    void Cmd_TransposeL_Click() { transposeLens(true); }
    void Cmd_TransposeR_Click() { transposeLens(false); }
    void clickBoth(entry::LensBox first);
    void clearLens(bool left);
    void transposeLens(bool left);

    // The keypad.
    void pressValueKey(TextBox* key);
    void Txt_0_Click() { pressValueKey(Txt_0); }
    void Txt_1_Click() { pressValueKey(Txt_1); }
    void Txt_2_Click() { pressValueKey(Txt_2); }
    void Txt_3_Click() { pressValueKey(Txt_3); }
    void Txt_4_Click() { pressValueKey(Txt_4); }
    void Txt_5_Click() { pressValueKey(Txt_5); }
    void Txt_6_Click() { pressValueKey(Txt_6); }
    void Txt_7_Click() { pressValueKey(Txt_7); }
    void Txt_8_Click() { pressValueKey(Txt_8); }
    void Txt_9_Click() { pressValueKey(Txt_9); }
    void Txt_00_Click() { pressValueKey(Txt_00); }
    void Txt_25_Click() { pressValueKey(Txt_25); }
    void Txt_50_Click() { pressValueKey(Txt_50); }
    void Txt_75_Click() { pressValueKey(Txt_75); }
    void pressKeypadKey(entry::KeypadKey key);
    void Cmd_Minus_Click() { pressKeypadKey(entry::KeypadKey::Minus); }
    void Cmd_Plus_Click() { pressKeypadKey(entry::KeypadKey::Plus); }
    void Cmd_Undo_Click() { pressKeypadKey(entry::KeypadKey::Undo); }
    void Cmd_ClearManual_Click() { pressKeypadKey(entry::KeypadKey::Clear); }
    void Txt_Value_Change();
    // The keypad's new state, its value shown in Txt_Value.
    void setKeypadState(const entry::KeypadState& state);

    // Flags, gender, size, comment and initials.
    void Chk_Progressive_Click();
    void Chk_Bi_Trifocal_Click();
    enum class Gender { Male, Female, Either, Child };
    void Chk_Male_Click() { genderClicked(Gender::Male); }
    void Chk_Female_Click() { genderClicked(Gender::Female); }
    void Chk_Either_Click() { genderClicked(Gender::Either); }
    void Chk_Child_Click() { genderClicked(Gender::Child); }
    void genderClicked(Gender clicked);
    void Chk_Small_Click() { sizeTicked(Chk_Small); }
    void Chk_Medium_Click() { sizeTicked(Chk_Medium); }
    void Chk_Large_Click() { sizeTicked(Chk_Large); }
    void sizeTicked(CheckBox* size);
    void Txt_comment_Change();
    void Txt_comment_DblClick();
    void Txt_Initials_Change();
    void Txt_Initials_DblClick();

    void Cmd_RecallLast_Click();

    void connectEntryHandlers();

    // ---- Labels and printing ----------------------------------------------
public:
    // The label of the pair on screen in the style of the options. One print
    // at a time: a request while another waits or asks is ignored.
    void Cmd_PrintSelection_Click();
    void SaveLastReading();
    bool MatchLastReading();
    // Brings LabelSizeTag up to date; it changes no printer setting.
    void SetPrinterForLensmeter();
    // Into the job in progress.
    void PrintFlags();
    void PrintRightBarCode(const QString& Code);
    void PrintLeftBarCode(const QString& Code);
    // Each prints its label as a job (two for the uncut lenses).
    enum class LabelOutcome { Printed, NotTaken, BarFieldNotCarried, BarCodeOffPage };
    LabelOutcome Cmd_PrintDetailed() { return printLayout(LabelStyle::Detailed); }
    LabelOutcome Cmd_PrintBrief() { return printLayout(LabelStyle::Brief); }
    LabelOutcome Cmd_PrintBriefOnly() { return printLayout(LabelStyle::BriefOnly); }
    LabelOutcome Cmd_PrintLens() { return printLayout(LabelStyle::Lens); }
    void CreateVacancyListFile_Click();
    void PrintUpdateAndOrdinaryVacancyLabels_Click();

    QString LabelSizeTag;
    Label* Lbl_PrintSuccess = nullptr;

private:
    LabelPrinter m_labelPrinter;
    LabelInput& m_label = m_labelPrinter.label;

public:
    PairLabelValues& LabelValues = m_labelPrinter.values;
    platform::BusyFlag& PrintBusy = m_labelPrinter.busy();

private:
    QString GetFlagsCode() { return flagsCode(m_label.flags); }
    QString GetHexDigit(int value) { return ::GetHexDigit(value); }
    LabelOutcome printLayout(LabelStyle style);
    // Cmd_PrintSelection_Click's steps; false ends the print unprinted.
    bool awaitLabelReading();
    bool stillOnNumber(const QString& number);
    bool settleProgressive(const QString& number);
    bool confirmMeasurement(const QString& number);
    void showLabelOutcome(LabelOutcome outcome, const QString& number);
    // Lbl_PrintSuccess and the handlers of the print button and menu items.
    void setUpPrinting();

    // ---- Inventory store (src/store/) -------------------------------------
public:
    // The record save of the pair on screen, for every caller but the sorted
    // rewrite; refused while the store is busy or a save runs. Only the
    // hand-over's requests may end without a word; pairTaken() reads the outcome.
    SaveOutcome Cmd_SaveClear_Click(SaveRequest request = SaveRequest::Operator);
    // The sorted rewrite's save of each slot: the rewrite holds StoreBusy.
    SaveOutcome saveDuringRewrite();
    // A save is under way, perhaps asking the operator about the pair.
    bool saveRunning() const { return m_store.isSaving(); }

    platform::BusyFlag& StoreBusy = m_store.busy();
    // True, with a status text, while StoreBusy is set: the caller returns.
    bool refuseWhileStoreBusy();

    void ReadInventoryIntoMemory(const QString& InFile, const QString& Mode);
    bool FindInventoryNr();
    void WriteVacancyFile();
    void DisplayRecord(int InventoryNr);
    // DisplayRecord's screen for a vacant number, and for a stored pair's
    // flags, gender and size.
    void showVacantSlot();
    void showStoredMarks(const PairValues& shown);
    // The options a shown slot's sign rules and checks read.
    static RewriteSettings slotRules();

    void LoadInventoryFile_Click();
    void BrouseLoadInventoryFile_Click();
    void LoadUpdateInventory_Click();

private:
    void SkipInventoryRecord();
    // The load's records into the table, and its summary on the status line.
    void placeRecords(const QByteArray& bytes, bool update, const QString& notes);
    SaveOutcome saveRecord(SaveRequest request);
    // The record the save writes of the pair on screen; `tag` is made once.
    InventoryRecord recordOnScreen(const QString& comment, std::optional<QString>& tag);
    // The screen made ready for the next pair; `tailMended` goes to the status line.
    void clearScreenAfterSave(bool lineWritten, const QString& tailMended);
    // What the save's rules read of this window and the options.
    SaveState saveState(SaveRequest request) const;
    // The highest number the next start's load takes.
    double highestLoaded() const;
    // The date and time of the pair stored under `number`, if any.
    std::optional<QString> storedPairStamp(double number) const;
    // Says why the append failed; true when the operator chose Retry. A
    // reason already in the operator's language is shown as it is.
    bool askRetryAfterWriteFailure(const QString& path, const QString& reason, bool reasonWorded = false);
    // File input switched on for a load: the options' coupling and this
    // window's folder agree afterwards.
    void switchFileInputOn();
    // Tallyra's list at `path`, already read, applied to the table and reported.
    void applyDeletedListFile(const QString& path, const DeletedListFile& list);
    // A merge load that says which stored pairs the file's records replaced.
    void mergeAndReport(const QString& file, const QString& mode);
    // The numbers an update load may fill when their slots are vacant.
    std::pair<qint64, qint64> updateSearchRange() const;
    // Before an update load: the inventory file the load works with holds
    // pairs under numbers the table takes for vacant ones; says so.
    bool refuseUpdateOverUnloadedPairs();
    void connectStoreCommands();
    void connectSaveCommand();

    // The sorted rewrite's stages: the new file written with the marker
    // deleted, and the screen at the end.
    QString writeRewrittenFile(const QString& path, const QString& folder, const OldInventory& old,
        const QByteArray& bytes, QString& notes, bool& keptTrouble);
    void showRewriteEnd(const QString& failure, const SortedInventory& sorted, const QString& notes, bool keptTrouble);

    qint16 RecordNr = 0;
    qint16 UpdateNr = 0;
    qint32 LoadedCount = 0;
    qint16 UpdatedCount = 0;

    // ---- Instrument input (src/instruments/) --------------------------------
public:
    // The serial port's receive event and the 200 ms tick of the lensmeter
    // line: receive buffers, hand-over, parse, checks and display.
    void MSComm1_OnComm();
    void Timer1_Timer();
    // Writes a line to the diagnostic log while an instrument reading is
    // shown, and discards that reading.
    void LogErrorValue(const QString& ErrorValue);
    void Chk_Enter_Click();
    void Txt_Reading_Change();
    void DisplayReadingAndAutoPrint();
    // Opens the lensmeter port when it is closed. With a lensmeter selected,
    // a port that does not open is reported and tried again on every tick
    // whose deadline has passed, until it opens.
    void openLensmeterPort();
    // A lensmeter reads the line, and a port is chosen for it ("None" is none).
    bool lensmeterLineWanted() const;

    // A tick of the lensmeter line and a bar-code parse both change the pair
    // on screen: while one runs, the other is skipped.
    platform::BusyFlag InstrumentInputBusy;

private:
    void connectInstrumentInput();
    void parseReading();
    void CheckBothReadings();
    void checkPlausibility(const LensmeterState& parsed);
    // The state of the pair on screen the parsers read; then what they left.
    LensmeterState lensmeterState() const;
    void applyParse(const LensmeterParse& parse);
    bool printedPairUnsaved() const;
    // A reading that lost characters, or that holds several messages: the
    // banner and a log line.
    void discardReceivedReading(const QString& reading, const QString& banner, const QString& logText);
    // A reading with a value no lens carries: the banner and a log line.
    void refuseUnreadableReading(const UnreadableValue& value);
    // A line of the diagnostic log about `reading`, stamped with the clock now.
    QString stampedLogLine(const QString& what, const QString& reading);
    // Appends a line to the diagnostic log; a line lost is said on the status line.
    void logDiagnosticLine(const QString& line);
    // The lensmeter line's port stopped working, or would not open.
    void MSComm1_LinkLost();
    void lensmeterLinkDown(bool wasOpen);
    // The banner's news of a link that is down, in the language in force.
    QString lensmeterLinkDownText(bool wasOpen) const;
    void retryLensmeterPort();
    void lensmeterLinkBack();
    QString lensmeterPortName() const;
    // The line does not fall silent: said on the banner while it lasts.
    void sayLineFlooded(bool flooded);
    // A reading came with no buffer free for it: said until the next reading,
    // or until the pair it asks to save or clear leaves the screen.
    void sayReadingDropped();
    void forgetDroppedReading();
    // The pair on screen has left it, saved or cleared.
    void pairLeftScreen();
    void showReadingBanner(const QString& text);
    void hideReadingBanner();
    // The log discarded the reading during this parse: no automatic print.
    bool m_readingDiscarded = false;

    // ---- Reports and the inventory analysis (src/reports/) -----------------
public:
    void ErrorReport_Click();
    void RejectedItemReport_Click();
    void VacancyReport_Click();
    void GenderReport_Click();
    void ClearGlassReport_Click();
    void InventoryAnalysisReport_Click();
    void DisplayListOfReadersInInventory_Click();
    // `Source` with the clock's stamp in its file name, before the first ".".
    QString AppendDateTime(const QString& Source) const;
    // Fills ReaderList 1 to ReaderCount with the reading glasses in stock, in
    // ascending order; the removal of readers acts on the same list.
    void FindReadersInInventory();
    void WriteReaderInventoryReport();
    // Counts the stock into the analysis window and sets the clear marks.
    void InventoryAnalysis();
    // True while InventoryAnalysis runs; its window's Print and notice wait.
    bool analysisCounting() const { return m_reportRuns.analysisCounting.isSet(); }
    void writeAnalysisPrintout(const Frm_InventoryAnalysis& window);

    std::vector<qint16> ReaderList; // entries 1 to ReaderCount; element 0 unused
    // Clear lenses the last analysis found, by inventory number.
    std::vector<bool> ClearLensLeft, ClearLensRight;
    // The seconds of a running analysis; hidden otherwise.
    Label* Lbl_Timer = nullptr;

private:
    void setUpReports();
    void countInto(Frm_InventoryAnalysis& window);
    // Writes the file whole and opens it in the text viewer; a failure is
    // reported and opens nothing. True when the file was written.
    bool writeReport(const QString& path, const QStringList& lines);
    ReportRuns m_reportRuns;
    // ---- Help labels and the Spanish menu -------------------------------------
    void Lbl_HelpManual_Click() { openHelpDocument(TextNr::ManualEntryHelp); }
    void Lbl_BarcodeHelp_Click() { openHelpDocument(TextNr::BarcodeEntryHelp); }
    void Lbl_HelpLensmeter_Click() { openHelpDocument(TextNr::LensmeterHelp); }
    void Lbl_PrinterHelp_Click() { openHelpDocument(TextNr::PrinterHelp); }
    void connectHelpAndSpanishMenu();
};
