#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "platform/file_lookup.h"
#include "platform/known_folders.h"
#include "platform/text_file.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

using enum In;
using enum Aspect;

class OptionsFileTextTest : public OptionsStartTest {
protected:
    void writeOptionsBytes(const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(optionsFolder()));
        QFile file(platform::resolvePath(optionsFile()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static void clickMark(QAbstractButton* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
};

// A volunteer whose user name is Greek: the data folder under it and the
// initials typed in Greek come back at the next start, and the inventory
// there is found.
TEST_F(OptionsFileTextTest, AFolderAndInitialsBeyondTheCodePageSurviveARestart)
{
    const QString documents = QDir::toNativeSeparators(m_root.filePath(QString::fromUtf8("Έγγραφα Γιώργου")));
    const QString separator = platform::folderSeparator();
    const QString dataFolder = documents + separator + QStringLiteral("Glasses_Data") + separator;
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    ASSERT_TRUE(QFile(dataFolder + QStringLiteral("Total_Inventory.txt")).open(QIODevice::WriteOnly));
    writeOptions(lineWith({ { 3, "NOFILE" }, { 16, "NO" } }));
    start();
    platform::setKnownFolderOverride(platform::KnownFolder::MyDocuments, documents);

    options().show();
    clickMark(options().Chk_ReadFileIntoMemory); // file output back on, under My Documents
    ASSERT_EQ(options().Txt_FilePath->text(), dataFolder);
    main().Txt_Initials->clear();
    // Typed as a Greek keyboard sends them: keys with text of their own.
    for (const QChar letter : QString::fromUtf8("ΓΠ"))
        QTest::sendKeyEvent(QTest::Click, main().Txt_Initials, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    QTest::mouseClick(options().Cmd_Save, Qt::LeftButton);

    Forms::unloadAll();
    start();
    checkAll({
        { Options, "Txt_FilePath", Text, dataFolder.toUtf8().constData() },
        { State, "Filepath", Value, dataFolder.toUtf8().constData() },
        { Main, "Txt_Initials", Text, "ΓΠ" },
        { Options, "Chk_ReadFileIntoMemory", Ticked, "1" },
    });
    EXPECT_FALSE(main().InputFileOpenError) << main().Txt_Status->text().toStdString();
}

// Saved by an editor as UTF-8, the file starts with a byte-order mark: the
// lensmeter it names is still the one in use, and no message says otherwise.
TEST_F(OptionsFileTextTest, AByteOrderMarkHidesNoLensmeter)
{
    writeOptionsBytes(
        "\xEF\xBB\xBF" + (lineWith({ { 1, "REICHERT AL200" }, { 23, "JÉ" } }) + QStringLiteral("\r\n")).toUtf8());
    start();
    EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
    checkAll({
        { State, "TypeLensmeter", Value, "REICHERT AL200" },
        { Options, "Opt_ReichertAL200", Selected, "1" },
        { Main, "Txt_Initials", Text, "JÉ" },
    });
}

// A file cut to nothing or zeroed by a lost write names no setting: the
// start offers the first set-up, not a run with file output off and printing
// on, and saving it keeps the inventory folder.
TEST_F(OptionsFileTextTest, AFileThatHoldsNoSettingBringsTheFirstSetUp)
{
    const std::pair<const char*, QByteArray> files[] = {
        { "cut to nothing", "" },
        { "a line end alone", "\r\n" },
        { "zeroed", QByteArray(300, '\0') },
    };
    for (const auto& [behaviour, bytes] : files) {
        SCOPED_TRACE(behaviour);
        writeOptionsBytes(bytes);
        bool shownModally = false;
        QTimer::singleShot(0, &options(), [&shownModally] {
            Frm_GetOptions& dialog = OptionsStartTest::options();
            shownModally = dialog.isVisible() && dialog.isModal();
            QTest::mouseClick(dialog.Cmd_Save, Qt::LeftButton);
        });
        start();
        EXPECT_TRUE(shownModally);
        EXPECT_TRUE(ScriptedDialogs::instance().messages().empty());
        EXPECT_EQ(optionsOnDisk(), platform::encodeLines({ firstSetUpLine() }));
        checkAll({
            { Options, "Chk_NOPATH", Ticked, "0" },
            { Options, "Opt_PrintOFF", Selected, "1" },
            { Main, "Lbl_NOFILE", Visible, "0" },
        });
        Forms::unloadAll();
        ScriptedDialogs::instance().reset();
    }
}

} // namespace
