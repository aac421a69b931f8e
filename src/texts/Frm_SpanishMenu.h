/*
 * Declares a dialog that holds a menu bar, its menus and their actions as public pointers, so code
 * outside the class can reach single entries. SpanishMenu_Click runs it with exec() and unloads it
 * afterwards, so a pointer taken from it must not be kept past that showing.
 */
#pragma once

#include "platform/controls.h"

#include <QDialog>

// Pointers need no more than these names; code that calls through them includes the Qt headers
// itself.
class QAction;
class QMenu;
class QMenuBar;

// The main menu's commands under fixed Spanish captions, each running its twin's
// command alone; only the close box ends the window.
class Frm_SpanishMenu : public QDialog {
    Q_OBJECT

public:
    // A parent, when given, owns the dialog and deletes it with itself.
    explicit Frm_SpanishMenu(QWidget* parent = nullptr);

    QMenuBar* menuBar = nullptr;
    QMenu* File = nullptr;
    // In such a list each name needs its own star and its own nullptr.
    QAction *SpanishLoadInventoryFile = nullptr, *SpanishBrouseLoadInventoryFile = nullptr;
    QAction *SpanishLoadDeletedInventory = nullptr, *SpanishLoadUpdateInventory = nullptr;
    QAction *SpanishTransferToTallyra = nullptr, *SpanishCreateVacancyListFile = nullptr;
    QAction *SpanishPrintUpdateAndOrdinaryVacancyLabels = nullptr, *SpanishRemoveReadersFromInventory = nullptr;
    QMenu* Reports = nullptr;
    QAction *SpanishErrorReport = nullptr, *SpanishRejectedItemReport = nullptr, *SpanishVacancyReport = nullptr;
    QAction *SpanishGenderReport = nullptr, *SpanishInventoryAnalysisReport = nullptr;
    QAction *SpanishClearGlassReport = nullptr, *SpanishDisplayListOfReadersInInventory = nullptr;
    QAction* SpanishOptions = nullptr;
    QMenu* Help = nullptr;
    QAction *SpanishHelpBuildInventory = nullptr, *SpanishFileOptionsHelp = nullptr;
    QAction *SpanishReportsOptionHelp = nullptr, *SpanishManualDataEntryHelp = nullptr;
    QAction *SpanishBarcodeDataEntryHelp = nullptr, *SpanishLensmeterDataEntryHelp = nullptr;
    QAction *SpanishPrinterHelp = nullptr, *SpanishHelp_About = nullptr, *SpanishPrintVacancy = nullptr;
    Label* Lbl_SpanishMenu = nullptr;

protected:
    // Escape does not close it; the close box does.
    void keyPressEvent(QKeyEvent* event) override;
};
