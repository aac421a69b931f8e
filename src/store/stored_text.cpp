#include "store/stored_text.h"

#include "platform/text_file.h"

#include <QHashFunctions>
#include <QVarLengthArray>
#include <QtGlobal>

#include <cstring>
#include <memory>
#include <vector>

namespace {

class TextStore {
public:
    TextStore()
        : m_entries(1, Entry { u"", 0, 0 })
        , m_index(64, 0)
    {
    }

    quint32 idOf(QStringView text);
    QStringView textOf(quint32 id) const
    {
        const Entry& entry = m_entries[id];
        return QStringView(entry.data, entry.size);
    }
    qsizetype count() const { return qsizetype(m_entries.size()) - 1; }

private:
    struct Entry {
        const char16_t* data;
        quint32 size;
        quint32 hash;
    };

    static quint32 hashOf(QStringView text) { return quint32(qHash(text)); }
    bool holds(quint32 id, QStringView text, quint32 hash) const
    {
        const Entry& entry = m_entries[id];
        return entry.hash == hash && entry.size == quint32(text.size())
            && std::memcmp(entry.data, text.utf16(), sizeof(char16_t) * std::size_t(text.size())) == 0;
    }
    const char16_t* keep(QStringView text);
    void reindex(std::size_t size);

    std::vector<Entry> m_entries; // by number; 0 is the empty text
    // Numbers by hash, open addressing; 0 marks a free place. At most half
    // full, its size a power of two.
    std::vector<quint32> m_index;
    // The characters, each text followed by a 0, in blocks that never move.
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    char16_t* m_free = nullptr;
    std::size_t m_left = 0;
};

constexpr std::size_t kBlockCharacters = 16 * 1024;

quint32 TextStore::idOf(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const quint32 hash = hashOf(text);
    const std::size_t mask = m_index.size() - 1;
    std::size_t place = hash & mask;
    for (; m_index[place] != 0; place = (place + 1) & mask) {
        if (holds(m_index[place], text, hash))
            return m_index[place];
    }
    if (m_entries.size() >= 0xFFFFFFFFu)
        qFatal("text store full");
    const auto id = quint32(m_entries.size());
    m_entries.push_back(Entry { keep(text), quint32(text.size()), hash });
    m_index[place] = id;
    if (2 * m_entries.size() > m_index.size())
        reindex(2 * m_index.size());
    return id;
}

const char16_t* TextStore::keep(QStringView text)
{
    const std::size_t needed = std::size_t(text.size()) + 1;
    char16_t* at;
    if (needed > kBlockCharacters / 8) {
        // A long text gets a block of its own rather than waste a shared one.
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(needed));
        at = m_blocks.back().get();
    } else {
        if (needed > m_left) {
            m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(kBlockCharacters));
            m_free = m_blocks.back().get();
            m_left = kBlockCharacters;
        }
        at = m_free;
        m_free += needed;
        m_left -= needed;
    }
    std::memcpy(at, text.utf16(), sizeof(char16_t) * (needed - 1));
    at[needed - 1] = 0;
    return at;
}

void TextStore::reindex(std::size_t size)
{
    m_index.assign(size, 0);
    const std::size_t mask = size - 1;
    for (quint32 id = 1; id < m_entries.size(); ++id) {
        std::size_t place = m_entries[id].hash & mask;
        while (m_index[place] != 0)
            place = (place + 1) & mask;
        m_index[place] = id;
    }
}

// Never destroyed: a QString handed out by text() may outlive every static.
TextStore& store()
{
    static TextStore* const theStore = new TextStore;
    return *theStore;
}

} // namespace

StoredText::StoredText(QStringView text)
    : m_id(store().idOf(text))
{
}

StoredText StoredText::fromWindows1252(QByteArrayView bytes)
{
    QVarLengthArray<char16_t, 256> characters(bytes.size());
    platform::decodeWindows1252Into(bytes, characters.data());
    return StoredText(QStringView(characters.data(), characters.size()));
}

QString StoredText::text() const
{
    if (m_id == 0)
        return QString();
    const QStringView characters = store().textOf(m_id);
    return QString::fromRawData(reinterpret_cast<const QChar*>(characters.utf16()), characters.size());
}

QStringView StoredText::view() const
{
    return store().textOf(m_id);
}

qsizetype StoredText::storedCount()
{
    return store().count();
}
