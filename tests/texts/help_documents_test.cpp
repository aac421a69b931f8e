#include "texts/help_documents.h"
#include "texts/string_table.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(HelpDocumentPath, NameLosesItsBlankAndJoinsTheProgramFolder)
{
    const QString folder = QStringLiteral("/opt/A&B \"quoted\" 'x'");
    EXPECT_EQ(helpDocumentPath(folder, Translate(1, TextNr::OptionsHelp)),
        QDir::toNativeSeparators(folder + QStringLiteral("/Vistrel/Options_Help-1.pdf")));
    EXPECT_EQ(helpDocumentPath(folder + QStringLiteral("/"), QStringLiteral(" x.pdf")),
        QDir::toNativeSeparators(folder + QStringLiteral("/Vistrel/x.pdf")));
    EXPECT_EQ(helpFailureText(Translate(1, TextNr::OptionsHelp), helpNotFoundReason(1)),
        QStringLiteral(" Options_Help-1.pdf document not found"));
}

// Every way a viewer can fail is said in Spanish in a Spanish session; in
// English the platform's own words stand.
TEST(ViewerFailureReason, EachFailureHasItsSpanishWords)
{
    using platform::OpenFailure;
    struct Case {
        const char* behaviour;
        OpenFailure failure;
        bool missing;
        const char* spanish;
    };
    const Case cases[] = {
        { "the desktop starts no viewer", OpenFailure::NoViewer, false,
            "no se pudo iniciar ningún visor para este archivo" },
        { "Notepad does not start", OpenFailure::NotepadNotStarted, false, "no se pudo iniciar el Bloc de notas" },
        { "the file went before the viewer was asked", OpenFailure::Other, true, "el archivo no existe" },
        { "the opener tool is not installed", OpenFailure::OpenerMissing, false,
            "el abridor del escritorio xdg-open no está instalado (paquete xdg-utils)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        platform::OpenResult result { false, c.missing, QStringLiteral("the platform's words") };
        result.failure = c.failure;
        EXPECT_EQ(viewerFailureReason(2, result), QString::fromUtf8(c.spanish));
        EXPECT_EQ(viewerFailureReason(1, result), QStringLiteral("the platform's words"));
    }
}

// The documents the build makes: each opens with its title, accents intact,
// as a PDF viewer's text layer gives it back.
TEST(HelpDocuments, EveryDocumentHoldsItsTitle)
{
    struct Document {
        int text;
        const char* english;
        const char* spanish;
    };
    const Document documents[] = {
        { TextNr::BuildInventoryHelp, "Help me build my inventory", "Ayúdame a construir mi Inventario" },
        { TextNr::FileOptionsHelp, "File Options", "Opciones de Archivo" },
        { TextNr::ReportsOptionHelp, "Reports Option", "Opciones de Reporte" },
        { TextNr::ManualEntryHelp, "Manual Data Entry", "Entrada de Datos Manual" },
        { TextNr::BarcodeEntryHelp, "Barcode Data Entry", "Entrada de Datos de Código de barras" },
        { TextNr::LensmeterHelp, "Lensmeter Data Entry", "Entrada de datos del Lensómetro" },
        { TextNr::PrinterHelp, "Printer Troubleshooting and Setup",
            "Configuración y solución de problemas de la Impresora" },
        { TextNr::PrintVacancyHelp, "Print Vacancy Labels", "Imprimir Etiquetas de Vacantes" },
        { TextNr::OptionsHelp, "Options Help", "Ayuda de Opciones" },
    };
    const QString folder = QStringLiteral(VISTREL_HELP_FOLDER);
    for (const Document& document : documents) {
        for (const int language : { 1, 2 }) {
            const QString path = helpDocumentPath(QFileInfo(folder).path(), Translate(language, document.text));
            SCOPED_TRACE(path.toStdString());
            ASSERT_TRUE(QFileInfo(path).isFile());
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"),
                { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-") });
            ASSERT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) must be installed";
            ASSERT_EQ(pdftotext.exitCode(), 0);
            // A long title wraps onto a second line.
            const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                     .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "))
                                     .trimmed();
            const QString title = QString::fromUtf8(language == 1 ? document.english : document.spanish);
            EXPECT_TRUE(text.startsWith(title)) << text.left(80).toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Vistrel"))) << "it describes this program";
        }
    }
}

} // namespace
