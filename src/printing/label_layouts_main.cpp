/*
 * Connects the main window to the label code. printLayout gathers the screen and the options into
 * m_label, refuses a size tag the bar code cannot carry, completes the comment, and prints to a
 * fresh sink. The smaller methods print single parts from the values it leaves behind, so
 * LabelValues, LabelSizeTag and m_label must be set before them.
 */
#include "entry/Frm_Vistrel.h"

#include "options/settings.h"
#include "platform/clock.h"
#include "printing/print_rules.h"
#include "texts/own_texts.h"

void Frm_Vistrel::SetPrinterForLensmeter()
{
    const PairValues pair = pairOnScreen();
    // pair.pd and pair.PD are two different fields: the first is passed as the instrument's PD,
    // the second as the PD box.
    LabelSizeTag = labelSizeTag({ TypeLensmeter, pair.pd, pair.mark(PairMark::Small), pair.mark(PairMark::Medium),
        pair.mark(PairMark::Large), pair.PD });
}

void Frm_Vistrel::PrintFlags()
{
    m_labelPrinter.sink().printLine(platform::makeLine(
        flagLineText(m_label.flags, m_label.anAddBoxFilled, m_label.date), m_label.shortAddressStock ? 6 : 10));
}

void Frm_Vistrel::PrintRightBarCode(const QString& Code)
{
    printBarCode(m_labelPrinter.sink(), LabelBarCode(Code, LabelValues.R, GetFlagsCode()));
}

void Frm_Vistrel::PrintLeftBarCode(const QString& Code)
{
    printBarCode(m_labelPrinter.sink(), LabelBarCode(Code, LabelValues.L, LabelSizeTag));
}

Frm_Vistrel::LabelOutcome Frm_Vistrel::printLayout(LabelStyle style)
{
    // With Chk_Enter ticked, the boxes on screen are copied into the entry first, and ReCalcSE
    // runs before the SE boxes are read below.
    if (Chk_Enter->value() == 1) {
        const PairValues shown = pairOnScreen();
        for (std::size_t box = 0; box < 8; ++box)
            m_entry.pair.lens(box) = shown.lens(box);
        pd = shown.PD;
        if (style == LabelStyle::Brief)
            ReCalcSE();
    }
    // Must come before the LabelScreen is built, which copies LabelSizeTag.
    SetPrinterForLensmeter();
    const LabelScreen screen { LabelSizeTag, platform::regionalShortDate(platform::now().date()), Txt_LeftSE->text(),
        Txt_RightSE->text(), { Visible(Chk_Male), Visible(Chk_Female), Visible(Chk_Either), Visible(Chk_Child) },
        PrintInventoryNr == u"YES" };
    m_label = labelInput(style, pairOnScreen(), Settings::current(), screen);
    // Refusing here, before the comment is extended and a sink started, leaves the comment box as
    // it was and sends nothing.
    if (const std::optional<QString> field = uncarriedBarField(m_label)) {
        showStatusRefusal(ownText(LanguageNumber, OwnText::PdNotCarried).arg(*field));
        return LabelOutcome::BarFieldNotCarried;
    }

    // The comment is what the tag rule looks into: a stored pair shown again
    // carries its tag already, and a second one would be saved with it.
    QString& comment = m_label.comment;
    if (style == LabelStyle::Brief || comment.isEmpty()) {
        comment += ExtendCommentField(style == LabelStyle::Brief ? comment : QString());
        Txt_comment->setText(comment);
    }
    LabelValues = labelValues(m_label);
    PrinterSink& sink = m_labelPrinter.startLabel();
    if (printLabel(sink, m_label))
        return LabelOutcome::Printed;
    return sink.barCodeOffPage() ? LabelOutcome::BarCodeOffPage : LabelOutcome::NotTaken;
}
