/*
 * Starts the program on options files that are missing, cut short, replaced by something that is
 * no file, or holding odd values, and checks what the operator is told and what the windows and
 * the disk hold afterwards. Where a dialog will open, a zero-delay timer is queued first; it fires
 * inside the dialog's own event loop, makes the operator's choices and closes it, without which
 * the call would not return. Answers to message boxes are likewise queued first. Tests that start
 * again unload the forms in between, so the later start has to rely on the disk.
 */
#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/file_lookup.h"
#include "platform/serial_port.h"
#include "platform/text_file.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "texts/Frm_About.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace {

using enum In;
using enum Aspect;

class StartUpTest : public OptionsStartTest { };

TEST_F(StartUpTest, FirstStartSetsUpSavesAndTheNextStartReadsItBack)
{
    // A file left over would skip the set-up, and the queued timer would find no open dialog to
    // work in.
    ASSERT_FALSE(QFile::exists(optionsFile()));
    bool shownModally = false;
    // The first set-up waits in the dialog; the operator's choices come while it does.
    QTimer::singleShot(0, &options(), [&shownModally] {
        Frm_GetOptions& dialog = OptionsStartTest::options();
        shownModally = dialog.isVisible() && dialog.isModal();
        dialog.Opt_ReichertAL200->setValue(true);
        dialog.Opt_Comm[3]->setValue(true);
        dialog.Txt_MaxSphere->setText(QStringLiteral("20"));
        dialog.Opt_PrintDetailed->setValue(true);
        dialog.Cmb_PrintDetailed->setText(QStringLiteral("30270 Continuous, Wide"));
        dialog.Chk_AddMinus->setValue(0);
        dialog.Txt_MinReader->setText(QStringLiteral("1.25"));
        dialog.Chk_SelectSpanish->setValue(1);
        // The initials box stands on the main window, yet Save writes it along with the dialog's
        // settings, as field 23.
        OptionsStartTest::main().Txt_Initials->setText(QStringLiteral("JP"));
        dialog.Cmd_Save->click();
    });
    Frm_Vistrel& first = start();
    EXPECT_TRUE(shownModally);
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(options().isVisible());
    // The pairs give the changed settings by field number: clearing Chk_AddMinus gives NO in field
    // 12, and Spanish gives 2 in field 31. The text of field 18 holds a comma, so it is saved in
    // quotes; without them it would read back as two fields.
    EXPECT_EQ(optionsOnDisk(),
        platform::encodeLines({ lineWith({ { 1, "REICHERT AL200" }, { 2, " 3" }, { 8, "1" }, { 9, "20" }, { 12, "NO" },
            { 18, "\"30270 Continuous, Wide\"" }, { 23, "JP" }, { 29, "1.25" }, { 31, "2" } }) }));

    // From here on the disk alone carries the choices. No timer is queued, since the second start
    // must not ask for the set-up again.
    Forms::unloadAll();
    start();
    // Rows for controls the operator left alone count too: the values the set-up began with must
    // come back from the file as well. Chk_English is ticked beside Chk_SelectSpanish;
    // LanguageNumber goes with the latter and is 2.
    checkAll({
        { State, "TypeLensmeter", Value, "REICHERT AL200" },
        { Options, "Opt_ReichertAL200", Selected, "1" },
        { Options, "Opt_Comm[3]", Selected, "1" },
        { State, "CommPort", Value, "3" },
        { Options, "Txt_FilePath", Text, "{docs}{sep}Glasses_Data{sep}" },
        { Options, "Opt_PrintOFF", Selected, "1" },
        { Options, "Chk_AddEqual", Ticked, "1" },
        { Options, "Opt_PrintDetailed", Selected, "1" },
        { Options, "Cmb_PrintDetailed", Text, "30270 Continuous, Wide" },
        { Options, "Txt_MaxSphere", Text, "20" },
        { Options, "Txt_MaxCylinder", Text, "8" },
        { Options, "Txt_MaxAdd", Text, "6" },
        { Options, "Chk_AddMinus", Ticked, "0" },
        { Options, "Txt_NextNumber", Text, "00000" },
        { Options, "Chk_RightFirst", Ticked, "0" },
        { Options, "Chk_AddPlus", Ticked, "1" },
        { Options, "Chk_ReadFileIntoMemory", Ticked, "1" },
        { Options, "Cmb_ChoosePrinter", Text, "Default" },
        { Options, "Txt_MaxNrLocations", Text, "32000" },
        { Options, "Txt_LastUpdateNr", Text, "00000" },
        { Options, "Txt_MinAdd", Text, ".75" },
        { Options, "Chk_English", Ticked, "1" },
        { Main, "Txt_Initials", Text, "JP" },
        { Options, "Txt_LowestAllowedNumber", Text, "00001" },
        { Options, "Chk_AddSE", Ticked, "0" },
        { Options, "Chk_Diagnostic", Ticked, "0" },
        { Options, "Chk_AutoReadingDetect", Ticked, "0" },
        { Options, "Chk_FlagReaders", Ticked, "0" },
        { Options, "Txt_MinReader", Text, "1.25" },
        { Options, "Txt_MaxReader", Text, "4.00" },
        { Options, "Chk_SelectSpanish", Ticked, "1" },
        { State, "LanguageNumber", Value, "2" },
        { Main, "Chk_Lensmeter", Text, "AL200 Lensómetro" },
    });
}

// Read as it stood, the cut folder would take the inventory and the missing
// settings would print and stop reading the inventory into memory.
TEST_F(StartUpTest, AnOptionsFileCutShortAsksForTheSetUpAndSaysWhy)
{
    QDir().mkpath(optionsFolder());
    QFile file(optionsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text stops inside the third setting with no line end, and 30 NUL bytes follow. The
    // message must still say setting 3 of 31, so the NUL bytes may not be counted as settings.
    file.write(expandPlaceholders("REICHERT AL200, 3,{docs}{sep}Glas").toLatin1() + QByteArray(30, '\0'));
    file.close();
    bool shownModally = false;
    QTimer::singleShot(0, &options(), [&shownModally] {
        Frm_GetOptions& dialog = OptionsStartTest::options();
        shownModally = dialog.isVisible() && dialog.isModal();
        // Save is pressed with nothing changed, so the file must become the plain first set-up
        // line checked below. Had the cut folder reached the dialog, it would be saved there.
        dialog.Cmd_Save->click();
    });
    ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
    start();

    // Stops the test when no message came, since front() needs at least one.
    ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
    const platform::MessageRequest& message = ScriptedDialogs::instance().messages().front();
    EXPECT_EQ(message.text,
        QStringLiteral("The options file %1 is cut short: it ends within setting 3 of 31, without the end of its "
                       "line.\r\nSet the options again and press \"Save to File and continue\".")
            .arg(QDir::toNativeSeparators(optionsFile())));
    EXPECT_EQ(message.title, QStringLiteral("Options File Error!"));
    EXPECT_TRUE(shownModally);
    EXPECT_EQ(optionsOnDisk(), platform::encodeLines({ firstSetUpLine() }));
    checkAll({
        { State, "Filepath", Value, "{docs}{sep}Glasses_Data{sep}" },
        { Options, "Chk_ReadFileIntoMemory", Ticked, "1" },
        { State, "Printing", Value, "NO" },
    });
}

// A pipe in the options file's place would hold the start for good, a link
// to a device fill the memory, a folder read as a file give nothing: the
// start says what lies there and asks for the set-up, and a set-up left
// unsaved leaves it as it is.
TEST_F(StartUpTest, AnOptionsFileThatIsNoFileIsNamedAndLeftAsItIs)
{
    const QString shown = QDir::toNativeSeparators(optionsFile());
    for (const auto kind : { testfiles::NoFile::NamedPipe, testfiles::NoFile::DeviceLink, testfiles::NoFile::Folder }) {
        SCOPED_TRACE(testfiles::nameOf(kind));
        // Takes away what the round before made, so the next kind can lie under the same name.
        QDir(optionsFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(optionsFolder()));
        // A kind that this system cannot make is reported and passed over, and the test goes on
        // with the next.
        if (!testfiles::makeNoFile(kind, optionsFile())) {
            std::printf("%s cannot lie in a Windows folder: not tried\n", testfiles::nameOf(kind));
            continue;
        }
        // Taken before the start and compared after it: a set-up left with Continue must change
        // nothing in the folder, neither what lies in the file's place nor by adding a file beside
        // it.
        const QMap<QString, QByteArray> before = testfiles::treeOf(optionsFolder());
        // Messages of the round before are dropped, so the count of one below refers to this round
        // alone.
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        bool setUpShown = false;
        QTimer::singleShot(0, &options(), [&setUpShown] {
            setUpShown = OptionsStartTest::options().isVisible();
            OptionsStartTest::options().Cmd_Continue->click();
        });
        start();
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const platform::MessageRequest& message = ScriptedDialogs::instance().messages().front();
        // A folder is called a folder, while a pipe and a device link share one wording.
        EXPECT_EQ(message.text,
            QStringLiteral("The options file was not read: ") + shown
                + (kind == testfiles::NoFile::Folder
                        ? QStringLiteral(" is a folder, not a file")
                        : QStringLiteral(" is no ordinary file (a device or a pipe); nothing was read from it"))
                + QStringLiteral(".\r\nSet the options again and press \"Save to File and continue\"."));
        EXPECT_EQ(message.title, QStringLiteral("Options File Error!"));
        EXPECT_TRUE(setUpShown);
        EXPECT_EQ(testfiles::treeOf(optionsFolder()), before);
        Forms::unloadAll();
    }
}

// A first set-up whose save fails (a folder in the options file's place)
// says so after the start-up's load has had its say, in the language just
// chosen: the next start will ask for the set-up again.
TEST_F(StartUpTest, AFirstSetUpThatCouldNotBeSavedSaysSoAfterTheLoad)
{
    const QString inventory = expandPlaceholders("{docs}{sep}Glasses_Data{sep}Total_Inventory.txt");
    // In the first row the load succeeds and reports one record; in the second the inventory is
    // missing and the load's error stands first. The notice about the save must follow directly,
    // so both parts are joined and matched at the start of the status.
    const struct {
        const char* name;
        bool inventoryThere;
        bool spanish;
        const char* before; // what the load said
        const char* after;
    } cases[] = {
        { "after the load's summary", true, false, "  Loaded:  1  Skipped:  0 records.", "  Options file not saved: " },
        { "after the load's failure, in Spanish", false, true, "Error de apertura de archivo de entrada.",
            "  No se guardó el archivo de opciones: " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(optionsFolder()).removeRecursively();
        // Given the file's own name, mkpath makes a folder there, so the options cannot be read at
        // the start nor saved from the set-up.
        ASSERT_TRUE(QDir().mkpath(optionsFile()));
        QFile::remove(inventory);
        if (c.inventoryThere) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(inventory).path()));
            // The file closes when this block ends, so its record is on disk before start() reads
            // it.
            QFile file(inventory);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Under 2: the start opens on the lowest allowed number, 1.
            file.write("2,-1.00,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n");
        }
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok); // the folder is no options file
        const bool spanish = c.spanish;
        QTimer::singleShot(0, &options(), [spanish] {
            Frm_GetOptions& dialog = OptionsStartTest::options();
            // The language is picked in the same dialog whose save then fails. The Spanish status
            // shows that the choice counts although it never reached the disk.
            if (spanish)
                dialog.Chk_SelectSpanish->setValue(1);
            dialog.Cmd_Save->click();
        });
        Frm_Vistrel& window = start();
        const QString status = window.Txt_Status->text();
        EXPECT_TRUE(status.startsWith(QString::fromUtf8(c.before) + QString::fromUtf8(c.after)))
            << status.toStdString();
        EXPECT_TRUE(status.contains(QDir::toNativeSeparators(optionsFile()))) << status.toStdString();
        EXPECT_TRUE(QFileInfo(optionsFile()).isDir());
        Forms::unloadAll();
    }
}

// A NUL does not show in the folder box, and no system opens a folder that
// holds one: the operator must learn that the folder setting is the cause.
TEST_F(StartUpTest, AnInventoryFolderHoldingANulIsNamedAsTheCause)
{
    // A readable inventory is laid in the ordinary folder first, so the open error comes from the
    // NUL in the setting and not from a missing file.
    const QString inventory = expandPlaceholders("{docs}{sep}Glasses_Data{sep}Total_Inventory.txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(inventory).path()));
    QFile file(inventory);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,-1.00,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM\r\n");
    file.close();
    const struct {
        const char* name;
        const char* language;
        const char* status;
    } cases[] = {
        { "in English", "1",
            "Input File Open Error.  The inventory folder in the options holds a NUL or other control character, "
            "which no folder name can hold; set the folder again in the options." },
        { "in Spanish", "2",
            "Error de apertura de archivo de entrada.  La carpeta del inventario en las opciones contiene un carácter "
            "NUL u otro carácter de control, que ningún nombre de carpeta puede tener; vuelva a indicar la carpeta en "
            "las opciones." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString line = lineWith({ { 31, c.language } });
        // The folder name becomes Glasses, NUL, _Data. Code that stops at a NUL would take it for
        // the plain name Glasses, so the message shows that the whole setting is looked at.
        line.replace(QStringLiteral("Glasses_Data"), QStringLiteral("Glasses") + QChar(0) + QStringLiteral("_Data"));
        writeOptions(line);
        const Frm_Vistrel& window = start();
        // Compared in full: the general open error stands first, then two spaces and the cause.
        // toStdString gives UTF-8, which the accented Spanish text needs.
        EXPECT_EQ(window.Txt_Status->text().toStdString(), c.status);
        Forms::unloadAll();
    }
}

TEST_F(StartUpTest, StartUpSetsItsFoldersAndState)
{
    writeOptions(firstSetUpLine());
    const Frm_Vistrel& window = start();
    const QString separator = QDir::separator();
    // This location has no closing separator, whereas the folder setting in the options has one;
    // code that joins a file name to it must add its own.
    EXPECT_EQ(window.InventoryLocation, expandPlaceholders("{docs}{sep}Glasses_Data"));
    EXPECT_EQ(window.DataFileLocation, window.InventoryLocation);
    EXPECT_EQ(window.InventoryDataFileLocation, expandPlaceholders("{docs}{sep}Tallyra"));
    // Nothing in this test makes the folder, so the start itself has to.
    EXPECT_TRUE(QDir(window.InventoryDataFileLocation).exists());
    EXPECT_EQ(window.OptionsFileLocation, optionsFolder());
    EXPECT_TRUE(window.InventoryOptionsFileLocation.endsWith("Application Data" + separator + "Tallyra"));
    EXPECT_EQ(window.CRLF, QStringLiteral("\r\n"));
    EXPECT_TRUE(window.KeyboardNoSave);
    EXPECT_TRUE(window.FormStartup);
    EXPECT_TRUE(window.ExtendCommentOK);
    EXPECT_TRUE(window.FirstTimePrint);
    EXPECT_EQ(window.LastPrinted, -1);
    EXPECT_EQ(window.MaxEntriesPub, 32401);
    EXPECT_EQ(window.MaxCommPortsPub, 18);
    // The highest number follows the maximum of locations in the options, here 32000. The 32401
    // above is the limit that setting is lowered to when it is larger.
    EXPECT_EQ(window.HighestNr, 32000);
    EXPECT_EQ(window.MSComm1->InBufferSize(), 1024);
    EXPECT_EQ(window.MSComm1->RThreshold(), 1);
    EXPECT_TRUE(window.MSComm1->DTREnable());
    EXPECT_TRUE(window.MSComm1->RTSEnable());
    EXPECT_FALSE(window.MSComm1->PortOpen()) << "a port that cannot open is no reason to stop";
}

// 40000 exceeds the 32401 entries of the table. Taken as it stands, it would let the load range
// reach past the table's end.
TEST_F(StartUpTest, MaximumOfLocationsAboveTheTableIsLoweredForTheLoadRange)
{
    writeOptions(lineWith({ { 19, "40000" } }));
    EXPECT_EQ(start().HighestNr, 32401);
}

// A maximum of locations or a lowest allowed number that leaves no number
// between them would have the start-up skip every stored pair, and a save
// then take a stored pair's number unseen. The range opens as Continue opens
// it; a maximum that still holds numbers keeps its narrower load.
TEST_F(StartUpTest, ANumberRangeWithoutNumbersOpensAndEveryPairLoads)
{
    const QString folder = expandPlaceholders("{docs}{sep}Glasses_Data{sep}");
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList records;
    for (const char* number : { "1", "2", "3" })
        records.append(QString::fromLatin1(number)
            + QStringLiteral(",-1.00,-0.50,90,,-1.00,,,, 0,0,0,0,0,M, 0,box,1/17/2022,3:05:09 PM"));
    ASSERT_TRUE(
        platform::writeLines(folder + QStringLiteral("Total_Inventory.txt"), records, platform::WriteMode::Replace));

    struct Case {
        const char* behaviour;
        std::vector<std::pair<int, const char*>> fields;
        int loaded;
        const char* maximum;
        const char* lowest;
    };
    // Text that is no number is passed over, so 32000 stays. A maximum of 0 or -5, or a lowest
    // number of 99999, leaves no number between the limits, and the range becomes 1 to 32401. A
    // maximum of 2 still leaves 1 and 2, so it is kept and pair 3 is not loaded.
    const Case cases[] = {
        { "a maximum that is no number keeps the box's", { { 19, "abc" } }, 3, "32000", "00001" },
        { "a maximum of 0", { { 19, "0" } }, 3, "32401", "00001" },
        { "a negative maximum", { { 19, "-5" } }, 3, "32401", "00001" },
        { "a lowest number above the maximum", { { 24, "99999" } }, 3, "32401", "00001" },
        { "a maximum of 2 loads two", { { 19, "2" } }, 2, "2", "00001" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writeOptions(lineWith(c.fields));
        Frm_Vistrel& window = start();
        int loaded = 0;
        // as_const picks the read-only access to the table, so counting cannot alter an entry.
        for (int number = 1; number <= 3; ++number)
            loaded += std::as_const(window.InventoryTable)[number].Occupied ? 1 : 0;
        EXPECT_EQ(loaded, c.loaded);
        checkAll({
            { Options, "Txt_MaxNrLocations", Text, c.maximum },
            { Options, "Txt_LowestAllowedNumber", Text, c.lowest },
        });
        Forms::unloadAll();
    }
}

TEST_F(StartUpTest, MenuShowsTheOptionsAndTheAboutWindowModally)
{
    writeOptions(firstSetUpLine());
    Frm_Vistrel& window = start();
    bool optionsModal = false;
    // trigger() returns after the modal dialog is closed, so the check and the closing click have
    // to be queued before it. The timer is set after start() because it fires just once and must
    // still be pending when the menu opens the dialog.
    QTimer::singleShot(0, &options(), [&optionsModal] {
        optionsModal = OptionsStartTest::options().isModal();
        OptionsStartTest::options().Cmd_Continue->click();
    });
    window.Options->trigger();
    EXPECT_TRUE(optionsModal);

    bool aboutModal = false;
    // Visibility is read inside the timer, as the window is hidden again by the time trigger()
    // returns.
    QTimer::singleShot(0, &Forms::About(), [&aboutModal] {
        aboutModal = Forms::About().isVisible() && Forms::About().isModal();
        Forms::About().Cmd_AboutClose->click();
    });
    window.Help_About->trigger();
    EXPECT_TRUE(aboutModal);
    EXPECT_FALSE(Forms::About().isVisible());
}

// The first set-up lays the main window out for the instrument chosen as
// every later start does: a lensmeter brings its reading boxes and its tick
// box, the keypad and the bar-code reader their own controls without them.
TEST_F(StartUpTest, TheFirstSetUpShowsTheInstrumentAsTheNextStartDoes)
{
    // The shown rows fix values for the first set-up. Comparing the two starts with each other
    // would also pass if both were wrong in the same way.
    const struct {
        const char* instrument;
        const char* button;
        int language;
        std::vector<Expect> shown; // after the first set-up
    } choices[] = {
        { "a lensmeter", "Opt_ReichertAL200", 1,
            {
                { Main, "Lbl_Reading", Visible, "1" },
                { Main, "Txt_Reading", Visible, "1" },
                { Main, "Lbl_Last_Reading", Visible, "1" },
                { Main, "Txt_Prior_Reading", Visible, "1" },
                { Main, "Chk_Lensmeter", Visible, "1" },
                { Main, "Chk_Lensmeter", Text, "AL200 Lensmeter" },
                { Main, "Chk_Lensmeter", Ticked, "1" },
            } },
        { "a lensmeter in Spanish", "Opt_Nikon_NL2", 2,
            {
                { Main, "Lbl_Reading", Visible, "1" },
                { Main, "Chk_Lensmeter", Text, "NL-2 Lensómetro" },
            } },
        { "the keypad", "Opt_KeyboardInput", 1,
            {
                { Main, "Lbl_Reading", Visible, "0" },
                { Main, "Chk_Lensmeter", Visible, "0" },
            } },
        { "the bar-code reader", "Opt_BarReader", 1, { { Main, "Lbl_Reading", Visible, "0" } } },
    };
    // What the instrument decides on the main window and its line.
    const std::vector<Expect> layout = {
        { Main, "Lbl_TypeLensmeter", Text, "" },
        { Main, "Lbl_Reading", Visible, "" },
        { Main, "Lbl_Reading", Text, "" },
        { Main, "Lbl_Last_Reading", Text, "" },
        { Main, "Txt_Reading", Visible, "" },
        { Main, "Lbl_Last_Reading", Visible, "" },
        { Main, "Txt_Prior_Reading", Visible, "" },
        { Main, "Frm_ManualOrBarcode", Height, "" },
        { Main, "Chk_Lensmeter", Visible, "" },
        { Main, "Chk_Lensmeter", Text, "" },
        { Main, "Chk_Lensmeter", Ticked, "" },
        { Main, "Chk_Enter", Ticked, "" },
        { Main, "Chk_BarcodeDataEntry", Ticked, "" },
        { Main, "Frm_Entry", Visible, "" },
        { Main, "Cmd_BarCapture", Visible, "" },
        { Main, "Cmd_Clear", Visible, "" },
        { Main, "Lbl_HelpLensmeter", Visible, "" },
        { Main, "Lbl_HelpManual", Visible, "" },
        { Main, "Txt_PD", Visible, "" },
        { State, "Settings", Value, "" },
        { State, "Handshaking", Value, "" },
        { State, "DTREnable", Value, "" },
    };
    // Reads the present state of the controls in the order of layout. The expected values there
    // are empty, because its rows serve only to say where to look.
    const auto states = [&layout] {
        std::vector<std::string> found;
        for (const Expect& expect : layout)
            found.push_back(stateOf(expect));
        return found;
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.instrument);
        // The first start of a round has to be a first set-up, so the options saved in the round
        // before must be gone.
        ASSERT_FALSE(QFile::exists(optionsFile()));
        // The row is captured by reference, which holds because start() runs the dialog to its end
        // within the same round.
        QTimer::singleShot(0, &options(), [&c] {
            Frm_GetOptions& dialog = OptionsStartTest::options();
            // The button is looked up by object name, so that a row can give it as text. findChild
            // returns null for an unknown name, so a new row needs the exact one.
            dialog.findChild<OptionButton*>(QString::fromLatin1(c.button))->setValue(true);
            (c.language == 2 ? dialog.Chk_SelectSpanish : dialog.Chk_SelectEnglish)->setValue(1);
            dialog.Cmd_Save->click();
        });
        start();
        checkAll(c.shown);
        // Taken before the forms are unloaded, since the second start replaces what the windows
        // show.
        const std::vector<std::string> firstSetUp = states();

        Forms::unloadAll();
        // No timer is queued here: the options are on disk, so the set-up must not open, or
        // start() would wait with nobody to close it.
        start();
        const std::vector<std::string> nextStart = states();
        // Both lists follow layout, so equal indexes mean the same control, and layout[i] names it
        // when a comparison fails.
        for (std::size_t i = 0; i < layout.size(); ++i)
            EXPECT_EQ(firstSetUp[i], nextStart[i]) << layout[i].control;
        Forms::unloadAll();
        // Asserted, because a file left here would turn the next round's first set-up into an
        // ordinary start.
        ASSERT_TRUE(removeOptions());
    }
}

} // namespace
