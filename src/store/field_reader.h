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

// The next comma-separated field: blanks before it skipped, up to the next comma
// or line end (consumed), or from a double quote to the next one. At the file's
// end it is closed and EndOfFileFlag raised, so the last field comes back with
// the flag up; a closed file gives "" and raises it. It is never lowered here.
QString Get_Record(SequentialInput& InFile, bool& EndOfFileFlag);
