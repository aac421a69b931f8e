#pragma once

#include <QAnyStringView>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A text column (size, comment, date, time) as a slot holds it: a number into
// the one store of texts, each kept once (Latin-1 a byte a character), empty as
// 0. The store only grows, so what it hands out stays valid; only the windows'
// thread stores texts.
class StoredText {
public:
    StoredText() = default;
    StoredText(QStringView text);
    StoredText(const QString& text)
        : StoredText(QStringView(text))
    {
    }
    // The text of Windows-1252 bytes, as the inventory file holds it.
    static StoredText fromWindows1252(QByteArrayView bytes);

    QString text() const;
    operator QString() const { return text(); }
    // The store's own characters, Latin-1 or UTF-16 as kept; valid for the
    // process.
    QAnyStringView view() const;

    bool isEmpty() const { return m_id == 0; }
    bool contains(QChar c) const;

    // Equal texts have one number.
    friend bool operator==(StoredText a, StoredText b) { return a.m_id == b.m_id; }
    friend bool operator==(StoredText a, QStringView b) { return QAnyStringView::equal(a.view(), b); }
    friend bool operator==(StoredText a, const QString& b) { return QAnyStringView::equal(a.view(), b); }

    // How many distinct texts the store holds, the empty one not counted.
    static qsizetype storedCount();

private:
    quint32 m_id = 0;
};
