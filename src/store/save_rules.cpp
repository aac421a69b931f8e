/*
 * Decides from a snapshot of the entry's state whether a save may go ahead, and words the
 * questions and errors around it. decideSave() runs its checks in a fixed order and returns at the
 * first that refuses or ends silently, so one reason is reported; the two ask flags are set only
 * once all have passed. It writes and asks nothing itself: flags to clear and questions to put go
 * back to the caller in the decision.
 */
#include "store/save_rules.h"

#include "store/number_forms.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <cmath>

namespace {

// The sign is ignored and the bound counts as inside: 0.25 and -0.25 pass, 0.50 does not.
bool withinQuarter(const QString& text)
{
    return std::fabs(leadingNumber(text)) <= 0.25;
}

// A cylinder without its axis, or an axis without its cylinder.
int cylinderAxisRefusal(const QString& cylinder, const QString& axis, int axisMissing, int cylinderMissing)
{
    // The result is a text number, or 0 when both boxes are filled or both empty. decideSave()
    // tests it as a condition, so neither number passed in may be 0.
    if (!cylinder.isEmpty() && axis.isEmpty())
        return axisMissing;
    if (cylinder.isEmpty() && !axis.isEmpty())
        return cylinderMissing;
    return 0;
}

const QString CrLf = QStringLiteral("\r\n");

// A pair stored without a date still is one.
QString storedPairLine(int language, const QString& number, const QString& stamp)
{
    if (stamp.isEmpty())
        return ownText(language, OwnText::NumberHoldsStoredPair).arg(number);
    return ownText(language, OwnText::NumberHoldsPairStoredOn).arg(number, stamp);
}

} // namespace

SaveDecision decideSave(const SaveState& s)
{
    SaveDecision d;
    const bool mayEndSilently = s.request != SaveRequest::Operator;
    const auto refuse = [&d](int text, SaveDecision::NumberRefusal number = SaveDecision::NumberRefusal::None) {
        d.verdict = SaveDecision::Verdict::Refuse;
        d.refusalText = text;
        d.numberRefusal = number;
        return d;
    };
    // During start-up this is passed over, so KeyboardNoSave stays set and the blank check below
    // may end the request instead. An operator's request ignores the flag and goes through the
    // checks.
    if (mayEndSilently && !s.FormStartup && s.KeyboardNoSave) {
        d.verdict = SaveDecision::Verdict::EndSilently;
        d.clearKeyboardNoSave = true;
        return d;
    }
    const PairValues& p = s.pair;
    const bool leftBlank = p.LeftSphere.isEmpty();
    // The left sphere is needed in every case, the right one only until SingleLensSeen is set.
    // With both blank, the left is the one reported.
    if (leftBlank || (!s.SingleLensSeen && p.RightSphere.isEmpty())) {
        if (mayEndSilently && s.FormStartup) {
            d.verdict = SaveDecision::Verdict::EndSilently;
            d.clearFormStartup = true;
            return d;
        }
        return refuse(leftBlank ? TextNr::LeftSphereBlank : TextNr::RightSphereBlank);
    }
    if (const int text
        = cylinderAxisRefusal(p.LeftCylinder, p.LeftAxis, TextNr::LeftAxisMissing, TextNr::LeftCylinderMissing))
        return refuse(text);
    if (const int text
        = cylinderAxisRefusal(p.RightCylinder, p.RightAxis, TextNr::RightAxisMissing, TextNr::RightCylinderMissing))
        return refuse(text);
    if (!s.RewriteInventoryInProgress) {
        // Stars are reported by index, right before left at the same one: a left star at 0 comes
        // before a right star at 1. Both arrays are read up to the size of rightStars, so they
        // must be equally long.
        for (std::size_t i = 0; i < s.rightStars.size(); ++i) {
            if (s.rightStars[i])
                return refuse(TextNr::RightStarShown);
            if (s.leftStars[i])
                return refuse(TextNr::LeftStarShown);
        }
        // The loader skips a number below the lowest allowed one or above the
        // maximum of locations, so a line written under it would vanish from
        // the next start's inventory.
        if (!(s.inventoryNr >= 1) || s.inventoryNr < s.lowestAllowed)
            return refuse(0, SaveDecision::NumberRefusal::TooLow);
        // The maximum itself is allowed: with 500, number 500 passes and 501 is refused. A maximum
        // below 1 sets no upper limit. The text number stays 0 here, so the caller must look at
        // numberRefusal for the reason.
        if (s.highestLoaded >= 1 && s.inventoryNr > s.highestLoaded)
            return refuse(0, SaveDecision::NumberRefusal::TooHigh);
    }

    // Spheres and cylinders may be off by a quarter, but an add must read exactly 0: spheres of
    // 0.25 with an add of 1.00 raise no question. Axes and PD play no part.
    d.askClearGlass = !s.RewriteInventoryInProgress && withinQuarter(p.LeftSphere) && withinQuarter(p.RightSphere)
        && withinQuarter(p.LeftCylinder) && withinQuarter(p.RightCylinder) && leadingNumber(p.LeftADD) == 0
        && leadingNumber(p.RightADD) == 0;
    // The rewrite puts each stored pair back by design; any other save over
    // one would drop it at the next rewrite, unseen.
    d.askReplace = !s.RewriteInventoryInProgress && s.request != SaveRequest::Rewrite && s.lineWanted
        && s.storedPairStamp.has_value();
    // Both questions may be due for the same pair. The verdict is left as SaveDecision initialises
    // it.
    return d;
}

QString numberTooLowText(int language)
{
    return ownText(language, OwnText::NumberTooLow);
}

QString numberTooHighText(int language, const QString& highest)
{
    return ownText(language, OwnText::NumberAboveMaximum).arg(highest);
}

QString replaceStoredPairQuestion(int language, const QString& number, const QString& stamp)
{
    return storedPairLine(language, number, stamp) + CrLf + ownText(language, OwnText::ReplaceStoredPairQuestion);
}

QString replaceStoredPairTitle(int language)
{
    return ownText(language, OwnText::ReplaceStoredPairTitle);
}

QString clearStoredPairQuestion(int language, const QString& number, const QString& stamp)
{
    return storedPairLine(language, number, stamp) + CrLf + ownText(language, OwnText::ClearStoredPairQuestion);
}

QString clearStoredPairTitle(int language)
{
    return ownText(language, OwnText::ClearStoredPairTitle);
}

// Whatever is not Exit, Load or Recall gets the wording for a move, so a new LeavingPair value
// needs its own test here.
QString unsavedPairQuestion(int language, LeavingPair leaving)
{
    if (leaving == LeavingPair::Exit)
        return ownText(language, OwnText::UnsavedPairBeforeExit);
    if (leaving == LeavingPair::Load)
        return ownText(language, OwnText::UnsavedPairBeforeLoad);
    if (leaving == LeavingPair::Recall)
        return ownText(language, OwnText::UnsavedPairBeforeRecall);
    return ownText(language, OwnText::UnsavedPairBeforeMove);
}

QString pairNotSavedLabel(int language)
{
    return ownText(language, OwnText::PairNotSavedError);
}

QString pairNotSavedTitle(int language)
{
    return ownText(language, OwnText::PairNotSavedTitle);
}

QString pairNotSavedText(int language, const QString& path, const QString& reason, bool reasonWorded)
{
    const QString said = reasonWorded ? reason : fileFailureReason(language, path, reason);
    // A reason that names the file itself is not led by its name again.
    const QString where = namesFile(said, path) ? ownText(language, OwnText::PairNotSaved)
                                                : ownText(language, OwnText::PairNotSavedIn).arg(path);
    // The problem is looked up from the raw reason, not from the worded text shown. A reason that
    // came already worded is not looked up and gets the advice for Other.
    const platform::FileProblem problem = reasonWorded ? platform::FileProblem::Other : platform::fileProblemOf(reason);
    return where + QStringLiteral("\r\n") + said + QStringLiteral("\r\n")
        + retryAdvice(language, problem, RetryOf::Record);
}
