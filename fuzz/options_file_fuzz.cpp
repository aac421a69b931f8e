// The options file over any bytes: the reader takes what it can, each field
// as the loader would, and a line it read, once written and read back, is
// read back the same from then on.
#include "options/options_line.h"
#include "platform/text_file.h"

#include <QByteArray>
#include <QFile>
#include <QStringConverter>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// The line as the file holds it after a write and a read.
OptionsLine writtenAndRead(const QString& path, const OptionsLine& line)
{
    check(writeOptionsFile(path, line).ok);
    const auto read = readOptionsFile(path);
    check(read && read->fieldsInFile == kOptionsFieldCount);
    return read->line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = optionsFilePath(dir.path() + u'/');
    deleteOptionsFile(path);
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const auto content = readOptionsFile(path);
    if (!content)
        return 0;
    check(content->fieldsInFile >= 1 && content->fieldsInFile <= kOptionsFieldCount);
    for (int number = 1; number <= kOptionsFieldCount; ++number) {
        if (content->use(number) == OptionsFieldUse::InterimDefault)
            check(!OptionsFileContent::interimDefault(number).isEmpty());
    }
    if (const auto port = portFromOptionsField(content->line.commPort, 18))
        check(*port >= 0 && *port <= 18);
    dataFolderFromOptionsField(content->line.dataFolder);

    // A line no program writes whose letters begin with a byte-order mark
    // in the code page would be read back in another encoding.
    const auto marked = [](const OptionsLine& line) {
        return QStringConverter::encodingForData(platform::encodeWindows1252(line.toText())).has_value();
    };
    if (marked(content->line))
        return 0;
    const OptionsLine once = writtenAndRead(path, content->line);
    if (!marked(once))
        check(writtenAndRead(path, once) == once);
    return 0;
}
