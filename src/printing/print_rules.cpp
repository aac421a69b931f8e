/*
 * Takes the decisions behind a label from the pair, the settings and a few facts of the window,
 * without touching window or printer. One group says whether the pair can be printed, whether it
 * equals the last label and whether the progressive mark needs settling. The other picks the style
 * and gathers the values into the LabelInput for the layouts. The functions keep no state, so
 * their results depend on the arguments and the string table's texts.
 */
#include "printing/print_rules.h"

#include "entry/check_rules.h"
#include "entry/lens_rules.h"
#include "options/settings.h"
#include "store/number_forms.h"
#include "texts/string_table.h"
#include "texts/text_numbers.h"

using entry::LensBox;

std::optional<QString> unprintableLens(const PairValues& pair, int language)
{
    // Read by its leading number such a box would print as 0, as a plus
    // cylinder the minus rule made "-+0.50" does: a label of a lens nobody
    // measured. Its star keeps the pair from the save as well.
    const int reasons[]
        = { TextNr::SphereNotNumeric, TextNr::CylinderNotNumeric, TextNr::AxisNotNumeric, TextNr::AddNotNumeric };
    // The order decides which box is named when several are wrong. With good right lens boxes and
    // "-+0.50" as the left cylinder, the sixth box stops the loop and gives the left prefix with
    // the cylinder reason.
    for (const LensBox box : { LensBox::SphereR, LensBox::CylinderR, LensBox::AxisR, LensBox::AddR, LensBox::SphereL,
             LensBox::CylinderL, LensBox::AxisL, LensBox::AddL }) {
        const QString& value = pair.lens(static_cast<std::size_t>(box));
        // An empty or blank box passes, as a lens may lack a cylinder or an add. The reasons stand
        // in the order of the fields, sphere first, because fieldOf is their index.
        if (!value.trimmed().isEmpty() && !entry::isNumber(value))
            return Translate(language, entry::isLeft(box) ? TextNr::LeftPrefix : TextNr::RightPrefix)
                + Translate(language, reasons[static_cast<int>(entry::fieldOf(box))]).trimmed();
    }
    return std::nullopt;
}

// The pair comes by value, so blanking its fields leaves the caller's pair untouched.
entry::PrintedLabel printedLabelOf(PairValues pair)
{
    // What is written beside the pair, and the instrument's PD, are no part of it.
    pair.LeftPD = pair.RightPD = pair.pd = pair.Comment = pair.Initials = pair.RejectedNr = QString();
    return pair;
}

ProgressiveCheck progressiveCheck(const PairValues& pair, const Settings& settings, const QString& typeLensmeter,
    bool readingOnScreen, int ltypPosition)
{
    // Goes by the number and not by the text: an add of "0.00" in both boxes counts as no add.
    const bool anAdd = leadingNumber(pair.RightADD) != 0 || leadingNumber(pair.LeftADD) != 0;
    if (!anAdd || typeLensmeter != u"VISIONX VX40" || !settings.afterMeasurementPrintOff || !readingOnScreen
        || pair.mark(PairMark::Progressive) || ltypPosition < 1)
        return ProgressiveCheck::None;
    // Position 5 leads to the question, another position from 1 up to reading the type there; 0
    // and below were turned away above.
    return ltypPosition == 5 ? ProgressiveCheck::Ask : ProgressiveCheck::ReadLensType;
}

std::optional<LabelStyle> labelStyle(const Settings& settings)
{
    // The order is the precedence: with both detailed and brief chosen, Detailed wins. With none
    // chosen the caller gets nullopt and prints nothing.
    const std::pair<bool, LabelStyle> styles[]
        = { { settings.printDetailed, LabelStyle::Detailed }, { settings.printBrief, LabelStyle::Brief },
              { settings.printBriefOnly, LabelStyle::BriefOnly }, { settings.printLens, LabelStyle::Lens } };
    for (const auto& [chosen, style] : styles) {
        if (chosen)
            return style;
    }
    return std::nullopt;
}

LabelInput labelInput(LabelStyle style, const PairValues& pair, const Settings& settings, const LabelScreen& screen)
{
    // A gender box the instrument's layout hides says nothing of the pair.
    const auto gender = [&](PairMark mark, std::size_t shown) { return pair.mark(mark) && screen.gendersShown[shown]; };
    // gendersShown runs Male, Female, Either, Child, while the flags take Child before Either;
    // hence index 3 stands before 2.
    const LabelFlags flags { pair.mark(PairMark::Sunglasses), pair.mark(PairMark::Reading),
        pair.mark(PairMark::Progressive), pair.mark(PairMark::BiTrifocal), pair.mark(PairMark::Scratched),
        gender(PairMark::Male, 0), gender(PairMark::Female, 1), gender(PairMark::Child, 3),
        gender(PairMark::Either, 2) };
    const bool shortStock = settings.printBriefOnlyStock == u"30336 Short Address Label";
    // anAddBoxFilled looks at the text alone, so "0.00" counts as filled here though
    // progressiveCheck sees no add in it.
    return { .style = style,
        .left = { pair.LeftSphere, pair.LeftCylinder, pair.LeftAxis, pair.LeftADD },
        .right = { pair.RightSphere, pair.RightCylinder, pair.RightAxis, pair.RightADD },
        .flags = flags,
        .anAddBoxFilled = !pair.LeftADD.isEmpty() || !pair.RightADD.isEmpty(),
        .sizeTag = screen.sizeTag,
        .date = screen.date,
        .comment = pair.Comment,
        .initials = pair.Initials,
        .inventoryNr = pair.InventoryNr,
        .printInventoryNr = screen.printInventoryNr,
        .showSE = settings.addSE,
        .leftSE = screen.leftSE,
        .rightSE = screen.rightSE,
        .shortAddressStock = style == LabelStyle::BriefOnly && shortStock };
}
