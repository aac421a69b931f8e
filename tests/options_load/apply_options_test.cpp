/*
 * Checks what the options dialog's Save and Continue do to the options file, to the running state
 * and to the main form. Each test begins with a run started on the first set-up line, changes
 * controls, presses a button and compares the file's contents and the results on the forms. Tables
 * hold the variants; where one case could colour the next, the loop unloads the forms, writes the
 * first line again and starts anew. Failing writes come from switches in the platform layer, which
 * are shared state and so are turned off again right after the click they are meant for.
 */
#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/printers.h"
#include "platform/serial_port.h"
#include "platform/text_file.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

using enum In;
using enum Aspect;

class ApplyOptionsTest : public OptionsStartTest {
protected:
    // A run started on the first set-up line.
    void SetUp() override
    {
        // The order matters: the base fixture prepares the surroundings, then the line goes to
        // disk, and only then does start() run, so that the run comes up with that line.
        OptionsStartTest::SetUp();
        writeOptions(firstSetUpLine());
        start();
    }

    // Encodes a single line with the platform's own encoder, so that tests compare the whole
    // contents of the file, byte for byte, and not just the text of some fields.
    QByteArray written(const QString& line) const { return platform::encodeLines({ line }); }
};

// One change made in the dialog or on the main form, followed by Save. The fields are laid over
// the first set-up line by lineWith(), so a case names only what it expects to differ; an empty
// list means that the line is written back as it was.
struct SaveCase {
    const char* behaviour;
    std::function<void(Frm_GetOptions&, Frm_Vistrel&)> change;
    std::vector<std::pair<int, const char*>> fields; // of the line written, as written
    std::vector<Expect> expects; // afterwards
};

// The lambdas are handed the forms when they run instead of holding on to them, because the loop
// that uses this table unloads the forms and starts again after each case. A new case therefore
// needs no cleaning up of its own.
const std::vector<SaveCase>& saveCases()
{
    static const std::vector<SaveCase> cases = {
        { "an unchanged first set-up writes its line again", [](Frm_GetOptions&, Frm_Vistrel&) {}, {},
            { { Options, "Txt_FilePath", Text, "{docs}{sep}Glasses_Data{sep}" } } },
        { "port None leaves field 2 empty and the closed line no port",
            [](Frm_GetOptions& o, Frm_Vistrel&) { o.Opt_Comm[0]->setValue(true); }, { { 2, "" } },
            { { State, "CommPort", Value, "0" } } },
        { "a closed port takes a new number at once",
            [](Frm_GetOptions& o, Frm_Vistrel&) { o.Opt_Comm[12]->setValue(true); }, { { 2, " 12" } },
            { { State, "CommPort", Value, "12" } } },
        { "file output off also stops reading into memory",
            [](Frm_GetOptions& o, Frm_Vistrel&) { o.Chk_NOPATH->setValue(1); }, { { 3, "NOFILE" }, { 16, "NO" } },
            {
                { State, "Filepath", Value, "NOFILE" },
                { Options, "Txt_FilePath", Text, "NOFILE" },
            } },
        { "a typed nofile in any letter case is file output off, no folder",
            [](Frm_GetOptions& o, Frm_Vistrel&) { o.Txt_FilePath->setText(QStringLiteral("NoFile")); },
            { { 3, "NOFILE" } },
            {
                { State, "Filepath", Value, "NOFILE" },
                { Options, "Txt_FilePath", Text, "NOFILE" },
            } },
        { "a folder without its separator gets one in the line, the box and Filepath",
            [](Frm_GetOptions& o, Frm_Vistrel&) { o.Txt_FilePath->setText(expandPlaceholders("{docs}{sep}Stock")); },
            { { 3, "{docs}{sep}Stock{sep}" } },
            {
                { State, "Filepath", Value, "{docs}{sep}Stock{sep}" },
                { Options, "Txt_FilePath", Text, "{docs}{sep}Stock{sep}" },
            } },
        { "a blank before the separator after My Documents is not written",
            [](Frm_GetOptions& o, Frm_Vistrel&) {
                // Only the line loses the blank before the separator. The box goes on showing the
                // folder as typed, which the last expectation of this case pins down.
                o.Txt_FilePath->setText(expandPlaceholders("{docs}{sep}My Documents {sep}Glasses_Data{sep}"));
            },
            { { 3, "{docs}{sep}My Documents{sep}Glasses_Data{sep}" } },
            { { Options, "Txt_FilePath", Text, "{docs}{sep}My Documents {sep}Glasses_Data{sep}" } } },
        { "printing off writes NO for printing after measurement and the number",
            [](Frm_GetOptions& o, Frm_Vistrel&) {
                // Both choices are switched on here, yet the list of fields stays empty: while
                // printing itself is off, neither may reach the line or the running state.
                o.Opt_AfterON->setValue(true);
                o.Opt_ShowYES->setValue(true);
            },
            {},
            {
                { State, "Autoprint", Value, "NO" },
                { State, "PrintInventoryNr", Value, "NO" },
                { Main, "Cmd_PrintSelection", Visible, "0" },
            } },
        { "printing on with printing after measurement",
            [](Frm_GetOptions& o, Frm_Vistrel&) {
                // The counterpart of the case above: with printing on as well, the same choice
                // does get through, and fields 4 and 5 both turn to YES.
                o.Opt_PrintON->setValue(true);
                o.Opt_AfterON->setValue(true);
            },
            { { 4, "YES" }, { 5, "YES" } },
            {
                { State, "Printing", Value, "YES" },
                { Main, "Cmd_PrintSelection", Visible, "1" },
                { Main, "Lbl_PrinterName", Visible, "1" },
            } },
        { "a lensmeter writes its file key in its own case",
            [](Frm_GetOptions& o, Frm_Vistrel&) { o.Opt_Huvitz_3100P->setValue(true); }, { { 1, "Huvitz CLM-3100P" } },
            {
                { State, "TypeLensmeter", Value, "HUVITZ CLM-3100P" },
                { Main, "Lbl_TypeLensmeter", Text, "USING:  HUVITZ CLM-3100P Lensometer" },
                { State, "Settings", Value, "19200,n,8,1" },
                { Main, "Chk_Enter", Ticked, "0" },
            } },
        { "the Nidek runs under its short key", [](Frm_GetOptions& o, Frm_Vistrel&) { o.Opt_LM_1000->setValue(true); },
            { { 1, "LM-1000" } }, { { State, "TypeLensmeter", Value, "LM-1000" } } },
        { "French ticked after the Humphrey is written",
            [](Frm_GetOptions& o, Frm_Vistrel&) {
                o.Opt_HumphreyLA360->setValue(true);
                o.Chk_French->setValue(1);
            },
            { { 1, "HUMPHREY LA360" }, { 22, "FRENCH" } },
            { { Main, "Lbl_TypeLensmeter", Text, "USING:        Humphrey LA360 Lensmeter" } } },
        { "the bar-code reader shows the capture button and keeps the serial line",
            [](Frm_GetOptions& o, Frm_Vistrel&) { o.Opt_BarReader->setValue(true); }, { { 1, "BARCODE INPUT" } },
            {
                { Main, "Cmd_BarCapture", Visible, "1" },
                { State, "Settings", Value, "9600,n,8,1" },
                { Main, "Lbl_TypeLensmeter", Text, "USING:  BARCODE/OCR ENTRY PROCEDURE." },
            } },
        { "a lowest number above the maximum resets both, the file keeps the maximum",
            [](Frm_GetOptions& o, Frm_Vistrel&) {
                // 500 is above 400, so the pair cannot stand. The boxes go back to 00001 and
                // 32401, but field 19 still gets the typed 00400, while field 24 gets the reset
                // 00001. Box and file thus differ after this save.
                o.Txt_LowestAllowedNumber->setText(QStringLiteral("00500"));
                o.Txt_MaxNrLocations->setText(QStringLiteral("00400"));
            },
            { { 19, "00400" }, { 24, "00001" } },
            {
                { Options, "Txt_LowestAllowedNumber", Text, "00001" },
                { Options, "Txt_MaxNrLocations", Text, "32401" },
            } },
        { "a lowest number above the table's resets both, the file keeps the maximum",
            [](Frm_GetOptions& o, Frm_Vistrel&) {
                // 33000 is below the typed maximum of 40000, so comparing the two boxes with each
                // other would let it pass. It is the fixed upper end, 32401, that it exceeds, and
                // this case keeps that second comparison in place.
                o.Txt_LowestAllowedNumber->setText(QStringLiteral("33000"));
                o.Txt_MaxNrLocations->setText(QStringLiteral("40000"));
            },
            { { 19, "40000" }, { 24, "00001" } },
            {
                { Options, "Txt_LowestAllowedNumber", Text, "00001" },
                { Options, "Txt_MaxNrLocations", Text, "32401" },
            } },
        { "a lowest number of 0 becomes 00001",
            [](Frm_GetOptions& o, Frm_Vistrel&) { o.Txt_LowestAllowedNumber->setText(QStringLiteral("0")); },
            { { 24, "00001" } }, {} },
        // A comma or quote written bare would move every later field.
        { "initials with a comma are quoted",
            [](Frm_GetOptions&, Frm_Vistrel& m) { m.Txt_Initials->setText(QStringLiteral("J,P")); },
            { { 23, "\"J,P\"" } }, {} },
        // As the options file gave it: a typed name of no printer is refused.
        { "a printer name with quotes has them replaced",
            [](Frm_GetOptions& o, Frm_Vistrel&) {
                // Quotes enclose the field in the line, so those inside the name become hyphens:
                // My "Best" is written as My -Best- between the enclosing quotes.
                o.Cmb_ChoosePrinter->setText(QStringLiteral("My \"Best\""));
                o.Cmb_ChoosePrinter_Click();
            },
            { { 17, "\"My -Best-\"" } }, {} },
        { "the continuous stock keeps its comma inside the quotes",
            [](Frm_GetOptions& o, Frm_Vistrel&) {
                // The comma would split field 18 in two if the quotes were left out. The paper
                // name kept in PrinterFormName is the stock without its leading number: 30270
                // Continuous, Wide gives Continuous, Wide.
                o.Cmb_PrintBrief->setText(QStringLiteral("30270 Continuous, Wide"));
            },
            { { 18, "\"30270 Continuous, Wide\"" } }, { { State, "PrinterFormName", Value, "Continuous, Wide" } } },
        { "the detailed style writes 1 and its own stock",
            [](Frm_GetOptions& o, Frm_Vistrel&) { o.Opt_PrintDetailed->setValue(true); }, { { 8, "1" } }, {} },
        { "right lens first moves the frames", [](Frm_GetOptions& o, Frm_Vistrel&) { o.Chk_RightFirst->setValue(1); },
            { { 14, "YES" } },
            {
                { Main, "Frm_Left", Left, "8400" },
                { Main, "Frm_Right", Left, "1920" },
            } },
        { "the check boxes of fields 25 to 28",
            [](Frm_GetOptions& o, Frm_Vistrel&) {
                o.Chk_AddSE->setValue(1);
                o.Chk_Diagnostic->setValue(1);
                o.Chk_FlagReaders->setValue(1);
            },
            { { 25, "1" }, { 26, "1" }, { 27, "1" }, { 28, "1" } }, {} },
        { "Spanish", [](Frm_GetOptions& o, Frm_Vistrel&) { o.Chk_SelectSpanish->setValue(1); }, { { 31, "2" } },
            { { State, "LanguageNumber", Value, "2" } } },
    };
    return cases;
}

TEST_F(ApplyOptionsTest, SaveWritesTheDialogAsTheLine)
{
    for (const SaveCase& c : saveCases()) {
        SCOPED_TRACE(c.behaviour);
        c.change(options(), main());
        options().Cmd_Save->click();
        // The comparison takes in the whole line, so a case also fails when a control it did not
        // touch changes some other field.
        EXPECT_EQ(optionsOnDisk(), written(lineWith(c.fields)));
        // The file that ends up at the path has to be read-only after every save. A change to the
        // way the file is written must see to it that the attribute is still set at the end.
        EXPECT_TRUE(platform::isReadOnly(platform::resolvePath(optionsFile())));
        checkAll(c.expects);
        // The forms go first, then the file, then the new run. Without this the next case would
        // start from the controls and the state that this one left behind.
        Forms::unloadAll();
        writeOptions(firstSetUpLine());
        start();
    }
}

TEST_F(ApplyOptionsTest, ContinueWritesOnlyOnceSaveWasPressed)
{
    // The first Continue applies the dialog for the run but leaves the file alone, since nothing
    // has been saved yet.
    options().Txt_MaxSphere->setText(QStringLiteral("20"));
    options().Cmd_Continue->click();
    EXPECT_EQ(optionsOnDisk(), written(firstSetUpLine()));
    EXPECT_EQ(main().MSComm1->Settings(), QStringLiteral("9600,n,8,1"));

    // From this Save on, Continue writes too. The 22 typed afterwards can only have reached field
    // 9 through the second Continue, so the last check proves that the earlier Save is remembered.
    options().Cmd_Save->click();
    options().Txt_MaxSphere->setText(QStringLiteral("22"));
    options().Cmd_Continue->click();
    EXPECT_EQ(optionsOnDisk(), written(lineWith({ { 9, "22" } })));
}

TEST_F(ApplyOptionsTest, OnlyContinueEndsTheModalDialog)
{
    bool openAfterEscape = false;
    // The timer is set before the dialog opens because trigger() does not return while the modal
    // dialog runs; the lambda is called from inside the dialog's own event loop. The flag may be
    // captured by reference, as it outlives that loop.
    QTimer::singleShot(0, &options(), [&openAfterEscape] {
        Frm_GetOptions& dialog = OptionsStartTest::options();
        // reject() is what QDialog calls for the Escape key, so this stands in for the key press.
        // The dialog has to be visible still right after it.
        dialog.reject();
        openAfterEscape = dialog.isVisible();
        // This click is what lets trigger() return. Without it the test would hang in the modal
        // loop.
        dialog.Cmd_Continue->click();
    });
    main().Options->trigger();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_FALSE(options().isVisible());
}

TEST_F(ApplyOptionsTest, FailedWriteKeepsTheOldFileAndSaysSo)
{
    options().Txt_MaxSphere->setText(QStringLiteral("20"));
    // The failure is switched on for this one click only. Left on, it would make later writes in
    // the same process fail as well.
    platform::setReplaceFailureForTest(true);
    options().Cmd_Save->click();
    platform::setReplaceFailureForTest(false);

    EXPECT_EQ(optionsOnDisk(), written(firstSetUpLine()));
    EXPECT_TRUE(main().Txt_Status->text().startsWith(QStringLiteral("Options file not saved")));
    // The colour sets a failure apart from ordinary news, which the status box shows on white.
    EXPECT_EQ(BackColor(main().Txt_Status), platform::colorFromBgr(0x0080FFFF));
    // A failed write is told on the main form and does not hold the dialog open, unlike a limit
    // that is refused, which leaves the dialog up with the focus in the box.
    EXPECT_FALSE(options().isVisible());
}

// The start made the folder; one removed since (by hand, by a profile clean-up)
// is made again, as the start would.
TEST_F(ApplyOptionsTest, SaveMakesTheOptionsFolderAgain)
{
    // Asserted and not merely expected: if the folder were still there, the rest would pass
    // without showing that Save makes it again.
    ASSERT_TRUE(QDir(optionsFolder()).removeRecursively());
    options().Txt_MaxSphere->setText(QStringLiteral("20"));
    options().Cmd_Save->click();
    EXPECT_EQ(optionsOnDisk(), written(lineWith({ { 9, "20" } })));
    EXPECT_FALSE(main().Txt_Status->text().startsWith(QStringLiteral("Options file not saved")));
}

TEST_F(ApplyOptionsTest, AFailedWriteIsToldInTheLanguageJustChosen)
{
    options().show();
    // Without a position the click would land in the middle of the widget, which in a wide check
    // box can lie to the right of both the mark and its text and then ticks nothing.
    QTest::mouseClick(options().Chk_SelectSpanish, Qt::LeftButton, {},
        QPoint(6, options().Chk_SelectSpanish->height() / 2)); // on the mark
    platform::setReplaceFailureForTest(true);
    QTest::mouseClick(options().Cmd_Save, Qt::LeftButton);
    platform::setReplaceFailureForTest(false);

    // The new language holds for the run although the file still has the old line. The choice has
    // to be applied before the message is put together, or the operator would read the failure in
    // the language just left.
    EXPECT_EQ(main().LanguageNumber, 2);
    EXPECT_TRUE(main().Txt_Status->text().startsWith(QStringLiteral("No se guardó el archivo de opciones: ")))
        << main().Txt_Status->text().toStdString();
    EXPECT_EQ(optionsOnDisk(), written(firstSetUpLine()));
}

TEST_F(ApplyOptionsTest, AFailedWriteGivesItsReasonInSpanishToo)
{
    // A folder where the file belongs: the rename fails even for root.
    ASSERT_TRUE(removeOptions());
    // The file must be gone before this, since mkpath cannot make a folder where a file of the
    // same name stands. The inner folder keeps the outer one from being empty, so it cannot simply
    // be removed to make room for the file.
    ASSERT_TRUE(QDir().mkpath(optionsFile() + QStringLiteral("/kept")));
    options().show();
    QTest::mouseClick(options().Chk_SelectSpanish, Qt::LeftButton, {},
        QPoint(6, options().Chk_SelectSpanish->height() / 2)); // on the mark
    QTest::mouseClick(options().Cmd_Save, Qt::LeftButton);

    const QString status = main().Txt_Status->text();
    EXPECT_TRUE(status.startsWith(QStringLiteral("No se guardó el archivo de opciones: "))
        && status.contains(u"es una carpeta"))
        << status.toStdString();
    // The failed save must leave the folder in place and not clear it away to get its own file
    // written.
    EXPECT_TRUE(QFileInfo(optionsFile()).isDir());
}

// The system's words, "permission denied" or a full disk, name no file: the
// operator must still learn which one was not saved.
TEST_F(ApplyOptionsTest, AFailedWriteNamesTheOptionsFileInEitherLanguage)
{
    // The texts hold placeholders because the paths, and on Windows the system's wording too, are
    // known only at run time. The step tells which part of the write is made to fail; language is
    // 1 for English and 2 for Spanish.
    const struct {
        const char* behaviour;
        platform::FileStep step;
        int language;
        const char* status; // "{file}" for the options file
    } cases[] = {
        { "refused access, in English", platform::FileStep::Open, 1,
            "Options file not saved: {file}: the file could not be created (permission denied)" },
        { "a full disk, in English", platform::FileStep::Write, 1, "Options file not saved: {file}: {full disk}" },
        { "refused access, in Spanish", platform::FileStep::Open, 2,
            "No se guardó el archivo de opciones: {file}: el sistema no lo permitió: the file could not be created "
            "(permission denied)" },
        { "a full disk, in Spanish", platform::FileStep::Write, 2,
            "No se guardó el archivo de opciones: {file}: no queda espacio en el disco de {folder}" },
    };
    // The messages show paths with the separators of the system, whereas Qt builds them with
    // forward slashes, so the expected text needs the same conversion.
    const QString file = QDir::toNativeSeparators(optionsFile());
    const QString folder = QDir::toNativeSeparators(optionsFolder());
#ifdef Q_OS_WIN
    // The system's words, as the seam gives them, without the full stop
    // some systems end them with.
    QString fullDisk = qt_error_string(ERROR_DISK_FULL);
    if (fullDisk.endsWith(u'.'))
        fullDisk.chop(1);
#else
    const QString fullDisk = QStringLiteral("no space left on device");
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        options().show();
        // The forms are not loaded anew between these cases, so the language of one carries over
        // to the next. The box is clicked only when it is not ticked already: with languages 1, 1,
        // 2, 2 the Spanish box is clicked in the third case and left alone in the fourth.
        CheckBox* language = c.language == 2 ? options().Chk_SelectSpanish : options().Chk_SelectEnglish;
        if (language->value() != 1)
            language->click();
        {
            // The inner block ends the fault as soon as the click is done, so that it cannot touch
            // the reading of the file in the checks below.
            const platform::ScopedFileFault fault(platform::FileFault { c.step });
            options().Cmd_Save->click();
        }
        const QString expected = QString::fromUtf8(c.status)
                                     .replace(QStringLiteral("{file}"), file)
                                     .replace(QStringLiteral("{folder}"), folder)
                                     .replace(QStringLiteral("{full disk}"), fullDisk);
        // Compared as std::string because GoogleTest prints that as readable text when the two
        // differ.
        EXPECT_EQ(main().Txt_Status->text().toStdString(), expected.toStdString());
        // Whichever step fails, the old file has to survive complete. A write that emptied or cut
        // it before failing would show here.
        EXPECT_EQ(optionsOnDisk(), written(firstSetUpLine()));
    }
}

// A limit that must be refused, with the exact message. The box and the protecting check box are
// pointers to members, resolved on the form of the moment, because the forms are unloaded and
// started again between the cases.
struct RefusedLimit {
    const char* behaviour;
    TextBox* Frm_GetOptions::*box;
    const char* typed;
    int language;
    const char* message;
    CheckBox* Frm_GetOptions::*unprotect = nullptr; // ticked first, to open a protected box
    bool byContinue = false; // refused by Continue rather than by Save
};

// Each limit is read by its leading number: one without a number counted as
// 0, and every pair was then "too high" with no word of the limit.
TEST_F(ApplyOptionsTest, ALimitThatIsNoNumberIsRefusedByName)
{
    const RefusedLimit cases[] = {
        { "letters in the maximum sphere", &Frm_GetOptions::Txt_MaxSphere, "abc", 1,
            "MAX Sphere: \"abc\" is not a number of 0 or more.\r\nType it with digits and a decimal point, such as "
            "1.50.\r\nNothing was applied or saved." },
        { "an empty maximum cylinder", &Frm_GetOptions::Txt_MaxCylinder, "", 1,
            "MAX Cylinder: \"\" is not a number of 0 or more.\r\nType it with digits and a decimal point, such as "
            "1.50.\r\nNothing was applied or saved." },
        { "a minus maximum cylinder, which would refuse every cylinder", &Frm_GetOptions::Txt_MaxCylinder, "-8", 1,
            "MAX Cylinder: \"-8\" is not a number of 0 or more.\r\nType it with digits and a decimal point, such as "
            "1.50.\r\nNothing was applied or saved." },
        { "a decimal comma in the minimum add, in Spanish", &Frm_GetOptions::Txt_MinAdd, "0,75", 2,
            "Adición Min: «0,75» no es un número de 0 o más.\r\nEscríbalo con cifras y un punto decimal, como "
            "1.50.\r\nNo se aplicó ni se guardó nada." },
        { "a lone sign in the maximum add", &Frm_GetOptions::Txt_MaxAdd, "-", 1,
            "MAX Add: \"-\" is not a number of 0 or more.\r\nType it with digits and a decimal point, such as "
            "1.50.\r\nNothing was applied or saved." },
        { "a thousands separator in the maximum of locations", &Frm_GetOptions::Txt_MaxNrLocations, "32,000", 1,
            "Maximum Number of locations: \"32,000\" is not a number.\r\nType it with digits only, such as "
            "00001.\r\nNothing was applied or saved." },
        { "letters after the lowest allowed number, in Spanish", &Frm_GetOptions::Txt_LowestAllowedNumber, "12a", 2,
            "Mínimo Permitido Número de Inventario: «12a» no es un número.\r\nEscríbalo solo con cifras, como "
            "00001.\r\nNo se aplicó ni se guardó nada." },
        { "a word for the lowest reader power", &Frm_GetOptions::Txt_MinReader, "one", 1,
            "Reader Min/Max Power: \"one\" is not a number.\r\nType it with digits and a decimal point, such as "
            "1.50.\r\nNothing was applied or saved." },
        { "an uncut lens's axis past 180", &Frm_GetOptions::Txt_LensAxis, "200", 1,
            "Default Axis for single Lens entry: \"200\" is not a whole number from 0 to 180.\r\nType it with digits "
            "only, such as 90.\r\nNothing was applied or saved." },
        // Unprotected, it would move the entry screen to number 1.
        { "a thousands separator in the next number", &Frm_GetOptions::Txt_NextNumber, "1,250", 1,
            "Previous Next Number: \"1,250\" is not a number.\r\nType it with digits only, such as 00001.\r\n"
            "Nothing was applied or saved.",
            &Frm_GetOptions::Chk_Unprotect },
        // It would have the next update load take every update again from 1.
        { "letters in the last update number, in Spanish", &Frm_GetOptions::Txt_LastUpdateNr, "abc", 2,
            "Ultimo Numero Actualizado usado: «abc» no es un número.\r\nEscríbalo solo con cifras, como 00001.\r\n"
            "No se aplicó ni se guardó nada.",
            &Frm_GetOptions::Chk_UnprotectUpdate },
        // From a damaged options file: every save, load and rewrite would fail
        // on it. The symbol \u2400 stands for the NUL typed into the box.
        { "a NUL in the inventory folder", &Frm_GetOptions::Txt_FilePath, "C:\\Data\u2400\\", 1,
            "Path to collection files within \"My Documents\": \"C:\\Data\u2400\\\" is not a folder name.\r\nIt "
            "holds a NUL or other control character, which no folder name can hold. Tick \"No File Output or "
            "input.\" and untick it to put the folder in \"My Documents\" back.\r\nNothing was applied or saved.",
            nullptr, true },
        { "a tab in the inventory folder, in Spanish", &Frm_GetOptions::Txt_FilePath, "C:\\Da\tta\\", 2,
            "Directorio de recolección de los archivos en \"Mis Documentos\": «C:\\Da\u2409ta\\» no es un nombre de "
            "carpeta.\r\nContiene un carácter NUL u otro carácter de control, que ningún nombre de carpeta puede "
            "tener. Marque «Sin Entrada o Salida de Archivo.» y desmárquela para volver a poner la carpeta de «Mis "
            "Documentos».\r\nNo se aplicó ni se guardó nada." },
    };
    for (const RefusedLimit& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The dialog must really be open here, because the checks below ask whether it stays
        // visible and where its focus is.
        options().show();
        if (c.language == 2)
            options().Chk_SelectSpanish->click();
        // Ticked before anything is typed, as an operator would have to do, because the box is
        // locked until then.
        if (c.unprotect)
            (options().*c.unprotect)->click();
        TextBox* box = options().*c.box;
        // Kept so that the box can be mended further down, when Continue has to succeed, and so
        // that the number on the main form can be shown not to have moved.
        const QString before = box->text();
        const QString numberBefore = main().Txt_InventoryNr->text();
        const QString typed = QString::fromUtf8(c.typed).replace(QChar(0x2400), QChar(0));
        box->setText(typed);
        // Clears what earlier cases recorded, so that the count of one below speaks of this click
        // alone. The answer has to be lined up before the click, as the message is asked for while
        // the click is being handled.
        ScriptedDialogs::instance().reset();
        ScriptedDialogs::instance().answer(platform::MsgAnswer::Ok);
        (c.byContinue ? options().Cmd_Continue : options().Cmd_Save)->click();

        // Asserted because front() on an empty list is undefined; without a message the test has
        // to stop here.
        ASSERT_EQ(ScriptedDialogs::instance().messages().size(), 1u);
        const platform::MessageRequest& message = ScriptedDialogs::instance().messages().front();
        EXPECT_EQ(message.text, QString::fromUtf8(c.message));
        EXPECT_EQ(message.icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(options().isVisible());
        // This asks the dialog for its own focus widget, which is known even when the window is
        // not the active one, so the check does not depend on the desktop the tests run on.
        EXPECT_EQ(options().focusWidget(), box);
        EXPECT_EQ(box->text(), typed) << "left for the operator to mend";
        // Proof that the limits are examined before anything is applied: a refusal halfway through
        // could already have moved the entry screen.
        EXPECT_EQ(main().Txt_InventoryNr->text(), numberBefore);
        EXPECT_EQ(optionsOnDisk(), written(firstSetUpLine()));

        // The refused save asked nothing of the Continue that follows.
        box->setText(before);
        // With the box mended, Continue goes through and applies the chosen language for the run.
        // The file has to stay as it was, since a refused Save does not count as one that was
        // pressed.
        options().Cmd_Continue->click();
        EXPECT_FALSE(options().isVisible());
        EXPECT_EQ(optionsOnDisk(), written(firstSetUpLine()));
        EXPECT_EQ(main().LanguageNumber, c.language);
        Forms::unloadAll();
        writeOptions(firstSetUpLine());
        start();
    }
}

TEST_F(ApplyOptionsTest, UnprotectedNextNumberBecomesTheCurrentNumber)
{
    // Ticking the box unlocks the number, which is otherwise only shown. The lock is checked
    // first, since setText from code would work on a locked box too.
    options().Chk_Unprotect->setValue(1);
    EXPECT_FALSE(options().Txt_NextNumber->Locked());
    options().Txt_NextNumber->setText(QStringLiteral("00250"));
    options().Cmd_Continue->click();
    // Continue takes the number over and protects the box again, so an unprotected number holds
    // for a single Continue.
    checkAll({
        { Main, "Txt_InventoryNr", Text, "00250" },
        { State, "InventoryNumber", Value, "250" },
        { Options, "Chk_Unprotect", Ticked, "0" },
        { Options, "Txt_NextNumber", Locked, "1" },
    });

    // Ticked anew because the Continue above cleared it. The typed 99999 lies past the upper end
    // and is brought down to 32401 instead of being refused.
    options().Chk_Unprotect->setValue(1);
    options().Txt_NextNumber->setText(QStringLiteral("99999"));
    options().Cmd_Continue->click();
    EXPECT_EQ(main().InventoryNumber, 32401);
}

TEST_F(ApplyOptionsTest, KeyboardTicksManualEntryAndKeepsTheCaptureButtonWhileAskedTo)
{
    // The fixture has already started a run on the first set-up line. The bar-code line is
    // therefore written and the forms unloaded before a second start, which then comes up with the
    // capture button in use.
    writeOptions(lineWith({ { 1, "BARCODE INPUT" } }));
    Forms::unloadAll();
    start();
    // While this is set, a change to the keyboard leaves the capture button on the main form. It
    // is set before Continue, which is where the button is shown or hidden.
    main().KeyboardNoSave = true;
    options().Opt_KeyboardInput->setValue(true);
    options().Cmd_Continue->click();
    checkAll({
        { State, "TypeLensmeter", Value, "KEYBOARD INPUT" },
        { State, "FormStartup", Value, "1" },
        { Main, "Chk_Enter", Ticked, "1" },
        { Main, "Cmd_BarCapture", Visible, "1" },
        { Main, "Lbl_TypeLensmeter", Text, "USING:    MANUAL  ENTRY  PROCEDURE" },
    });

    // Nothing in the dialog changes between the two calls, so it is this flag alone that makes the
    // second Continue hide the button.
    main().KeyboardNoSave = false;
    options().Cmd_Continue->click();
    // The leading colons pick the function; inside this namespace the bare name is the enumerator
    // that the tables use.
    EXPECT_FALSE(::Visible(main().Cmd_BarCapture));
}

// The bar-code window's To Keyboard writes the keypad into the options file
// only when a Save to File earlier in the run makes Continue write it; the
// status line says what the next start will come up in.
TEST_F(ApplyOptionsTest, ToKeyboardSaysWhetherTheOptionsFileNowNamesTheKeypad)
{
    // Each row pairs what the file names afterwards with how the status line must begin. The two
    // have to agree: the text may speak of the next start only when KEYBOARD INPUT really stands
    // in the file. For a failed write only the opening is given, as the reason follows it.
    const struct {
        const char* behaviour;
        const char* language; // options field 31
        bool savedToFile;
        bool writeFails;
        const char* instrumentOnDisk;
        const char* status; // its start
        bool refusal;
    } cases[] = {
        { "no Save to File in the run", "1", false, false, "BARCODE INPUT",
            "Input is now the keypad, for this run only; the options file is unchanged.", false },
        { "no Save to File in the run, in Spanish", "2", false, false, "BARCODE INPUT",
            "Ahora se usa el teclado, solo en esta sesión; el archivo de opciones no cambia.", false },
        { "after a Save to File", "1", true, false, "KEYBOARD INPUT",
            "Input is now the keypad; the options file says so, for the next start too.", false },
        { "after a Save to File, in Spanish", "2", true, false, "KEYBOARD INPUT",
            "Ahora se usa el teclado; el archivo de opciones lo dice, también para el próximo inicio.", false },
        { "a write that fails", "1", true, true, "BARCODE INPUT",
            "Input is now the keypad, for this run only.  Options file not saved: ", true },
        { "a write that fails, in Spanish", "2", true, true, "BARCODE INPUT",
            "Ahora se usa el teclado, solo en esta sesión.  No se guardó el archivo de opciones: ", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Forms::unloadAll();
        // Field 31 sets the language from the start, so the dialog need not be touched for it and
        // no Save is needed that would spoil the rows without one.
        writeOptions(lineWith({ { 1, "BARCODE INPUT" }, { 31, c.language } }));
        start();
        if (c.savedToFile)
            options().Cmd_Save->click();
        // Set only after the Save above, whose own write has to succeed. In the failing rows it is
        // then the write caused by the switch to the keypad that goes wrong, not the earlier one.
        platform::setReplaceFailureForTest(c.writeFails);
        bool switched = false;
        // The capture click below opens the window and returns only when it closes, so the press
        // on its button is queued beforehand and runs while the window is up.
        QTimer::singleShot(0, &Forms::BarReader(), [&switched] {
            Frm_BarReader& bar = Forms::BarReader();
            // If the window did not open, the lambda leaves without a click and the flag stays
            // false, so the test fails on that flag with a clear cause.
            if (!bar.isVisible())
                return;
            QTest::mouseClick(bar.Cmd_SwitchKeyboard, Qt::LeftButton);
            switched = true;
        });
        QTest::mouseClick(main().Cmd_BarCapture, Qt::LeftButton);
        platform::setReplaceFailureForTest(false);

        EXPECT_TRUE(switched);
        EXPECT_FALSE(Forms::BarReader().isVisible());
        EXPECT_EQ(main().TypeLensmeter, QStringLiteral("KEYBOARD INPUT"));
        EXPECT_TRUE(main().Txt_Status->text().startsWith(QString::fromUtf8(c.status)))
            << main().Txt_Status->text().toStdString();
        // Only a failed write is coloured as a warning; a switch that is meant for this run alone
        // is ordinary news and stays white.
        EXPECT_EQ(BackColor(main().Txt_Status), c.refusal ? platform::colorFromBgr(0x0080FFFF) : QColor(Qt::white));
        // Cuts the line at its first comma, which leaves field 1, the instrument. The other fields
        // do not matter here.
        EXPECT_EQ(optionsOnDisk().left(optionsOnDisk().indexOf(',')), QByteArray(c.instrumentOnDisk));
    }
}

TEST_F(ApplyOptionsTest, StockChoosesThePaperOfTheCurrentPrinter)
{
    // The code of a paper belongs to a printer, so the current printer is set before Continue
    // looks the name up.
    platform::setCurrentPrinter(QStringLiteral("Label Writer"));
    options().Cmd_Continue->click();
    EXPECT_EQ(main().PrinterFormName, QStringLiteral("30256 Shipping"));
    EXPECT_EQ(main().PaperID, 21);
    // The code has to arrive in the platform layer as well as in the form's own PaperID; holding
    // it in the form alone would not change what is printed on.
    EXPECT_EQ(platform::currentPaperSize(), 21);

    // A stock with no paper name of its own keeps the one before.
    options().Opt_PrintBriefOnly->setValue(true);
    // The printer form name must survive this change of stock, so the check below expects the name
    // that the first Continue found.
    options().Cmb_PrintBriefOnly->setText(QStringLiteral("30336 Short Address Label"));
    options().Cmd_Continue->click();
    EXPECT_EQ(main().PrinterFormName, QStringLiteral("30256 Shipping"));
}

// A start with one instrument followed by a choice of another in the dialog. The start key is
// written to field 1 as the file spells it, and the button is a pointer to a member, since each
// case has new forms.
struct SerialCarryOver {
    const char* behaviour;
    const char* startKey;
    OptionButton* Frm_GetOptions::*chosen;
    std::vector<Expect> expects;
};

// The apply command sets the line settings only, apart from the Nikon.
TEST_F(ApplyOptionsTest, ContinueKeepsTheHandshakingOfTheStartSaveForTheNikon)
{
    // In the first case the line settings become the Topcon's 2400,n,8,1 while the handshaking
    // stays at the 0 of the start. In the last, the settings change to 2400,e,7,1 and the 2 of the
    // Nidek start remains. The keypad start in between shows the Nikon bringing a 2 of its own
    // through Continue.
    const SerialCarryOver cases[] = {
        { "the Topcon after a start with the Nikon keeps handshaking 0", "NIKON NL-2",
            &Frm_GetOptions::Opt_Topcon_CL100,
            {
                { State, "Settings", Value, "2400,n,8,1" },
                { State, "Handshaking", Value, "0" },
            } },
        { "the Nikon gets its own handshaking and DTR", "KEYBOARD INPUT", &Frm_GetOptions::Opt_Nikon_NL2,
            {
                { State, "Settings", Value, "9600,n,8,1" },
                { State, "Handshaking", Value, "2" },
            } },
        { "a lensmeter after a start with the Nidek keeps its RTS/CTS", "LM-1000", &Frm_GetOptions::Opt_TomeyTL900,
            {
                { State, "Settings", Value, "2400,e,7,1" },
                { State, "Handshaking", Value, "2" },
            } },
    };
    for (const SerialCarryOver& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Each case needs a true start with its own instrument, because the handshaking under test
        // is the one left by that start and not by the case before.
        Forms::unloadAll();
        writeOptions(lineWith({ { 1, c.startKey } }));
        start();
        (options().*c.chosen)->setValue(true);
        options().Cmd_Continue->click();
        checkAll(c.expects);
    }
}

} // namespace
