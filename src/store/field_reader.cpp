#include "store/field_reader.h"

#include "platform/file_lookup.h"
#include "platform/text_file.h"

bool SequentialInput::open(const QString& path)
{
    close();
    auto text = platform::readTextFile(platform::resolvePath(path));
    if (!text)
        return false;
    m_text = std::move(*text);
    // A list an editor saved as UTF-8 starts with its byte-order mark, which
    // the code page reads as three letters before the first field.
    if (m_text.startsWith(u"\u00EF\u00BB\u00BF"))
        m_text.remove(0, 3);
    m_open = true;
    return true;
}

void SequentialInput::openText(QString text)
{
    close();
    m_text = std::move(text);
    m_open = true;
}

void SequentialInput::close()
{
    m_text.clear();
    m_position = 0;
    m_open = false;
}

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Consumes the delimiter at `position`: a comma, CR LF, or a CR or LF alone.
qsizetype skipDelimiter(const QString& text, qsizetype position)
{
    if (position >= text.size())
        return position;
    if (text[position] == u'\r' && position + 1 < text.size() && text[position + 1] == u'\n')
        return position + 2;
    return position + 1;
}

} // namespace

QString Get_Record(SequentialInput& InFile, bool& EndOfFileFlag)
{
    if (!InFile.m_open) {
        EndOfFileFlag = true;
        return {};
    }
    const QString& text = InFile.m_text;
    qsizetype pos = InFile.m_position;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;

    QString field;
    if (pos < text.size() && text[pos] == u'"') {
        const qsizetype close = text.indexOf(u'"', pos + 1);
        const qsizetype end = close < 0 ? text.size() : close;
        field = text.mid(pos + 1, end - pos - 1);
        // Whatever stands between the closing quote and the delimiter is dropped.
        pos = end + 1;
        while (pos < text.size() && text[pos] != u',' && !isLineEnd(text[pos]))
            ++pos;
    } else {
        const qsizetype start = pos;
        while (pos < text.size() && text[pos] != u',' && !isLineEnd(text[pos]))
            ++pos;
        qsizetype end = pos;
        while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
            --end;
        field = text.mid(start, end - start);
    }
    InFile.m_position = skipDelimiter(text, std::min(pos, text.size()));

    if (InFile.atEnd()) {
        InFile.close();
        EndOfFileFlag = true;
    }
    return field;
}
