#pragma once

#include <QString>
#include <QStringList>

#include <utility>

// A report's item lines, a fixed number of items to a line; the next item ends a
// full line with `lineEnd` (one more blank in most reports).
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

    // The footer most reports share: a blank ending the last item line (its own
    // line when nothing was listed), a line of one blank, then `text` with the count.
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
