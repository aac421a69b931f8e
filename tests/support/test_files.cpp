#include "support/test_files.h"

#include "platform/file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace testfiles {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

int openDescriptorCount()
{
#ifdef Q_OS_WIN
    DWORD handles = 0;
    return GetProcessHandleCount(GetCurrentProcess(), &handles) ? int(handles) : -1;
#else
    // The listing holds one of its own while it reads.
    const QDir open(QStringLiteral("/proc/self/fd"));
    if (!open.exists())
        return -1;
    return int(open.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size()) - 1;
#endif
}

bool makeNamedPipe(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
}

HeldByAnotherProgram::HeldByAnotherProgram(const QString& path)
{
#ifdef Q_OS_WIN
    const HANDLE handle = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ, 0, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE) << path.toStdString();
    if (handle != INVALID_HANDLE_VALUE)
        m_handle = handle;
#else
    const QString name = QFileInfo(path).fileName();
    for (const platform::FileStep step : { platform::FileStep::Open, platform::FileStep::Read })
        platform::armFileFaultForTest(
            { .step = step, .fileName = name, .times = -1, .problem = platform::FileProblem::InUse });
#endif
}

HeldByAnotherProgram::~HeldByAnotherProgram()
{
#ifdef Q_OS_WIN
    if (m_handle)
        CloseHandle(m_handle);
#else
    platform::clearFileFaultsForTest();
#endif
}

} // namespace testfiles
