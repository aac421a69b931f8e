// A report opened in Notepad, for real: the process in the system's process
// list with the report's path on its command line, then ended.
#include "platform/desktop_open.h"
#include "support/child_helper.h"
#include "support/test_files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>

#include <tlhelp32.h>
#include <winternl.h>

#include <string>
#include <vector>

namespace {

// The command line of a running process, read from its process parameters;
// empty when it cannot be read.
QString commandLineOf(HANDLE process)
{
    using Query = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    // The step through void* turns the looked-up address into a pointer of another signature
    // without a warning about mismatched function types.
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic {};
    PEB peb {};
    RTL_USER_PROCESS_PARAMETERS parameters {};
    // The addresses found here belong to the other process, so each structure is copied over
    // before its pointers are used. The order matters: the query gives the PEB's address, the PEB
    // gives that of the parameters, and a failed step stops the chain.
    if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0
        || !ReadProcessMemory(process, basic.PebBaseAddress, &peb, sizeof peb, nullptr)
        || !ReadProcessMemory(process, peb.ProcessParameters, &parameters, sizeof parameters, nullptr))
        return {};
    // Length counts bytes without a terminating null, so 84 bytes make a string of 42 two-byte
    // characters.
    std::wstring text(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    if (!ReadProcessMemory(process, parameters.CommandLine.Buffer, text.data(), parameters.CommandLine.Length, nullptr))
        return {};
    return QString::fromStdWString(text);
}

struct Running {
    DWORD id;
    QString commandLine;
};

// A Notepad that cannot be opened or read stays in the list with an empty command line, so its id
// can still be checked.
std::vector<Running> runningNotepads()
{
    std::vector<Running> found;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry {};
    // Process32FirstW fails unless the structure's size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, L"notepad.exe") != 0)
            continue;
        const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, entry.th32ProcessID);
        found.push_back({ entry.th32ProcessID, process ? commandLineOf(process) : QString() });
        if (process)
            CloseHandle(process);
    }
    CloseHandle(snapshot);
    return found;
}

void endProcess(DWORD id)
{
    const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    if (!process)
        return;
    TerminateProcess(process, 0);
    // TerminateProcess only starts the ending; without this wait, the caller's next process list
    // could still hold the id.
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
}

TEST(Notepad, TheReportOpensInNotepadWithItsPath)
{
    if (qEnvironmentVariableIsSet("WINEPREFIX") && qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "Notepad under Wine needs a display: run the tests with DISPLAY naming one (Xvfb)";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Daily Report & 2.txt"));
    testfiles::writeFile(path, "Glasses counted: 3\r\n");

    ASSERT_TRUE(platform::openTextFile(path).ok);
    // Qt's paths use forward slashes, while the command line is expected to hold backslashes.
    const QString nativePath = QDir::toNativeSeparators(path);
    std::vector<Running> ours;
    QDeadlineTimer giveUp(childhelper::kStartMs);
    while (ours.empty() && !giveUp.hasExpired()) {
        // Matching on the path, in a fresh temporary folder, leaves out Notepads that were already
        // open, so the test ends none of those.
        for (const Running& notepad : runningNotepads()) {
            if (notepad.commandLine.contains(nativePath, Qt::CaseInsensitive))
                ours.push_back(notepad);
        }
        QThread::msleep(20);
    }
    QStringList seen;
    for (const Running& notepad : runningNotepads())
        seen << notepad.commandLine;
    // Two matches in one pass fail here as well as none, and the fatal check guards the uses of
    // ours[0] below.
    ASSERT_EQ(ours.size(), 1u) << "no Notepad with " << nativePath.toStdString() << " in the process list, only "
                               << seen.join(u" | ").toStdString();
    // The closing quote must directly follow the path, which shows that its spaces and ampersand
    // arrived as one quoted argument.
    EXPECT_TRUE(ours[0].commandLine.endsWith(u'"' + nativePath + u'"')) << ours[0].commandLine.toStdString();
    endProcess(ours[0].id);
    for (const Running& notepad : runningNotepads())
        EXPECT_NE(notepad.id, ours[0].id) << "Notepad did not end";
}

} // namespace

#else

TEST(Notepad, TheReportOpensInNotepadWithItsPath)
{
    GTEST_SKIP() << "Notepad is the Windows program's text viewer; elsewhere the desktop's own opens the report";
}

#endif
