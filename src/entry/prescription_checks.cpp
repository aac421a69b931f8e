/*
 * Checks the prescription boxes of one lens and reports on the status line and with a star at the
 * box. A box's text goes through a rule in entry::, and showCheckOutcome turns the result into a
 * message and star. The stars of each lens are shared state: the cylinder, axis and add rules are
 * given them, and "NO ERRORS." depends on them. ReadingFinder judges both lenses together and may
 * set the Reading flag or show a pop-up.
 */
#include "entry/Frm_Vistrel.h"

#include "entry/readers_rule.h"
#include "entry/screen_colors.h"
#include "options/settings.h"
#include "platform/dialogs.h"
#include "store/number_forms.h"
#include "texts/text_numbers.h"

using entry::LensBox;
using entry::LensField;

QString Frm_Vistrel::lensSideOf(bool left)
{
    return left ? QStringLiteral("LEFT") : Translate(LanguageNumber, TextNr::RightSide);
}

QString Frm_Vistrel::lensText(bool left, int StringNumber)
{
    return Translate(LanguageNumber, left ? TextNr::LeftPrefix : TextNr::RightPrefix)
        + Translate(LanguageNumber, StringNumber);
}

bool Frm_Vistrel::CheckDoubleMinus(const QString& CheckField) const
{
    return entry::hasDoubleMinus(CheckField);
}

bool Frm_Vistrel::CheckDoubleDecimal(const QString& CheckField) const
{
    return entry::hasDoubleDecimal(CheckField);
}

void Frm_Vistrel::showCheckOutcome(LensBox box, const entry::CheckResult& result)
{
    // A fault's text is a text number, shown with the lens's prefix in front. The star stays up
    // until a later check of the same box clears it.
    if (result.fault) {
        showStatusRefusal(lensText(entry::isLeft(box), result.text));
        setStar(box, true);
        return;
    }
    // The star goes down before the status line is decided, otherwise this box's old fault would
    // still hold back "NO ERRORS.".
    setStar(box, false);
    if (result.statusToValid)
        showNoErrorsUnlessStarred();
}

void Frm_Vistrel::showNoErrorsUnlessStarred()
{
    // A star still up is a fault still there: "NO ERRORS." beside it would
    // tell the operator the pair can be saved. A star whose value passes now
    // (limits changed since) keeps what the status line says.
    const auto fault = entry::starredFault(m_entry.leftStars, m_entry.rightStars, pairOnScreen(), Settings::current());
    if (fault.text)
        showStatusRefusal(lensText(fault.leftLens, fault.text));
    if (fault.starred)
        return;
    Txt_Status->setText(Translate(LanguageNumber, TextNr::NoErrors));
    setBackColor(Txt_Status, White());
}

void Frm_Vistrel::CheckSphere(const QString& LensSide)
{
    const LensBox box = entry::boxOf(LensField::Sphere, entry::isLeftSide(LensSide));
    showCheckOutcome(box, entry::checkSphere(pairOnScreen().lens(std::size_t(box)), Settings::current().maxSphere));
    // The spherical equivalent is made of sphere and cylinder, so these two checks refresh it and
    // the axis and add checks do not.
    ReCalcSE();
}

void Frm_Vistrel::CheckCylinder(const QString& LensSide)
{
    const bool left = entry::isLeftSide(LensSide);
    const LensBox box = entry::boxOf(LensField::Cylinder, left);
    // Only this lens's star: the other lens's cylinder keeps its fault.
    setStar(box, false);
    // The stars are handed over after this box's own was cleared, so the rule does not meet the
    // one left by its previous run.
    const auto result = entry::checkCylinder(pairOnScreen().lens(std::size_t(box)), Settings::current().maxCylinder,
        left ? m_entry.leftStars : m_entry.rightStars);
    showCheckOutcome(box, result);
    ReCalcSE();
}

void Frm_Vistrel::CheckAxis(const QString& LensSide)
{
    const bool left = entry::isLeftSide(LensSide);
    const LensBox box = entry::boxOf(LensField::Axis, left);
    showCheckOutcome(box,
        entry::checkAxis(pairOnScreen().lens(std::size_t(box)), left, left ? m_entry.leftStars : m_entry.rightStars));
}

void Frm_Vistrel::CheckAdd(const QString& LensSide)
{
    const bool left = entry::isLeftSide(LensSide);
    const LensBox box = entry::boxOf(LensField::Add, left);
    TextBox* add = lensBox(box);
    // Writing the box runs its change handler before the tests read it.
    add->setText(entry::addWithoutBlanks(add->text()));
    const Settings& settings = Settings::current();
    showCheckOutcome(box,
        entry::checkAdd(add->text(), settings.maxAdd, settings.minAdd, left ? m_entry.leftStars : m_entry.rightStars));

    if (!settings.addEqual)
        return;
    // With equal adds wanted, an empty side takes the other's value: right "2.50" and left empty
    // gives 2.50 on both. The member is filled before the box, so the handler that setText runs
    // already finds it. At most one of the two copies happens, because a side with a number is not
    // empty.
    if (LeftADD.isEmpty() && leadingNumber(RightADD) != 0) {
        LeftADD = RightADD;
        Txt_AddL->setText(pairOnScreen().RightADD);
    }
    if (RightADD.isEmpty() && leadingNumber(LeftADD) != 0) {
        RightADD = LeftADD;
        Txt_AddR->setText(pairOnScreen().LeftADD);
    }
}

// The order matters: cylinder, axis and add are judged with the lens's stars, which the checks
// before them may just have changed.
void Frm_Vistrel::CheckAll(const QString& LensSide)
{
    CheckSphere(LensSide);
    CheckCylinder(LensSide);
    CheckAxis(LensSide);
    CheckAdd(LensSide);
}

void Frm_Vistrel::ReCalcSE()
{
    // With the setting off the old texts stay in the boxes and only the display is switched.
    const bool shown = Settings::current().addSE;
    if (shown) {
        const PairValues pair = pairOnScreen();
        Txt_LeftSE->setText(entry::sphericalEquivalentText(pair.LeftSphere, pair.LeftCylinder));
        Txt_RightSE->setText(entry::sphericalEquivalentText(pair.RightSphere, pair.RightCylinder));
    }
    showSphericalEquivalents(shown);
}

void Frm_Vistrel::ReadingFinder()
{
    const Settings& settings = Settings::current();
    const auto verdict = entry::judgeReaders(pairOnScreen(), settings.minReader, settings.maxReader);
    const auto action = entry::readersAction(
        verdict, { settings.autoReadingDetect, settings.flagReaders, ReaderFlagged, WriteSortedFlag });
    // An unset value means no decision, and the operator's own tick stays.
    if (action.reading)
        Chk_Reading->setValue(*action.reading ? 1 : 0);
    if (!action.popup)
        return;
    QStringList lines;
    // The message is every text numbered from the first line up to, but not including, the title,
    // so a text added between them becomes a line of it.
    for (int number = TextNr::ReadersDetectedFirstLine; number < TextNr::ReadersDetectedTitle; ++number)
        lines << Translate(LanguageNumber, number);
    // Marked before the box shows, so nothing run while it is open asks again.
    ReaderFlagged = true;
    platform::messageBox(lines.join(QStringLiteral("\r\n")), platform::MsgButtons::Ok, platform::MsgIcon::None,
        Translate(LanguageNumber, TextNr::ReadersDetectedTitle));
}
