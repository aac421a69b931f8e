#pragma once

#include <QString>

// The comment and initials of a pair: the tag that tells where the values
// came from and who entered them, and the one-line comment box.
namespace entry {

struct TagInputs {
    QString comment; // the comment the tag is for
    bool commentBoxEmpty = false;
    QString initials;
    bool manualEntry = false; // "Manual Data Entry?" ticked
    QString typeLensmeter;
    bool extendCommentOK = true;
};

// The text to append to the comment, possibly empty. `commentTagged` ties the tag
// to one entry: an empty comment clears it, a tag sets it, and while set nothing is added.
QString commentTag(const TagInputs& in, bool& commentTagged);

struct CommentText {
    QString text;
    int caret = 0;
};

// The comment box holds one line: every line break becomes "--" and a lone
// CR "-". The caret keeps its place in the text around it.
CommentText commentOnOneLine(const QString& text, int caret);

// The initials box keeps three characters.
inline constexpr int InitialsLength = 3;

} // namespace entry
