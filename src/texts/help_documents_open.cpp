#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "instruments/reading_checks.h"
#include "options/Frm_GetOptions.h"
#include "platform/desktop_open.h"
#include "platform/dialogs.h"
#include "platform/known_folders.h"
#include "texts/Frm_About.h"
#include "texts/Frm_SpanishMenu.h"
#include "texts/help_documents.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

void Frm_Vistrel::openHelpDocument(int StringNumber)
{
    // A first set-up opens the options help before any language is chosen.
    const int language = languageInForce();
    const QString documentName = Translate(language, StringNumber);
    // It may run after the viewer started, when this call has long ended.
    const auto notShown = [this, language, documentName](const QString& path, const platform::OpenResult& result) {
        logViewerFailure(path, result);
        platform::messageBox(helpNotShownText(language, documentName, path, result), platform::MsgButtons::Ok);
    };
    // The path goes to the viewer as it is: no shell ever reads it. In the
    // system's own form, as the box and the log name it.
    const QString found
        = findHelpDocument(ProgramFilesLocation, platform::knownFolder(platform::KnownFolder::Program), documentName);
    const QString path = QDir::toNativeSeparators(QFileInfo(found).absoluteFilePath());
    const platform::OpenResult opened = platform::openDocument(path, notShown);
    if (opened.ok)
        return;
    if (opened.missing)
        platform::messageBox(helpFailureText(documentName, helpNotFoundReason(language)), platform::MsgButtons::Ok);
    else
        notShown(path, opened);
}

void Frm_Vistrel::logViewerFailure(const QString& path, const platform::OpenResult& result)
{
    // Like backups and copies, the log lets a file error pass.
    appendDiagnosticLine(CombineDateTime(viewerFailureLog(path, result)));
}

void Frm_Vistrel::Help_About_Click()
{
    Forms::About().exec();
}

void Frm_Vistrel::SpanishMenu_Click()
{
    // Loaded afresh at each showing, unloaded when its close box ends it.
    Forms::SpanishMenu().exec();
    Forms::unloadSpanishMenu();
}

void Frm_Vistrel::connectHelpAndSpanishMenu()
{
    const std::pair<QAction*, void (Frm_Vistrel::*)()> items[] = {
        { HelpBuildInventory, &Frm_Vistrel::HelpBuildInventory_Click },
        { FileOptionsHelp, &Frm_Vistrel::FileOptionsHelp_Click },
        { ReportsOptionHelp, &Frm_Vistrel::ReportsOptionHelp_Click },
        { ManualDataEntryHelp, &Frm_Vistrel::ManualDataEntryHelp_Click },
        { BarcodeDataEntryHelp, &Frm_Vistrel::BarcodeDataEntryHelp_Click },
        { LensmeterDataEntryHelp, &Frm_Vistrel::LensmeterDataEntryHelp_Click },
        { PrinterHelp, &Frm_Vistrel::PrinterHelp_Click },
        { PrintVacancy, &Frm_Vistrel::PrintVacancy_Click },
        { SpanishMenu, &Frm_Vistrel::SpanishMenu_Click },
    };
    for (const auto& [action, handler] : items)
        connect(action, &QAction::triggered, this, handler);
    const std::pair<Label*, void (Frm_Vistrel::*)()> labels[] = {
        { Lbl_HelpManual, &Frm_Vistrel::Lbl_HelpManual_Click },
        { Lbl_BarcodeHelp, &Frm_Vistrel::Lbl_BarcodeHelp_Click },
        { Lbl_HelpLensmeter, &Frm_Vistrel::Lbl_HelpLensmeter_Click },
        { Lbl_PrinterHelp, &Frm_Vistrel::Lbl_PrinterHelp_Click },
    };
    for (const auto& [label, handler] : labels)
        connect(label, &Label::clicked, this, handler);
}

void Frm_GetOptions::Lbl_HelpOptions_Click()
{
    Forms::Vistrel().openHelpDocument(TextNr::OptionsHelp);
}
