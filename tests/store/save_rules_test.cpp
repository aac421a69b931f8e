/*
 * Checks the decision taken before a pair is saved, and the texts shown when a save asks or fails.
 * The decision is tested by a table: each row starts from the same plain pair, changes a few
 * things in it, and names the verdict, refusal and questions expected from decideSave. Small
 * setter functions, joined by all(), build the changes, so a row shows just what differs from a
 * pair that goes through. The texts are tested apart, in language 1 and language 2, for what they
 * must name and how their lines are laid out.
 */
#include "store/save_rules.h"

#include "platform/file_problem.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Verdict = SaveDecision::Verdict;

// A plain pair under number 57, file output on, no stored pair.
SaveState plainPair()
{
    // Nothing here may trigger a rule: both spheres are filled, cylinders and axes are left alone,
    // and 57 is above the lowest allowed 1. The first row of the table proves it, and the other
    // rows rely on it.
    SaveState s;
    s.pair.LeftSphere = QStringLiteral("-2.25");
    s.pair.RightSphere = QStringLiteral("-2.00");
    s.inventoryNr = 57;
    s.lowestAllowed = 1;
    return s;
}

// One row of the table, filled by position. The defaults describe a save that goes on without a
// question, so a row may stop after the last value that differs; a new member belongs at the end,
// or the values in the longer rows move to the wrong member.
struct Case {
    const char* behaviour;
    // Changes the plain pair before the decision; left empty, the pair is tested as it is.
    std::function<void(SaveState&)> arrange;
    Verdict verdict;
    // Stays 0 where the number itself is refused: those rows expect a numberRefusal instead.
    int refusalText = 0;
    bool clearFormStartup = false;
    bool clearKeyboardNoSave = false;
    bool askClearGlass = false;
    bool askReplace = false;
    SaveDecision::NumberRefusal numberRefusal = SaveDecision::NumberRefusal::None;
};

// GoogleTest finds this by its name and the type of the argument, and prints the row's words when
// a check fails instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.behaviour;
}

class SaveRules : public ::testing::TestWithParam<Case> { };

// Compares every member the row names, defaults included, so a question or a cleared flag that
// nobody expected fails the row as well.
TEST_P(SaveRules, DecideWhatTheSaveDoes)
{
    const Case& c = GetParam();
    SaveState state = plainPair();
    // Calling an empty std::function throws, hence the test for the row that changes nothing.
    if (c.arrange)
        c.arrange(state);
    const SaveDecision d = decideSave(state);
    EXPECT_EQ(d.verdict, c.verdict);
    EXPECT_EQ(d.refusalText, c.refusalText);
    EXPECT_EQ(d.clearFormStartup, c.clearFormStartup);
    EXPECT_EQ(d.clearKeyboardNoSave, c.clearKeyboardNoSave);
    EXPECT_EQ(d.askClearGlass, c.askClearGlass);
    EXPECT_EQ(d.askReplace, c.askReplace);
    EXPECT_EQ(d.numberRefusal, c.numberRefusal);
}

const auto handOver = [](SaveState& s) { s.request = SaveRequest::HandOver; };
const auto stored = [](SaveState& s) { s.storedPairStamp = QStringLiteral("1/17/2022 3:05:09 PM"); };
// Joins several changes into one. They run from left to right, so a later step wins when two set
// the same member.
template <typename... F> std::function<void(SaveState&)> all(F... steps)
{
    // The steps are captured by value, since the function returned is run long after this call has
    // ended.
    return [=](SaveState& s) { (steps(s), ...); };
}
// Gives back a setter that holds just the pointer, so the text must outlive the table; the string
// literals used in the rows do.
const auto leftSphere
    = [](const char* text) { return [=](SaveState& s) { s.pair.LeftSphere = QString::fromLatin1(text); }; };
const auto rightSphere
    = [](const char* text) { return [=](SaveState& s) { s.pair.RightSphere = QString::fromLatin1(text); }; };
// Both flags as they stand before the first request of the hand-over. The rows expect that request
// to clear FormStartup alone.
const auto startUp = [](SaveState& s) {
    s.FormStartup = true;
    s.KeyboardNoSave = true;
};
// What is left once FormStartup has been cleared: the next request of the hand-over meets this
// state and clears the second flag.
const auto keyboardOnly = [](SaveState& s) { s.KeyboardNoSave = true; };

INSTANTIATE_TEST_SUITE_P(Table, SaveRules,
    ::testing::Values(Case { "a plain pair goes", {}, Verdict::Go },
        Case { "left sphere blank", leftSphere(""), Verdict::Refuse, 243 },
        Case { "right sphere blank", rightSphere(""), Verdict::Refuse, 244 },
        Case { "one lens seen accepts a blank right sphere",
            all(rightSphere(""), [](SaveState& s) { s.SingleLensSeen = true; }), Verdict::Go },
        Case { "left cylinder without axis before any star",
            [](SaveState& s) {
                // Two faults at once: the missing axis gives 245 although the star on the right
                // sphere would refuse too, so the fields are checked before the stars.
                s.pair.LeftCylinder = QStringLiteral("-1.00");
                s.rightStars[0] = true;
            },
            Verdict::Refuse, 245 },
        Case { "left axis without cylinder", [](SaveState& s) { s.pair.LeftAxis = QStringLiteral("90"); }, Verdict::Refuse,
            246 },
        Case { "right cylinder without axis", [](SaveState& s) { s.pair.RightCylinder = QStringLiteral("-1.00"); },
            Verdict::Refuse, 247 },
        Case { "right axis without cylinder", [](SaveState& s) { s.pair.RightAxis = QStringLiteral("90"); }, Verdict::Refuse,
            248 },
        Case { "left sphere star before right add star",
            [](SaveState& s) {
                // The left star stands on field 0 and the right one on field 3. The expected 250
                // is the left eye's text, so the lower field is reported first, whichever eye it
                // belongs to.
                s.leftStars[0] = true;
                s.rightStars[3] = true;
            },
            Verdict::Refuse, 250 },
        Case { "right star of the same field first",
            [](SaveState& s) {
                // Both stars stand on field 1, and 249, the right eye's text, wins. Together with
                // the row before this fixes the order: field by field, and within a field right
                // before left.
                s.leftStars[1] = true;
                s.rightStars[1] = true;
            },
            Verdict::Refuse, 249 },
        Case { "below the lowest allowed number", [](SaveState& s) { s.lowestAllowed = 100; }, Verdict::Refuse, 0,
            false, false, false, false, SaveDecision::NumberRefusal::TooLow },
        Case { "above the highest number the next start loads", [](SaveState& s) { s.highestLoaded = 56; },
            Verdict::Refuse, 0, false, false, false, false, SaveDecision::NumberRefusal::TooHigh },
        Case { "the highest number loaded itself", [](SaveState& s) { s.highestLoaded = 57; }, Verdict::Go },
        Case { "the rewrite saves a slot above the highest number",
            [](SaveState& s) {
                // Number 57 with 56 as the highest loaded is refused as TooHigh for the operator
                // two rows up; the rewrite must get through with the same numbers.
                s.request = SaveRequest::Rewrite;
                s.RewriteInventoryInProgress = true;
                s.highestLoaded = 56;
            },
            Verdict::Go },
        Case { "the rewrite saves a starred pair below the lowest number",
            [](SaveState& s) {
                // Two reasons to refuse, a star and a number below 100, and neither may stop the
                // rewrite.
                s.request = SaveRequest::Rewrite;
                s.RewriteInventoryInProgress = true;
                s.leftStars[0] = true;
                s.lowestAllowed = 100;
            },
            Verdict::Go },
        Case {
            "clear glass is asked", all(leftSphere(".25"), rightSphere("-.25")), Verdict::Go, 0, false, false, true },
        Case { "an add is no clear glass",
            all(leftSphere(".25"), rightSphere("-.25"), [](SaveState& s) { s.pair.LeftADD = QStringLiteral(".75"); }),
            Verdict::Go },
        // The silent ends belong to the hand-over's requests.
        Case { "start-up: the hand-over's first request with a blank sphere ends silently",
            all(handOver, startUp, leftSphere("")), Verdict::EndSilently, 0, true },
        Case { "start-up: the hand-over's next request is dropped", all(handOver, keyboardOnly), Verdict::EndSilently,
            0, false, true },
        Case { "start-up: the operator's request with a blank sphere is refused at once", all(startUp, leftSphere("")),
            Verdict::Refuse, 243 },
        Case { "keyboard: the operator's request is never dropped", keyboardOnly, Verdict::Go },
        Case { "start-up: the rewrite's request ends silently as before",
            all([](SaveState& s) { s.request = SaveRequest::Rewrite; }, startUp, leftSphere("")), Verdict::EndSilently,
            0, true },
        // A stored pair under the number is replaced only when confirmed.
        Case { "the operator's save over a stored pair asks", stored, Verdict::Go, 0, false, false, false, true },
        Case { "the hand-over's save over a stored pair asks", all(handOver, stored), Verdict::Go, 0, false, false,
            false, true },
        Case { "clear glass over a stored pair asks both", all(stored, leftSphere(".25"), rightSphere("-.25")),
            Verdict::Go, 0, false, false, true, true },
        Case { "the rewrite never asks",
            all(stored,
                [](SaveState& s) {
                    // The same stored pair makes the operator's save ask, so the request and the
                    // progress flag alone make the difference here.
                    s.request = SaveRequest::Rewrite;
                    s.RewriteInventoryInProgress = true;
                }),
            Verdict::Go },
        Case { "with no line written nothing is replaced", all(stored, [](SaveState& s) { s.lineWanted = false; }),
            Verdict::Go },
        Case { "a refusal comes before the question", all(stored, leftSphere("")), Verdict::Refuse, 243 }),
    [](const auto& test) {
        // Test names may hold no blanks or punctuation, so "a plain pair goes" becomes
        // a_plain_pair_goes. Two rows that differ in punctuation alone would get the same name,
        // which GoogleTest rejects.
        std::string name;
        // The cast matters: isalnum is undefined for a negative char, which a letter beyond ASCII
        // can be.
        for (const char* p = test.param.behaviour; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(SaveRuleTexts, NameTheNumberAndTheStoredPairInTheOperatorsLanguage)
{
    const QString stamp = QStringLiteral("1/17/2022 3:05:09 PM");
    for (int language : { 1, 2 }) {
        SCOPED_TRACE(language);
        for (const QString& text : { replaceStoredPairQuestion(language, QStringLiteral("57"), stamp),
                 clearStoredPairQuestion(language, QStringLiteral("57"), stamp) }) {
            EXPECT_TRUE(text.contains(u"57") && text.contains(stamp)) << text.toStdString();
        }
        // Without a stamp the sentence has to close up: a blank left before the full stop shows
        // that the date was simply cut out.
        const QString undated = replaceStoredPairQuestion(language, QStringLiteral("57"), QString());
        EXPECT_TRUE(undated.contains(u"57") && !undated.contains(u" .")) << "a pair stored without a date";
        EXPECT_TRUE(
            pairNotSavedText(language, QStringLiteral("/x/Total_Inventory.txt"), QStringLiteral("No space"), true)
                .contains(u"No space"));
    }
    // Equal texts would mean that one language was answered with the other's words.
    EXPECT_NE(replaceStoredPairTitle(1), replaceStoredPairTitle(2));
    EXPECT_NE(clearStoredPairTitle(1), clearStoredPairTitle(2));
    EXPECT_NE(unsavedPairQuestion(1, LeavingPair::OtherNumber), unsavedPairQuestion(2, LeavingPair::OtherNumber));
    EXPECT_NE(unsavedPairQuestion(1, LeavingPair::Exit), unsavedPairQuestion(1, LeavingPair::OtherNumber));
    EXPECT_NE(pairNotSavedLabel(1), pairNotSavedLabel(2));
}

// The box's last line is the next step for what went wrong: a file another
// program holds is to be closed there, a full disk to get space; no other
// failure is sent to free space.
TEST(SaveRuleTexts, TheWriteFailureBoxSaysWhatToDoBeforeRetry)
{
    using platform::FileProblem;
    QTemporaryDir dir;
    // The file is never created; its path serves as text alone. Native separators are used for the
    // reason and for the expected lines, so both match on Windows too.
    const QString path = QDir::toNativeSeparators(QDir(dir.path()).filePath(QStringLiteral("Total_Inventory.txt")));
    // As the append gives them: the file's name, then the system's words.
    const auto fromWriter = [&path](const QString& words) { return path + QStringLiteral(": ") + words; };
    const struct {
        const char* behaviour;
        int language;
        QString reason;
        // Holds %1 where the path goes, or null where the wording comes from the system and cannot
        // be spelled out here.
        const char* said; // on the line after the first
        const char* next; // the last line
    } cases[] = {
        { "held by another program", 1, fromWriter(platform::systemWordsFor(FileProblem::InUse)),
            "%1 is open in another program", "Close it in that program, then click Retry to write this record again." },
        { "held by another program, in Spanish", 2, fromWriter(platform::systemWordsFor(FileProblem::InUse)),
            "%1 está abierto en otro programa",
            "Ciérrelo en ese programa y haga clic en Reintentar para volver a escribir este registro." },
        { "a full disk", 1, fromWriter(platform::systemWordsFor(FileProblem::DiskFull)), nullptr,
            "Free space on the disk, then click Retry to write this record again." },
        { "a file that could not be created", 1,
            fromWriter(QStringLiteral("the file could not be created (permission denied)")),
            "%1: the file could not be created (permission denied)", "Click Retry to write this record again." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QStringList lines = pairNotSavedText(c.language, path, c.reason).split(QStringLiteral("\r\n"));
        // The box has three lines: what happened, the reason, the next step. The checks below
        // index them, so a wrong count must end the test here.
        ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
        // The reason names the file: the first line does not again.
        EXPECT_FALSE(lines[0].contains(path)) << lines[0].toStdString();
        if (c.said) {
            EXPECT_EQ(lines[1], QString::fromUtf8(c.said).arg(path));
        } else {
            // The system's words for a full disk differ between platforms, so this row checks only
            // that the reason starts with the path.
            EXPECT_TRUE(lines[1].startsWith(path)) << lines[1].toStdString();
        }
        EXPECT_EQ(lines[2], QString::fromUtf8(c.next));
    }
}

} // namespace
