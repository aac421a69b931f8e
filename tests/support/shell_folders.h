/*
 * Lets a test change or delete the user's "Personal" value in the registry and puts the old state
 * back when the object goes. The constructor saves type, bytes and size, and the destructor writes
 * them back, or deletes the value if none was read. Check isOpen() before relying on set() or
 * remove(), which report no error.
 */
#pragma once

// Windows only: the registry value "Personal" that names My Documents.

#include <QString>

#include <windows.h>

#include <string>

// The user's "Shell Folders" key, its value "Personal" put back afterwards.
class ShellFolders {
public:
    ShellFolders()
    {
        RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
            KEY_READ | KEY_WRITE, &m_key);
        DWORD size = sizeof m_saved;
        m_had = RegQueryValueExW(m_key, L"Personal", nullptr, &m_type, reinterpret_cast<BYTE*>(m_saved), &size)
            == ERROR_SUCCESS;
        m_size = size;
    }
    ~ShellFolders()
    {
        if (m_had)
            RegSetValueExW(m_key, L"Personal", 0, m_type, reinterpret_cast<const BYTE*>(m_saved), m_size);
        else
            RegDeleteValueW(m_key, L"Personal");
        RegCloseKey(m_key);
    }
    bool isOpen() const { return m_key != nullptr; }
    void set(DWORD type, const QString& value)
    {
        const std::wstring text = value.toStdWString();
        // The size is in bytes and counts the closing null: "abc" gives (3 + 1) * 2 = 8.
        RegSetValueExW(m_key, L"Personal", 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
            DWORD((text.size() + 1) * sizeof(wchar_t)));
    }
    void remove() { RegDeleteValueW(m_key, L"Personal"); }

private:
    HKEY m_key = nullptr;
    bool m_had = false;
    DWORD m_type = 0;
    DWORD m_size = 0;
    wchar_t m_saved[1024] = {};
};
