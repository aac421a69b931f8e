// The lensmeter line on the main window: the receive event, the 200 ms tick
// with its hand-over and parse, the reading checks and the diagnostic log.
#include "entry/Frm_Vistrel.h"

#include "entry/screen_colors.h"
#include "instruments/lensmeter_dispatch.h"
#include "instruments/reading_checks.h"
#include "options/settings.h"
#include "platform/dialogs.h"
#include "platform/serial_port.h"
#include "store/number_forms.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <QTimer>

void Frm_Vistrel::connectInstrumentInput()
{
    // Ticks count time: a coarse timer would let them drift.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Frm_Vistrel::Timer1_Timer);
    connect(MSComm1, &platform::SerialPort::OnComm, this, &Frm_Vistrel::MSComm1_OnComm);
    connect(MSComm1, &platform::SerialPort::linkLost, this, &Frm_Vistrel::MSComm1_LinkLost);
    connect(Chk_Enter, &QCheckBox::toggled, this, &Frm_Vistrel::Chk_Enter_Click);
    connect(Txt_Reading, &TextArea::changed, this, &Frm_Vistrel::Txt_Reading_Change);
}

void Frm_Vistrel::MSComm1_OnComm()
{
    if (MSComm1->CommEvent() != platform::SerialPort::ComEvReceive)
        return;
    const QString characters = MSComm1->Input();
    // Under keypad or bar-code entry nothing reads the line: noise on it
    // must neither switch manual entry off nor make a reading.
    if (!findDispatchRow(TypeLensmeter))
        return;
    const LensmeterLine::Received received = m_line.receive(characters);
    if (received == LensmeterLine::Received::DroppedReading) {
        sayReadingDropped();
    } else if (received == LensmeterLine::Received::NewReading) {
        // The operator measures again: the news of the dropped one is over.
        forgetDroppedReading();
    }
    Chk_Enter->setValue(0);
    showManualEntryControls(false);
}

void Frm_Vistrel::sayReadingDropped()
{
    // Said on the banner too: the status line may be taken by the next
    // message (a save's refusal, a print's warning) before the operator looks.
    const QString text = ownText(LanguageNumber, OwnText::ReadingWhilePairWaits);
    showStatusRefusal(text);
    m_line.notices.readingDropped(text, saveRunning());
    showReadingBanner(text);
}

void Frm_Vistrel::forgetDroppedReading()
{
    if (m_line.notices.forgetDropped(Lbl_ReadingInvalid->text()))
        hideReadingBanner();
}

void Frm_Vistrel::showReadingBanner(const QString& text)
{
    Lbl_ReadingInvalid->setText(text);
    Lbl_ReadingInvalid->show();
}

void Frm_Vistrel::hideReadingBanner()
{
    Lbl_ReadingInvalid->hide();
    Lbl_ReadingInvalid->setText(QString());
}

void Frm_Vistrel::pairLeftScreen()
{
    if (!m_line.notices.droppedOutlivesPair(saveRunning()))
        forgetDroppedReading();
}

bool Frm_Vistrel::printedPairUnsaved() const
{
    const auto number = toInteger16(leadingNumber(Txt_InventoryNr->text()));
    // Its number shown again after the save shows the stored pair, which
    // is no pair to save.
    return number && *number == LastPrinted && pairOnScreen().sphereShown() && unsavedPairOnScreen();
}

void Frm_Vistrel::Timer1_Timer()
{
    const Settings& settings = Settings::current();
    m_line.setKeywords(settings.english, settings.french);
    PrintTimer = std::max<qint16>(PrintTimer - 1, 0);
    if (--MultiplyTimer <= 0) {
        ++ComputeTimer;
        Lbl_Timer->setText(u' ' + QString::number(ComputeTimer));
        MultiplyTimer = 5;
    }
    LeftFound = false;
    RightFound = false;
    ::setVisible(Lbl_PlusCylL, leadingNumber(LeftCylinder) > 0);
    ::setVisible(Lbl_PlusCylR, leadingNumber(RightCylinder) > 0);
    if (m_line.notices.retryDue())
        retryLensmeterPort();

    // The save's questions and the checks' boxes let events run: a reading taken
    // then would change the pair being saved or shown, or be written in its
    // place. While a load, rewrite or hand-over to Tallyra yields, a hand-over's
    // save would be refused as busy and hold the pair, its refusal soon covered
    // by the store's own news: readings wait for it.
    if (saveRunning() || StoreBusy.isSet())
        return;
    m_line.notices.saveOver();
    platform::BusyGuard guard(InstrumentInputBusy);
    if (!guard)
        return;
    // A refused pair holds the next reading: a save that ended silently (as the
    // first requests after the start do) is asked again, to say why it refuses.
    const auto handOverSave = [this] {
        if (Cmd_SaveClear_Click(SaveRequest::HandOver) == SaveOutcome::Dropped)
            Cmd_SaveClear_Click(SaveRequest::HandOver);
    };
    const LensmeterLine::Hooks hooks { handOverSave, [this] { return printedPairUnsaved(); },
        [this](const QString& reading, qint64 lost) {
            discardReceivedReading(reading, ownText(LanguageNumber, OwnText::CharactersLostOnLine),
                damagedReadingLog(reading.size(), lost));
        },
        [this](const QString& reading) {
            const DispatchRow* row = findDispatchRow(TypeLensmeter);
            return row && holdsSeveralMessages(*row, reading);
        },
        [this](const QString& reading) {
            discardReceivedReading(reading, ownText(LanguageNumber, OwnText::TwoMessagesInOneReading),
                QString::fromUtf16(SeveralMessagesLog));
        },
        [this] { sayReadingDropped(); } };
    const LensmeterLine::Tick tick = m_line.tick(hooks);
    sayLineFlooded(m_line.flooded());
    if (tick != LensmeterLine::Tick::Parse)
        return;
    parseReading();
    m_line.parsed();
}

void Frm_Vistrel::sayLineFlooded(bool flooded)
{
    if (!m_line.notices.setFlooded(flooded))
        return;
    const QString text = ownText(LanguageNumber, OwnText::LineNeverSilent);
    if (!flooded) {
        // What ended it (a discarded reading, a reading shown) says its own.
        if (Lbl_ReadingInvalid->text() == text)
            hideReadingBanner();
        return;
    }
    showStatusRefusal(text);
    showReadingBanner(text);
}

LensmeterState Frm_Vistrel::lensmeterState() const
{
    const Settings& settings = Settings::current();
    const PairValues shown = pairOnScreen();
    LensmeterState s;
    s.Left = { LeftSphere, LeftCylinder, LeftAxis, LeftADD, LeftPD };
    s.Right = { RightSphere, RightCylinder, RightAxis, RightADD, RightPD };
    s.pd = pd;
    s.Progressive = shown.mark(PairMark::Progressive);
    s.BiTrifocal = shown.mark(PairMark::BiTrifocal);
    s.ProgressiveLatched = ProgressiveLatched;
    s.Txt_AddL = shown.LeftADD;
    s.Txt_AddR = shown.RightADD;
    s.Txt_PD = shown.PD;
    s.Chk_French = settings.french;
    s.Chk_AddEqual = settings.addEqual;
    s.ProgressiveID = ProgressiveID;
    s.RightID = RightID;
    s.LeftID = LeftID;
    s.PDID = PDID;
    s.SingleLensSeen = SingleLensSeen;
    s.vx40 = m_line.vx40Positions();
    return s;
}

void Frm_Vistrel::applyParse(const LensmeterParse& p)
{
    const LensmeterState& s = p.state;
    // The save writes these: a reading not shown, for want of a lens, must
    // not put its values under the pair the boxes show.
    if (p.LeftFound && p.RightFound) {
        LeftSphere = s.Left.Sphere;
        LeftCylinder = s.Left.Cylinder;
        LeftAxis = s.Left.Axis;
        LeftADD = s.Left.ADD;
        RightSphere = s.Right.Sphere;
        RightCylinder = s.Right.Cylinder;
        RightAxis = s.Right.Axis;
        RightADD = s.Right.ADD;
    }
    LeftPD = s.Left.PD;
    RightPD = s.Right.PD;
    pd = s.pd;
    SingleLensSeen = s.SingleLensSeen;
    m_line.keepVX40Positions(s.vx40);
    // One by one, so each box's own handler runs as it would on a click.
    for (const BoxChange& change : p.changes) {
        switch (change.box) {
        case ParsedBox::Chk_Progressive:
            Chk_Progressive->setValue(change.ticked ? 1 : 0);
            break;
        case ParsedBox::Chk_Bi_Trifocal:
            Chk_Bi_Trifocal->setValue(change.ticked ? 1 : 0);
            break;
        case ParsedBox::Txt_PD:
            Txt_PD->setText(change.text);
            break;
        case ParsedBox::Txt_AddL:
            Txt_AddL->setText(change.text);
            break;
        case ParsedBox::Txt_AddR:
            Txt_AddR->setText(change.text);
            break;
        }
    }
}

void Frm_Vistrel::parseReading()
{
    const Settings& settings = Settings::current();
    KeyboardNoSave = false;
    m_readingDiscarded = false;
    // The values the checks judge: those just parsed, shown or not.
    LensmeterState parsed = lensmeterState();
    if (const DispatchRow* row = findDispatchRow(TypeLensmeter)) {
        LensmeterParse parse(RawReading[ParseIndex], parsed);
        runDispatchRow(*row, parse);
        parsed = parse.state;
        // Before anything of it reaches the pair on screen or the save.
        if (const auto unreadable = firstUnreadableValue(parse)) {
            refuseUnreadableReading(*unreadable);
            return;
        }
        applyParse(parse);
        LeftFound = parse.LeftFound;
        RightFound = parse.RightFound;
        if (readingShown(*row, parse))
            Txt_Reading->setText(RawReading[ParseIndex]);
        // Judged on the reading just parsed, which the log line then carries.
        if (parse.vx40Warning && settings.diagnostic && !Txt_Reading->text().isEmpty()) {
            const auto text = [this](int number) { return Translate(LanguageNumber, number); };
            platform::messageBox(text(TextNr::VX40WarningFirstLine) + CRLF + text(TextNr::VX40WarningFirstLine + 1)
                    + CRLF + text(TextNr::VX40WarningFirstLine + 2),
                platform::MsgButtons::Ok, platform::MsgIcon::Critical, text(TextNr::VX40WarningTitle));
            LogErrorValue(QString::fromUtf16(VX40ProgressiveLog));
        }
    }
    if (settings.diagnostic)
        checkPlausibility(parsed);
    if (!BarReaderSbowing)
        CheckBothReadings();
    if (LeftFound && RightFound)
        DisplayReadingAndAutoPrint();
    // After the display, so the equivalents follow the values shown.
    if (settings.addSE)
        ReCalcSE();
    ReadingFinder();
    const PairValues shown = pairOnScreen();
    if (leadingNumber(shown.RightADD) != 0 && leadingNumber(shown.LeftADD) != 0 && !shown.mark(PairMark::Progressive))
        Chk_Bi_Trifocal->setValue(1);
}

void Frm_Vistrel::checkPlausibility(const LensmeterState& parsed)
{
    const Settings& settings = Settings::current();
    const auto failed = firstImplausibleValue(parsed.Left.Sphere, parsed.Right.Sphere, parsed.Left.Cylinder,
        parsed.Right.Cylinder, settings.maxSphereText, settings.maxCylinderText);
    if (!failed)
        return;
    const QString message = Translate(LanguageNumber, failed->messageText);
    if (!Txt_Reading->text().isEmpty())
        platform::messageBox(message + CRLF + Translate(LanguageNumber, TextNr::RemeasureAdvice),
            platform::MsgButtons::Ok, platform::MsgIcon::Critical, message);
    LogErrorValue(Translate(LanguageNumber, failed->logText));
}

void Frm_Vistrel::CheckBothReadings()
{
    const bool both = LeftFound && RightFound;
    if (countIncompleteReading(IncompleteReadingTicks, !Txt_Reading->text().isEmpty(), both)) {
        // Logging the shown reading also empties the box and the buffer.
        LogErrorValue(QString::fromUtf16(IncompleteReadingLog));
        showReadingBanner(QString::fromUtf16(ReadingInvalidCaption));
    }
    // A lost link or flooded line is news until it is over, a dropped reading until
    // the next comes, a damaged one until a reading other than the pair it left shows.
    if (both && m_line.notices.bannerMayClear(Lbl_ReadingInvalid->text(), ParseIndex, RawReading[ParseIndex])) {
        hideReadingBanner();
        m_line.notices.pairReadWhole();
    }
}

void Frm_Vistrel::LogErrorValue(const QString& ErrorValue)
{
    if (Txt_Reading->text().isEmpty())
        return;
    logDiagnosticLine(stampedLogLine(ErrorValue, Txt_Reading->text()));
    Txt_Reading->setText(QString());
    m_line.discardCurrentReading();
    m_readingDiscarded = true;
}

QString Frm_Vistrel::stampedLogLine(const QString& what, const QString& reading)
{
    DateTime = CombineDateTime(QString());
    return diagnosticLine(what, pairOnScreen().Initials, DateTime, reading);
}

void Frm_Vistrel::logDiagnosticLine(const QString& line)
{
    // Recording was asked for: a log that silently stays empty would be
    // trusted to hold what it does not.
    const QString lost = diagnosticLineLostNote(appendDiagnosticLine(line), LanguageNumber);
    if (!lost.isEmpty() && !Txt_Status->text().endsWith(lost))
        showStatusRefusal(Txt_Status->text() + lost);
}

void Frm_Vistrel::discardReceivedReading(const QString& reading, const QString& banner, const QString& logText)
{
    showReadingBanner(banner);
    m_line.notices.damagedDiscarded(ParseIndex, RawReading[ParseIndex]);
    logDiagnosticLine(stampedLogLine(logText, logExcerpt(reading)));
}

void Frm_Vistrel::refuseUnreadableReading(const UnreadableValue& value)
{
    logDiagnosticLine(stampedLogLine(unreadableValueLog(value), logExcerpt(RawReading[ParseIndex])));
    m_line.discardCurrentReading();
    IncompleteReadingTicks = 0;
    showReadingBanner(unreadableValueBanner(LanguageNumber, value));
}

QString Frm_Vistrel::lensmeterPortName() const
{
    const QString port = QStringLiteral("COM%1").arg(MSComm1->CommPort());
    const QString device = platform::serialDeviceName(MSComm1->CommPort());
    return device.isEmpty() || device == port ? port : port + QStringLiteral(" (") + device + u')';
}

bool Frm_Vistrel::lensmeterLineWanted() const
{
    // Under keypad or bar-code entry nothing reads the line.
    return findDispatchRow(TypeLensmeter) && MSComm1->CommPort() != platform::SerialPort::NoPort;
}

void Frm_Vistrel::openLensmeterPort()
{
    if (!lensmeterLineWanted())
        return;
    if (MSComm1->PortOpen() || MSComm1->setPortOpen(true)) {
        if (m_line.notices.retryPending())
            lensmeterLinkBack();
        return;
    }
    lensmeterLinkDown(m_line.notices.lostWhileOpen());
}

void Frm_Vistrel::MSComm1_LinkLost()
{
    if (!findDispatchRow(TypeLensmeter))
        return;
    // Its end will never come: parsed after the silence, it would give the
    // values it got as far as, a plausible pair that was not measured.
    QString cutLine;
    if (const QString cut = m_line.takeCutReading(); !cut.isEmpty()) {
        cutLine = stampedLogLine(QString::fromUtf16(CutReadingLog), logExcerpt(cut));
        m_line.notices.readingCut();
    }
    lensmeterLinkDown(true);
    // After the banner's text, which a line the log lost is added to.
    if (!cutLine.isEmpty())
        logDiagnosticLine(cutLine);
}

QString Frm_Vistrel::lensmeterLinkDownText(bool wasOpen) const
{
    const platform::SerialFailure& failure = MSComm1->failure();
    const int language = LanguageNumber;
    using Kind = platform::SerialFailure::Kind;
    const std::pair<Kind, OwnText> ownReasons[]
        = { { Kind::NoDevice, OwnText::PortNoSuchDevice }, { Kind::NoAccess, OwnText::PortNoAccess },
              { Kind::NotSerial, OwnText::PortNotSerial }, { Kind::Gone, OwnText::PortGone } };
    QString reason = reasonInSentence(failure.systemText);
    for (const auto& [kind, text] : ownReasons) {
        if (kind == failure.kind)
            reason = ownText(language, text);
    }
    // One line of the banner.
    const QString lead
        = wasOpen ? ownText(language, OwnText::LensmeterLinkLost) : ownText(language, OwnText::LensmeterPortNotOpened);
    const QString retry = ownText(language, OwnText::PortRetrying).arg(LineNotices::PortRetryMs / 1000);
    const QString cut
        = m_line.notices.readingWasCut() ? ownText(language, OwnText::ArrivingReadingDiscarded) : QString();
    return lead.arg(lensmeterPortName(), reason) + retry + cut;
}

void Frm_Vistrel::lensmeterLinkDown(bool wasOpen)
{
    const QString message = lensmeterLinkDownText(wasOpen);
    // The status line says it once; the banner keeps saying it.
    if (m_line.notices.linkDown(message, wasOpen))
        showStatusRefusal(message);
    showReadingBanner(message);
}

void Frm_Vistrel::retryLensmeterPort()
{
    if (!lensmeterLineWanted()) {
        // Keypad or bar-code entry now, or no port: the line is not wanted.
        m_line.notices.linkOver();
        hideReadingBanner();
        return;
    }
    openLensmeterPort();
}

void Frm_Vistrel::lensmeterLinkBack()
{
    // Also when a re-captioning has put the banner's own caption over it.
    if (m_line.notices.linkOver())
        hideReadingBanner();
    Txt_Status->setText(ownText(LanguageNumber, OwnText::LensmeterLinkBack).arg(lensmeterPortName()));
    setBackColor(Txt_Status, White());
}

void Frm_Vistrel::showManualEntryControls(bool shown)
{
    for (QWidget* control : std::initializer_list<QWidget*> {
             Cmd_ClearL, Cmd_TransposeL, Cmd_ClearR, Cmd_TransposeR, Frm_Entry, Lbl_SaveData })
        control->setVisible(shown);
}

void Frm_Vistrel::Chk_Enter_Click()
{
    const bool readingControlsShown = Chk_Lensmeter->isChecked();
    if (Chk_Enter->isChecked()) {
        SavedTypeCaption = Lbl_TypeLensmeter->text();
        Lbl_TypeLensmeter->setText(Translate(LanguageNumber, TextNr::ManualEntryBanner));
        Lbl_ReadingInvalid->setText(QString());
        showManualEntryControls(true);
        Chk_Male->show();
        m_line.emptyBoth();
        Txt_Status->show();
        Lbl_Status->show();
        Txt_Value->setText(QString());
        Lbl_HelpManual->show();
        if (!readingControlsShown)
            showReadingControls(false);
        Lbl_HelpLensmeter->hide();
        return;
    }
    Lbl_TypeLensmeter->setText(SavedTypeCaption);
    showManualEntryControls(false);
    Lbl_HelpManual->hide();
    if (readingControlsShown)
        showReadingControls(true);
    Lbl_HelpLensmeter->show();
}

void Frm_Vistrel::Txt_Reading_Change()
{
    Chk_Reading->setValue(0);
    ReaderFlagged = false;
}

void Frm_Vistrel::DisplayReadingAndAutoPrint()
{
    for (const auto& [box, value] : lensPairs()) {
        box->setText(*value);
        // Yellow tells a minus value; a keyed value's colour must not stay.
        colourLensBox(box);
    }
    // A star raised by a value keyed before the reading came stands for a
    // value the reading has replaced: left up, it would refuse this pair.
    const bool starred = m_entry.leftStars != entry::LensStars {} || m_entry.rightStars != entry::LensStars {};
    lowerAllStars();
    if (starred)
        showNoErrorsUnlessStarred();
    // A reading the log discarded (also by the add boxes just filled) is
    // shown for the operator to judge, not printed.
    if (m_readingDiscarded)
        return;
    if (leadingNumber(Txt_InventoryNr->text()) != LastPrinted && Settings::current().afterMeasurementPrint) {
        ReCalcSE();
        Cmd_PrintSelection_Click();
    }
}
