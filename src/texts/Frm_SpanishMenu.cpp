/*
 * Offers the main window's commands under Spanish captions, without doing any of their work
 * itself. A constant table ties each item to a menu, a caption, the member that keeps its action
 * and the main-window method it runs. The constructor walks the table once, creating and
 * connecting the actions in table order, so the order of the rows is the order on screen. To add
 * an item, add a row here, with an action member in this class and a command in the main window
 * for it to point to.
 */
#include "texts/Frm_SpanishMenu.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "platform/geometry.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// Where a row's item goes. Bar is no menu: such an item stands on the menu bar itself and runs its
// command at a click, with nothing to drop down.
enum class Menu { File, Reports, Bar, Help };

using M = Frm_SpanishMenu;
using V = Frm_Vistrel;

// In menu order, the options entry of the bar among them: each item and the
// main-menu command it runs.
const struct {
    Menu menu;
    // Becomes the action's object name, by which Qt can look it up; read as Latin-1, so keep it to
    // plain ASCII.
    const char* name;
    // Read as UTF-8 for the accented letters. An "&" marks the next letter as the shortcut, so
    // "&Opciones" answers to Alt+O.
    const char* caption;
    // A pointer to a member, not to an action: it tells which field of the dialog receives the
    // action once that exists, which lets a constant table fill the fields of any instance.
    QAction* Frm_SpanishMenu::*item;
    // The main window's method to run, taking no arguments. It is called on the window found at
    // the moment of the click.
    void (Frm_Vistrel::*command)();
} kItems[] = {
    { Menu::File, "SpanishLoadInventoryFile", "Cargar Archivo del Inventario de ubicación predeterminada.",
        &M::SpanishLoadInventoryFile, &V::LoadInventoryFile_Click },
    { Menu::File, "SpanishBrouseLoadInventoryFile", "Buscar y cargar / fusionar otros Archivos de Inventario.",
        &M::SpanishBrouseLoadInventoryFile, &V::BrouseLoadInventoryFile_Click },
    { Menu::File, "SpanishLoadDeletedInventory", "Cargar Inventario de Borrados / Rechazados del Tallyra",
        &M::SpanishLoadDeletedInventory, &V::LoadDeletedInventory_Click },
    { Menu::File, "SpanishLoadUpdateInventory", "Cargar Inventario Actualizado en las Ubicaciones de Vacantes.",
        &M::SpanishLoadUpdateInventory, &V::LoadUpdateInventory_Click },
    { Menu::File, "SpanishTransferToTallyra", "Transferir Inventario del Tallyra", &M::SpanishTransferToTallyra,
        &V::TransferToTallyra_Click },
    { Menu::File, "SpanishCreateVacancyListFile", "Crear un Archivo de Lista de Vacantes para generar etiquetas.",
        &M::SpanishCreateVacancyListFile, &V::CreateVacancyListFile_Click },
    { Menu::File, "SpanishPrintUpdateAndOrdinaryVacancyLabels",
        "Imprimir Etiquetas Actualizadas y Ordinarias de las Vacantes", &M::SpanishPrintUpdateAndOrdinaryVacancyLabels,
        &V::PrintUpdateAndOrdinaryVacancyLabels_Click },
    { Menu::File, "SpanishRemoveReadersFromInventory", "Eliminar todos los lentes para leer del inventario.",
        &M::SpanishRemoveReadersFromInventory, &V::RemoveReadersFromInventory_Click },
    { Menu::Reports, "SpanishErrorReport", "Reporte de Error", &M::SpanishErrorReport, &V::ErrorReport_Click },
    { Menu::Reports, "SpanishRejectedItemReport", "Reporte de Artículo Rechazado", &M::SpanishRejectedItemReport,
        &V::RejectedItemReport_Click },
    { Menu::Reports, "SpanishVacancyReport", "Reporte de Vacante", &M::SpanishVacancyReport, &V::VacancyReport_Click },
    { Menu::Reports, "SpanishGenderReport", "Reporte de Genero", &M::SpanishGenderReport, &V::GenderReport_Click },
    { Menu::Reports, "SpanishInventoryAnalysisReport", "Reporte de Análisis de Inventario",
        &M::SpanishInventoryAnalysisReport, &V::InventoryAnalysisReport_Click },
    { Menu::Reports, "SpanishClearGlassReport", "Limpiar Reporte de Lente (Ejecutar después de la opción de arriba)",
        &M::SpanishClearGlassReport, &V::ClearGlassReport_Click },
    { Menu::Reports, "SpanishDisplayListOfReadersInInventory", "Enlistar todos Vistrel",
        &M::SpanishDisplayListOfReadersInInventory, &V::DisplayListOfReadersInInventory_Click },
    { Menu::Bar, "SpanishOptions", "&Opciones", &M::SpanishOptions, &V::Options_Click },
    { Menu::Help, "SpanishHelpBuildInventory", "Ayúdame a construir mi Inventario", &M::SpanishHelpBuildInventory,
        &V::HelpBuildInventory_Click },
    { Menu::Help, "SpanishFileOptionsHelp", "Opciones de Archivo", &M::SpanishFileOptionsHelp,
        &V::FileOptionsHelp_Click },
    { Menu::Help, "SpanishReportsOptionHelp", "Opciones de Reporte", &M::SpanishReportsOptionHelp,
        &V::ReportsOptionHelp_Click },
    { Menu::Help, "SpanishManualDataEntryHelp", "Entrada de Datos Manual", &M::SpanishManualDataEntryHelp,
        &V::ManualDataEntryHelp_Click },
    { Menu::Help, "SpanishBarcodeDataEntryHelp", "Entrada de Datos de Código de barras",
        &M::SpanishBarcodeDataEntryHelp, &V::BarcodeDataEntryHelp_Click },
    { Menu::Help, "SpanishLensmeterDataEntryHelp", "Entrada de datos del Lensómetro", &M::SpanishLensmeterDataEntryHelp,
        &V::LensmeterDataEntryHelp_Click },
    { Menu::Help, "SpanishPrinterHelp", "Configuración y solución de problemas de la Impresora ",
        &M::SpanishPrinterHelp, &V::PrinterHelp_Click },
    { Menu::Help, "SpanishHelp_About", "Acerca de", &M::SpanishHelp_About, &V::Help_About_Click },
    { Menu::Help, "SpanishPrintVacancy", "Imprimir Etiquetas de Vacantes", &M::SpanishPrintVacancy,
        &V::PrintVacancy_Click },
};

} // namespace

// Sets up the bar first, then the items from the table, then the yellow title label, whose fixed
// size decides the width and height of the dialog through the layout at the end.
Frm_SpanishMenu::Frm_SpanishMenu(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_SpanishMenu"));
    setWindowTitle(QStringLiteral("Menú Español"));
    setBackColor(this, QColor(0, 255, 255));

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    File = menuBar->addMenu(QStringLiteral("Archivo"));
    File->setObjectName(QStringLiteral("File"));
    Reports = menuBar->addMenu(QStringLiteral("Reportes"));
    Reports->setObjectName(QStringLiteral("Reports"));

    // Take the row "SpanishErrorReport": its menu is Reports, so an action "Reporte de Error" is
    // added under "Reportes", stored in the member SpanishErrorReport, and connected to run
    // ErrorReport_Click() on the main window.
    for (const auto& design : kItems) {
        // The help menu is made when its first row comes up, not beside the other two, because a
        // bar shows its entries in the order they were added. The Bar row stands before the Help
        // rows, which gives Archivo, Reportes, Opciones, Ayuda. The test relies on Help being null
        // before the loop, and keeps later rows from adding a second help menu.
        if (design.menu == Menu::Help && !Help) {
            Help = menuBar->addMenu(QStringLiteral("Ayuda"));
            Help->setObjectName(QStringLiteral("Help"));
        }
        // For a Bar row this falls through to Help, which is still null then. That does no harm,
        // as the next choice adds such a row to the bar and leaves `menu` unused.
        QMenu* menu = design.menu == Menu::File ? File : design.menu == Menu::Reports ? Reports : Help;
        const QString caption = QString::fromUtf8(design.caption);
        QAction* action = design.menu == Menu::Bar ? menuBar->addAction(caption) : menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(design.name));
        // Fills the member named by the row, so that other code can reach the action by name.
        this->*design.item = action;
        // The lambda keeps its own copy of the method pointer and asks Forms::Vistrel() for the
        // window when triggered, so building this dialog does not need the main window. With
        // `this` as context, the connection ends with the dialog.
        connect(action, &QAction::triggered, this, [command = design.command] { (Forms::Vistrel().*command)(); });
    }

    Lbl_SpanishMenu = makeControl<Label>(this, "Lbl_SpanishMenu", QStringLiteral("Opciones de menú en español"));
    Lbl_SpanishMenu->setAlignment(Qt::AlignCenter);
    Lbl_SpanishMenu->setAutoFillBackground(true);
    setBackColor(Lbl_SpanishMenu, QColor(255, 255, 0));
    setFontSizeAndBold(Lbl_SpanishMenu, 13.5, true);
    // At 15 twips to a pixel this is 635 by 39 pixels. As the layout's one widget, the label sets
    // the dialog's size.
    Lbl_SpanishMenu->setFixedSize(platform::twips(9525), platform::twips(585));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Given to the layout as its menu bar, the bar lies above the label and its height is counted
    // in the dialog's; otherwise the label would be laid out underneath it.
    layout->setMenuBar(menuBar);
    layout->addWidget(Lbl_SpanishMenu);
    // Holds the dialog at the size the layout asks for, so the operator cannot resize it and it
    // follows if the content's size changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// QDialog would close itself on Escape. The key is accepted and dropped here, so it neither closes
// this window nor travels on to a parent; other keys keep their usual effect in a dialog.
void Frm_SpanishMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
