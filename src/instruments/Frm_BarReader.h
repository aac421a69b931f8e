#pragma once

#include "instruments/bar_data_parser.h"
#include "instruments/waiting_scans.h"
#include "platform/busy_guard.h"
#include "platform/controls.h"

#include <QDialog>

class QTimer;

// The bar-code and OCR reader's window: the reader types into the data box; the
// flag, gender and size boxes copy the main window's, its buttons run its commands.
class Frm_BarReader : public QDialog {
    Q_OBJECT

public:
    explicit Frm_BarReader(QWidget* parent = nullptr);

    // The window has no control box: it closes only through its own buttons,
    // never by Escape or the window system's close.
    void reject() override { }

    // True when one of the main window's eight lens boxes holds a value other
    // than 0; otherwise the main status line asks to check the clear glass.
    bool CheckBeforeSave();

    // Runs once, when the window is first loaded: 1900 twips high, the banner
    // state cleared, the main window's status line shown.
    void Form_Load();
    // Every 200 ms from start-up to the end, shown or hidden: focus, banners,
    // and the parse of a text that has stood still for four ticks.
    void Tim_BarCode_Timer();
    // Takes the text in the data box as one command, lens code or OCR line
    // and applies it to the main window.
    void ProcessBarData();

    // The window's size is kept in twips: 1900 is no whole number of pixels,
    // and Expand Window tests for exactly 1995.
    void setSizeTwips(int width, int height);
    int HeightTwips() const { return m_heightTwips; }

    void Cmd_Save_Click();
    void Cmd_BarReaderHide_Click();
    void Cmd_ClearRecord_Click();
    void Cmd_Print_Click();
    void Cmd_SwitchKeyboard_Click();
    void Cmd_ExpandWindow_Click();
    void Cmd_LastBlank_Click();
    void Cmd_NextBlank_Click();

    // What the parser and the timer share; zero, False or empty at load.
    qint16 BarDataTicks = 0;
    qint32 FocusTicks = 0;
    bool LeftOkShown = false, RightOkShown = false, EntryErrorShown = false;
    qint16 LeftOkTicks = 0, RightOkTicks = 0, EntryErrorTicks = 0;
    QString RemainingBarText;

    // Top rows: the scanned text, the banners about the last scan, the commands.
    Label* Lbl_EntryError = nullptr;
    Label* Lbl_LeftOK = nullptr;
    Label* Lbl_BarData = nullptr;
    TextBox* Txt_BarData = nullptr;
    Label* Lbl_RightOK = nullptr;
    CommandButton* Cmd_ExpandWindow = nullptr;
    CommandButton* Cmd_Save = nullptr;
    CommandButton* Cmd_BarReaderHide = nullptr;
    CommandButton* Cmd_ClearRecord = nullptr;
    CommandButton* Cmd_Print = nullptr;
    CommandButton* Cmd_SwitchKeyboard = nullptr;

    // Inventory number steps.
    Frame* Frm_InvNr = nullptr;
    Label *Lbl_10000 = nullptr, *Lbl_1000 = nullptr, *Lbl_100 = nullptr, *Lbl_10 = nullptr, *Lbl_1 = nullptr;
    Label *Lbl_Plus = nullptr, *Lbl_Minus = nullptr;
    CommandButton *Cmd_UpInvNr1 = nullptr, *Cmd_UpInvNr10 = nullptr, *Cmd_UpInvNr100 = nullptr;
    CommandButton *Cmd_UpInvNr1000 = nullptr, *Cmd_UpInvNr10000 = nullptr;
    CommandButton *Cmd_DownInvNr1 = nullptr, *Cmd_DownInvNr10 = nullptr, *Cmd_DownInvNr100 = nullptr;
    CommandButton *Cmd_DownInvNr1000 = nullptr, *Cmd_DownInvNr10000 = nullptr;
    CommandButton* Cmd_LastBlank = nullptr;
    CommandButton* Cmd_NextBlank = nullptr;

    // Copies of the main window's boxes, shown in full when the window is expanded.
    Frame* Frm_Flags = nullptr;
    CheckBox *Chk_Sunglasses = nullptr, *Chk_Progressive = nullptr, *Chk_Reading = nullptr;
    CheckBox *Chk_Bi_Trifocal = nullptr, *Chk_Scratched = nullptr;
    LineControl* Lin_Split = nullptr;
    CheckBox *Chk_Male = nullptr, *Chk_Either = nullptr, *Chk_Female = nullptr, *Chk_Child = nullptr;
    Frame* Frm_Size = nullptr;
    CheckBox *Chk_Small = nullptr, *Chk_Medium = nullptr, *Chk_Large = nullptr;
    Label* Lbl_OverPD = nullptr;
    TextBox* Txt_PD = nullptr;
    Label* Lbl_MM = nullptr;

    // Hands a scanned text to the parser once it has stood still; 200 ms.
    QTimer* Tim_BarCode = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusBarData();
    // After To Keyboard: the keypad is in use, and whether the options file
    // says so for the next start.
    void sayWhatTheOptionsFileHolds();
    void Txt_BarData_Change();
    void Txt_PD_Change();
    void connectHandlers();
    // The copy box passes its value on, then unticks its partners when ticked.
    void copyBoxClick(CheckBox* box);

    // The parser's steps.
    void applyCommand(bardata::ScanKind kind);
    void clearLens(bardata::Lens lens);
    void applyLensCode(const bardata::PreparedScan& scan);
    void applyOcrLine(const QString& prepared);
    // True (after the refusal text) when the lens's sphere box is filled.
    bool refuseFilledLens(bardata::Lens lens, const QString& bothText, const QString& sideText);
    void DecodeFlagDigits(const QString& Tail);
    void raiseEntryError();
    void raiseOkBanner(bardata::Lens lens);
    QString text(int number);

    int m_widthTwips = 17745;
    int m_heightTwips = 2700;
    WaitingScans m_scans;
    platform::BusyFlag m_parsing;
    // No parse runs inside another, a reading's hand-over or a save.
    bool mayParseNow();
    // Parses the first scan in the data box; later ones stay for later ticks.
    void parseFirstWaitingScan();
};
