#include "entry/Frm_Vistrel.h"

#include "entry/screen_colors.h"
#include "options/settings.h"
#include "platform/busy_guard.h"
#include "platform/dialogs.h"
#include "store/number_forms.h"
#include "store/save_rules.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHighestNumber = ::InventoryTable::MaxEntries;

const QColor Yellow = platform::colorFromBgr(0x0000FFFF);

// A slot number from a value already kept within 1..32401; halves to even.
int slotOf(double value)
{
    return std::clamp(int(std::nearbyint(std::clamp(value, 1.0, double(kHighestNumber)))), 1, kHighestNumber);
}

bool isWhole(double value)
{
    return std::isfinite(value) && value == std::floor(value);
}

// The first number from `from` up to `to` whose slot holds no pair.
std::optional<int> firstVacantNumber(const ::InventoryTable& table, int from, int to)
{
    for (int i = std::max(from, 1); i <= std::min(to, kHighestNumber); ++i) {
        if (!table[i].Occupied)
            return i;
    }
    return std::nullopt;
}

} // namespace

bool Frm_Vistrel::mayLeaveUnsavedPair(LeavingPair leaving, bool* saved)
{
    if (saved)
        *saved = false;
    for (;;) {
        if (!unsavedPairOnScreen())
            return true;
        const PairValues asked = pairOnScreen();
        const int language = languageInForce();
        const platform::MsgAnswer answer = platform::messageBox(unsavedPairQuestion(language, leaving),
            platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question, Translate(language, TextNr::WarningTitle));
        if (answer == platform::MsgAnswer::Cancel)
            return false;
        // A reading measured while the box stood saved the pair asked about
        // and put its own on screen: the answer was not about that one.
        if (!entry::sameLenses(pairOnScreen(), asked))
            continue;
        if (answer != platform::MsgAnswer::Yes)
            return true;
        const bool taken = pairTaken(Cmd_SaveClear_Click());
        if (saved)
            *saved = taken;
        return taken;
    }
}

void Frm_Vistrel::moveInventoryNr(const QString& text)
{
    if (text == Txt_InventoryNr->text()) {
        Txt_InventoryNr->setText(text);
        return;
    }
    bool saved = false;
    if (mayLeaveUnsavedPair(LeavingPair::OtherNumber, &saved))
        setNumberAfterQuestion(text, saved);
}

void Frm_Vistrel::setNumberAfterQuestion(const QString& text, bool savedFirst)
{
    const QScopedValueRollback keep(m_keepSaveWords, savedFirst);
    Txt_InventoryNr->setText(text);
}

void Frm_Vistrel::forgetSuccessWordsOnMoveTo(int number)
{
    if (number == InventoryNumber)
        return;
    Lbl_PrintSuccess->clear();
    // The save's own step to the next number, and the move whose question
    // saved first, keep the word about the pair just saved.
    if (!saveRunning() && !m_keepSaveWords)
        Lbl_Success->clear();
}

void Frm_Vistrel::forgetSaveWordsAfter(SaveOutcome outcome)
{
    // A failed write says so on the label itself; a busy store tried nothing.
    if (outcome == SaveOutcome::Refused || outcome == SaveOutcome::Declined || outcome == SaveOutcome::Dropped)
        Lbl_Success->clear();
}

bool Frm_Vistrel::mayTakeTypedNumber()
{
    Txt_InventoryNr->setModified(false);
    if (!unsavedPairOnScreen())
        return true;
    const QString typed = Txt_InventoryNr->text();
    // The pair belongs to the number it was entered under: the box shows
    // that one again for the question and the save.
    {
        const QScopedValueRollback restoring(m_restoringInventoryNr, true);
        Txt_InventoryNr->setText(m_inventoryNrShown);
    }
    bool saved = false;
    if (!mayLeaveUnsavedPair(LeavingPair::OtherNumber, &saved))
        return false;
    setNumberAfterQuestion(typed, saved);
    return false;
}

void Frm_Vistrel::Txt_InventoryNr_Change()
{
    if (m_restoringInventoryNr)
        return;
    // Only the operator's typing marks the box modified; code's texts do not.
    if (Txt_InventoryNr->isModified() && !mayTakeTypedNumber())
        return;
    // The outermost run ends last, on the text the screen shows.
    const auto shown = qScopeGuard([this] { m_inventoryNrShown = Txt_InventoryNr->text(); });
    LastLeftFlagNumber = LastRightFlagNumber = 0;
    const double value = leadingNumber(Txt_InventoryNr->text());
    // Each rewrite of the box runs this handler again at once for the new
    // text, and that run leaves the screen as this one would.
    if (!(value >= 1)) {
        Txt_InventoryNr->setText(QStringLiteral("1"));
        return;
    }
    Txt_Reading->setText(QString());
    forgetParseBuffer();
    // In keypad entry the reading box never changes, so its handler alone
    // would keep the reading-glasses verdict for the whole run.
    ReaderFlagged = false;

    if (Settings::current().lowestAllowedNumber > value) {
        forgetSuccessWordsOnMoveTo(slotOf(value));
        Txt_Status->setText(QStringLiteral("Inventory Number too low!"));
        setBackColor(Txt_Status, Yellow);
        for (TextBox* box :
            { Txt_SphereL, Txt_SphereR, Txt_CylinderL, Txt_CylinderR, Txt_AxisL, Txt_AxisR, Txt_AddL, Txt_AddR })
            box->setText(QString());
        Txt_DateTime->setText(QString());
        Chk_Either->setValue(1);
        Chk_Medium->setValue(1);
        Txt_PD->setText(QString());
        Txt_comment->setText(QString());
        for (CheckBox* box : { Chk_Sunglasses, Chk_Reading, Chk_Progressive, Chk_Bi_Trifocal, Chk_Scratched })
            box->setValue(0);
        // A Save & Clear now must not write a pair that is no longer on screen.
        LeftSphere.clear(), LeftCylinder.clear(), LeftAxis.clear(), LeftADD.clear();
        RightSphere.clear(), RightCylinder.clear(), RightAxis.clear(), RightADD.clear();
        return;
    }

    Txt_Status->setText(QString());
    setBackColor(Txt_Status, White());
    if (value > kHighestNumber) {
        Txt_InventoryNr->setText(QStringLiteral(" 32401"));
        return;
    }
    const int number = slotOf(value);
    // A fractional number would show one slot, be saved as another text and
    // labelled as a third: the box takes the number the slot has.
    if (!isWhole(value)) {
        Txt_InventoryNr->setText(QString::number(number));
        return;
    }
    forgetSuccessWordsOnMoveTo(number);
    InventoryNumber = qint16(number);
    const QString text = Txt_InventoryNr->text();
    const qsizetype firstNonBlank
        = std::find_if(text.begin(), text.end(), [](QChar c) { return c != u' '; }) - text.begin();
    if (firstNonBlank > 0) {
        Txt_InventoryNr->setText(text.mid(firstNonBlank));
        return;
    }
    Txt_RightSE->setText(QString());
    Txt_LeftSE->setText(QString());
    DisplayRecord(InventoryNumber);
}

void Frm_Vistrel::forgetParseBuffer()
{
    // Only the reading on screen goes: one that no parse has shown yet is
    // not the pair saved, cleared or left, and follows on the number shown.
    m_line.emptyShownReading();
}

void Frm_Vistrel::stepInventoryNr(int step)
{
    const double value = leadingNumber(Txt_InventoryNr->text());
    // At 1 a step down, at the highest number a step up, leads nowhere: it
    // must not ask about the pair on screen nor show the slot afresh over it.
    if (isWhole(value) && value >= 1 && value <= kHighestNumber && slotOf(value + step) == int(value))
        return;
    // Far outside the table the step means nothing; the handler clamps.
    moveInventoryNr(strForm(std::isfinite(value) ? value + step : value));
}

void Frm_Vistrel::Cmd_LastBlank_Click()
{
    const double n = leadingNumber(Txt_InventoryNr->text());
    if (!(n - 1 > 1))
        return;
    for (int i = std::min(slotOf(n - 1), kHighestNumber); i >= 1; --i) {
        if (!InventoryTable[i].Occupied) {
            moveInventoryNr(strForm(i));
            return;
        }
    }
}

void Frm_Vistrel::Cmd_NextBlank_Click()
{
    const double n = leadingNumber(Txt_InventoryNr->text());
    if (!(n + 1 < kHighestNumber))
        return;
    if (const auto vacant = firstVacantNumber(InventoryTable, slotOf(n + 1), kHighestNumber))
        moveInventoryNr(strForm(*vacant));
}

QString Frm_Vistrel::openOnVacantNumber()
{
    const double lowest = leadingNumber(Txt_InventoryNr->text());
    if (!isWhole(lowest) || lowest < 1 || lowest > kHighestNumber || !InventoryTable[slotOf(lowest)].Occupied)
        return {};
    // Only up to the locations the start loads: a save above them is refused.
    const auto vacant = firstVacantNumber(InventoryTable, slotOf(lowest), HighestNr);
    if (!vacant)
        return {};
    Txt_InventoryNr->setText(strForm(*vacant));
    return ownText(languageInForce(), OwnText::StoredPairShowingNextFree).arg(slotOf(lowest)).arg(*vacant);
}

void Frm_Vistrel::Cmd_ClearRecord_Click()
{
    if (refuseWhileStoreBusy())
        return;
    // As during the save's questions, the lensmeter's reading waits until
    // the slot is cleared: shown meanwhile, it would be cleared with it. A
    // bar-code parse that runs this already holds the flag.
    platform::BusyGuard readingsWait(InstrumentInputBusy);
    const double value = leadingNumber(Txt_InventoryNr->text());
    // Below the lowest allowed number the screen shows no slot: freeing one
    // there would drop a pair the operator never saw.
    if (Settings::current().lowestAllowedNumber > value || !(value >= 1)) {
        showStatusRefusal(numberTooLowText(languageInForce()));
        return;
    }
    if (const auto stamp = storedPairStamp(slotOf(value))) {
        const int language = languageInForce();
        if (platform::messageBox(clearStoredPairQuestion(language, QString::number(slotOf(value)), *stamp),
                platform::MsgButtons::YesNo, platform::MsgIcon::Question, clearStoredPairTitle(language))
            != platform::MsgAnswer::Yes)
            return;
    }
    InventoryChanged = true;
    InventoryNumber = qint16(slotOf(value));
    forgetParseBuffer();
    Txt_Reading->setText(QString());
    ReaderFlagged = false;
    InventoryTable[InventoryNumber].Occupied = false;
    // The rewrite then drops the file's line too, even when nothing was
    // loaded into the slot, or the pair asked about was saved to the file
    // while the table was not kept.
    InventoryTable[InventoryNumber].HeldThisRun = true;
    InventoryTable[InventoryNumber].SavedToFileOnly = false;
    SuppressAddCheck = true;
    DisplayRecord(InventoryNumber);
    Lbl_LeftAddLow->hide();
    Lbl_RightAddLow->hide();
    SuppressAddCheck = false;
    // The pair they spoke of is gone from the slot.
    Lbl_Success->clear();
    Lbl_PrintSuccess->clear();
}

void Frm_Vistrel::connectNavigation()
{
    connect(Txt_InventoryNr, &TextBox::changed, this, &Frm_Vistrel::Txt_InventoryNr_Change);
    for (const auto& [button, handler] : inventoryStepHandlers(*this))
        connect(button, &QPushButton::clicked, this, handler);
    connect(Cmd_LastBlank, &QPushButton::clicked, this, &Frm_Vistrel::Cmd_LastBlank_Click);
    connect(Cmd_NextBlank, &QPushButton::clicked, this, &Frm_Vistrel::Cmd_NextBlank_Click);
    connect(Cmd_ClearRecord, &QPushButton::clicked, this, &Frm_Vistrel::Cmd_ClearRecord_Click);
}
