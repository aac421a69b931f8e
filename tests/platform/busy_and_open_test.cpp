#include "platform/busy_guard.h"
#include "platform/desktop_open.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BusyGuard, ASecondRequestIsSkippedUntilTheFirstReturns)
{
    platform::BusyFlag flag;
    {
        platform::BusyGuard first(flag);
        ASSERT_TRUE(first.acquired());
        EXPECT_TRUE(flag.isSet());
        platform::BusyGuard nested(flag);
        EXPECT_FALSE(nested.acquired());
    }
    EXPECT_FALSE(flag.isSet()) << "the nested guard must not release the first one's hold";
    EXPECT_TRUE(platform::BusyGuard(flag).acquired());
}

struct RecordedViewer {
    std::vector<std::pair<platform::ViewerKind, QString>> requests;
    RecordedViewer()
    {
        platform::setViewerForTest([this](platform::ViewerKind kind, const QString& path) {
            requests.emplace_back(kind, path);
            return platform::OpenResult { true, false, {} };
        });
    }
    ~RecordedViewer() { platform::setViewerForTest({}); }
};

TEST(DesktopOpen, ThePathReachesTheViewerUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a $(b) ;c \"d\" & e.txt"));
    QFile(path).open(QIODevice::WriteOnly);
    RecordedViewer viewer;
    EXPECT_TRUE(platform::openTextFile(path).ok);
    EXPECT_TRUE(platform::openDocument(path).ok);
    ASSERT_EQ(viewer.requests.size(), 2u);
    EXPECT_EQ(viewer.requests[0], std::make_pair(platform::ViewerKind::TextFile, path));
    EXPECT_EQ(viewer.requests[1].first, platform::ViewerKind::Document);
}

TEST(DesktopOpen, AMissingFileStartsNoViewer)
{
    QTemporaryDir dir;
    RecordedViewer viewer;
    const platform::OpenResult result = platform::openDocument(dir.filePath(QStringLiteral("gone.pdf")));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.missing);
    EXPECT_TRUE(viewer.requests.empty());
}

} // namespace
