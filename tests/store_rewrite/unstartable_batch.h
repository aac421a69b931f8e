#pragma once

#include "support/test_files.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#endif

// Tallyra's batch file in place, but one the program cannot start while this
// lives. Linux starts it itself, so there it lacks the right to run; Windows'
// command interpreter runs any batch file, so there the interpreter the
// program finds through ComSpec is missing.
class UnstartableBatch {
public:
    UnstartableBatch(const QString& path, const QByteArray& bytes)
    {
        testfiles::writeFile(path, bytes);
        QFile::setPermissions(path, QFile::permissions(path) & ~QFileDevice::ExeUser & ~QFileDevice::ExeOwner);
#ifdef Q_OS_WIN
        wchar_t saved[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"ComSpec", saved, MAX_PATH);
        m_had = length > 0 && length < MAX_PATH;
        m_saved = saved;
        SetEnvironmentVariableW(L"ComSpec", L"C:\\Vistrel-no-interpreter\\cmd.exe");
#endif
    }
    ~UnstartableBatch()
    {
#ifdef Q_OS_WIN
        SetEnvironmentVariableW(L"ComSpec", m_had ? m_saved.c_str() : nullptr);
#endif
    }
    UnstartableBatch(const UnstartableBatch&) = delete;
    UnstartableBatch& operator=(const UnstartableBatch&) = delete;

#ifdef Q_OS_WIN
private:
    bool m_had = false;
    std::wstring m_saved;
#endif
};
