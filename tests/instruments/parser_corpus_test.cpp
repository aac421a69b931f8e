/*
 * Runs each row of the dispatch table over damaged forms of its own sample reading and checks what
 * comes out. corpusFor builds the texts, runDispatchRow fills a LensmeterParse, and expectSafe
 * looks through the resulting state and changes. The same text is then parsed again from the state
 * the first run left, which must alter nothing.
 */
#include "instruments/lensmeter_dispatch.h"
#include "lensmeter_messages.h"

#include <random>

#include <gtest/gtest.h>

namespace {

LensmeterState keywordState()
{
    LensmeterState s;
    s.ProgressiveID = u"PROG ADD LENS"_qs;
    s.RightID = u"RIGHT"_qs;
    s.LeftID = u"LEFT "_qs;
    s.PDID = u"PD"_qs;
    s.Chk_AddEqual = true;
    return s;
}

// High characters such as 0xe9 pass, as does an empty text; only control codes, 0x7f, the comma
// and the double quote are refused.
bool safeValue(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u',' || c == u'"')
            return false;
    }
    return true;
}

void expectSafe(const LensmeterParse& p, const std::string& why)
{
    for (const LensTexts* l : { &p.state.Left, &p.state.Right }) {
        for (const QString* v : { &l->Sphere, &l->Cylinder, &l->Axis, &l->ADD, &l->PD })
            EXPECT_TRUE(safeValue(*v)) << why;
    }
    EXPECT_TRUE(safeValue(p.state.pd)) << why;
    EXPECT_TRUE(safeValue(p.state.Txt_PD)) << why;
    for (const BoxChange& c : p.changes)
        EXPECT_TRUE(safeValue(c.text)) << why;
}

// The messages every row is run over: its sample and everything near it that
// a line can deliver: cut short at every length, bytes a real line carries
// (NUL, high bytes, line breaks, commas and quotes), markers at the very end,
// and seeded random mutations.
std::vector<QString> corpusFor(QStringView key)
{
    const QString sample = sampleReading(key);
    std::vector<QString> corpus;
    // Runs from the empty text to the whole sample, so a sample of 10 characters gives 11
    // messages.
    for (qsizetype n = 0; n <= sample.size(); ++n)
        corpus.push_back(sample.left(n));
    for (const char16_t* tail : { u"<L>", u"<R>", u"L:", u"R:", u"LL", u"LR", u"LSPH=", u"RSPH=", u"LSPH", u"RSPH",
             u" L", u" R", u"Left", u"Right", u"CL:", u"ADD:", u"ADD=", u"AD1=", u"LTYP=", u"<R+L>", u"PD AT OC:",
             u"Ptx", u"PFV", u"AL", u"Prog Add Lens" }) {
        corpus.push_back(QString::fromUtf16(tail));
        corpus.push_back(sample + QString::fromUtf16(tail));
    }
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(20261215);
    const char16_t specials[] = { 0, 0x7f, 0xff, 0xe9, u'\n', u'\t', u',', u'"', u'+', u'-', u'.', u'0', u' ' };
    for (int round = 0; round < 300; ++round) {
        QString mutated = sample;
        const int edits = 1 + static_cast<int>(random() % 8);
        // An earlier removal can empty the text, and the modulo by its size below would then
        // divide by zero.
        for (int e = 0; e < edits && !mutated.isEmpty(); ++e) {
            const qsizetype at = random() % mutated.size();
            switch (random() % 4) {
            case 0:
                mutated[at] = QChar(specials[random() % std::size(specials)]);
                break;
            case 1:
                mutated.remove(at, 1 + random() % 8);
                break;
            case 2:
                mutated.insert(at, QChar(static_cast<char16_t>(random() % 256)));
                break;
            default:
                // Copies up to six characters from elsewhere in the text, which can double a
                // marker or part of a value.
                mutated.insert(at, mutated.mid(random() % mutated.size(), 6));
                break;
            }
        }
        corpus.push_back(mutated);
    }
    return corpus;
}

TEST(ParserCorpus, EveryRowStaysSafeAndRepeatableOnDamagedReadings)
{
    for (const auto& row : dispatchTable()) {
        for (const bool french : { false, true }) {
            LensmeterState start = keywordState();
            start.Chk_French = french;
            for (const QString& text : corpusFor(row.key)) {
                const std::string why = row.key.toString().toStdString() + ": " + text.toStdString();
                LensmeterParse first(text, start);
                runDispatchRow(row, first);
                expectSafe(first, why);
                // Starting from first.state shows that a row settles at once: a value trimmed or
                // added to again on the second run would make the states differ.
                LensmeterParse second(text, first.state);
                runDispatchRow(row, second);
                EXPECT_EQ(second.state, first.state) << why;
                EXPECT_EQ(second.LeftFound, first.LeftFound) << why;
                EXPECT_EQ(second.RightFound, first.RightFound) << why;
                if (!holdsSeveralMessages(row, text)) {
                    EXPECT_FALSE(holdsSeveralMessages(row, text + text)) << why << " sent twice";
                }
                // One broken row could fail on hundreds of texts, so the first failure ends the
                // test.
                if (HasFailure())
                    return;
            }
        }
    }
}

} // namespace
