#include "store/text_helpers.h"

#include "platform/clock.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

TEST(TextHelpers, FixLength)
{
    EXPECT_EQ(FixLength(QStringLiteral("2.25"), 6), QStringLiteral("  2.25"));
    EXPECT_EQ(FixLength(QStringLiteral("-12.25"), 6), QStringLiteral("-12.25"));
    EXPECT_EQ(FixLength(QStringLiteral("-100.00"), 6), QStringLiteral("******"));
    EXPECT_EQ(FixLength(QStringLiteral("90"), 3), QStringLiteral(" 90"));
    EXPECT_EQ(FixLength(QStringLiteral("x"), 0), QString());
}

TEST(TextHelpers, RemSpaceDropsTheFirstTwoBlanks)
{
    EXPECT_EQ(RemSpace(QStringLiteral(" 124")), QStringLiteral("124"));
    EXPECT_EQ(RemSpace(QStringLiteral("1 2 3")), QStringLiteral("123"));
    EXPECT_EQ(RemSpace(QStringLiteral("1 2 3 4")), QStringLiteral("123 4"));
    EXPECT_EQ(RemSpace(QStringLiteral("12")), QStringLiteral("12"));
}

TEST(TextHelpers, CombineDateTimeIgnoresRegionalSettings)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    platform::setClockForTest(QDateTime(QDate(2022, 1, 17), QTime(15, 5, 9)));
    EXPECT_EQ(CombineDateTime(QStringLiteral("x")), QStringLiteral("x1-17-2022 3-05-09-PM"));
    platform::setClockForTest(QDateTime(QDate(2022, 3, 5), QTime(9, 7, 3)));
    EXPECT_EQ(CombineDateTime(QString()), QStringLiteral("3-5-2022 9-07-03-AM"));
    QLocale::setDefault(before);
}

TEST(TextHelpers, CleanFieldTextLeavesNoDelimiter)
{
    EXPECT_EQ(cleanFieldText(QStringLiteral("A,B\\C\r\n\"D\"")), QStringLiteral("A-B-C---D-"));
}

// A reason only the system could give is still told in Spanish when its
// kind is known; the English session keeps the system's words.
TEST(TextHelpers, FileFailureReasonTellsTheSystemsKnownReasonsInSpanish)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Total_Inventory.txt"));
    const QString folder = QDir::toNativeSeparators(dir.path());
    // The system's codes: Windows' own there, errno's elsewhere.
#ifdef Q_OS_WIN
    const int diskFull = ERROR_DISK_FULL, refused = ERROR_ACCESS_DENIED, inUse = ERROR_SHARING_VIOLATION,
              unreachable = ERROR_BAD_NETPATH;
#else
    const int diskFull = ENOSPC, refused = EACCES, inUse = EBUSY, unreachable = EHOSTUNREACH;
#endif
    const struct {
        const char* behaviour;
        QString reason;
        QString spanish;
    } cases[] = {
        { "disk full", qt_error_string(diskFull), QStringLiteral("no queda espacio en el disco de ") + folder },
        { "access refused", qt_error_string(refused),
            QStringLiteral("el sistema denegó el acceso a ") + QDir::toNativeSeparators(path) },
        { "file in use", qt_error_string(inUse),
            QStringLiteral("otro programa está usando ") + QDir::toNativeSeparators(path) },
        { "network out of reach", qt_error_string(unreachable),
            QStringLiteral("no se puede llegar a la carpeta de red ") + folder },
        { "another reason keeps its words", QStringLiteral("odd"), QStringLiteral("el sistema no lo permitió: odd") },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileFailureReason(2, path, c.reason), c.spanish) << c.behaviour;
        EXPECT_EQ(fileFailureReason(1, path, c.reason), c.reason) << c.behaviour;
    }
}

} // namespace
