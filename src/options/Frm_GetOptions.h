#pragma once

#include "options/settings.h"
#include "platform/controls.h"

#include <QDialog>

#include <array>
#include <utility>

struct OptionsLine;

// The options dialog: its controls hold the settings, read through `settings()`
// and changed through the calls below. It stays loaded, hidden when not in use.
class Frm_GetOptions : public QDialog {
    Q_OBJECT

public:
    explicit Frm_GetOptions(QWidget* parent = nullptr);
    ~Frm_GetOptions() override;

    // Without a final separator; empty when the system names none.
    QString GetMyDocumentsDirectory() const;
    // The inventory folder once file input is switched on: the box's folder,
    // or the data folder that unticking "No File Output" puts back.
    QString folderWithFileInput() const;
    // The language boxes' handlers; the main window's boxes run them too.
    void Chk_SelectEnglish_Click();
    void Chk_SelectSpanish_Click();
    // Sets `box` of the two, then runs the handler of the language it leaves chosen.
    void chooseLanguage(CheckBox* Frm_GetOptions::*box, bool ticked);
    // The installed printer of the combo's device name becomes the current one.
    void Cmb_ChoosePrinter_Click();
    // A typed printer name: an installed printer of that name (any case) is chosen
    // as from the list; any other is refused with a message, the box showing the
    // printer in force again, and false.
    bool takeTypedPrinter();
    // Applies the dialog to the running program and hides it; writes the
    // options file once saving has been asked for in this run.
    void Cmd_Continue_Click();
    void Cmd_Save_Click();
    // A lowest allowed number below 1 becomes 00001; a maximum number of
    // locations (at most 32401) not above it opens the range to 00001 .. 32401.
    void checkNumberRange();
    // False, after a message naming the first, while a limit box holds no number
    // of its kind or the folder box a control character; that box takes the focus.
    bool limitsAreNumbers();
    // Each label style with its stock combo, in the options file's order
    // ("1" detailed to "4" uncut lenses).
    std::array<std::pair<OptionButton*, ComboBox*>, 4> labelStyles() const;
    // The dialog closes only through Continue, Save and the rebuild, never
    // by Escape or the window system's close.
    void reject() override { }

    // What the controls hold now, renewed at each change of one of them.
    const Settings& settings() const { return m_settings; }
    // Each sets its control, so the control's own handler runs as on a click.
    void setInventoryFolder(const QString& folder); // ticks "No File Output" for the word
    void setReadFileIntoMemory(bool on) { Chk_ReadFileIntoMemory->setValue(on); }
    void setFlagReaders(bool on) { Chk_FlagReaders->setValue(on); }
    void selectInstrument(OptionButton* Frm_GetOptions::*button) { (this->*button)->setValue(true); }
    void setNextNumber(const QString& text) { Txt_NextNumber->setText(text); }
    void setMaxNrLocations(const QString& text) { Txt_MaxNrLocations->setText(text); }
    void setLastUpdateNr(const QString& text) { Txt_LastUpdateNr->setText(text); }
    QString noFileOutputCaption() const { return Chk_NOPATH->text(); }

    Label* Lbl_HelpOptions = nullptr;

    // ---- The instrument: exactly one button selected -----------------------
    Frame* Fra_GetLensmeter = nullptr;
    OptionButton* Opt_ReichertLensChek = nullptr;
    OptionButton* Opt_ReichertAL200 = nullptr;
    OptionButton* Opt_ReichertAL500 = nullptr;
    OptionButton* Opt_ReichertLensChekPlus = nullptr;
    OptionButton* Opt_BarReader = nullptr;
    OptionButton* Opt_HumphreyLA340 = nullptr;
    OptionButton* Opt_HumphreyLA360 = nullptr;
    OptionButton* Opt_MarcoVL3000 = nullptr;
    OptionButton* Opt_KeyboardInput = nullptr;
    OptionButton* Opt_Topcon_CL100 = nullptr;
    OptionButton* Opt_Nikon_NL2 = nullptr;
    OptionButton* Opt_SLM_5000 = nullptr;
    OptionButton* Opt_LM_1000 = nullptr;
    OptionButton* Opt_TomeyTL900 = nullptr;
    OptionButton* Opt_TomeyTL3000 = nullptr;
    OptionButton* Opt_Justice_JS700 = nullptr;
    OptionButton* Opt_Essilor_CLE_060 = nullptr;
    OptionButton* Opt_Seiko_SL7000 = nullptr;
    OptionButton* Opt_VisionX_VX40 = nullptr;
    OptionButton* Opt_Huvitz_3100P = nullptr;
    OptionButton* Opt_Huvitz_7000 = nullptr;
    OptionButton* Opt_Huvitz_7000P = nullptr;

    // The language the lensmeter prints in.
    Frame* Frm_Language = nullptr;
    Label* Lbl_Language = nullptr;
    CheckBox* Chk_English = nullptr;
    CheckBox* Chk_French = nullptr;

    // ---- Serial port: the selected index, 0 = no port ----------------------
    Frame* Fra_CommPort = nullptr;
    std::array<OptionButton*, 19> Opt_Comm {};

    // ---- Inventory folder ----------------------------------------------------
    Frame* Fra_EnterPath = nullptr;
    TextBox* Txt_FilePath = nullptr;
    Label* Lbl_OR = nullptr;
    CheckBox* Chk_NOPATH = nullptr;
    Label* Lbl_FileNameID = nullptr;
    Label* Lbl_FileName = nullptr;
    CheckBox* Chk_ReadFileIntoMemory = nullptr;
    CommandButton* cmd_ClickAndRebuild = nullptr;

    // ---- Interface language ----------------------------------------------------
    Frame* Frm_Program_Language = nullptr;
    CheckBox* Chk_SelectEnglish = nullptr;
    CheckBox* Chk_SelectSpanish = nullptr;

    // ---- Printing ----------------------------------------------------------------
    Frame* Fra_PrintingControl = nullptr;
    Label* Lbl_ChoosePrinter = nullptr;
    ComboBox* Cmb_ChoosePrinter = nullptr;
    Frame* Fra_PrintingOnOff = nullptr;
    OptionButton* Opt_PrintON = nullptr;
    OptionButton* Opt_PrintOFF = nullptr;
    Frame* Fra_PrintAfter = nullptr;
    OptionButton* Opt_AfterON = nullptr;
    OptionButton* Opt_AfterOFF = nullptr;
    Frame* Fra_ShowInventoryNr = nullptr;
    OptionButton* Opt_ShowYES = nullptr;
    OptionButton* Opt_ShowNO = nullptr;

    // Label style, and the label stock of each style; only the selected
    // style's stock combo is visible.
    Frame* Frm_PrintoutSelection = nullptr;
    OptionButton* Opt_PrintDetailed = nullptr;
    OptionButton* Opt_PrintBrief = nullptr;
    OptionButton* Opt_PrintLens = nullptr;
    OptionButton* Opt_PrintBriefOnly = nullptr;
    ComboBox* Cmb_PrintDetailed = nullptr;
    ComboBox* Cmb_PrintBrief = nullptr;
    ComboBox* Cmb_PrintLens = nullptr;
    ComboBox* Cmb_PrintBriefOnly = nullptr;
    CheckBox* Chk_AddSE = nullptr;

    // ---- Other options -------------------------------------------------------------
    Frame* Frm_OtherOptions = nullptr;
    CheckBox* Chk_AddEqual = nullptr;
    CheckBox* Chk_AddPlus = nullptr;
    CheckBox* Chk_AddMinus = nullptr;
    CheckBox* Chk_Diagnostic = nullptr;
    CheckBox* Chk_RightFirst = nullptr;
    CheckBox* Chk_FlagReaders = nullptr;
    CheckBox* Chk_AutoReadingDetect = nullptr;
    Label* Lbl_ReaderPower = nullptr;
    TextBox* Txt_MinReader = nullptr;
    TextBox* Txt_MaxReader = nullptr;
    Label* Lbl_MinError = nullptr;
    Label* Lbl_MaxError = nullptr;
    Label* Lbl_LensAxis = nullptr;
    TextBox* Txt_LensAxis = nullptr;
    Label* Lbl_NotSaved = nullptr;

    // ---- Limits of the checks --------------------------------------------------------
    Frame* Frm_Maximums = nullptr;
    Label* Lbl_MaxSphere = nullptr;
    TextBox* Txt_MaxSphere = nullptr;
    Label* Lbl_MaxCylinder = nullptr;
    TextBox* Txt_MaxCylinder = nullptr;
    Label* Lbl_MaxAdd = nullptr;
    TextBox* Txt_MaxAdd = nullptr;
    Label* Lbl_MinAdd = nullptr;
    TextBox* Txt_MinAdd = nullptr;
    Label* Lbl_MaxNrLocations = nullptr;
    TextBox* Txt_MaxNrLocations = nullptr;

    // ---- Inventory numbers kept between runs ---------------------------------------
    CommandButton* Cmd_Save = nullptr;
    Frame* Frm_PreviousNextNumber = nullptr;
    Label* Lbl_PreviousNextNr = nullptr;
    TextBox* Txt_NextNumber = nullptr;
    CheckBox* Chk_Unprotect = nullptr;
    Label* Lbl_LastUpdateNr = nullptr;
    TextBox* Txt_LastUpdateNr = nullptr;
    CheckBox* Chk_UnprotectUpdate = nullptr;
    Label* Lbl_LowestAllowed = nullptr;
    Label* Lbl_InventoryNumber = nullptr;
    TextBox* Txt_LowestAllowedNumber = nullptr;
    CommandButton* Cmd_Continue = nullptr;

    // Why the last save of the options file failed; empty when it worked.
    QString LastSaveError;
    QString LastSaveReason; // the same without its heading
    // Continue writes the options file: a Save to File came earlier in the run.
    bool ContinueSavesFile() const { return SaveOptionsFlag; }

signals:
    // The settings were renewed.
    void changed();

private:
    void renewSettings();
    Settings m_settings;

    void Form_Load();
    void connectHandlers();

    // Opens the options help through the main window's opener.
    void Lbl_HelpOptions_Click();
    void Chk_NOPATH_Click();
    void Chk_ReadFileIntoMemory_Click();
    void Chk_AddSE_Click();
    void Chk_FlagReaders_Click();
    void Chk_English_Click();
    void Chk_French_Click();
    void Chk_Unprotect_Click();
    void Chk_UnprotectUpdate_Click();

    // Choosing a model sets the instrument language back to English.
    void Opt_ReichertLensChek_Click() { Chk_English->setValue(1); }
    void Opt_ReichertAL200_Click() { Chk_English->setValue(1); }
    void Opt_ReichertAL500_Click() { Chk_English->setValue(1); }
    void Opt_ReichertLensChekPlus_Click() { Chk_English->setValue(1); }
    void Opt_BarReader_Click() { Chk_English->setValue(1); }
    void Opt_HumphreyLA340_Click() { Chk_English->setValue(1); }
    // The French-printing model too: French is ticked after the model is chosen.
    void Opt_HumphreyLA360_Click() { Chk_English->setValue(1); }
    void Opt_MarcoVL3000_Click() { Chk_English->setValue(1); }
    void Opt_Topcon_CL100_Click() { Chk_English->setValue(1); }
    void Opt_Nikon_NL2_Click() { Chk_English->setValue(1); }
    void Opt_SLM_5000_Click() { Chk_English->setValue(1); }
    void Opt_LM_1000_Click() { Chk_English->setValue(1); }
    void Opt_TomeyTL900_Click() { Chk_English->setValue(1); }
    void Opt_TomeyTL3000_Click() { Chk_English->setValue(1); }
    void Opt_Justice_JS700_Click() { Chk_English->setValue(1); }
    void Opt_Essilor_CLE_060_Click() { Chk_English->setValue(1); }
    void Opt_Seiko_SL7000_Click() { Chk_English->setValue(1); }
    void Opt_VisionX_VX40_Click() { Chk_English->setValue(1); }
    void Opt_Huvitz_3100P_Click() { Chk_English->setValue(1); }
    void Opt_Huvitz_7000_Click() { Chk_English->setValue(1); }
    void Opt_Huvitz_7000P_Click() { Chk_English->setValue(1); }

    void Opt_PrintDetailed_Click();
    void Opt_PrintBrief_Click();
    void Opt_PrintBriefOnly_Click();
    void Opt_PrintLens_Click();
    // Shows the stock combo of the style, and the spherical-equivalent box
    // at `addSETop` (twips) or not at all (0).
    void showLabelStyle(ComboBox* stock, int addSETop);
    void Opt_PrintOFF_Click();
    void Txt_MinReader_Change();
    void Txt_MaxReader_Change();

    void cmd_ClickAndRebuild_Click();
    void applyInputChoice(OptionsLine& line);
    // The printing choices and the label stock, into the main window and the line.
    void applyPrintingChoice(OptionsLine& line);

    // Asks Continue to write the options file, for the rest of the run.
    bool SaveOptionsFlag = false;

    void buildInstrumentFrames();
    void buildPortFrame();
    void buildPathFrames();
    void buildPrintingFrame();
    void buildOtherOptionsFrame();
    void buildLimitsFrame();
    void buildHistoryFrame();

    // The printer box's design text: the system's default printer.
    static inline const QString DefaultPrinterText = QStringLiteral("Default");
    // The printer box's text as last applied: what a refused name gives way to.
    QString m_appliedPrinter = DefaultPrinterText;
};
