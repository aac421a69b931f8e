/*
 * Pins the exact output of the small text helpers that pad fields, drop blanks, stamp names with
 * the time, clean field text and word file failures. Language 1 is English and 2 is Spanish. The
 * first failure test feeds single system messages to fileFailureReason, and the second puts such
 * reasons into the program's own texts to check the punctuation where they meet. The temporary
 * folders serve just to give real paths.
 */
#include "store/text_helpers.h"

#include "platform/clock.h"
#include "store/save_rules.h"
#include "store/torn_tail.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Text is set to the right within the width, and text that is too long becomes asterisks instead
// of being cut to a wrong number. "-12.25" fills six places exactly, while "-100.00" needs seven
// and gives six asterisks. Width 0 leaves nothing.
TEST(TextHelpers, FixLength)
{
    EXPECT_EQ(FixLength(QStringLiteral("2.25"), 6), QStringLiteral("  2.25"));
    EXPECT_EQ(FixLength(QStringLiteral("-12.25"), 6), QStringLiteral("-12.25"));
    EXPECT_EQ(FixLength(QStringLiteral("-100.00"), 6), QStringLiteral("******"));
    EXPECT_EQ(FixLength(QStringLiteral("90"), 3), QStringLiteral(" 90"));
    EXPECT_EQ(FixLength(QStringLiteral("x"), 0), QString());
}

// "1 2 3 4" has three blanks; two go and the third stays, giving "123 4".
TEST(TextHelpers, RemSpaceDropsTheFirstTwoBlanks)
{
    EXPECT_EQ(RemSpace(QStringLiteral(" 124")), QStringLiteral("124"));
    EXPECT_EQ(RemSpace(QStringLiteral("1 2 3")), QStringLiteral("123"));
    EXPECT_EQ(RemSpace(QStringLiteral("1 2 3 4")), QStringLiteral("123 4"));
    EXPECT_EQ(RemSpace(QStringLiteral("12")), QStringLiteral("12"));
}

TEST(TextHelpers, CombineDateTimeIgnoresRegionalSettings)
{
    // Keeps the default locale of the moment, which the last line of the test puts back for the
    // tests that follow.
    const QLocale before;
    // German dates use full stops and a 24-hour clock, so a helper that followed the locale would
    // not give 1-17-2022 or PM.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 15:05:09 becomes 3-05-09-PM: the hour has no leading zero, minutes and seconds do, and the
    // stamp follows the prefix with nothing between.
    platform::setClockForTest(QDateTime(QDate(2022, 1, 17), QTime(15, 5, 9)));
    EXPECT_EQ(CombineDateTime(QStringLiteral("x")), QStringLiteral("x1-17-2022 3-05-09-PM"));
    platform::setClockForTest(QDateTime(QDate(2022, 3, 5), QTime(9, 7, 3)));
    EXPECT_EQ(CombineDateTime(QString()), QStringLiteral("3-5-2022 9-07-03-AM"));
    QLocale::setDefault(before);
}

// A comma, backslash, quote, CR or LF in a field could break up a record line. One hyphen replaces
// each character, so CR, LF and a quote in a row give three.
TEST(TextHelpers, CleanFieldTextLeavesNoDelimiter)
{
    EXPECT_EQ(cleanFieldText(QStringLiteral("A,B\\C\r\n\"D\"")), QStringLiteral("A-B-C---D-"));
}

// A reason only the system could give is still told in Spanish when its
// kind is known; the English session keeps the system's words, but for a
// file another program holds, which both name; neither ends in a stop.
TEST(TextHelpers, FileFailureReasonTellsTheSystemsKnownReasonsInSpanish)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Total_Inventory.txt"));
    const QString shown = QDir::toNativeSeparators(path);
    // The full disk and the unreachable network are told of the folder, the other known reasons of
    // the file.
    const QString folder = QDir::toNativeSeparators(dir.path());
    // The system's codes: Windows' own there, errno's elsewhere.
#ifdef Q_OS_WIN
    const int diskFull = ERROR_DISK_FULL, refused = ERROR_ACCESS_DENIED, inUse = ERROR_SHARING_VIOLATION,
              unreachable = ERROR_BAD_NETPATH;
#else
    const int diskFull = ENOSPC, refused = EACCES, inUse = EBUSY, unreachable = EHOSTUNREACH;
#endif
    // Takes off one closing stop, as the English reason is expected to.
    const auto withoutStop = [](QString words) { return words.endsWith(u'.') ? words.chopped(1) : words; };
    // A row with the path before the system's words must give the same sentence as the bare words,
    // so the file is not named twice.
    const struct {
        const char* behaviour;
        QString reason;
        QString spanish;
        QString english; // empty: the system's words
    } cases[] = {
        { "disk full", qt_error_string(diskFull), QStringLiteral("no queda espacio en el disco de ") + folder, {} },
        { "access refused", qt_error_string(refused), QStringLiteral("el sistema denegó el acceso a ") + shown, {} },
        { "file in use", qt_error_string(inUse), shown + QStringLiteral(" está abierto en otro programa"),
            shown + QStringLiteral(" is open in another program") },
        { "file in use, after the writer's name of it", shown + QStringLiteral(": ") + qt_error_string(inUse),
            shown + QStringLiteral(" está abierto en otro programa"),
            shown + QStringLiteral(" is open in another program") },
        { "network out of reach", qt_error_string(unreachable),
            QStringLiteral("no se puede llegar a la carpeta de red ") + folder, {} },
        { "another reason keeps its words", QStringLiteral("odd"), QStringLiteral("el sistema no lo permitió: odd"),
            {} },
        { "the system's full stop goes", QStringLiteral("The drive went away."),
            QStringLiteral("el sistema no lo permitió: The drive went away"), QStringLiteral("The drive went away") },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileFailureReason(2, path, c.reason), c.spanish) << c.behaviour;
        EXPECT_EQ(fileFailureReason(1, path, c.reason), c.english.isEmpty() ? withoutStop(c.reason) : c.english)
            << c.behaviour;
    }
}

// Some systems end their words with a full stop ("Sharing violation.",
// "There is not enough space on the disk."). Every text of ours that a reason
// goes into, filled with one as the program prepares it, has no second stop
// after it, nor a semicolon, comma, colon or bracket after that stop.
TEST(TextHelpers, NoTextPutsAStopOrMarkAfterTheSystemsFullStop)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Total_Inventory.txt"));
    const QString shown = QDir::toNativeSeparators(path);
    // Blanks between the stop and the next mark count too. An ellipsis also matches, so a text
    // with a placeholder cannot contain one.
    static const QRegularExpression doubled(QStringLiteral("\\.\\s*[.;:,)]"));
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // The second sample ends in two blanks, so the stop has to be found behind them.
    for (const QString& words : { QStringLiteral("Sharing violation."),
             QStringLiteral("There is not enough space on the disk.  "), QStringLiteral("Access is denied.") }) {
        for (const int language : { 1, 2 }) {
            SCOPED_TRACE(testing::Message() << words.toStdString() << ", language " << language);
            const QString reason = fileFailureReason(language, path, shown + QStringLiteral(": ") + words);
            // Walks the enum by number, which needs its values to run from 0 without gaps up to
            // Count. A text added before Count is then checked without a change here.
            for (int key = 0; key < static_cast<int>(OwnText::Count); ++key) {
                QString text = ownText(language, static_cast<OwnText>(key));
                if (!text.contains(placeholder))
                    continue;
                // The reason goes into each placeholder, whatever the program puts there, so every
                // spot is tried.
                text.replace(placeholder, reason);
                EXPECT_FALSE(text.contains(doubled)) << text.toStdString();
            }
            // These are put together from several parts by code, so the walk over single texts
            // cannot show how their joins look.
            const QString made[] = {
                pairNotSavedText(language, path, shown + QStringLiteral(": ") + words),
                tailRepairText({ TailRepair::Failed, {}, shown + QStringLiteral(": ") + words, path }, language),
                fileNotReadReason(language, path, words) + ownText(language, OwnText::NoRecordLoaded),
                reasonInSentence(words) + QStringLiteral("."),
            };
            for (const QString& text : made)
                EXPECT_FALSE(text.contains(doubled)) << text.toStdString();
        }
    }
}

} // namespace
