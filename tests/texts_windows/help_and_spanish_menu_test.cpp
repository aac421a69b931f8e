/*
 * Drives the help openers and the Spanish menu through real windows and checks which document,
 * dialog or message results. The fixture builds a help folder of empty files and puts a recording
 * viewer in place; a test then sets LanguageNumber, fires an action or label, and compares the
 * recorded path with the one it expects. Message boxes go through ScriptedDialogs, which has to be
 * given its answer before the step that raises the box. Tables hold the expected openers, captions
 * and texts, and the loops walk them in order. Commands that open a modal window need a zero timer
 * set beforehand, because the triggering call does not return until that window closes.
 */
#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/desktop_open.h"
#include "printing/Frm_PrintVacancyLabels.h"
#include "store/Frm_MaximumEntries.h"
#include "support/scripted_dialogs.h"
#include "support/window_test.h"
#include "texts/Frm_About.h"
#include "texts/Frm_SpanishMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// File name stems. Set-up appends "-1.pdf" for English and "-2.pdf" for Spanish, so these nine
// stems give eighteen files. A topic named in the tables below has to be listed here too, or its
// document will be missing when a test opens it.
const char* const kTopics[]
    = { "Build_Inventory_Help", "File_Options_Help", "Reports_Options_Help", "Manual_Entry_Help", "Barcode_Entry_Help",
          "Lensmeter_Help", "Printer_Help", "Print-Vacancy-Labels", "Options_Help" };

// The help folder under a program folder whose name a shell would misread,
// every document in it, and a viewer that records what it was asked to show.
class HelpTest : public WindowTest {
protected:
    // The base set-up comes first because the tree is built under m_root. After that the main
    // window is pointed at the tree and the recorder is installed, so a test body starts with all
    // topics present in both languages.
    void SetUp() override
    {
        WindowTest::SetUp();
#ifdef Q_OS_WIN
        // Windows allows no quote in a name; these are what its command interpreter acts on.
        m_programs = m_root.filePath(QStringLiteral("Program & 'Files' %PATH% ^x"));
#else
        m_programs = m_root.filePath(QStringLiteral("Program & \"Files\" 'x' $HOME"));
#endif
        // mkpath makes the missing parent folders as well. A fatal failure here leaves SetUp, and
        // the test body is then skipped.
        ASSERT_TRUE(QDir().mkpath(m_programs + QStringLiteral("/Vistrel")));
        for (const char* topic : kTopics) {
            for (const char* ending : { "-1.pdf", "-2.pdf" })
                touch(document(QString::fromLatin1(topic) + QString::fromLatin1(ending)));
        }
        main().ProgramFilesLocation = QDir::toNativeSeparators(m_programs);
        // The recorder reads m_expectedKind and m_viewerResult when it is called, not when it is
        // installed, so a test can change either between two openings.
        platform::setViewerForTest([this](platform::ViewerKind kind, const QString& path) {
            EXPECT_EQ(kind, m_expectedKind);
            m_opened.push_back(path);
            return m_viewerResult;
        });
    }

    static Frm_Vistrel& main()
    {
        return Forms::Vistrel();
    }
    // Expected paths are compared as whole strings, so they are built from the same root as
    // ProgramFilesLocation and with the platform's own separators.
    QString document(const QString& name) const
    {
        return QDir::toNativeSeparators(m_programs + QStringLiteral("/Vistrel/") + name);
    }
    // Opening for writing creates the file, and empty content is enough because the recorder looks
    // at nothing but the path. It makes no folders. The assertion needs a void function, and a
    // failure leaves this function without stopping the test that called it.
    static void touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // What one opener asked the viewer to show.
    QString openedBy(const std::function<void()>& opener)
    {
        // Paths from earlier openings are dropped first, so the count below covers this opener
        // alone.
        m_opened.clear();
        opener();
        // Exactly one opening is required: a silent opener and one that fires twice both fail.
        // With nothing recorded an empty string is returned, so the caller's comparison fails too
        // instead of reading the front of an empty vector.
        EXPECT_EQ(m_opened.size(), 1u);
        return m_opened.empty() ? QString() : m_opened.front();
    }

    QString m_programs;
    std::vector<QString> m_opened;
    // The viewer reports success unless a test replaces this. The third member holds the opener's
    // own words, as the failure rows further down show.
    platform::OpenResult m_viewerResult { true, false, {} };
    // Help opens documents; the reports the Spanish menu runs open text files.
    platform::ViewerKind m_expectedKind = platform::ViewerKind::Document;
};

// One way of reaching a help document. Several rows may share a topic: the manual entry item and
// the manual entry label both lead to Manual_Entry_Help.
struct Opener {
    const char* behaviour;
    const char* topic;
    std::function<void()> open;
};

std::vector<Opener> openers()
{
    // Bound to the accessor function, not to a window, so the main window is fetched when a row is
    // run and not when the table is built.
    auto& w = Forms::Vistrel;
    // Menu items are triggered and labels have their clicked signal emitted directly, so no row
    // depends on where a label lies or whether it is visible.
    return {
        { "Help me build my inventory", "Build_Inventory_Help", [&] { w().HelpBuildInventory->trigger(); } },
        { "File Options", "File_Options_Help", [&] { w().FileOptionsHelp->trigger(); } },
        { "Reports Option", "Reports_Options_Help", [&] { w().ReportsOptionHelp->trigger(); } },
        { "Manual Data Entry item", "Manual_Entry_Help", [&] { w().ManualDataEntryHelp->trigger(); } },
        { "manual entry label", "Manual_Entry_Help", [&] { emit w().Lbl_HelpManual->clicked(); } },
        { "Barcode Data Entry item", "Barcode_Entry_Help", [&] { w().BarcodeDataEntryHelp->trigger(); } },
        { "bar-code label", "Barcode_Entry_Help", [&] { emit w().Lbl_BarcodeHelp->clicked(); } },
        { "Lensmeter Data Entry item", "Lensmeter_Help", [&] { w().LensmeterDataEntryHelp->trigger(); } },
        { "lensmeter label", "Lensmeter_Help", [&] { emit w().Lbl_HelpLensmeter->clicked(); } },
        { "Printer Troubleshooting item", "Printer_Help", [&] { w().PrinterHelp->trigger(); } },
        { "printer label", "Printer_Help", [&] { emit w().Lbl_PrinterHelp->clicked(); } },
        { "Print Vacancy Labels", "Print-Vacancy-Labels", [&] { w().PrintVacancy->trigger(); } },
        { "options dialog label", "Options_Help", [] { emit Forms::GetOptions().Lbl_HelpOptions->clicked(); } },
    };
}

// Runs the thirteen openers in three language settings. With language 2 the printer label must
// open Printer_Help-2.pdf in the Vistrel folder; with language 0 the same label must open
// Printer_Help-1.pdf.
TEST_F(HelpTest, EveryOpenerShowsItsTopicInTheLanguageInForce)
{
    // 0: a first set-up before any language is chosen opens English.
    for (const auto& [language, ending] :
        { std::pair { 1, "-1.pdf" }, std::pair { 2, "-2.pdf" }, std::pair { 0, "-1.pdf" } }) {
        main().LanguageNumber = static_cast<qint16>(language);
        for (const Opener& opener : openers()) {
            SCOPED_TRACE(std::string(opener.behaviour) + ", language " + std::to_string(language));
            EXPECT_EQ(openedBy(opener.open), document(QString::fromLatin1(opener.topic) + QString::fromLatin1(ending)));
        }
    }
    // Since all documents exist and the viewer reports success, a message box from any of these
    // openings would be an error.
    EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
}

TEST_F(HelpTest, HiddenLabelsDocumentStillOpensFromItsItem)
{
    main().LanguageNumber = 1;
    // The item and the label share one document, and hiding the label must not take the item's
    // command with it.
    main().Lbl_PrinterHelp->hide();
    EXPECT_EQ(openedBy([] { main().PrinterHelp->trigger(); }), document(QStringLiteral("Printer_Help-1.pdf")));
}

// The package unpacked in a folder of the volunteer's choosing has the
// documents beside the program; the installed folder still comes first.
TEST_F(HelpTest, DocumentBesideTheProgramOpensWhenTheInstalledFolderLacksIt)
{
    auto& dialogs = ScriptedDialogs::instance();
    // touch creates files but not folders, so this folder has to exist already when a row puts a
    // document in it.
    const QString programFolder = m_root.filePath(QStringLiteral("Program"));
    const QString beside = QDir::toNativeSeparators(programFolder + QStringLiteral("/Manual_Entry_Help-1.pdf"));
    const QString installed = document(QStringLiteral("Manual_Entry_Help-1.pdf"));
    struct Case {
        const char* behaviour;
        bool isInstalled;
        bool isBeside;
        QString shown; // empty: none, the box says it is missing
    };
    const Case cases[] = {
        { "installed only", true, false, installed },
        { "beside the program only", false, true, beside },
        { "in both: the installed one", true, true, installed },
        { "in neither", false, false, {} },
    };
    main().LanguageNumber = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        dialogs.reset();
        // Both copies are removed so that a row starts from nothing: set-up has already made the
        // installed one, and an earlier row may have left either. Removing a file that is not
        // there merely returns false.
        QFile::remove(installed);
        QFile::remove(beside);
        if (c.isInstalled)
            touch(installed);
        if (c.isBeside)
            touch(beside);
        m_opened.clear();
        // The answer is queued before the click because the box is raised while the click is being
        // handled. Rows that expect a document queue none.
        if (c.shown.isEmpty())
            dialogs.answer(platform::MsgAnswer::Ok);
        // A real press and release on the label, unlike the table of openers, which emits the
        // signal.
        QTest::mouseClick(main().Lbl_HelpManual, Qt::LeftButton);
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(m_opened.empty());
            // Fatal, because the next line reads the first message and must not index an empty
            // list.
            ASSERT_EQ(dialogs.messages().size(), 1u);
            // The comparison is exact, including the blank before the document name.
            EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral(" Manual_Entry_Help-1.pdf document not found"));
        } else {
            EXPECT_EQ(m_opened, std::vector<QString> { c.shown });
            EXPECT_TRUE(dialogs.messages().empty());
        }
    }
}

// A volunteer reads which document, where it is and what the computer lacks;
// the opener's own words go to the diagnostic log.
TEST_F(HelpTest, DocumentThatCannotBeShownIsNamedInABox)
{
    auto& dialogs = ScriptedDialogs::instance();
    using platform::OpenFailure;
    const QString folder = QDir::toNativeSeparators(m_programs + QStringLiteral("/Vistrel"));
    struct Case {
        const char* behaviour;
        int language;
        bool missing;
        QString text;
        // This and the exit code matter just for rows whose document exists. In the missing rows
        // the viewer is not asked, so the defaults stand.
        OpenFailure failure = OpenFailure::Other;
        int exitCode = 0;
    };
    // The failure kind alone does not settle the words. NoApplication with exit code 3 says that
    // no program is installed, while the same kind with exit code 4 says that the program could
    // not open the document. NoViewer gives the same sentence as exit code 3.
    const Case cases[] = {
        { "missing, English", 1, true, QStringLiteral(" Options_Help-1.pdf document not found") },
        { "missing, Spanish, and no fallback to English", 2, true,
            QStringLiteral(" Options_Help-2.pdf no se encontró el documento") },
        { "nothing opens PDF files", 1, false,
            QStringLiteral(" Options_Help-1.pdf could not be shown: no program to show PDF files is installed on "
                           "this computer. The document is in the folder %1.")
                .arg(folder),
            OpenFailure::NoApplication, 3 },
        { "nothing opens PDF files, Spanish", 2, false,
            QString::fromUtf8(" Options_Help-2.pdf no se pudo mostrar: no hay instalado en este equipo ningún "
                              "programa para ver archivos PDF. El documento está en la carpeta %1.")
                .arg(folder),
            OpenFailure::NoApplication, 3 },
        { "the program set for PDF files fails", 1, false,
            QStringLiteral(" Options_Help-1.pdf could not be shown: the program for PDF files on this computer "
                           "could not open it. The document is in the folder %1.")
                .arg(folder),
            OpenFailure::NoApplication, 4 },
        { "the desktop starts no viewer, Spanish", 2, false,
            QString::fromUtf8(" Options_Help-2.pdf no se pudo mostrar: no hay instalado en este equipo ningún "
                              "programa para ver archivos PDF. El documento está en la carpeta %1.")
                .arg(folder),
            OpenFailure::NoViewer },
    };
    const QString log = m_root.filePath(QStringLiteral("Documents/Glasses_Data/DiagnosticFile.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(log).path()));
    const QString openersWords = QStringLiteral("xdg-open: no method available for opening '%1'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        dialogs.reset();
        // A fresh log for each row makes sure that the words found in it below come from this
        // opening and not from the one before.
        QFile::remove(log);
        main().LanguageNumber = static_cast<qint16>(c.language);
        const QString path = document(QStringLiteral("Options_Help-%1.pdf").arg(c.language));
        if (c.missing)
            QFile::remove(path);
        else {
            // The first two rows delete the English and the Spanish document, so the later rows
            // have to put them back.
            touch(path);
            m_viewerResult = { false, false, openersWords.arg(path) };
            m_viewerResult.failure = c.failure;
            m_viewerResult.exitCode = c.exitCode;
        }
        dialogs.answer(platform::MsgAnswer::Ok);
        m_opened.clear();
        emit Forms::GetOptions().Lbl_HelpOptions->clicked();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, c.text);
        EXPECT_EQ(dialogs.messages()[0].buttons, platform::MsgButtons::Ok);
        // A missing document must not reach the viewer at all, and a failed opening must not be
        // tried a second time.
        EXPECT_EQ(m_opened.size(), c.missing ? 0u : 1u);
        if (!c.missing) {
            QFile logged(log);
            ASSERT_TRUE(logged.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromLatin1(logged.readAll()).contains(openersWords.arg(path)));
        }
    }
}

// ---- The Spanish menu -------------------------------------------------------

struct SpanishItem {
    // The object name, compared with the action found at this position and used to pick the check
    // for rows that have neither a topic nor a report.
    const char* name;
    const char* caption;
    const char* twin; // the main-menu item whose command it runs
    const char* topic; // the help document that command opens; nullptr: none
    const char* report = nullptr; // the start of the report file it opens in the text viewer
};

// Rows stand in menu order, because the test pairs them with the actions by position: a new menu
// item needs its row at the same place. Captions are compared exactly, so even the blank at the
// end of the printer caption counts.
const SpanishItem kSpanishItems[] = {
    { "SpanishLoadInventoryFile", "Cargar Archivo del Inventario de ubicación predeterminada.", "LoadInventoryFile",
        nullptr },
    { "SpanishBrouseLoadInventoryFile", "Buscar y cargar / fusionar otros Archivos de Inventario.",
        "BrouseLoadInventoryFile", nullptr },
    { "SpanishLoadDeletedInventory", "Cargar Inventario de Borrados / Rechazados del Tallyra", "LoadDeletedInventory",
        nullptr },
    { "SpanishLoadUpdateInventory", "Cargar Inventario Actualizado en las Ubicaciones de Vacantes.",
        "LoadUpdateInventory", nullptr },
    { "SpanishTransferToTallyra", "Transferir Inventario del Tallyra", "TransferToTallyra", nullptr },
    { "SpanishCreateVacancyListFile", "Crear un Archivo de Lista de Vacantes para generar etiquetas.",
        "CreateVacancyListFile", nullptr },
    { "SpanishPrintUpdateAndOrdinaryVacancyLabels", "Imprimir Etiquetas Actualizadas y Ordinarias de las Vacantes",
        "PrintUpdateAndOrdinaryVacancyLabels", nullptr },
    { "SpanishRemoveReadersFromInventory", "Eliminar todos los lentes para leer del inventario.",
        "RemoveReadersFromInventory", nullptr },
    { "SpanishErrorReport", "Reporte de Error", "ErrorReport", nullptr, "Total_Inventory_Errors_Report" },
    { "SpanishRejectedItemReport", "Reporte de Artículo Rechazado", "RejectedItemReport", nullptr,
        "Total_Inventory_Rejected_Report" },
    { "SpanishVacancyReport", "Reporte de Vacante", "VacancyReport", nullptr, "Inventory_report" },
    { "SpanishGenderReport", "Reporte de Genero", "GenderReport", nullptr, "Gender_report" },
    { "SpanishInventoryAnalysisReport", "Reporte de Análisis de Inventario", "InventoryAnalysisReport", nullptr },
    { "SpanishClearGlassReport", "Limpiar Reporte de Lente (Ejecutar después de la opción de arriba)",
        "ClearGlassReport", nullptr },
    { "SpanishDisplayListOfReadersInInventory", "Enlistar todos Vistrel", "DisplayListOfReadersInInventory", nullptr,
        "Reader_Inventory_Report" },
    { "SpanishOptions", "&Opciones", "Options", nullptr },
    { "SpanishHelpBuildInventory", "Ayúdame a construir mi Inventario", "HelpBuildInventory", "Build_Inventory_Help" },
    { "SpanishFileOptionsHelp", "Opciones de Archivo", "FileOptionsHelp", "File_Options_Help" },
    { "SpanishReportsOptionHelp", "Opciones de Reporte", "ReportsOptionHelp", "Reports_Options_Help" },
    { "SpanishManualDataEntryHelp", "Entrada de Datos Manual", "ManualDataEntryHelp", "Manual_Entry_Help" },
    { "SpanishBarcodeDataEntryHelp", "Entrada de Datos de Código de barras", "BarcodeDataEntryHelp",
        "Barcode_Entry_Help" },
    { "SpanishLensmeterDataEntryHelp", "Entrada de datos del Lensómetro", "LensmeterDataEntryHelp", "Lensmeter_Help" },
    { "SpanishPrinterHelp", "Configuración y solución de problemas de la Impresora ", "PrinterHelp", "Printer_Help" },
    { "SpanishHelp_About", "Acerca de", "Help_About", nullptr },
    { "SpanishPrintVacancy", "Imprimir Etiquetas de Vacantes", "PrintVacancy", "Print-Vacancy-Labels" },
};

// The items in menu order, the options entry of the bar among them.
std::vector<QAction*> menuOrder(QMenuBar* bar)
{
    std::vector<QAction*> actions;
    for (QAction* entry : bar->actions()) {
        // Menus are opened one level deep: a submenu would be returned as its own action and not
        // expanded. A separator would be returned as well and would need a row. An entry without a
        // menu, like the options entry, stands for itself.
        if (entry->menu()) {
            for (QAction* item : entry->menu()->actions())
                actions.push_back(item);
        } else {
            actions.push_back(entry);
        }
    }
    return actions;
}

// Runs `whileShown` inside SpanishMenu_Click, then closes the window by its close box.
void withSpanishMenuShown(const std::function<void(Frm_SpanishMenu&)>& whileShown)
{
    bool ran = false;
    // Queued before the trigger, since the menu window is modal and the call below returns after
    // it has closed. The timer fires inside that window's event loop, so the captured locals are
    // still alive.
    QTimer::singleShot(0, [&] {
        ran = true;
        Frm_SpanishMenu& menu = Forms::SpanishMenu();
        whileShown(menu);
        // Ends the modal loop; without it the trigger would not return and the test would hang.
        menu.close();
    });
    Forms::Vistrel().SpanishMenu->trigger();
    // Catches a command that returns without having shown the window, in which case none of the
    // caller's checks would have run.
    EXPECT_TRUE(ran);
}

TEST_F(HelpTest, EachSpanishItemRunsItsTwinsCommandOrIsDisabledWithIt)
{
    main().LanguageNumber = 2;
    Frm_SpanishMenu& menu = Forms::SpanishMenu();
    const std::vector<QAction*> items = menuOrder(menu.menuBar);
    // Fatal, because the loop indexes the table by the action's position and a longer menu would
    // read past its end.
    ASSERT_EQ(items.size(), std::size(kSpanishItems));
    for (std::size_t row = 0; row < items.size(); ++row) {
        const SpanishItem& expected = kSpanishItems[row];
        QAction* item = items[row];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(item->objectName(), QString::fromLatin1(expected.name));
        EXPECT_EQ(item->text(), QString::fromUtf8(expected.caption));
        auto* twin = main().findChild<QAction*>(QString::fromLatin1(expected.twin));
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(item->isEnabled(), twin->isEnabled()) << "an item and its twin are enabled together";

        // The branches are tried in order: a help topic first, then items known by name, with the
        // report rows in between. A row with a topic is therefore checked by the document it opens
        // and by nothing further down.
        if (expected.topic) {
            EXPECT_EQ(openedBy([item] { item->trigger(); }),
                document(QString::fromLatin1(expected.topic) + QStringLiteral("-2.pdf")));
        } else if (item->objectName() == u"SpanishOptions") {
            bool shown = false;
            // Set before the trigger because the options dialog holds the call until it is closed.
            // The timer notes whether the dialog is visible and modal, then ends it.
            QTimer::singleShot(0, [&shown] {
                shown = Forms::GetOptions().isVisible() && Forms::GetOptions().isModal();
                Forms::GetOptions().done(QDialog::Accepted);
            });
            item->trigger();
            EXPECT_TRUE(shown);
        } else if (item->objectName() == u"SpanishHelp_About") {
            bool shown = false;
            QTimer::singleShot(0, [&shown] {
                shown = Forms::About().isVisible() && Forms::About().isModal();
                // Closed through its own button, so the button is exercised as well.
                Forms::About().Cmd_AboutClose->click();
            });
            item->trigger();
            EXPECT_TRUE(shown);
        } else if (expected.report) {
            // Reports open as text files, so the recorder has to expect that kind during this one
            // opening. It is set back afterwards because the help rows later in the table expect
            // documents again.
            m_expectedKind = platform::ViewerKind::TextFile;
            EXPECT_TRUE(QFileInfo(openedBy([item] { item->trigger(); }))
                            .fileName()
                            .startsWith(QString::fromLatin1(expected.report)));
            m_expectedKind = platform::ViewerKind::Document;
        } else if (item->objectName() == u"SpanishInventoryAnalysisReport"
            || item->objectName() == u"SpanishClearGlassReport") {
            // These two are checked for being enabled and are not run here.
            EXPECT_TRUE(item->isEnabled());
        } else if (item->objectName() == u"SpanishLoadInventoryFile") {
            Forms::GetOptions().Chk_NOPATH->setValue(0);
            // Emptied first, so that any text found afterwards comes from this command.
            main().Txt_Status->clear();
            item->trigger();
            EXPECT_FALSE(main().Txt_Status->text().isEmpty()) << "the default load ran";
        } else if (item->objectName() == u"SpanishCreateVacancyListFile"
            || item->objectName() == u"SpanishPrintUpdateAndOrdinaryVacancyLabels") {
            const bool vacancyList = item->objectName() == u"SpanishCreateVacancyListFile";
            // The casts give both branches one common type, which the conditional expression
            // needs.
            QDialog* dialog = vacancyList ? static_cast<QDialog*>(&Forms::MaximumEntries())
                                          : static_cast<QDialog*>(&Forms::PrintVacancyLabels());
            bool shown = false;
            QTimer::singleShot(0, [dialog, &shown] {
                shown = dialog->isVisible() && dialog->isModal();
                // Rejecting closes the dialog without accepting what it offers.
                dialog->reject();
            });
            item->trigger();
            EXPECT_TRUE(shown);
        } else if (item->objectName() == u"SpanishBrouseLoadInventoryFile"
            || item->objectName() == u"SpanishLoadUpdateInventory"
            || item->objectName() == u"SpanishLoadDeletedInventory"
            || item->objectName() == u"SpanishTransferToTallyra") {
            EXPECT_TRUE(item->isEnabled());
        } else if (item->objectName() == u"SpanishRemoveReadersFromInventory") {
            main().Txt_Status->clear();
            item->trigger();
            EXPECT_EQ(main().Txt_Status->text(), main().Translate(main().LanguageNumber, 252));
        } else {
            // The reports are built; the File menu's commands come later.
            EXPECT_EQ(item->isEnabled(), menu.Reports->actions().contains(item))
                << "enabled exactly when its command is built";
        }
    }
}

// The sixteen names are the rows of the Spanish table without a help topic, apart from the About
// item. While the store is busy such a command may do nothing but write the refusal into the
// status line: no dialog, message box, file request, viewer or vacancy list.
TEST_F(HelpTest, EachStoreCommandOfTheSpanishMenuIsRefusedWithTheReasonWhileTheStoreIsBusy)
{
    // A load, a deletion run or a rewrite lets events run between records:
    // the Spanish window stays usable above it while the table is half made.
    const char* const storeItems[] = { "SpanishLoadInventoryFile", "SpanishBrouseLoadInventoryFile",
        "SpanishLoadDeletedInventory", "SpanishLoadUpdateInventory", "SpanishTransferToTallyra",
        "SpanishCreateVacancyListFile", "SpanishPrintUpdateAndOrdinaryVacancyLabels",
        "SpanishRemoveReadersFromInventory", "SpanishErrorReport", "SpanishRejectedItemReport", "SpanishVacancyReport",
        "SpanishGenderReport", "SpanishInventoryAnalysisReport", "SpanishClearGlassReport",
        "SpanishDisplayListOfReadersInInventory", "SpanishOptions" };
    auto& dialogs = ScriptedDialogs::instance();
    main().LanguageNumber = 2;
    Forms::GetOptions().Chk_NOPATH->setValue(0);
    const QString vacancyList = Forms::GetOptions().Txt_FilePath->text() + QStringLiteral("Vacancies.txt");
    Frm_SpanishMenu& menu = Forms::SpanishMenu();
    for (const char* name : storeItems) {
        SCOPED_TRACE(name);
        auto* item = menu.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr);
        dialogs.reset();
        m_opened.clear();
        main().Txt_Status->clear();
        QString shownDialog;
        // A safeguard against hanging: if a command wrongly opens a modal dialog, this closes it
        // and keeps its name for the check below. With no dialog open the cast gives null and
        // nothing happens.
        QTimer::singleShot(0, [&shownDialog] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shownDialog = dialog->objectName();
                dialog->reject();
            }
        });
        {
            // The block limits the guard to the trigger, so the busy mark is gone before events
            // are processed and before the next item has its turn.
            const platform::BusyGuard loading(main().StoreBusy);
            item->trigger();
        }
        // A refused command runs no event loop, so the timer is still waiting. It has to fire
        // here, while shownDialog exists; left pending, it would write to a string that is already
        // gone.
        QCoreApplication::processEvents();
        EXPECT_EQ(main().Txt_Status->text(),
            QStringLiteral("El inventario está ocupado (carga, orden o entrega); inténtelo cuando termine."));
        EXPECT_TRUE(shownDialog.isEmpty()) << qPrintable(shownDialog) << " opened";
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_TRUE(dialogs.fileRequests().empty());
        EXPECT_TRUE(m_opened.empty());
        EXPECT_FALSE(QFileInfo::exists(vacancyList));
    }
}

TEST_F(HelpTest, SpanishMenuStaysModalAfterACommandAndItsCloseBoxUnloadsIt)
{
    main().LanguageNumber = 2;
    withSpanishMenuShown([this](Frm_SpanishMenu& menu) {
        EXPECT_TRUE(menu.isVisible());
        EXPECT_TRUE(menu.isModal());
        EXPECT_EQ(menu.windowTitle(), QStringLiteral("Menú Español"));
        // A mark on this one window object. If the second showing reused the object, the property
        // would still be there.
        menu.setProperty("shownBefore", true);
        EXPECT_EQ(openedBy([&menu] { menu.SpanishLensmeterDataEntryHelp->trigger(); }),
            document(QStringLiteral("Lensmeter_Help-2.pdf")));
        EXPECT_TRUE(menu.isVisible()) << "no item closes the window";
    });
    // Closing has to unload the window, not just hide it; the second showing then starts from a
    // new object without the mark.
    EXPECT_FALSE(Forms::isSpanishMenuLoaded());
    withSpanishMenuShown(
        [](Frm_SpanishMenu& menu) { EXPECT_FALSE(menu.property("shownBefore").isValid()) << "loaded afresh"; });
    EXPECT_FALSE(Forms::isSpanishMenuLoaded());
}

TEST_F(HelpTest, EachMenuKeepsItsCaptionsWhateverTheLanguage)
{
    // The same window object is kept through both languages, so a caption changed by either
    // translation run would show up.
    Frm_SpanishMenu& menu = Forms::SpanishMenu();
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language);
        main().LanguageNumber = static_cast<qint16>(language);
        // Changing LanguageNumber alone retranslates nothing here; the translation is run
        // explicitly so that it has the chance to alter the captions checked below.
        main().TranslateMainWindow();
        EXPECT_EQ(menu.Lbl_SpanishMenu->text(), QStringLiteral("Opciones de menú en español"));
        EXPECT_EQ(menu.SpanishOptions->text(), QStringLiteral("&Opciones"));
        EXPECT_EQ(menu.File->title(), QStringLiteral("Archivo"));
        EXPECT_EQ(menu.SpanishHelp_About->text(), QStringLiteral("Acerca de"));
        EXPECT_EQ(main().HelpBuildInventory->text(), QStringLiteral("&Help me build my inventory"));
        EXPECT_EQ(main().Options->text(), QStringLiteral("&Options"));
    }
}

} // namespace
