#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "support/linux_tool.h"
#include "support/window_test.h"
#include "texts/Frm_SpanishMenu.h"
#include "texts/help_documents.h"
#include "texts/string_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A caption as the operator reads it: no mnemonic marks, one blank between
// words.
QString asRead(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.simplified();
}

void addCaptionsOf(const QWidget& window, QSet<QString>& captions)
{
    const auto add = [&captions](const QString& text) {
        if (const QString read = asRead(text); !read.isEmpty())
            captions.insert(read);
    };
    add(window.windowTitle());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        add(button->text());
    for (const QLabel* label : window.findChildren<QLabel*>())
        add(label->text());
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        add(frame->title());
    for (const QAction* action : window.findChildren<QAction*>())
        add(action->text());
    for (const QMenu* menu : window.findChildren<QMenu*>())
        add(menu->title());
}

enum Windows { MainWindow = 1, BarCodeWindow = 2, OptionsDialog = 4 };

struct HelpDocument {
    int text;
    int windows; // the windows whose controls it names
};

const HelpDocument kDocuments[] = {
    { TextNr::BuildInventoryHelp, MainWindow | OptionsDialog },
    { TextNr::FileOptionsHelp, MainWindow },
    { TextNr::ReportsOptionHelp, MainWindow },
    { TextNr::ManualEntryHelp, MainWindow | OptionsDialog },
    { TextNr::BarcodeEntryHelp, MainWindow | BarCodeWindow | OptionsDialog },
    { TextNr::LensmeterHelp, MainWindow | OptionsDialog },
    { TextNr::PrinterHelp, MainWindow | OptionsDialog },
    { TextNr::PrintVacancyHelp, MainWindow | OptionsDialog },
    { TextNr::OptionsHelp, MainWindow | OptionsDialog },
};

// The document's text as a PDF viewer's text layer gives it, one blank
// between words so that a caption wrapped onto the next line reads whole.
QString documentText(const QString& path)
{
    const ToolRun pdftotext = runLinuxTool(
        QStringLiteral("pdftotext"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-") });
    if (pdftotext.exitCode != 0)
        return {};
    return QString::fromUtf8(pdftotext.output).simplified();
}

// What the document quotes: "..." in English, «...» in Spanish.
QStringList quotedIn(const QString& text)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\"|“([^”]+)”|«([^»]+)»"));
    QStringList found;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(text)) {
        for (int group = 1; group <= 3; ++group) {
            if (match.hasCaptured(group))
                found.append(match.captured(group).simplified());
        }
    }
    return found;
}

class HelpCaptionsTest : public WindowTest {
protected:
    // The captions of the windows the document names, as they stand in
    // `language` (the main menu keeps its English captions in both; the
    // Spanish menu window stands beside it for a Spanish operator).
    static QSet<QString> captionsIn(int language, int windows)
    {
        Frm_Vistrel& main = Forms::Vistrel();
        main.LanguageNumber = qint16(language);
        main.TranslateMainWindow();
        main.TranslateOptionsWindow();
        QSet<QString> captions;
        if (windows & MainWindow) {
            addCaptionsOf(main, captions);
            if (language == 2)
                addCaptionsOf(Forms::SpanishMenu(), captions);
        }
        if (windows & BarCodeWindow)
            addCaptionsOf(Forms::BarReader(), captions);
        if (windows & OptionsDialog)
            addCaptionsOf(Forms::GetOptions(), captions);
        return captions;
    }
};

// A volunteer follows the help by the names on the screen: every control
// the help names in quotes carries that caption in that window and that
// language, and every document names its controls so.
TEST_F(HelpCaptionsTest, EveryCaptionAHelpDocumentQuotesIsOnItsWindow)
{
    const QString folder = QStringLiteral(VISTREL_HELP_FOLDER);
    for (const HelpDocument& document : kDocuments) {
        for (const int language : { 1, 2 }) {
            const QString path = helpDocumentPath(QFileInfo(folder).path(), Translate(language, document.text));
            SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
            const QString text = documentText(path);
            ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) reads the document";
            const QStringList quoted = quotedIn(text);
            EXPECT_FALSE(quoted.isEmpty()) << "the document names the controls it speaks of";
            const QSet<QString> captions = captionsIn(language, document.windows);
            for (const QString& caption : quoted)
                EXPECT_TRUE(captions.contains(caption)) << "not on the screen: " << caption.toStdString();
        }
    }
}

} // namespace
