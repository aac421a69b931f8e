/*
 * Ties the controls of the options dialog to their handlers, fills the printer list and the
 * starting folder, and carries out what follows from a click or an edit. The controls must exist
 * before connectHandlers runs, since their pointers start as null. Several handlers act by setting
 * another control, whose own handler then runs in turn; such chains end because a box set to the
 * value it holds sends no signal. Some choices reach the main window at once, while others wait
 * for Cmd_Continue_Click. The printer methods share m_appliedPrinter, which tells a new name from
 * the one in force.
 */
#include "options/Frm_GetOptions.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "entry/screen_colors.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/known_folders.h"
#include "platform/printers.h"
#include "store/file_output.h"
#include "store/number_forms.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QLineEdit>

namespace {

// Gives no final separator. Form_Load shows the folder in this form and Cmd_Continue_Click adds
// the separator when it is lacking, while folderPutBack adds it straight away.
QString dataFolderUnder(const QString& documents)
{
    return documents + platform::folderSeparator() + QStringLiteral("Glasses_Data");
}

// The folder that unticking "No File Output" puts in the box.
QString folderPutBack(const QString& documents)
{
    return dataFolderUnder(documents) + platform::folderSeparator();
}

// A number box the operator may type into only while its box is ticked.
void protect(TextBox* box, bool locked)
{
    box->setLocked(locked);
    setBackColor(box, locked ? LightGrey() : White());
}

} // namespace

void Frm_GetOptions::connectHandlers()
{
    connect(Chk_NOPATH, &QCheckBox::toggled, this, &Frm_GetOptions::Chk_NOPATH_Click);
    connect(Chk_ReadFileIntoMemory, &QCheckBox::toggled, this, &Frm_GetOptions::Chk_ReadFileIntoMemory_Click);
    connect(Chk_AddSE, &QCheckBox::toggled, this, &Frm_GetOptions::Chk_AddSE_Click);
    connect(Chk_FlagReaders, &QCheckBox::toggled, this, &Frm_GetOptions::Chk_FlagReaders_Click);
    connect(Chk_English, &QCheckBox::toggled, this, &Frm_GetOptions::Chk_English_Click);
    connect(Chk_French, &QCheckBox::toggled, this, &Frm_GetOptions::Chk_French_Click);
    connect(Chk_Unprotect, &QCheckBox::toggled, this, &Frm_GetOptions::Chk_Unprotect_Click);
    connect(Chk_UnprotectUpdate, &QCheckBox::toggled, this, &Frm_GetOptions::Chk_UnprotectUpdate_Click);

    // Opt_KeyboardInput has no entry here, so choosing it leaves the instrument language as it is.
    const std::pair<OptionButton*, void (Frm_GetOptions::*)()> clicks[] = {
        { Opt_ReichertLensChek, &Frm_GetOptions::Opt_ReichertLensChek_Click },
        { Opt_ReichertAL200, &Frm_GetOptions::Opt_ReichertAL200_Click },
        { Opt_ReichertAL500, &Frm_GetOptions::Opt_ReichertAL500_Click },
        { Opt_ReichertLensChekPlus, &Frm_GetOptions::Opt_ReichertLensChekPlus_Click },
        { Opt_BarReader, &Frm_GetOptions::Opt_BarReader_Click },
        { Opt_HumphreyLA340, &Frm_GetOptions::Opt_HumphreyLA340_Click },
        { Opt_HumphreyLA360, &Frm_GetOptions::Opt_HumphreyLA360_Click },
        { Opt_MarcoVL3000, &Frm_GetOptions::Opt_MarcoVL3000_Click },
        { Opt_Topcon_CL100, &Frm_GetOptions::Opt_Topcon_CL100_Click },
        { Opt_Nikon_NL2, &Frm_GetOptions::Opt_Nikon_NL2_Click },
        { Opt_SLM_5000, &Frm_GetOptions::Opt_SLM_5000_Click },
        { Opt_LM_1000, &Frm_GetOptions::Opt_LM_1000_Click },
        { Opt_TomeyTL900, &Frm_GetOptions::Opt_TomeyTL900_Click },
        { Opt_TomeyTL3000, &Frm_GetOptions::Opt_TomeyTL3000_Click },
        { Opt_Justice_JS700, &Frm_GetOptions::Opt_Justice_JS700_Click },
        { Opt_Essilor_CLE_060, &Frm_GetOptions::Opt_Essilor_CLE_060_Click },
        { Opt_Seiko_SL7000, &Frm_GetOptions::Opt_Seiko_SL7000_Click },
        { Opt_VisionX_VX40, &Frm_GetOptions::Opt_VisionX_VX40_Click },
        { Opt_Huvitz_3100P, &Frm_GetOptions::Opt_Huvitz_3100P_Click },
        { Opt_Huvitz_7000, &Frm_GetOptions::Opt_Huvitz_7000_Click },
        { Opt_Huvitz_7000P, &Frm_GetOptions::Opt_Huvitz_7000P_Click },
        { Opt_PrintDetailed, &Frm_GetOptions::Opt_PrintDetailed_Click },
        { Opt_PrintBrief, &Frm_GetOptions::Opt_PrintBrief_Click },
        { Opt_PrintBriefOnly, &Frm_GetOptions::Opt_PrintBriefOnly_Click },
        { Opt_PrintLens, &Frm_GetOptions::Opt_PrintLens_Click },
        { Opt_PrintOFF, &Frm_GetOptions::Opt_PrintOFF_Click },
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &OptionButton::selected, this, handler);

    connect(Txt_MinReader, &TextBox::changed, this, &Frm_GetOptions::Txt_MinReader_Change);
    connect(Txt_MaxReader, &TextBox::changed, this, &Frm_GetOptions::Txt_MaxReader_Change);
    // A choice from the list selects the printer; a typed name is taken on
    // Enter or when the box is left.
    connect(Cmb_ChoosePrinter, &QComboBox::activated, this, &Frm_GetOptions::Cmb_ChoosePrinter_Click);
    // The signal drops the returned bool, so Cmd_Continue_Click calls the method itself to learn
    // of a refusal.
    connect(Cmb_ChoosePrinter->lineEdit(), &QLineEdit::editingFinished, this, &Frm_GetOptions::takeTypedPrinter);
    connect(Cmd_Continue, &QPushButton::clicked, this, &Frm_GetOptions::Cmd_Continue_Click);
    connect(Cmd_Save, &QPushButton::clicked, this, &Frm_GetOptions::Cmd_Save_Click);
    connect(cmd_ClickAndRebuild, &QPushButton::clicked, this, &Frm_GetOptions::cmd_ClickAndRebuild_Click);
}

void Frm_GetOptions::Form_Load()
{
    // Until Cmd_Save_Click sets the flag, Continue applies the dialog without writing the options
    // file.
    SaveOptionsFlag = false;

    // Filling the list would put its first entry in the box.
    const QString chosen = Cmb_ChoosePrinter->text();
    Cmb_ChoosePrinter->addItems(platform::installedPrinterNames());
    Cmb_ChoosePrinter->setText(chosen);

    Txt_FilePath->setText(dataFolderUnder(GetMyDocumentsDirectory()));
    const Frm_Vistrel& main = Forms::Vistrel();
    if (!main.DirectoryExists(Txt_FilePath->text()))
        QDir().mkpath(Txt_FilePath->text() + platform::folderSeparator());
}

QString Frm_GetOptions::GetMyDocumentsDirectory() const
{
    return platform::knownFolder(platform::KnownFolder::MyDocuments);
}

void Frm_GetOptions::Cmb_ChoosePrinter_Click()
{
    // Recorded first, so that a later takeTypedPrinter finds the box unchanged and returns at
    // once.
    m_appliedPrinter = Cmb_ChoosePrinter->text();
    // Only the design text stands for the default printer. Any other name
    // stays the printer labels go to, also while it is not installed: they
    // are then refused, saying why, rather than printed on another printer.
    const QString name = Cmb_ChoosePrinter->text();
    if (name == DefaultPrinterText || name.trimmed().isEmpty())
        platform::setCurrentPrinter(name);
    else
        platform::keepCurrentPrinterNamed(name);
    Forms::Vistrel().Lbl_PrinterName->setText(Cmb_ChoosePrinter->text());
}

bool Frm_GetOptions::takeTypedPrinter()
{
    const QString typed = Cmb_ChoosePrinter->text().trimmed();
    // A name already in force passes without a look at the installed printers, so a chosen printer
    // that has since been removed does not keep Continue from working. The text is compared
    // untrimmed: an added space leads to the search below, which uses the trimmed name.
    if (Cmb_ChoosePrinter->text() == m_appliedPrinter)
        return true;
    for (const QString& name : platform::installedPrinterNames()) {
        if (name.compare(typed, Qt::CaseInsensitive) == 0) {
            // The installed spelling replaces the typed one before the handler runs, because the
            // handler reads the name from the box.
            Cmb_ChoosePrinter->setText(name);
            Cmb_ChoosePrinter_Click();
            return true;
        }
    }
    // Put back first: the box loses the focus to the message and would
    // otherwise be taken again.
    Cmb_ChoosePrinter->setText(m_appliedPrinter);
    platform::messageBox(ownText(Forms::Vistrel().languageInForce(), OwnText::UnknownPrinter).arg(typed),
        platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
}

// File output off and reading into memory exclude each other; each box's
// handler sets the other, and a value set to what it holds runs nothing.
void Frm_GetOptions::Chk_NOPATH_Click()
{
    Frm_Vistrel& main = Forms::Vistrel();
    // Ticking puts the word for no file in the folder box and unticks reading into memory. That
    // box's handler then sets this one to 1, which it already holds, and the chain stops.
    if (Chk_NOPATH->value() == 1) {
        Txt_FilePath->setText(kNoFileFolder);
        main.Lbl_NOFILE->show();
        Chk_ReadFileIntoMemory->setValue(0);
    } else {
        // A folder typed before the tick is not remembered; the data folder takes its place.
        // Chk_ReadFileIntoMemory is left alone here, so both boxes can be off.
        Txt_FilePath->setText(folderPutBack(GetMyDocumentsDirectory()));
        main.Lbl_NOFILE->hide();
    }
}

QString Frm_GetOptions::folderWithFileInput() const
{
    if (Chk_NOPATH->value() == 0)
        return Txt_FilePath->text();
    // While the box is ticked, Txt_FilePath holds the word for no file and not a folder, so the
    // folder is worked out afresh.
    return folderPutBack(GetMyDocumentsDirectory());
}

void Frm_GetOptions::Chk_ReadFileIntoMemory_Click()
{
    Frm_Vistrel& main = Forms::Vistrel();
    const bool intoMemory = Chk_ReadFileIntoMemory->value() == 1;
    // The element type is spelled out because pointers to different control classes would not
    // deduce to one list type.
    for (QWidget* control : std::initializer_list<QWidget*> { main.Lnl_HighestNrRead, main.Txt_HighestNrRead,
             main.Cmd_ReWriteInventory, main.Txt_DateTime, main.Txt_RejectedNr, main.Lbl_RejectedNr })
        control->setVisible(intoMemory);
    main.Cmd_RecallLast->setVisible(!intoMemory);
    // Works both ways: ticking brings the folder back through Chk_NOPATH_Click if file output was
    // off, and unticking switches file output off.
    Chk_NOPATH->setValue(intoMemory ? 0 : 1);
}

void Frm_GetOptions::Chk_AddSE_Click()
{
    Forms::Vistrel().showSphericalEquivalents(Chk_AddSE->value() == 1);
}

void Frm_GetOptions::Chk_FlagReaders_Click()
{
    // One way only: unticking leaves Chk_AutoReadingDetect as it stands.
    if (Chk_FlagReaders->value() == 1)
        Chk_AutoReadingDetect->setValue(1);
}

void Frm_GetOptions::Chk_English_Click()
{
    // Only a tick acts, so clearing French from here does not tick English again. Both boxes can
    // be empty; Continue then writes ENGLISH, as it does whenever French is not ticked.
    if (Chk_English->value() == 1)
        Chk_French->setValue(0);
}

void Frm_GetOptions::Chk_French_Click()
{
    if (Chk_French->value() == 1)
        Chk_English->setValue(0);
}

void Frm_GetOptions::Chk_Unprotect_Click()
{
    // Cmd_Continue_Click unticks Chk_Unprotect once it has taken the number, which locks the box
    // again through this handler.
    protect(Txt_NextNumber, Chk_Unprotect->value() == 0);
}

void Frm_GetOptions::Chk_UnprotectUpdate_Click()
{
    protect(Txt_LastUpdateNr, Chk_UnprotectUpdate->value() == 0);
}

void Frm_GetOptions::Opt_PrintDetailed_Click()
{
    showLabelStyle(Cmb_PrintDetailed, 0);
    // Also unticks French through Chk_English_Click, so French has to be ticked after this style
    // is chosen.
    Chk_English->setValue(1);
}

void Frm_GetOptions::Opt_PrintBrief_Click()
{
    // The position is in twips, 1440 to the inch, so 720 puts the box half an inch down.
    showLabelStyle(Cmb_PrintBrief, 720);
}

void Frm_GetOptions::Opt_PrintBriefOnly_Click()
{
    showLabelStyle(Cmb_PrintBriefOnly, 1680);
}

void Frm_GetOptions::Opt_PrintLens_Click()
{
    showLabelStyle(Cmb_PrintLens, 0);
}

// The brief styles show the main window's spherical equivalents whatever
// Chk_AddSE holds; hiding the box keeps its value.
void Frm_GetOptions::showLabelStyle(ComboBox* stock, int addSETop)
{
    for (ComboBox* combo : { Cmb_PrintLens, Cmb_PrintBriefOnly, Cmb_PrintDetailed, Cmb_PrintBrief })
        combo->setVisible(combo == stock);
    // Zero means no box, so it cannot serve as a position at the very top.
    const bool withSE = addSETop != 0;
    Chk_AddSE->setVisible(withSE);
    if (withSE)
        setTop(Chk_AddSE, addSETop);
    Forms::Vistrel().showSphericalEquivalents(withSE);
}

// Choosing Opt_PrintON later does not bring these two back. applyPrintingChoice also writes NO for
// both while printing is off, whatever their buttons show.
void Frm_GetOptions::Opt_PrintOFF_Click()
{
    Opt_AfterOFF->setValue(true);
    Opt_ShowNO->setValue(true);
}

// The warnings only warn: Continue takes the powers as they stand.
void Frm_GetOptions::Txt_MinReader_Change()
{
    const double minimum = leadingNumber(Txt_MinReader->text());
    const double maximum = leadingNumber(Txt_MaxReader->text());
    // Equal powers warn too: 3 and 3 show the label, 1 and 3 hide it. A minimum of 0 warns even
    // below a valid maximum.
    Lbl_MinError->setVisible(maximum <= minimum || minimum <= 0);
}

void Frm_GetOptions::Txt_MaxReader_Change()
{
    const double minimum = leadingNumber(Txt_MinReader->text());
    const double maximum = leadingNumber(Txt_MaxReader->text());
    // Here the maximum itself must be above 0, so a minimum of 0 with a maximum of 3 raises no
    // warning on this side.
    Lbl_MaxError->setVisible(minimum >= maximum || maximum <= 0);
}
