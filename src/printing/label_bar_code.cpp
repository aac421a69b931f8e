/*
 * Builds and checks the text of a label's Code 39 bar codes. LabelBarCode joins one lens's bar
 * fields with a tail, and flagsCode or labelSizeTag supplies that tail. barCodeContent takes the
 * text back out from between the stars, and code39Carries tells whether a text fits the symbol
 * set.
 */
#include "printing/label_bar_code.h"

QString GetHexDigit(int value)
{
    // Out of range gives an empty text, which would shorten a code built from it.
    if (value < 0 || value > 15)
        return {};
    return QChar(value < 10 ? u'0' + value : u'A' + value - 10);
}

QString flagsCode(const LabelFlags& flags)
{
    const int kinds = (flags.sunglasses ? 8 : 0) + (flags.reading ? 4 : 0) + (flags.progressive ? 2 : 0)
        + (flags.biTrifocal ? 1 : 0);
    // The gender boxes exclude each other; Either adds nothing.
    const int person
        = (flags.scratched ? 8 : 0) + (flags.male ? 4 : 0) + (flags.female ? 2 : 0) + (flags.child ? 6 : 0);
    // Sunglasses with biTrifocal is 8 + 1, scratched with female 8 + 2, so the result is "9A". The
    // mask keeps the second sum to one digit even if several gender flags are set.
    return GetHexDigit(kinds) + GetHexDigit(person & 15);
}

QString labelSizeTag(const SizeBoxes& boxes)
{
    // The instrument's PD wins here even when it is empty; the boxes are not looked at.
    if (boxes.typeLensmeter == u"HUMPHREY LA360")
        return boxes.instrumentPd;
    if (!boxes.pdBox.isEmpty())
        return boxes.pdBox;
    if (boxes.large)
        return QStringLiteral("LG");
    if (boxes.medium)
        return QStringLiteral("MD");
    if (boxes.small)
        return QStringLiteral("SM");
    return {};
}

QString LabelBarCode(const QString& Code, const LensLabelValues& lens, const QString& tail)
{
    return QStringLiteral("  *") + Code + lens.SphereBar + u'/' + lens.CylinderBar + u'/' + lens.AxisBar + u'/'
        + lens.AddBar + u'/' + tail + u'*';
}

QString barCodeContent(const QString& labelBarCode)
{
    // A lone star is both first and last, so it yields an empty text.
    const qsizetype start = labelBarCode.indexOf(u'*');
    const qsizetype stop = labelBarCode.lastIndexOf(u'*');
    if (start < 0 || stop <= start)
        return {};
    return labelBarCode.mid(start + 1, stop - start - 1);
}

bool code39Carries(const QString& text)
{
    // The star is left out because it marks start and stop. Small letters fail too, so "62mm" is
    // refused while "62" passes; an empty text passes.
    for (const QChar c : text) {
        const bool carried
            = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || QStringView(u" -.$/+%").contains(c);
        if (!carried)
            return false;
    }
    return true;
}
