/*
 * Checks the readers rule in its two halves: judgeReaders() turns the lens texts and the minimum
 * and maximum into a verdict, and readersAction() turns a verdict and the settings into what
 * happens to Reading and the pop-up. The halves are tested apart, with the second fed its verdicts
 * by hand, so a wrong limit shows in the first tests alone. No window is needed, as the rule works
 * on plain values.
 */
#include "entry/readers_rule.h"

#include <gtest/gtest.h>

namespace {

using namespace entry;

// Sphere L, R, cylinder L, R, add L, R as the boxes show them.
PairValues pairOf(const std::array<const char*, 6>& texts)
{
    PairValues pair;
    // The pointers must stand in the order of the texts, as the loop pairs them by index; an empty
    // text leaves its box empty.
    QString* const boxes[] = { &pair.LeftSphere, &pair.RightSphere, &pair.LeftCylinder, &pair.RightCylinder,
        &pair.LeftADD, &pair.RightADD };
    for (std::size_t i = 0; i < texts.size(); ++i)
        *boxes[i] = QString::fromLatin1(texts[i]);
    return pair;
}

TEST(ReadersRule, JudgesThePairOnScreen)
{
    // Judged with a minimum of 1.00 and a maximum of 4.00. Spheres +4.00 and +4.25 have the mean
    // 4.125, just the maximum plus 0.125, and still pass; +4.25 twice does not. A mean that is too
    // low gives Undecided, not NotReaders, and an add gives AddPresent even when its text is .00.
    const struct {
        const char* behaviour;
        std::array<const char*, 6> pair; // sphere L, R, cylinder L, R, add L, R
        ReadersVerdict verdict;
    } cases[] = {
        { "close plus spheres", { "+2.00", "+2.25", "", "", "", "" }, ReadersVerdict::Readers },
        { "spheres half a dioptre apart", { "+2.00", "+2.50", "", "", "", "" }, ReadersVerdict::NotReaders },
        { "mean equal to the maximum plus 0.125", { "+4.00", "+4.25", "", "", "", "" }, ReadersVerdict::Readers },
        { "mean above the maximum", { "+4.25", "+4.25", "", "", "", "" }, ReadersVerdict::NotReaders },
        { "mean equal to the minimum", { "+1.00", "+1.00", "", "", "", "" }, ReadersVerdict::Readers },
        { "mean below the minimum", { "+.75", "+.75", "", "", "", "" }, ReadersVerdict::Undecided },
        { "a cylinder of 0.25", { "+2.00", "+2.00", "-0.25", "", "", "" }, ReadersVerdict::Readers },
        { "a cylinder of 0.50", { "+2.00", "+2.00", "-0.50", "", "", "" }, ReadersVerdict::NotReaders },
        { "a right cylinder of 0.50", { "+2.00", "+2.00", "", "-.50", "", "" }, ReadersVerdict::NotReaders },
        { "an add of .00", { "+2.00", "+2.00", "", "", ".00", "" }, ReadersVerdict::AddPresent },
        { "a right add", { "+2.00", "+2.00", "", "", "", "2.00" }, ReadersVerdict::AddPresent },
        { "one sphere zero", { "+2.00", ".00", "", "", "", "" }, ReadersVerdict::Undecided },
        { "one sphere empty", { "+2.00", "", "", "", "", "" }, ReadersVerdict::Undecided },
        { "minus spheres", { "-2.00", "-2.00", "", "", "", "" }, ReadersVerdict::Undecided },
        // Exactly on a limit in hundredths, though not in binary.
        { "hundredths exactly 0.25 apart", { "+1.95", "+2.20", "", "", "", "" }, ReadersVerdict::Readers },
        { "hundredths 0.25 apart near the maximum", { "+3.90", "+4.15", "", "", "", "" }, ReadersVerdict::Readers },
        { "hundredths 0.26 apart", { "+1.95", "+2.21", "", "", "", "" }, ReadersVerdict::NotReaders },
    };
    for (const auto& c : cases)
        EXPECT_EQ(judgeReaders(pairOf(c.pair), 1.00, 4.00), c.verdict) << c.behaviour;
}

TEST(ReadersRule, AnEmptyMaximumLeavesOnlyTheWeakestPairs)
{
    // With the maximum at 0 the limit is 0 + 0.125, so a mean of .125 is just inside and .25 is
    // outside.
    EXPECT_EQ(judgeReaders(pairOf({ "+.125", "+.125", "", "", "", "" }), 0, 0), ReadersVerdict::Readers);
    EXPECT_EQ(judgeReaders(pairOf({ "+.25", "+.25", "", "", "", "" }), 0, 0), ReadersVerdict::NotReaders);
}

TEST(ReadersRule, WhatTheScreenDoes)
{
    const struct {
        const char* behaviour;
        ReadersVerdict verdict;
        ReadersSettings settings; // auto, pop-up wanted, flagged, rewrite
        // Three outcomes: true ticks Reading, false unticks it and nullopt leaves it as it stands.
        std::optional<bool> reading;
        bool popup;
    } cases[] = {
        { "readers with both options", ReadersVerdict::Readers, { true, true, false, false }, true, true },
        { "the pop-up comes once per pair", ReadersVerdict::Readers, { true, true, true, false }, true, false },
        { "the pop-up without auto-detection", ReadersVerdict::Readers, { false, true, false, false }, std::nullopt,
            true },
        { "auto-detection without the pop-up", ReadersVerdict::Readers, { true, false, false, false }, true, false },
        { "no pop-up during the sorted rewrite", ReadersVerdict::Readers, { true, true, false, true }, true, false },
        { "not readers unticks with auto-detection", ReadersVerdict::NotReaders, { true, true, false, false }, false,
            false },
        { "not readers leaves Reading without it", ReadersVerdict::NotReaders, { false, true, false, false },
            std::nullopt, false },
        { "an add unticks even without auto-detection", ReadersVerdict::AddPresent, { false, false, false, false },
            false, false },
        { "undecided leaves Reading", ReadersVerdict::Undecided, { true, true, false, false }, std::nullopt, false },
    };
    for (const auto& c : cases) {
        // An already flagged pair and a sorted rewrite hold back the pop-up only; Reading is still
        // set.
        const ReadersAction action = readersAction(c.verdict, c.settings);
        EXPECT_EQ(action.reading, c.reading) << c.behaviour;
        EXPECT_EQ(action.popup, c.popup) << c.behaviour;
    }
}

} // namespace
