#include "entry/Frm_Vistrel.h"

#include "options/settings.h"
#include "platform/clock.h"
#include "texts/own_texts.h"

namespace {

const QString kShortAddressStock = QStringLiteral("30336 Short Address Label");

LabelFlags labelFlags(const Frm_Vistrel& w)
{
    // A gender box the instrument's layout hides says nothing of the pair.
    const auto shownTicked = [](const CheckBox* box) { return box->isChecked() && Visible(box); };
    LabelFlags flags;
    flags.sunglasses = w.Chk_Sunglasses->isChecked();
    flags.reading = w.Chk_Reading->isChecked();
    flags.progressive = w.Chk_Progressive->isChecked();
    flags.biTrifocal = w.Chk_Bi_Trifocal->isChecked();
    flags.scratched = w.Chk_Scratched->isChecked();
    flags.male = shownTicked(w.Chk_Male);
    flags.female = shownTicked(w.Chk_Female);
    flags.child = shownTicked(w.Chk_Child);
    flags.either = shownTicked(w.Chk_Either);
    return flags;
}

} // namespace

QString Frm_Vistrel::GetFlagsCode()
{
    return flagsCode(labelFlags(*this));
}

void Frm_Vistrel::SetPrinterForLensmeter()
{
    LabelSizeTag = labelSizeTag({ TypeLensmeter, pd, Chk_Small->value() == 1, Chk_Medium->value() == 1,
        Chk_Large->value() == 1, Txt_PD->text() });
}

void Frm_Vistrel::PrintFlags()
{
    const Settings& settings = Settings::current();
    const bool small = settings.printBriefOnly && settings.printBriefOnlyStock == kShortAddressStock;
    const bool addFilled = !Txt_AddL->text().isEmpty() || !Txt_AddR->text().isEmpty();
    m_labelPrinter.sink().printLine(platform::makeLine(
        flagLineText(labelFlags(*this), addFilled, platform::regionalShortDate(platform::now().date())),
        small ? 6 : 10));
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
    const Settings& settings = Settings::current();
    if (Chk_Enter->value() == 1) {
        LeftSphere = Txt_SphereL->text();
        LeftCylinder = Txt_CylinderL->text();
        LeftAxis = Txt_AxisL->text();
        LeftADD = Txt_AddL->text();
        RightSphere = Txt_SphereR->text();
        RightCylinder = Txt_CylinderR->text();
        RightAxis = Txt_AxisR->text();
        RightADD = Txt_AddR->text();
        pd = Txt_PD->text();
        if (style == LabelStyle::Brief)
            ReCalcSE();
    }
    SetPrinterForLensmeter();

    LabelInput input;
    input.style = style;
    input.sizeTag = LabelSizeTag;
    input.left = { Txt_SphereL->text(), Txt_CylinderL->text(), Txt_AxisL->text(), Txt_AddL->text() };
    input.right = { Txt_SphereR->text(), Txt_CylinderR->text(), Txt_AxisR->text(), Txt_AddR->text() };
    if (const std::optional<QString> field = uncarriedBarField(input)) {
        showStatusRefusal(ownText(LanguageNumber, OwnText::PdNotCarried).arg(*field));
        return LabelOutcome::BarFieldNotCarried;
    }

    // The comment is what the tag rule looks into: a stored pair shown again
    // carries its tag already, and a second one would be saved with it.
    if (style == LabelStyle::Brief)
        Txt_comment->setText(Txt_comment->text() + ExtendCommentField(Txt_comment->text()));
    else if (Txt_comment->text().isEmpty())
        Txt_comment->setText(ExtendCommentField(QString()));

    input.flags = labelFlags(*this);
    input.anAddBoxFilled = !Txt_AddL->text().isEmpty() || !Txt_AddR->text().isEmpty();
    input.date = platform::regionalShortDate(platform::now().date());
    input.comment = Txt_comment->text();
    input.initials = Txt_Initials->text();
    input.inventoryNr = Txt_InventoryNr->text();
    input.printInventoryNr = PrintInventoryNr == u"YES";
    input.showSE = settings.addSE;
    input.leftSE = Txt_LeftSE->text();
    input.rightSE = Txt_RightSE->text();
    input.shortAddressStock = style == LabelStyle::BriefOnly && settings.printBriefOnlyStock == kShortAddressStock;
    LabelValues = labelValues(input);
    PrinterSink& sink = m_labelPrinter.startLabel();
    if (printLabel(sink, input))
        return LabelOutcome::Printed;
    return sink.barCodeOffPage() ? LabelOutcome::BarCodeOffPage : LabelOutcome::NotTaken;
}
