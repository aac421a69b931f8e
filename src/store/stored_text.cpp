#include "store/stored_text.h"

#include "platform/text_file.h"

#include <QHashFunctions>
#include <QLatin1StringView>
#include <QVarLengthArray>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A stored text's characters: `size` bytes of Latin-1, or `size` UTF-16
// units followed by a 0 when `wide`.
struct Characters {
    const char* data;
    quint32 size;
    bool wide;

    QLatin1StringView latin1() const { return QLatin1StringView(data, qsizetype(size)); }
    QStringView utf16() const { return QStringView(reinterpret_cast<const char16_t*>(data), qsizetype(size)); }
    std::size_t bytes() const { return wide ? 2 * std::size_t(size) : size; }
};

class TextStore {
public:
    TextStore()
        : m_entries(1, Entry { 0, 0 })
        , m_index(64, 0)
    {
    }

    quint32 idOf(QStringView text);
    quint32 idOfLatin1(QByteArrayView text) { return idOf(Characters { text.data(), sizeOf(text.size()), false }); }
    Characters textOf(quint32 id) const
    {
        const Entry& entry = m_entries[id];
        if (id == 0)
            return Characters { "", 0, false };
        return Characters { at(entry.place), entry.sizeAndKind >> 1, (entry.sizeAndKind & 1) != 0 };
    }
    qsizetype count() const { return qsizetype(m_entries.size()) - 1; }

private:
    // Eight bytes a text: where its characters start in the blocks, and its
    // size with the lowest bit telling UTF-16 from Latin-1. The hash is
    // worked out again when the index grows rather than kept.
    struct Entry {
        quint32 place;
        quint32 sizeAndKind;
    };

    static quint32 sizeOf(qsizetype size)
    {
        if (size >= qsizetype(0x7FFFFFFF))
            qFatal("text too long for the text store");
        return quint32(size);
    }
    static quint32 hashOf(const Characters& text)
    {
        return text.wide ? quint32(qHash(text.utf16())) : quint32(qHash(QByteArrayView(text.data, text.size)));
    }
    const char* at(quint32 place) const
    {
        return reinterpret_cast<const char*>(m_blocks[place / kBlockBytes].get()) + place % kBlockBytes;
    }
    quint32 idOf(const Characters& text);
    quint32 keep(const Characters& text);
    void reindex(std::size_t size);

    static constexpr std::size_t kBlockBytes = 32 * 1024;

    std::vector<Entry> m_entries; // by number; 0 is the empty text
    // Numbers by hash, open addressing; 0 marks a free place. At most half
    // full, its size a power of two.
    std::vector<quint32> m_index;
    // The characters in blocks that never move; a place is a block's number
    // times kBlockBytes plus the offset in it. UTF-16 starts on an even byte.
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    std::size_t m_sharedBlock = 0;
    std::size_t m_used = kBlockBytes; // in the shared block; none yet
};

quint32 TextStore::idOf(QStringView text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; })) {
        QVarLengthArray<char, 256> bytes(text.size());
        std::transform(text.begin(), text.end(), bytes.begin(), [](QChar c) { return char(c.unicode()); });
        return idOfLatin1(QByteArrayView(bytes.data(), bytes.size()));
    }
    return idOf(Characters { reinterpret_cast<const char*>(text.utf16()), sizeOf(text.size()), true });
}

quint32 TextStore::idOf(const Characters& text)
{
    if (text.size == 0)
        return 0;
    const quint32 sizeAndKind = text.size << 1 | (text.wide ? 1 : 0);
    const quint32 hash = hashOf(text);
    const std::size_t mask = m_index.size() - 1;
    std::size_t place = hash & mask;
    for (; m_index[place] != 0; place = (place + 1) & mask) {
        const Entry& entry = m_entries[m_index[place]];
        if (entry.sizeAndKind == sizeAndKind && std::memcmp(at(entry.place), text.data, text.bytes()) == 0)
            return m_index[place];
    }
    if (m_entries.size() >= 0xFFFFFFFFu)
        qFatal("text store full");
    const auto id = quint32(m_entries.size());
    m_entries.push_back(Entry { keep(text), sizeAndKind });
    m_index[place] = id;
    if (2 * m_entries.size() > m_index.size())
        reindex(2 * m_index.size());
    return id;
}

quint32 TextStore::keep(const Characters& text)
{
    const std::size_t needed = text.bytes() + (text.wide ? 2 : 0);
    const auto newBlock = [this](std::size_t bytes) {
        if (m_blocks.size() >= 0xFFFFFFFFu / kBlockBytes)
            qFatal("text store full");
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>((bytes + 1) / 2));
        return m_blocks.size() - 1;
    };
    std::size_t block, offset;
    if (needed > kBlockBytes / 8) {
        // A long text gets a block of its own rather than waste a shared one.
        block = newBlock(needed);
        offset = 0;
    } else {
        if (text.wide)
            m_used += m_used & 1;
        if (needed > kBlockBytes - m_used) {
            m_sharedBlock = newBlock(kBlockBytes);
            m_used = 0;
        }
        block = m_sharedBlock;
        offset = m_used;
        m_used += needed;
    }
    char* const characters = reinterpret_cast<char*>(m_blocks[block].get()) + offset;
    std::memcpy(characters, text.data, text.bytes());
    if (text.wide)
        std::memset(characters + text.bytes(), 0, 2);
    return quint32(block * kBlockBytes + offset);
}

void TextStore::reindex(std::size_t size)
{
    m_index.assign(size, 0);
    const std::size_t mask = size - 1;
    for (quint32 id = 1; id < m_entries.size(); ++id) {
        std::size_t place = hashOf(textOf(id)) & mask;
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
    // Only 0x80 to 0x9F differ from Latin-1; without them the file's bytes
    // are the text as the store keeps it.
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(),
        [](char byte) { return unsigned(static_cast<unsigned char>(byte)) - 0x80u < 0x20u; });
    StoredText stored;
    if (latin1) {
        stored.m_id = store().idOfLatin1(bytes);
        return stored;
    }
    QVarLengthArray<char16_t, 256> characters(bytes.size());
    platform::decodeWindows1252Into(bytes, characters.data());
    return StoredText(QStringView(characters.data(), characters.size()));
}

QString StoredText::text() const
{
    if (m_id == 0)
        return QString();
    const Characters characters = store().textOf(m_id);
    if (!characters.wide)
        return QString(characters.latin1());
    return QString::fromRawData(reinterpret_cast<const QChar*>(characters.data), qsizetype(characters.size));
}

QAnyStringView StoredText::view() const
{
    const Characters characters = store().textOf(m_id);
    if (characters.wide)
        return characters.utf16();
    return characters.latin1();
}

bool StoredText::contains(QChar c) const
{
    const Characters characters = store().textOf(m_id);
    if (characters.wide)
        return characters.utf16().contains(c);
    return c.unicode() <= 0xFF && std::memchr(characters.data, c.unicode(), characters.size) != nullptr;
}

qsizetype StoredText::storedCount()
{
    return store().count();
}
