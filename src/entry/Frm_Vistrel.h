#pragma once

#include "store/field_reader.h"
#include "store/inventory_table.h"

#include <QMainWindow>
#include <QString>

#include <array>

// The main window: the entry screen, and the hub whose public variables are
// the program's shared state and whose public procedures the other windows
// call. Its procedures are defined in the folder of the subsystem they belong
// to (the record save in store/, the re-captioning in texts/, ...).
class Frm_Vistrel : public QMainWindow {
    Q_OBJECT

public:
    explicit Frm_Vistrel(QWidget* parent = nullptr);
    ~Frm_Vistrel() override;

    // ---- Shared state ------------------------------------------------------
    // The current pair as shown and as it will be saved; empty = absent.
    QString LeftSphere, LeftCylinder, LeftAxis, LeftADD;
    QString RightSphere, RightCylinder, RightAxis, RightADD;
    QString LeftPD, RightPD, pd;

    QString TypeLensmeter;       // upper-case key of the selected instrument
    qint16 LanguageNumber = 0;   // 1 English, 2 Spanish; 0 until the options are read

    QString Filepath;            // inventory folder ending in a separator, or "NOFILE"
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
    bool SingleLensSeen = false;
    bool BarReaderSbowing = false;
    bool IgnoreMaleClick = false, IgnoreFemaleClick = false, IgnoreEitherClick = false, IgnoreChildClick = false;
    bool ReaderFlagged = false;
    qint16 LastLeftFlagNumber = 0, LastRightFlagNumber = 0;
    qint16 LastPrinted = 0;
    bool FirstTimePrint = false;
    qint16 PrintTimer = 0;

    QString Printing, Autoprint, PrintInventoryNr;  // "YES" / "NO"
    qint16 PaperID = 0;
    QString PrinterFormName;

    // Snapshot of the entry of the last printed label.
    QString SaveTxt_InventoryNr, SaveTxt_SphereL, SaveTxt_CylinderL, SaveTxt_AxisL, SaveTxt_AddL;
    QString SaveTxt_SphereR, SaveTxt_CylinderR, SaveTxt_AxisR, SaveTxt_AddR, SaveTxt_PD;
    qint16 SaveChk_Sunglasses = 0, SaveChk_Reading = 0, SaveChk_Progressive = 0, SaveChk_Bi_Trifocal = 0,
           SaveChk_Scratched = 0, SaveChk_Male = 0, SaveChk_Female = 0, SaveChk_Either = 0, SaveChk_Child = 0,
           SaveChk_Small = 0, SaveChk_Medium = 0, SaveChk_Large = 0;

    QString ProgressiveID, RightID, LeftID, PDID;  // the instrument's print-language keywords
    qint16 LeftPosition = 0, LeftAddPosition = 0, RightPosition = 0, RightAddPosition = 0;
    QString Ltyp;
    qint16 LtypPosition = 0;
    QString LastReading;
    QString DateTime;
    qint32 ComputeTimer = 0;
    qint16 MultiplyTimer = 0;
    qint16 ReaderCount = 0;

    ::InventoryTable InventoryTable;

    // ---- State the window's own procedures share ---------------------------
    QString CR, LF, CRLF;
    bool SuppressAddCheck = false;
    bool ProgressiveLatched = false;
    QString SavedTypeCaption;
    bool CommentTagged = false;
    bool AnalysisDone = false;
    bool EndOfFileFlag = false;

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
};
