/*
 * Gathers items into an open line that is closed when the next item comes or breakIfFull is
 * called, so a full last line stays open for the footer. With ten to a line, 21 items give two
 * closed lines and one open.
 */
#include "reports/number_lines.h"

void NumberLines::breakIfFull()
{
    if (m_onLine < m_perLine)
        return;
    m_lines.append(m_open + m_lineEnd);
    m_open.clear();
    m_onLine = 0;
}

void NumberLines::add(const QString& item)
{
    breakIfFull();
    m_open += item;
    ++m_onLine;
    ++m_count;
}

void NumberLines::appendBlankFooter(QStringList& lines, const QString& text)
{
    lines += m_lines;
    lines.append(m_open + u' ');
    lines.append(QStringLiteral(" "));
    lines.append(text + QString::number(m_count));
}

void NumberLines::appendInlineFooter(QStringList& lines, const QString& text)
{
    lines += m_lines;
    lines.append(m_open + text + QString::number(m_count));
}

QString zeroFilled(int number, int digits)
{
    return QString::number(number).rightJustified(digits, u'0');
}
