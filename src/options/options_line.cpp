#include "options/options_line.h"

#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "store/field_reader.h"
#include "store/number_forms.h"
#include "store/text_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

using FieldMember = QString OptionsLine::*;

constexpr std::array<FieldMember, kOptionsFieldCount> kFields = {
    &OptionsLine::instrumentKey,
    &OptionsLine::commPort,
    &OptionsLine::dataFolder,
    &OptionsLine::printing,
    &OptionsLine::printAfterMeasurement,
    &OptionsLine::printInventoryNumber,
    &OptionsLine::makeAddsEqual,
    &OptionsLine::labelStyle,
    &OptionsLine::maxSphere,
    &OptionsLine::maxCylinder,
    &OptionsLine::maxAdd,
    &OptionsLine::addMinusToCylinder,
    &OptionsLine::nextNumber,
    &OptionsLine::rightLensFirst,
    &OptionsLine::forceAddsPlus,
    &OptionsLine::readIntoMemory,
    &OptionsLine::printer,
    &OptionsLine::labelStock,
    &OptionsLine::maxLocations,
    &OptionsLine::lastUpdateNumber,
    &OptionsLine::minAdd,
    &OptionsLine::instrumentLanguage,
    &OptionsLine::initials,
    &OptionsLine::lowestAllowedNumber,
    &OptionsLine::sphericalEquivalent,
    &OptionsLine::diagnostic,
    &OptionsLine::autoReadingDetect,
    &OptionsLine::flagReaders,
    &OptionsLine::minReader,
    &OptionsLine::maxReader,
    &OptionsLine::language,
};

constexpr int kDataFolderField = 3;
constexpr int kLabelStockField = 18;
constexpr int kBlockFirstField = 17;
constexpr int kBlockLastField = 21;
constexpr int kBlockReachField = 30; // where an older reader went on after the block

QString quoted(QString text)
{
    text.replace(u'"', u'-');
    return u'"' + text + u'"';
}

// An editor may have saved the file as UTF-8 or UTF-16 behind a byte-order mark,
// which read in the code page would hide the instrument. Notepad saves UTF-8
// without it, and "José" would become "JosÃ©": code-page letters seldom make
// valid UTF-8, so a text valid UTF-8 to its last byte is read as such; one cut
// inside a character keeps every byte in the code page rather than lose its end.
QString optionsText(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    // In the code page, UTF-16 would be a letter and a NUL by turns: a
    // character cut there stays a replacement character.
    if (marked && *marked != QStringConverter::Utf8)
        return QStringDecoder(*marked, QStringConverter::Flag::Stateless).decode(bytes);
    const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    if (beyondAscii) {
        if (std::optional<QString> text = platform::decodeWhole(bytes, QStringConverter::Utf8))
            return *text;
    }
    return platform::decodeWindows1252(marked ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes));
}

// A line the code page cannot hold whole (a folder under a user name in
// Greek, initials in another script) goes out as UTF-8 behind its mark, which
// the reader knows; "?" in their place would point the next start elsewhere.
QByteArray optionsBytes(const QString& line)
{
    const QString text = line + QStringLiteral("\r\n");
    if (platform::holdsInWindows1252(text))
        return platform::encodeWindows1252(text);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// What a file cut to nothing or zeroed by a lost write holds.
bool holdsNoField(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace() || c.isNull(); });
}

// The line end every writer put after its last field; the NULs of a lost
// write and blanks an editor left after it do not count.
bool endsInLineEnd(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1].isNull() || text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return end > 0 && (text[end - 1] == u'\r' || text[end - 1] == u'\n');
}

// The file is kept read-only on purpose, which is never why a write or a
// delete failed. The system's own words ("Permission denied", a full disk)
// name no file, and the operator must know which one to look after.
QString reasonNamingFile(int language, const QString& path, const QString& reason)
{
    const QString target = platform::resolvePath(path);
    return withFileNamed(QFileInfo(target).absoluteFilePath(), fileFailureReason(language, target, reason, true));
}

} // namespace

QString& OptionsLine::field(int number)
{
    return this->*kFields[static_cast<std::size_t>(number - 1)];
}

const QString& OptionsLine::field(int number) const
{
    return this->*kFields[static_cast<std::size_t>(number - 1)];
}

QString OptionsLine::toText() const
{
    const QString separator = platform::folderSeparator();
    QString line;
    for (int number = 1; number <= kOptionsFieldCount; ++number) {
        QString text = field(number);
        if (number == kDataFolderField)
            text.replace(QStringLiteral("My Documents ") + separator, QStringLiteral("My Documents") + separator);
        if (number > 1)
            line += u',';
        const bool mustQuote = number == kLabelStockField || text.contains(u',') || text.contains(u'"')
            || text.contains(u'\r') || text.contains(u'\n');
        line += mustQuote ? quoted(text) : text;
    }
    return line;
}

QString optionsFilePath(const QString& OptionsFileLocation)
{
    const QString separator = platform::folderSeparator();
    QString path = OptionsFileLocation + separator + QStringLiteral("Vistrel-Options.txt");
    path.replace(separator + separator, separator);
    return path;
}

OptionsFieldUse OptionsFileContent::use(int number) const
{
    const bool inBlock = number >= kBlockFirstField && number <= kBlockLastField;
    if (number <= fieldsInFile) {
        if (!line.field(number).isEmpty())
            return OptionsFieldUse::Value;
        return inBlock ? OptionsFieldUse::Keep : OptionsFieldUse::Empty;
    }
    // The file ended inside the block: its version's reader stopped there and
    // took nothing more up to field 30.
    if (fieldsInFile < kBlockLastField && number >= kBlockFirstField && number <= kBlockReachField) {
        const bool rightAfterEnd = number == fieldsInFile + 1;
        return rightAfterEnd && !interimDefault(number).isEmpty() ? OptionsFieldUse::InterimDefault
                                                                  : OptionsFieldUse::Keep;
    }
    return OptionsFieldUse::Empty;
}

QString OptionsFileContent::interimDefault(int number)
{
    switch (number) {
    case 19:
        return QStringLiteral("10000");
    case 20:
        return QStringLiteral("00000");
    case 21:
        return QStringLiteral(".50");
    default:
        return {};
    }
}

std::optional<OptionsFileContent> readOptionsFile(const QString& path, int language, QString* unread)
{
    const platform::FileRead read = platform::readFile(platform::resolvePath(path));
    if (!read.bytes) {
        if (unread && read.refusal != platform::ReadRefusal::Missing)
            *unread = fileReadRefusalText(language, read);
        return std::nullopt;
    }
    const QString text = optionsText(*read.bytes);
    // Read as a line of empty fields it would turn file output off and
    // printing on; it is no options file, and the first set-up follows.
    if (holdsNoField(text))
        return std::nullopt;
    SequentialInput input;
    input.openText(text);
    OptionsFileContent content;
    bool endOfFile = false;
    for (int number = 1; number <= kOptionsFieldCount; ++number) {
        const bool inFile = input.isOpen() && !input.atEnd();
        content.line.field(number) = Get_Record(input, endOfFile);
        if (inFile)
            content.fieldsInFile = number;
    }
    content.cutShort = content.fieldsInFile < kOptionsFieldCount && !endsInLineEnd(text);
    return content;
}

bool protectOptionsFile(const QString& path)
{
    const QString target = platform::resolvePath(path);
    const bool hidden = platform::setHidden(target, true);
    return platform::setReadOnly(target) && hidden;
}

OptionsWriteResult writeOptionsFile(const QString& path, const OptionsLine& line)
{
    const QString target = platform::resolvePath(path);
    // A folder gone since the start (removed by hand, a profile cleaned up)
    // would fail the save that is meant to bring the settings back.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // The new file carries the marks before it takes the old one's place, so
    // a kill at any moment leaves it protected.
    const platform::ReplaceResult replaced = platform::replaceFile(
        target, optionsBytes(line.toText()), platform::ReplaceMarks { .readOnly = true, .hidden = true });
    if (QFileInfo(target).isFile())
        protectOptionsFile(target);
    if (!replaced.ok)
        return { false, optionsNotSavedText(1, target, replaced.errorText), replaced.errorText };
    return { true, {}, {} };
}

QString optionsNotSavedText(int language, const QString& path, const QString& reason)
{
    const QString why = reasonNamingFile(language, path, reason);
    if (language == 2)
        return QStringLiteral("No se guardó el archivo de opciones: %1").arg(why);
    return QStringLiteral("Options file not saved: %1").arg(why);
}

QString optionsCutShortText(int language, const QString& path, int fieldsInFile)
{
    const QString text = language == 2
        ? QStringLiteral("El archivo de opciones %1 está cortado: termina dentro del ajuste %2 de %3, sin el final de "
                         "su línea.\r\nAjuste de nuevo las opciones y pulse «Guardar en Archivo y Continuar».")
        : QStringLiteral("The options file %1 is cut short: it ends within setting %2 of %3, without the end of its "
                         "line.\r\nSet the options again and press \"Save to File and continue\".");
    return text.arg(QDir::toNativeSeparators(platform::resolvePath(path))).arg(fieldsInFile).arg(kOptionsFieldCount);
}

bool deleteOptionsFile(const QString& path, QString* errorText)
{
    const QString target = platform::resolvePath(path);
    QString reason;
    if (QFileInfo(target).isFile()) {
        if (const auto refused = platform::injectedFileFault(platform::FileStep::Remove, target)) {
            reason = *refused;
        } else {
            platform::setHidden(target, false);
            platform::clearReadOnly(target);
            QFile file(target);
            if (!file.remove())
                reason = file.errorString();
        }
    }
    if (!QFileInfo::exists(target))
        return true;
    // Kept, it is read at the next start as before: with its marks.
    if (QFileInfo(target).isFile())
        protectOptionsFile(target);
    if (errorText)
        *errorText = reason.isEmpty() ? QStringLiteral("it is still there") : reason;
    return false;
}

QString optionsNotDeletedText(int language, const QString& path, const QString& reason)
{
    const QString why = reasonNamingFile(language, path, reason);
    if (language == 2)
        return QStringLiteral("No se borró el archivo de opciones (%1): el próximo inicio lo lee otra vez en lugar "
                              "de pedir una nueva configuración.")
            .arg(why);
    return QStringLiteral("The options file was not deleted (%1): the next start reads it again instead of asking "
                          "for a new set-up.")
        .arg(why);
}

std::optional<int> portFromOptionsField(const QString& text, int highestPort)
{
    QString number = strForm(leadingNumber(text));
    if (number.startsWith(u' '))
        number.remove(0, 1);
    for (int port = 0; port <= highestPort; ++port) {
        if (number == QString::number(port))
            return port;
    }
    return std::nullopt;
}

QString dataFolderFromOptionsField(const QString& text)
{
    const QString separator = platform::folderSeparator();
    QString folder = text;
    folder.replace(QStringLiteral("Documents ") + separator, QStringLiteral("Documents") + separator);
    folder.replace(QStringLiteral("DOCUMENTS ") + separator, QStringLiteral("DOCUMENTS") + separator);
    return folder;
}
