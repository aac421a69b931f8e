#include "platform/early_loads.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The plugins load on a thread of their own while the main thread reads
// images: every format is read whole, whether its plugin was loaded by the
// other thread or is still being loaded.
TEST(EarlyLoads, ImagesReadOnTheMainThreadWhileAndAfterThePluginsLoad)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList files;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(QStringLiteral("picture.%1").arg(QString::fromLatin1(format)));
        if (QImageWriter(path, format).write(image))
            files.append(path);
    }
    ASSERT_GE(files.size(), 2) << "at least the built-in formats and one plugin's";

    platform::beginImagePluginLoad();
    platform::beginImagePluginLoad();
    for (int round = 0; round < 2; ++round) {
        for (const QString& path : files) {
            SCOPED_TRACE(path.toStdString());
            QImageReader reader(path);
            EXPECT_FALSE(reader.format().isEmpty());
            EXPECT_EQ(reader.read().size(), QSize(12, 8)) << reader.errorString().toStdString();
        }
    }
}

// Begun after the application object here (the tests' main makes it first),
// the set-up still ends in the fonts the application draws with.
TEST(EarlyLoads, FontsSetUpBesideTheStartAreTheApplicationsFonts)
{
    platform::awaitFontSetUp();
    platform::beginFontSetUp();
    platform::awaitFontSetUp();
    platform::awaitFontSetUp();
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_TRUE(families.contains(QFontInfo(QApplication::font()).family()));
}

// Connected before any control exists, the bridge still names each control
// captioned and shown afterwards, and asked again it changes nothing.
TEST(EarlyLoads, ControlsMadeAfterTheAccessibilityConnectionAreNamed)
{
    platform::connectAccessibility();
    platform::connectAccessibility();
    QLabel label(QStringLiteral("Inventory"));
    label.show();
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->text(QAccessible::Name), QStringLiteral("Inventory"));
}

} // namespace
