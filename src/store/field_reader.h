#pragma once

#include <QString>

// A text file opened for sequential input, read field by field.
class SequentialInput {
public:
    SequentialInput() = default;
    explicit SequentialInput(const QString& path) { open(path); }

    // Opens the file under any spelling of its name. False when it cannot.
    bool open(const QString& path);
    // Reads `text`, a file's content its caller has decoded itself.
    void openText(QString text);
    void close();
    bool isOpen() const { return m_open; }
    bool atEnd() const { return m_position >= m_text.size(); }

private:
    friend QString Get_Record(SequentialInput& InFile, bool& EndOfFileFlag);

    QString m_text;
    qsizetype m_position = 0;
    bool m_open = false;
};

// The next comma-separated field. Blanks before it are skipped; it runs to the
// next comma or line end, which is consumed; a field that starts with a double
// quote runs to the next one. When the file is then at its end it is closed and
// EndOfFileFlag is raised, so the last field comes back with the raised flag.
// A closed file gives "" and raises the flag. The flag is never lowered here.
QString Get_Record(SequentialInput& InFile, bool& EndOfFileFlag);
