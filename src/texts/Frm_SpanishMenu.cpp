#include "texts/Frm_SpanishMenu.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "platform/geometry.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

enum class Menu { File, Reports, Bar, Help };

struct ItemDesign {
    Menu menu;
    const char* name;
    const char* caption;
};

// Beside spanishMenuItems(), row for row.
const ItemDesign kDesigns[] = {
    { Menu::File, "SpanishLoadInventoryFile", "Cargar Archivo del Inventario de ubicación predeterminada." },
    { Menu::File, "SpanishBrouseLoadInventoryFile", "Buscar y cargar / fusionar otros Archivos de Inventario." },
    { Menu::File, "SpanishLoadDeletedInventory", "Cargar Inventario de Borrados / Rechazados del Tallyra" },
    { Menu::File, "SpanishLoadUpdateInventory", "Cargar Inventario Actualizado en las Ubicaciones de Vacantes." },
    { Menu::File, "SpanishTransferToTallyra", "Transferir Inventario del Tallyra" },
    { Menu::File, "SpanishCreateVacancyListFile", "Crear un Archivo de Lista de Vacantes para generar etiquetas." },
    { Menu::File, "SpanishPrintUpdateAndOrdinaryVacancyLabels",
        "Imprimir Etiquetas Actualizadas y Ordinarias de las Vacantes" },
    { Menu::File, "SpanishRemoveReadersFromInventory", "Eliminar todos los lentes para leer del inventario." },
    { Menu::Reports, "SpanishErrorReport", "Reporte de Error" },
    { Menu::Reports, "SpanishRejectedItemReport", "Reporte de Artículo Rechazado" },
    { Menu::Reports, "SpanishVacancyReport", "Reporte de Vacante" },
    { Menu::Reports, "SpanishGenderReport", "Reporte de Genero" },
    { Menu::Reports, "SpanishInventoryAnalysisReport", "Reporte de Análisis de Inventario" },
    { Menu::Reports, "SpanishClearGlassReport", "Limpiar Reporte de Lente (Ejecutar después de la opción de arriba)" },
    { Menu::Reports, "SpanishDisplayListOfReadersInInventory", "Enlistar todos Vistrel" },
    { Menu::Bar, "SpanishOptions", "&Opciones" },
    { Menu::Help, "SpanishHelpBuildInventory", "Ayúdame a construir mi Inventario" },
    { Menu::Help, "SpanishFileOptionsHelp", "Opciones de Archivo" },
    { Menu::Help, "SpanishReportsOptionHelp", "Opciones de Reporte" },
    { Menu::Help, "SpanishManualDataEntryHelp", "Entrada de Datos Manual" },
    { Menu::Help, "SpanishBarcodeDataEntryHelp", "Entrada de Datos de Código de barras" },
    { Menu::Help, "SpanishLensmeterDataEntryHelp", "Entrada de datos del Lensómetro" },
    { Menu::Help, "SpanishPrinterHelp", "Configuración y solución de problemas de la Impresora " },
    { Menu::Help, "SpanishHelp_About", "Acerca de" },
    { Menu::Help, "SpanishPrintVacancy", "Imprimir Etiquetas de Vacantes" },
};

} // namespace

const std::vector<SpanishMenuItem>& spanishMenuItems()
{
    using M = Frm_SpanishMenu;
    using V = Frm_Vistrel;
    // A command built later takes its place here, which enables both items.
    static const std::vector<SpanishMenuItem> items = {
        { &M::SpanishLoadInventoryFile, &V::LoadInventoryFile, &V::LoadInventoryFile_Click },
        { &M::SpanishBrouseLoadInventoryFile, &V::BrouseLoadInventoryFile, &V::BrouseLoadInventoryFile_Click },
        { &M::SpanishLoadDeletedInventory, &V::LoadDeletedInventory, &V::LoadDeletedInventory_Click },
        { &M::SpanishLoadUpdateInventory, &V::LoadUpdateInventory, &V::LoadUpdateInventory_Click },
        { &M::SpanishTransferToTallyra, &V::TransferToTallyra, &V::TransferToTallyra_Click },
        { &M::SpanishCreateVacancyListFile, &V::CreateVacancyListFile, &V::CreateVacancyListFile_Click },
        { &M::SpanishPrintUpdateAndOrdinaryVacancyLabels, &V::PrintUpdateAndOrdinaryVacancyLabels,
            &V::PrintUpdateAndOrdinaryVacancyLabels_Click },
        { &M::SpanishRemoveReadersFromInventory, &V::RemoveReadersFromInventory, &V::RemoveReadersFromInventory_Click },
        { &M::SpanishErrorReport, &V::ErrorReport, &V::ErrorReport_Click },
        { &M::SpanishRejectedItemReport, &V::RejectedItemReport, &V::RejectedItemReport_Click },
        { &M::SpanishVacancyReport, &V::VacancyReport, &V::VacancyReport_Click },
        { &M::SpanishGenderReport, &V::GenderReport, &V::GenderReport_Click },
        { &M::SpanishInventoryAnalysisReport, &V::InventoryAnalysisReport, &V::InventoryAnalysisReport_Click },
        { &M::SpanishClearGlassReport, &V::ClearGlassReport, &V::ClearGlassReport_Click },
        { &M::SpanishDisplayListOfReadersInInventory, &V::DisplayListOfReadersInInventory,
            &V::DisplayListOfReadersInInventory_Click },
        { &M::SpanishOptions, &V::Options, &V::Options_Click },
        { &M::SpanishHelpBuildInventory, &V::HelpBuildInventory, &V::HelpBuildInventory_Click },
        { &M::SpanishFileOptionsHelp, &V::FileOptionsHelp, &V::FileOptionsHelp_Click },
        { &M::SpanishReportsOptionHelp, &V::ReportsOptionHelp, &V::ReportsOptionHelp_Click },
        { &M::SpanishManualDataEntryHelp, &V::ManualDataEntryHelp, &V::ManualDataEntryHelp_Click },
        { &M::SpanishBarcodeDataEntryHelp, &V::BarcodeDataEntryHelp, &V::BarcodeDataEntryHelp_Click },
        { &M::SpanishLensmeterDataEntryHelp, &V::LensmeterDataEntryHelp, &V::LensmeterDataEntryHelp_Click },
        { &M::SpanishPrinterHelp, &V::PrinterHelp, &V::PrinterHelp_Click },
        { &M::SpanishHelp_About, &V::Help_About, &V::Help_About_Click },
        { &M::SpanishPrintVacancy, &V::PrintVacancy, &V::PrintVacancy_Click },
    };
    static_assert(std::size(kDesigns) == 25);
    return items;
}

void disableMenuItemsWithoutCommand(Frm_Vistrel& window)
{
    for (const SpanishMenuItem& item : spanishMenuItems()) {
        if (!item.command)
            (window.*item.twin)->setEnabled(false);
    }
}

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

    const std::vector<SpanishMenuItem>& items = spanishMenuItems();
    for (std::size_t row = 0; row < items.size(); ++row) {
        const ItemDesign& design = kDesigns[row];
        if (design.menu == Menu::Help && !Help) {
            Help = menuBar->addMenu(QStringLiteral("Ayuda"));
            Help->setObjectName(QStringLiteral("Help"));
        }
        QMenu* menu = design.menu == Menu::File ? File : design.menu == Menu::Reports ? Reports : Help;
        const QString caption = QString::fromUtf8(design.caption);
        QAction* action = design.menu == Menu::Bar ? menuBar->addAction(caption) : menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(design.name));
        this->*items[row].item = action;
        const auto command = items[row].command;
        action->setEnabled(command != nullptr);
        if (command)
            connect(action, &QAction::triggered, this, [command] { (Forms::Vistrel().*command)(); });
    }

    Lbl_SpanishMenu = makeControl<Label>(this, "Lbl_SpanishMenu", QStringLiteral("Opciones de menú en español"));
    Lbl_SpanishMenu->setAlignment(Qt::AlignCenter);
    Lbl_SpanishMenu->setAutoFillBackground(true);
    setBackColor(Lbl_SpanishMenu, QColor(255, 255, 0));
    setFontSizeAndBold(Lbl_SpanishMenu, 13.5, true);
    Lbl_SpanishMenu->setFixedSize(platform::twips(9525), platform::twips(585));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(Lbl_SpanishMenu);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

Frm_SpanishMenu::~Frm_SpanishMenu() = default;

void Frm_SpanishMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
