/*
 * Shapes text for columns, comma-separated fields and messages, and turns file failures into
 * sentences for the operator. The shaping functions depend on their arguments alone, except the
 * time stamp, which asks the clock. The Spanish write reasons, fileNotReadReason() and
 * fileThereRefusal() look at the disk when called, so they describe the file as it is then, which
 * may differ from the moment of the failure. The last two both end in fileReadRefusalText(), so a
 * refusal is worded the same before and after a read is tried.
 */
#include "store/text_helpers.h"

#include "platform/clock.h"
#include "platform/file_attributes.h"
#include "platform/file_problem.h"
#include "platform/text_file.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

// The result has exactly the asked width, so columns stay aligned: "12" in 4 gives two blanks and
// "12", while "12345" in 4 gives "****" rather than a shortened number that could be misread.
QString FixLength(const QString& FixString, int StringLength)
{
    // A negative width counts as 0, for which the result is empty whatever the text.
    const qsizetype width = std::max(StringLength, 0);
    if (FixString.size() > width)
        return QString(width, u'*');
    return FixString.rightJustified(width, u' ');
}

QString RemSpace(const QString& Inputdata)
{
    QString result = Inputdata;
    // The second pass searches from the start again, so the blanks need not be neighbours: "a b c
    // d" becomes "abc d". With fewer than two blanks a pass finds nothing and changes nothing.
    for (int i = 0; i < 2; ++i) {
        const qsizetype blank = result.indexOf(u' ');
        if (blank >= 0)
            result.remove(blank, 1);
    }
    return result;
}

// Stops at the first character that is no plain blank, so a tab is kept along with what follows
// it. A text of blanks alone becomes empty.
QString withoutLeadingBlanks(QString text)
{
    const auto kept = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c != u' '; });
    text.remove(0, kept - text.cbegin());
    return text;
}

QString CombineDateTime(const QString& Source)
{
    // Date and time are read from the clock one after the other.
    const QDate date = platform::now().date();
    const QTime time = platform::now().time();
    // The C locale gives "AM" or "PM" in any regional setting, and the AP in the format makes the
    // hour a 12-hour one: 15:05:09 becomes "3-05-09-PM". Dashes stand where a slash or colon
    // would, neither of which a Windows file name can hold.
    return Source + date.toString(QStringLiteral("M-d-yyyy")) + u' '
        + QLocale::c().toString(time, QStringLiteral("h-mm-ss-AP"));
}

// One character replaces one character, so the length stays: "a,b" becomes "a-b", and a CR LF pair
// becomes two dashes.
QString cleanFieldText(QString text)
{
    const auto unsafe = [](QChar c) { return c == u',' || c == u'\r' || c == u'\n' || c == u'\\' || c == u'"'; };
    // A clean text, nearly every one, is kept without a copy.
    if (std::any_of(text.cbegin(), text.cend(), unsafe))
        std::replace_if(text.begin(), text.end(), unsafe, u'-');
    return text;
}

QString cleanLensText(const QString& text)
{
    const auto unsafe = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f || c == u',' || c == u'"'; };
    // Nearly every value is clean and is kept as it is, without a copy.
    if (std::none_of(text.begin(), text.end(), unsafe))
        return text;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Tested before `unsafe`, which is also true for tabs and line feeds and would end the
        // text here. So "1\t2" becomes "1 2", while "-2.00\r\n5" ends at the CR as "-2.00".
        if (c == u'\t' || c == u'\n') {
            result.append(u' ');
            continue;
        }
        if (unsafe(c))
            break;
        result.append(c);
    }
    return result;
}

QString charactersOutsideCodePage(QStringView text)
{
    QStringList outside;
    // Goes by whole code points, not UTF-16 units, so a character stored as a surrogate pair is
    // tested and listed as one instead of as two broken halves.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!platform::holdsInWindows1252(one) && !outside.contains(one))
            outside.append(one);
    }
    return outside.join(u' ');
}

QString reasonInSentence(const QString& reason)
{
    QString words = reason.trimmed();
    // A loop, so that an ellipsis goes too; the second trim then takes a blank that stood before
    // the stop.
    while (words.endsWith(u'.'))
        words.chop(1);
    return words.trimmed();
}

// The checks run from the most telling cause to the vaguest. A file in use is reported first in
// both languages; then English keeps the writer's own words, while Spanish looks for a cause in
// the path itself and falls back on the kind of problem.
QString fileFailureReason(int language, const QString& path, const QString& reason, bool readOnlyExpected)
{
    const QFileInfo target(path);
    const QString shown = QDir::toNativeSeparators(target.absoluteFilePath());
    const platform::FileProblem problem = platform::fileProblemOf(reason);
    // The system's words for it ("Sharing violation") do not tell a
    // volunteer which program to look at, nor that it is another one.
    if (problem == platform::FileProblem::InUse)
        return ownText(language, OwnText::FileOpenElsewhere).arg(shown);
    if (language != 2)
        return reasonInSentence(reason);
    // The folder that holds the file, taken from the absolute path so that a bare file name also
    // gets one.
    const QFileInfo folder(target.absolutePath());
    const QString folderShown = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (target.isDir())
        return QStringLiteral("%1 es una carpeta").arg(shown);
    if (folder.exists() && !folder.isDir())
        return QStringLiteral("%1 es un archivo, no una carpeta").arg(folderShown);
    if (!folder.exists())
        return QStringLiteral("la carpeta %1 no existe").arg(folderShown);
    // A target that does not exist yet cannot be read-only, so it is left to the cases below.
    if (!readOnlyExpected && target.exists() && platform::isReadOnly(path))
        return QStringLiteral("%1 es de solo lectura").arg(shown);
    switch (problem) {
    case platform::FileProblem::DiskFull:
        return QStringLiteral("no queda espacio en el disco de %1").arg(folderShown);
    case platform::FileProblem::NoPermission:
        return QStringLiteral("el sistema denegó el acceso a %1").arg(shown);
    case platform::FileProblem::NetworkUnreachable:
        return QStringLiteral("no se puede llegar a la carpeta de red %1").arg(folderShown);
    // InUse has returned above; it is listed so that the switch names it, and Other is what really
    // gets past here.
    case platform::FileProblem::InUse:
    case platform::FileProblem::Other:
        break;
    }
    // The system's words stay in the system's language, after a Spanish lead-in.
    return QStringLiteral("el sistema no lo permitió: %1").arg(reasonInSentence(reason));
}

// Two choices meet here: the problem picks the advice, and `retried` picks its wording for one
// record or for the rewrite. Problems the operator is given no special remedy for get the plain
// retry line.
QString retryAdvice(int language, platform::FileProblem problem, RetryOf retried)
{
    const bool record = retried == RetryOf::Record;
    switch (problem) {
    case platform::FileProblem::InUse:
        return ownText(language, record ? OwnText::CloseFileThenRetry : OwnText::CloseFileThenRetryRewrite);
    case platform::FileProblem::DiskFull:
        return ownText(language, record ? OwnText::FreeSpaceThenRetry : OwnText::FreeSpaceThenRetryRewrite);
    case platform::FileProblem::NoPermission:
    case platform::FileProblem::NetworkUnreachable:
    case platform::FileProblem::Other:
        break;
    }
    return ownText(language, record ? OwnText::RetryRecord : OwnText::ClickRetry);
}

// Looks for the path both as given and made absolute, since fileFailureReason() shows the absolute
// form while other reasons may repeat the path they were handed. The comparison minds case. An
// empty path counts as named, because any text contains the empty string.
bool namesFile(const QString& reason, const QString& path)
{
    return reason.contains(QDir::toNativeSeparators(path))
        || reason.contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

QString withFileNamed(const QString& path, const QString& reason)
{
    if (namesFile(reason, path))
        return reason;
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

QString fileNotReadReason(int language, const QString& path, const QString& reason)
{
    platform::FileRead now = platform::fileReadRefusal(path);
    // Nothing stands in the way of a read now, yet one failed. Left at None, the text would come
    // out empty; set to Failed with the old reason, it can still say that another program held the
    // file.
    if (now.refusal == platform::ReadRefusal::None) {
        now.refusal = platform::ReadRefusal::Failed;
        now.systemReason = reason;
    }
    return fileReadRefusalText(language, now);
}

QString fileReadRefusalText(int language, const platform::FileRead& read, OwnText tooLarge)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(read.path).absoluteFilePath());
    switch (read.refusal) {
    case platform::ReadRefusal::None:
        return {};
    case platform::ReadRefusal::Missing:
        return ownText(language, OwnText::PathMissing).arg(shown);
    case platform::ReadRefusal::LinkToNothing:
        return ownText(language, OwnText::LinkLeadsNowhere).arg(shown, reasonInSentence(read.systemReason));
    case platform::ReadRefusal::Folder:
        return ownText(language, OwnText::PathIsFolder).arg(shown);
    case platform::ReadRefusal::NotOrdinary:
        return ownText(language, OwnText::NotOrdinaryFile).arg(shown);
    case platform::ReadRefusal::TooLarge:
        return ownText(language, tooLarge).arg(shown).arg(read.size);
    // Failed leaves the switch because its wording depends on the system's reason: in use, or else
    // not read whole.
    case platform::ReadRefusal::Failed:
        break;
    }
    if (platform::fileProblemOf(read.systemReason) == platform::FileProblem::InUse)
        return ownText(language, OwnText::FileOpenElsewhere).arg(shown);
    return ownText(language, OwnText::PathNotReadWhole).arg(shown);
}

QString fileThereRefusal(int language, const QString& path, qint64 largest, OwnText tooLarge)
{
    const platform::FileRead now = platform::fileReadRefusal(path, largest);
    // A missing file is no obstacle here, though fileReadRefusalText() would word it as one. A
    // link to nothing is a different refusal and is still reported.
    if (now.refusal == platform::ReadRefusal::Missing)
        return {};
    return fileReadRefusalText(language, now, tooLarge);
}
