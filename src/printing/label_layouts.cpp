/*
 * Lays out the four label styles as lines sent to a LabelSink. printLabel works out both lenses'
 * values once and hands them to the style's own function, which sends text and bar-code lines and
 * closes each job with endJob, whose result becomes the answer. The styles share the flag line,
 * the comment line and the doubled bar code, so a change there reaches several labels.
 * uncarriedBarField sends nothing; it has to be asked before printing, since printLabel does not
 * check whether the codes can be drawn.
 */
#include "printing/label_layouts.h"

#include "platform/bar_code.h"
#include "store/number_forms.h"

#include <QStringList>

namespace {

using platform::PrintLine;

PrintLine courier(double points, const QString& text)
{
    return platform::makeLine(text, points);
}

// Spacers in the bar-code font keep the space a line of that size takes.
PrintLine barCodeSpacer(double points)
{
    return platform::makeLine(QStringLiteral(" "), points, platform::kCode39FontF);
}

QString blanks(int count)
{
    return QString(count, u' ');
}

// Goes through a number, so "7" prints as "0007" and text after the leading number is lost. The
// Lens style does not use this and prints the number's own text.
QString shownInventoryNumber(const LabelInput& input)
{
    return formatNumber(leadingNumber(input.inventoryNr), u"0000");
}

// Fills the gap between axis and add: the SE in braces when it is shown, otherwise blanks alone so
// that the two values do not run together.
QString lensLineSE(const LabelInput& input, const QString& se, bool brief)
{
    if (!input.showSE)
        return brief ? blanks(2) : blanks(1);
    return (brief ? QStringLiteral("  {") : QStringLiteral(" {")) + se + QStringLiteral("} ");
}

// When the style prints no comment line, nothing is sent, not even a blank line, so the label is
// one line shorter.
void printComment(LabelSink& sink, const LabelInput& input, double points)
{
    if (const std::optional<QString> line = commentLineText(input.style, input.comment, input.initials))
        sink.printLine(courier(points, *line));
}

// Prints the pair as a table, then each lens's bar code with its values in plain text beneath. The
// runs of blanks place the values under the heading line, so heading and blanks have to change
// together.
bool printDetailed(LabelSink& sink, const LabelInput& input, const PairLabelValues& v)
{
    sink.printLine(courier(6, blanks(1)));
    sink.printLine(courier(10, QStringLiteral("OD Sph    Cyl  Axis   Add   OS Sph    Cyl   Axis   Add  PD")));
    sink.printLine(courier(10,
        blanks(5) + v.R.SphereText + blanks(1) + v.R.CylinderText + blanks(2) + v.R.AxisText + blanks(2) + v.R.AddText
            + blanks(4) + v.L.SphereText + blanks(2) + v.L.CylinderText + blanks(2) + v.L.AxisText + blanks(2)
            + v.L.AddText + blanks(2) + input.sizeTag));
    sink.printLine(courier(10, flagLineText(input.flags, input.anAddBoxFilled, input.date)));
    // The right code ends with the flags and the left one with the size tag, so both labels' codes
    // are needed to hold everything about the pair.
    printBarCode(sink, LabelBarCode(QStringLiteral("D"), v.R, flagsCode(input.flags)));
    sink.printLine(courier(10,
        QStringLiteral("       OD:   ") + v.R.SphereText + blanks(3) + v.R.CylinderText + blanks(2) + v.R.AxisText
            + blanks(2) + v.R.AddText + blanks(2) + QStringLiteral("FLAGS   ") + input.date));
    printBarCode(sink, LabelBarCode(QStringLiteral("S"), v.L, input.sizeTag));
    QString left = QStringLiteral("       OS:   ") + v.L.SphereText + blanks(3) + v.L.CylinderText + blanks(3)
        + v.L.AxisText + blanks(3) + v.L.AddText + blanks(3) + input.sizeTag;
    if (input.printInventoryNr)
        left += blanks(10) + QStringLiteral("[ ") + shownInventoryNumber(input) + QStringLiteral(" ]");
    sink.printLine(courier(10, left));
    printComment(sink, input, 10);
    return sink.endJob();
}

// The SE lengthens both lens lines, so they drop from 14 to 12 points when it is shown. The thin
// blank lines between the blocks take up height only.
bool printBrief(LabelSink& sink, const LabelInput& input, const PairLabelValues& v)
{
    const double lensPoints = input.showSE ? 12 : 14;
    sink.printLine(courier(3, blanks(1)));
    QString right = QStringLiteral("OD: ") + v.R.SphereText + blanks(1) + v.R.CylinderText + blanks(2) + v.R.AxisText
        + lensLineSE(input, input.rightSE, true) + v.R.AddText + blanks(9);
    if (input.printInventoryNr)
        right += QStringLiteral("[ ") + shownInventoryNumber(input) + QStringLiteral(" ]");
    sink.printLine(courier(lensPoints, right));
    sink.printLine(courier(lensPoints,
        QStringLiteral("OS: ") + v.L.SphereText + blanks(1) + v.L.CylinderText + blanks(2) + v.L.AxisText
            + lensLineSE(input, input.leftSE, true) + v.L.AddText + blanks(9) + QStringLiteral("PD:") + input.sizeTag));
    sink.printLine(courier(10, flagLineText(input.flags, input.anAddBoxFilled, input.date)));
    sink.printLine(courier(4, blanks(1)));
    printBarCode(sink, LabelBarCode(QStringLiteral("D"), v.R, flagsCode(input.flags)));
    sink.printLine(barCodeSpacer(2));
    printBarCode(sink, LabelBarCode(QStringLiteral("S"), v.L, input.sizeTag));
    sink.printLine(barCodeSpacer(4));
    printComment(sink, input, 10);
    return sink.endJob();
}

bool printBriefOnly(LabelSink& sink, const LabelInput& input, const PairLabelValues& v)
{
    // The short address stock decides first: its lens lines are 8 points whether or not the SE is
    // shown. This style sends no bar codes, which is why uncarriedBarField passes it at once.
    const double lensPoints = input.shortAddressStock ? 8 : input.showSE ? 12 : 14;
    const double smallPoints = input.shortAddressStock ? 6 : 10;
    sink.printLine(courier(6, blanks(1)));
    QString right = QStringLiteral("OD: ") + v.R.SphereText + blanks(1) + v.R.CylinderText + blanks(2) + v.R.AxisText
        + lensLineSE(input, input.rightSE, false) + v.R.AddText + blanks(3);
    if (input.printInventoryNr)
        right += u'[' + shownInventoryNumber(input) + u']';
    sink.printLine(courier(lensPoints, right));
    sink.printLine(courier(lensPoints,
        QStringLiteral("OS: ") + v.L.SphereText + blanks(1) + v.L.CylinderText + blanks(2) + v.L.AxisText
            + lensLineSE(input, input.leftSE, false) + v.L.AddText + QStringLiteral("   PD:") + input.sizeTag));
    sink.printLine(courier(smallPoints, flagLineText(input.flags, input.anAddBoxFilled, input.date)));
    printComment(sink, input, smallPoints);
    return sink.endJob();
}

// One job for each lens, right before left. If the right one is refused the left is not started;
// if only the left is refused, the right label has already gone to the printer.
bool printLens(LabelSink& sink, const LabelInput& input, const PairLabelValues& v)
{
    QString number = input.inventoryNr;
    // Leading blanks go but leading zeros stay: "  0042" prints as "0042".
    while (number.startsWith(u' '))
        number.remove(0, 1);
    for (const bool right : { true, false }) {
        const LensLabelValues& lens = right ? v.R : v.L;
        sink.printLine(courier(2, blanks(1)));
        sink.printLine(courier(14,
            QStringLiteral(" SPH: ") + lens.SphereText + QStringLiteral("  CYL:") + lens.CylinderText
                + QStringLiteral("  [") + number + (right ? QStringLiteral("] - R") : QStringLiteral("] - L"))));
        // Both codes start with the same letter here, so only the tail differs: flags for the
        // right lens, size tag for the left.
        printBarCode(sink, LabelBarCode(QStringLiteral("L"), lens, right ? flagsCode(input.flags) : input.sizeTag));
        sink.printLine(barCodeSpacer(2));
        printComment(sink, input, 8);
        if (!sink.endJob())
            return false;
    }
    return true;
}

} // namespace

PairLabelValues labelValues(const LabelInput& input)
{
    const bool addShown = input.flags.biTrifocal || input.flags.progressive;
    // The order follows the fields of PairLabelValues, left first; swapping the two would compile
    // and print each lens's values as the other's.
    return { lensLabelValues(input.left, addShown, input.style), lensLabelValues(input.right, addShown, input.style) };
}

QString flagLineText(const LabelFlags& flags, bool anAddBoxFilled, const QString& date)
{
    QStringList words;
    const auto add = [&words](bool shown, const char* word) {
        if (shown)
            words.append(QString::fromLatin1(word));
    };
    add(flags.sunglasses, "Sunglasses");
    add(flags.reading, "Reading");
    add(flags.progressive, "Progressive");
    // Left out when the pair is also progressive or when both add boxes are empty. This affects
    // the words only: flagsCode still sets the biTrifocal bit in the bar code.
    add(anAddBoxFilled && !flags.progressive && flags.biTrifocal, "BiFocal");
    add(flags.scratched, "Scratched");
    add(flags.male, "For Male");
    add(flags.female, "For Female");
    add(flags.child, "For Child");
    add(flags.either, "Either M/F");
    if (words.isEmpty())
        return QStringLiteral(" ( ") + date + QStringLiteral(" )");
    return QStringLiteral(" [ ") + words.join(QStringLiteral(", ")) + QStringLiteral("      ( ") + date
        + QStringLiteral(" ) ]");
}

std::optional<QString> commentLineText(LabelStyle style, const QString& comment, const QString& initials)
{
    // Brief prints its line even without a comment: with initials "ab" it reads "(  by: AB)", and
    // without them "( )".
    if (comment.isEmpty() && style != LabelStyle::Brief)
        return std::nullopt;
    QString line = style == LabelStyle::Lens ? QStringLiteral("  ( ") : QStringLiteral("( ");
    line += comment;
    // A comment that already holds " by: " keeps its signature and gets no second one.
    if (!initials.isEmpty() && !comment.contains(QStringLiteral(" by: ")))
        line += QStringLiteral(" by: ") + initials.toUpper();
    return line + u')';
}

void printBarCode(LabelSink& sink, const QString& labelBarCode)
{
    sink.printLine(platform::makeLine(labelBarCode, 15, platform::kCode39FontD));
    sink.printLine(platform::makeLine(labelBarCode, 15, platform::kCode39FontF));
}

// The values are computed here rather than in the styles, so text lines and bar codes of one label
// come from the same figures. The final false is reached only by a value outside the enumeration.
bool printLabel(LabelSink& sink, const LabelInput& input)
{
    const PairLabelValues values = labelValues(input);
    switch (input.style) {
    case LabelStyle::Detailed:
        return printDetailed(sink, input, values);
    case LabelStyle::Brief:
        return printBrief(sink, input, values);
    case LabelStyle::BriefOnly:
        return printBriefOnly(sink, input, values);
    case LabelStyle::Lens:
        return printLens(sink, input, values);
    }
    return false;
}

std::optional<QString> uncarriedBarField(const LabelInput& input)
{
    if (input.style == LabelStyle::BriefOnly)
        return std::nullopt;
    // Only the size tag can bring in foreign characters: the flags are hexadecimal digits and the
    // other fields are formatted numbers.
    if (!code39Carries(input.sizeTag))
        return input.sizeTag;
    // A symbol holds only so many characters: a long PD beside the lens's
    // values would leave the printer a code it cannot draw.
    const QString leftCode = LabelBarCode(QStringLiteral("L"), labelValues(input).L, input.sizeTag);
    // The left code stands for both, as it alone carries the size tag. The letter differs between
    // styles but is one character in each, so the length tested is the length printed.
    if (!platform::code39Bars(barCodeContent(leftCode)))
        return input.sizeTag;
    return std::nullopt;
}
