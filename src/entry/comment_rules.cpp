/*
 * Builds the text that marks a comment with its source and the initials of who entered it, and
 * flattens comment text to a single line. The tag comes from an exact lookup of the lensmeter type
 * unless the entry was manual, and is held back when the comment already carries one. The caller
 * owns the flag that stops a second tag and must pass the same variable on later calls for that
 * entry. The flattening is independent of this and keeps no state.
 */
#include "entry/comment_rules.h"

#include <QStringList>

namespace entry {

namespace {

struct TagRow {
    const char* key;
    const char* tag;
    const char* lookedFor; // nullptr: the tag itself
};

// Keys are compared whole and case-sensitively, so one key being the start of another, as with the
// two HLM-7000 rows, causes no false match.
const TagRow TagTable[] = {
    { "REICHERT LENSCHEK", "On LENSCHEK", nullptr },
    { "REICHERT AL200", "On AL200", nullptr },
    { "REICHERT LENSCHEK PLUS/PRO", "On LensChek Plus/Pro", nullptr },
    { "REICHERT AL500", "On AL500", nullptr },
    { "HUMPHREY LA360", "On LA350/360", nullptr },
    { "HUMPHREY LA340", "On LA340", nullptr },
    { "TOMEY TL-900", "On TL-900", nullptr },
    { "TOMEY TL-3000", "On TL-3000", nullptr },
    { "JUSTICE JS-700", "On JS-700", nullptr },
    { "ESSILOR CLE-060", "On CLE-060", nullptr },
    { "SEIKO SL-7000", "On SL-7000", nullptr },
    { "VISIONX VX40", "On VisionX VX40", nullptr },
    { "TOPCON CL-100", "On CL-100/200", nullptr },
    { "NIKON NL-2", "On NL-2", nullptr },
    { "SLM-5000", "On SLM-1000", nullptr },
    { "LM-1000", "On LM-600/1000", nullptr },
    { "VL-3000", "On VL-3000", nullptr },
    { "HUVITZ CLM-3100P", "On HUVITZ CLM-3100P", nullptr },
    { "HUVITZ HLM-7000", "On HUVITZ HLM-7000", "HUVITZ HLM-7000" },
    { "HUVITZ HLM-7000P", "On HUVITZ HLM-7000P", "HUVITZ HLM-7000P" },
    { "KEYBOARD BARCODE INPUT", "On KEY+BAR", nullptr },
    { "KEYBOARD INPUT", "On MANUAL", nullptr },
    { "BARCODE INPUT", "On BARCODE", nullptr },
};

// A comment holding one of these already says where it came from.
const char* const KnownTags[] = {
    "On AL200",
    "On LENSCHEK",
    "On LensChek Plus/Pro",
    "On AL500",
    "On LA350/360",
    "On LA340",
    "On TL-900",
    "On TL-3000",
    "On JS-700",
    "On CLE-060",
    "On SL-7000",
    "On VX40",
    "On CL-100/200",
    "On VL-3000",
    "On NL-2",
    "On KEY+BAR",
    "On HUVITZ HLM-7000",
    "On HUVITZ HLM-7000P",
    "On MANUAL",
    "On BARCODE",
    "Manually",
};

const QString ByMark = QStringLiteral(" by: ");

} // namespace

QString commentTag(const TagInputs& in, bool& commentTagged)
{
    if (!in.extendCommentOK)
        return {};
    // This return comes before the flag is touched, so a comment that already has a known tag
    // leaves commentTagged as it was.
    for (const char* known : KnownTags) {
        if (in.comment.contains(QLatin1String(known)))
            return {};
    }
    // Must come before the test of the flag, or an emptied comment box could not be tagged again.
    if (in.commentBoxEmpty)
        commentTagged = false;
    if (commentTagged)
        return {};

    QString tag;
    QString lookedFor;
    if (in.manualEntry) {
        tag = lookedFor = QStringLiteral("Manually");
    } else {
        for (const TagRow& row : TagTable) {
            if (in.typeLensmeter == QLatin1String(row.key)) {
                tag = QString::fromLatin1(row.tag);
                // The two HLM-7000 rows look for the name without "On ", so a comment that merely
                // mentions the device gets no tag. An unlisted type leaves lookedFor empty, and
                // only initials can be added.
                lookedFor = QString::fromLatin1(row.lookedFor ? row.lookedFor : row.tag);
                break;
            }
        }
    }
    QString result;
    if (!lookedFor.isEmpty() && !in.comment.contains(lookedFor))
        result = tag;
    // Judged separately from the tag: manual entry with initials "ab" gives "Manually by: AB", and
    // a comment already holding "Manually" has returned earlier.
    if (!in.initials.isEmpty() && !in.comment.contains(ByMark))
        result += ByMark + in.initials.toUpper();
    // Set even when the result is empty, so later calls add nothing until the comment box is
    // empty.
    commentTagged = true;
    return result;
}

CommentText commentOnOneLine(const QString& text, int caret)
{
    CommentText out;
    out.text.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Taken before the character is appended, so the caret lands in front of its replacement:
        // in "a\nb", caret 2 becomes 3 in "a--b".
        if (i == caret)
            out.caret = int(out.text.size());
        const QChar c = text[i];
        // Tested before the lone CR; otherwise a CR LF pair would come out as "---" instead of
        // "--".
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out.text += QStringLiteral("--");
            ++i;
            if (i == caret) // between CR and LF: after the break
                out.caret = int(out.text.size());
        } else if (c == u'\r') {
            out.text += u'-';
        } else if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            out.text += QStringLiteral("--");
        } else {
            out.text += c;
        }
    }
    // The loop never reaches the position after the last character, so a caret at or beyond the
    // end is set here.
    if (caret >= text.size())
        out.caret = int(out.text.size());
    return out;
}

} // namespace entry
