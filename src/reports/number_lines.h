#pragma once

#include <QString>
#include <QStringList>

#include <utility>

// The item lines of a report: items one after another, a fixed number to a
// line. A full line gets `lineEnd` (one more blank in most reports) when the
// next item ends it.
class NumberLines {
public:
    explicit NumberLines(int perLine, QString lineEnd = QStringLiteral(" "))
        : m_perLine(perLine)
        , m_lineEnd(std::move(lineEnd))
    {
    }

    void add(const QString& item);
    // Ends the current line when it already holds a full line of items.
    void breakIfFull();

    // The footer most reports share: a blank that ends the last item line (a
    // line of its own when nothing was listed), a line of one blank, then
    // `text` with the count.
    void appendBlankFooter(QStringList& lines, const QString& text);
    // The footer written straight after the last item.
    void appendInlineFooter(QStringList& lines, const QString& text);

private:
    int m_perLine;
    QString m_lineEnd;
    int m_onLine = 0;
    int m_count = 0;
    QString m_open;
    QStringList m_lines;
};

// An inventory number with at least `digits` digits, zero-filled.
QString zeroFilled(int number, int digits);
