#include "instruments/lensmeter_dispatch.h"

#include "store/number_forms.h"

#include <algorithm>
#include <array>

namespace {

using B = BeforeParsers;
using A = AfterParsers;

// clang-format off
const std::array<DispatchRow, 20> rows { {
    { u"REICHERT LENSCHEK", B::Nothing, ParseLensChekReading, nullptr, A::Nothing, {}, false, {} },
    { u"REICHERT AL200", B::PalTicksOrUnticks, nullptr, ParseAL200, A::Nothing, {}, false, { u"Left", u"Right" } }, // ParseAL200Left, ParseAL200Right
    { u"REICHERT LENSCHEK PLUS/PRO", B::PalRule, nullptr, ParseLensChekPlus, A::LensChekPlusPD, {}, false, { u"<L>", u"<R>" } }, // ParseLensChekPlusLeft, ParseLensChekPlusRight
    { u"HUVITZ CLM-3100P", B::PalRule, nullptr, ParseHuvitz, A::Nothing, {}, false, { u"L:", u"R:" } }, // ParseHuvitzLeft, ParseHuvitzRight
    { u"HUVITZ HLM-7000", B::PalRule, nullptr, ParseHuvitz, A::Nothing, {}, false, { u"L:", u"R:" } }, // ParseHuvitzLeft, ParseHuvitzRight
    { u"HUVITZ HLM-7000P", B::PalRule, nullptr, ParseHuvitz, A::Nothing, {}, false, { u"L:", u"R:" } }, // ParseHuvitzLeft, ParseHuvitzRight
    { u"REICHERT AL500", B::Nothing, nullptr, ParseAL500, A::Nothing, {}, false, { u"<L>", u"<R>" } }, // ParseAL500Left, ParseAL500Right
    { u"HUMPHREY LA360", B::ProgressiveKeyword, nullptr, ParseLA360, A::LA360PD, {}, false, { u"LEFT ", u"RIGHT", u"GAUCHE", u"DROIT" } }, // ParseLA360Left, ParseLA360Right
    { u"HUMPHREY LA340", B::Nothing, nullptr, ParseLA340, A::Nothing, {}, false, { u"LEFT", u"RIGHT" } }, // ParseLA340Left, ParseLA340Right
    { u"TOMEY TL-900", B::Nothing, nullptr, ParseTL900, A::Nothing, {}, false, { u"LL", u"LR" } }, // ParseTL900Left, ParseTL900Right
    { u"TOMEY TL-3000", B::Nothing, nullptr, ParseTL3000, A::SumPD, u"##.0", false, { u"LL", u"LR" } }, // ParseTL3000Left, ParseTL3000Right
    { u"JUSTICE JS-700", B::Nothing, nullptr, ParseJS700, A::SumPD, u"##.0", false, { u"<L>", u"<R>" } }, // ParseJS700Left, ParseJS700Right
    { u"ESSILOR CLE-060", B::Nothing, nullptr, ParseCLE060, A::Nothing, {}, false, { u"<L>", u"<R>" } }, // ParseCLE060Left, ParseCLE060Right
    { u"SEIKO SL-7000", B::Nothing, nullptr, ParseSL7000, A::Nothing, {}, false, { u"<L>", u"<R>" } }, // ParseSL7000Left, ParseSL7000Right
    { u"VISIONX VX40", B::VX40Positions, nullptr, ParseVX40, A::SumPD, u"#0.00", false, { u"LSPH=", u"RSPH=" } }, // ParseVX40Left, ParseVX40Right
    { u"TOPCON CL-100", B::Nothing, nullptr, ParseCL100, A::MakeAddsEqual, {}, false, {} }, // ParseCL100Left, ParseCL100Right
    { u"NIKON NL-2", B::Nothing, nullptr, ParseNL2, A::Nothing, {}, false, {} }, // ParseNL2Left, ParseNL2Right
    { u"SLM-5000", B::Nothing, nullptr, ParseSLM5000, A::Nothing, {}, false, { u"<L>", u"<R>" } }, // ParseSLM5000Left, ParseSLM5000Right
    { u"LM-1000", B::Nothing, nullptr, ParseLM1000, A::Nothing, {}, true, {} }, // ParseLM1000Left, ParseLM1000Right
    { u"VL-3000", B::Nothing, nullptr, ParseVL3000, A::VL3000PD, {}, false, { u"LSPH", u"RSPH" } }, // ParseVL3000Left, ParseVL3000Right
} };
// clang-format on

bool contains(const QString& text, QStringView what)
{
    return !what.isEmpty() && text.contains(what, Qt::CaseSensitive);
}

void runBefore(BeforeParsers before, LensmeterParse& p)
{
    switch (before) {
    case B::Nothing:
        break;
    case B::PalTicksOrUnticks:
        p.setProgressive(contains(p.text, u"PAL"));
        break;
    case B::PalRule:
        if (contains(p.text, u"PAL"))
            p.setProgressive(true);
        else if (!p.state.ProgressiveLatched)
            p.setProgressive(false);
        break;
    case B::ProgressiveKeyword:
        p.setProgressive(contains(p.text, p.state.ProgressiveID));
        if (contains(p.text, u"ADD :")) {
            if (!p.state.Progressive)
                p.tickBiTrifocal();
        } else {
            p.setBiTrifocal(false);
        }
        break;
    case B::VX40Positions:
        p.LeftFound = FindVX40Positions(p);
        break;
    }
}

// The box takes the add just read: the other add box still shows the pair
// before this reading, and its text would become the add through the box's
// change handler.
void makeAddsEqual(LensmeterParse& p)
{
    LensmeterState& s = p.state;
    if (leadingNumber(s.Left.ADD) == 0 && leadingNumber(s.Right.ADD) != 0) {
        s.Left.ADD = s.Right.ADD;
        p.setText(ParsedBox::Txt_AddL, s.Left.ADD);
    }
    if (leadingNumber(s.Right.ADD) == 0 && leadingNumber(s.Left.ADD) != 0) {
        s.Right.ADD = s.Left.ADD;
        p.setText(ParsedBox::Txt_AddR, s.Right.ADD);
    }
}

void runAfter(const DispatchRow& row, LensmeterParse& p)
{
    switch (row.after) {
    case A::Nothing:
        break;
    case A::LensChekPlusPD:
        ParseLensChekPlusPD(p);
        break;
    case A::LA360PD:
        ParseLA360PD(p);
        break;
    case A::SumPD:
        if (p.LeftFound && p.RightFound)
            p.state.pd = formatNumber(leadingNumber(p.state.Left.PD) + leadingNumber(p.state.Right.PD), row.sumPattern);
        break;
    case A::MakeAddsEqual:
        // A reading of one lens is not shown: it leaves the adds on screen.
        if (p.state.Chk_AddEqual && p.LeftFound && p.RightFound)
            makeAddsEqual(p);
        break;
    case A::VL3000PD:
        ParseVL3000PD(p);
        break;
    }
}

} // namespace

std::span<const DispatchRow> dispatchTable()
{
    return rows;
}

const DispatchRow* findDispatchRow(QStringView TypeLensmeter)
{
    for (const DispatchRow& row : rows) {
        if (row.key == TypeLensmeter)
            return &row;
    }
    return nullptr;
}

void runDispatchRow(const DispatchRow& row, LensmeterParse& p)
{
    // Nothing arrived yet, or the reading was saved or discarded: the pair on
    // screen stays as it is.
    if (p.text.isEmpty())
        return;
    runBefore(row.before, p);
    if (row.both) {
        row.both(p);
    } else {
        p.LeftFound = row.lens(p, true);
        p.RightFound = row.lens(p, false);
    }
    runAfter(row, p);
    // A field printed as blanks holds no value: kept, it would pass the save's tests
    // of a blank sphere or a cylinder without its axis, and be written empty anyway.
    for (LensTexts* lens : { &p.state.Left, &p.state.Right }) {
        for (QString* value : { &lens->Sphere, &lens->Cylinder, &lens->Axis, &lens->ADD }) {
            if (value->trimmed().isEmpty())
                value->clear();
        }
    }
}

bool readingShown(const DispatchRow& row, const LensmeterParse& p)
{
    return !row.readingShownOnlyWhenFound || p.LeftFound || p.RightFound;
}

bool holdsSeveralMessages(const DispatchRow& row, QStringView reading)
{
    const auto markerAgain = [reading](QStringView marker) {
        const qsizetype first = marker.isEmpty() ? -1 : reading.indexOf(marker);
        return first >= 0 && reading.indexOf(marker, first + marker.size()) >= 0;
    };
    if (std::none_of(row.messageMarkers.begin(), row.messageMarkers.end(), markerAgain))
        return false;
    // An instrument that sends its message twice sends the same pair. A text
    // made of copies of one message meets itself in its doubling at that
    // message's length, before its own.
    const QString twice = reading.toString().repeated(2);
    return twice.indexOf(reading, 1) >= reading.size();
}
