/*
 * Checks the path from a help entry in the string table to the document the user reads. The first
 * test builds paths and a failure message from fixed names, the second turns failed opens into
 * sentences for the operator, and the third finds the built PDF files through the same path
 * function and reads their text with pdftotext. The first two need no documents on disk.
 */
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
    // Blanks, quotes and an ampersand in the folder must come through unchanged, since the result
    // is a plain path and not a shell command.
    const QString folder = QStringLiteral("/opt/A&B \"quoted\" 'x'");
    EXPECT_EQ(helpDocumentPath(folder, Translate(1, TextNr::OptionsHelp)),
        QDir::toNativeSeparators(folder + QStringLiteral("/Vistrel/Options_Help-1.pdf")));
    // A folder that already ends in a slash must not yield two before "Vistrel".
    EXPECT_EQ(helpDocumentPath(folder + QStringLiteral("/"), QStringLiteral(" x.pdf")),
        QDir::toNativeSeparators(folder + QStringLiteral("/Vistrel/x.pdf")));
    // The failure text keeps the leading blank that the path drops, so the table entry goes into
    // the message as it stands.
    EXPECT_EQ(helpFailureText(Translate(1, TextNr::OptionsHelp), helpNotFoundReason(1)),
        QStringLiteral(" Options_Help-1.pdf document not found"));
}

// However the desktop failed, the operator reads whether a program to show
// such files is missing or the one there failed, never the opener's words.
TEST(ViewerMissingReason, EachFailureIsSaidAsTheComputerLacksIt)
{
    using platform::OpenFailure;
    // One way of failing and the answer it must lead to. The exit code matters in the two
    // NoApplication rows: 3 means nothing is installed, 4 that the program there failed.
    struct Case {
        const char* behaviour;
        OpenFailure failure;
        int exitCode;
        bool noneInstalled;
    };
    const Case cases[] = {
        { "the opener found nothing to run", OpenFailure::NoApplication, 3, true },
        { "the program set for the type failed", OpenFailure::NoApplication, 4, false },
        { "the opener tool is not installed", OpenFailure::OpenerMissing, 0, true },
        { "the desktop starts no viewer", OpenFailure::NoViewer, 0, true },
        { "the opener stopped", OpenFailure::OpenerStopped, 0, false },
        { "the opener did not start", OpenFailure::OpenerNotStarted, 0, false },
        { "Notepad does not start", OpenFailure::NotepadNotStarted, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The message, type and detail are filled with technical words on purpose. The comparisons
        // below are for the exact sentence, so a leak of any of them fails the test.
        platform::OpenResult result { false, false, QStringLiteral("xdg-open: no method available") };
        result.failure = c.failure;
        result.exitCode = c.exitCode;
        result.type = QStringLiteral("text/plain");
        result.detail = QStringLiteral("x-terminal-emulator: not found");
        // Text is asked for in English and PDF in Spanish, so two calls for each case cover both
        // languages and both kinds of file.
        EXPECT_EQ(viewerMissingReason(1, result, ViewedAs::Text),
            c.noneInstalled ? QStringLiteral("no program to show text files is installed on this computer")
                            : QStringLiteral("the program for text files on this computer could not open it"));
        EXPECT_EQ(viewerMissingReason(2, result, ViewedAs::Pdf),
            QString::fromUtf8(c.noneInstalled ? "no hay instalado en este equipo ningún programa para ver archivos PDF"
                                              : "el programa para archivos PDF de este equipo no pudo abrirlo"));
    }
}

// The documents the build makes: each opens with its title, accents intact,
// as a PDF viewer's text layer gives it back.
TEST(HelpDocuments, EveryDocumentHoldsItsTitle)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the documents are the build machine's own, read back by the Linux tests: pdftotext is a "
                    "Linux program, and Wine starts one without handing back its end or its exit code";
#endif
    // The title is what the PDF itself must begin with, while `text` is the table number of its
    // file name.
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
            // helpDocumentPath adds the "Vistrel" folder itself, so it is given the parent of the
            // help folder.
            const QString path = helpDocumentPath(QFileInfo(folder).path(), Translate(language, document.text));
            SCOPED_TRACE(path.toStdString());
            // An ASSERT here or below ends the whole test, so documents later in the list are not
            // looked at after the first that is absent or unreadable.
            ASSERT_TRUE(QFileInfo(path).isFile());
            QProcess pdftotext;
            // The final "-" sends the text to standard output, and the encoding matches the
            // fromUtf8 that reads it, or the accents in the Spanish titles would not compare.
            pdftotext.start(QStringLiteral("pdftotext"),
                { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-") });
            // False both when the program cannot start and when it runs past 20 seconds; the
            // message names the likelier cause.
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
