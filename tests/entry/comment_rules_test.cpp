/*
 * Tests the two rules for an entry's comment: the tag that tells how and by whom the entry was
 * read, and the turning of line breaks into dashes. The tag depends on its inputs and on a mark
 * that commentTag() takes in and changes, so the tests follow the mark before and after a call.
 * The line-break test follows the caret as well as the text.
 */
#include "entry/comment_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace entry;

// One call of commentTag(): its inputs, the mark going in, and the tag and mark expected back. An
// empty tag does not settle the mark: the exact-key row expects it set and the sorted-rewrite row
// expects it clear.
struct TagCase {
    const char* behaviour;
    TagInputs in; // comment, box empty, initials, manual entry, instrument, tagging allowed
    bool taggedBefore;
    const char* tag;
    bool taggedAfter;
};

const TagCase TagCases[] = {
    { "instrument tag and initials in capitals", { "", true, "ab", false, "REICHERT AL200", true }, false,
        "On AL200 by: AB", true },
    { "no initials, the tag alone", { "", true, "", false, "REICHERT AL200", true }, false, "On AL200", true },
    { "a comment already tagged by a label", { "On AL200 by: AB", false, "ab", false, "REICHERT AL200", true }, false,
        "", false },
    { "the word Manually anywhere", { "Entered Manually today", false, "ab", false, "REICHERT AL200", true }, false, "",
        false },
    { "a comment with a by: gets no initials", { "box 3 by: CD", false, "ab", false, "REICHERT AL200", true }, false,
        "On AL200", true },
    { "keyboard and bar code", { "", true, "ab", false, "KEYBOARD BARCODE INPUT", true }, false, "On KEY+BAR by: AB",
        true },
    { "manual entry whatever the instrument", { "", true, "ab", true, "REICHERT AL200", true }, false,
        "Manually by: AB", true },
    { "keyboard input", { "", true, "", false, "KEYBOARD INPUT", true }, false, "On MANUAL", true },
    { "a key without a tag gives the initials alone", { "", true, "ab", false, "SOMETHING ELSE", true }, false,
        " by: AB", true },
    { "the key is matched exactly", { "", true, "", false, "reichert al200", true }, false, "", true },
    { "during the sorted rewrite nothing", { "", true, "ab", false, "REICHERT AL200", false }, false, "", false },
    { "an entry tagged once gets nothing more", { "dented", false, "ab", false, "REICHERT AL200", true }, true, "",
        true },
    { "an empty comment box starts a new entry", { "", true, "ab", false, "REICHERT AL200", true }, true,
        "On AL200 by: AB", true },
    { "the 7000P key finds its own name", { "HUVITZ HLM-7000P", false, "", false, "HUVITZ HLM-7000P", true }, false, "",
        true },
};

TEST(CommentTag, TableOfCases)
{
    for (const TagCase& c : TagCases) {
        // A fresh copy for each row, because the call writes its answer back into it.
        bool tagged = c.taggedBefore;
        EXPECT_EQ(commentTag(c.in, tagged), QString::fromLatin1(c.tag)) << c.behaviour;
        EXPECT_EQ(tagged, c.taggedAfter) << c.behaviour;
    }
}

// The mark is cleared between the two calls, so the second can notice the earlier tag only by
// reading the comment text itself.
TEST(CommentTag, ALabelThenASaveTagsOnce)
{
    for (const char* key : { "VISIONX VX40", "SLM-5000", "HUVITZ HLM-7000", "REICHERT AL200", "LM-1000" }) {
        SCOPED_TRACE(key);
        bool tagged = false;
        // The label puts the tag into the empty comment box.
        const QString box = commentTag({ "", true, "ab", false, QString::fromLatin1(key), true }, tagged);
        // An empty tag would make the second half pass without testing anything, so the test ends
        // here.
        ASSERT_FALSE(box.isEmpty());
        EXPECT_TRUE(box.endsWith(u" by: AB"));
        // The save clears the mark, then asks for the comment as it stands.
        tagged = false;
        EXPECT_EQ(commentTag({ box, false, "ab", false, QString::fromLatin1(key), true }, tagged), QString());
    }
}

// A line feed becomes two dashes, a lone carriage return one, and the pair of them two. The caret
// moves by what was added before it: in "a\nb\nc" caret 4 lies behind two breaks, which add one
// character each, and ends at 6.
TEST(CommentText, LineBreaksBecomeDashesAndTheCaretStays)
{
    const struct {
        const char* behaviour;
        const char* text;
        int caret;
        const char* result;
        int newCaret;
    } cases[] = {
        { "a typed line break", "ab\ncd", 3, "ab--cd", 4 },
        { "a caret before the break stays", "ab\ncd", 1, "ab--cd", 1 },
        { "a caret after the text stays at its end", "ab\ncd", 5, "ab--cd", 6 },
        { "a pasted CR LF", "ab\r\ncd", 4, "ab--cd", 4 },
        { "a pasted lone CR", "ab\rcd", 3, "ab-cd", 3 },
        { "several breaks", "a\nb\nc", 4, "a--b--c", 6 },
        { "a break at the end", "abc\n", 4, "abc--", 5 },
        { "a text without breaks is unchanged", "no, commas \\ here", 2, "no, commas \\ here", 2 },
    };
    for (const auto& c : cases) {
        const CommentText out = commentOnOneLine(QString::fromLatin1(c.text), c.caret);
        EXPECT_EQ(out.text, QString::fromLatin1(c.result)) << c.behaviour;
        EXPECT_EQ(out.caret, c.newCaret) << c.behaviour;
    }
}

} // namespace
