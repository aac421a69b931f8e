#include "instruments/lensmeter_parsers.h"

#include "store/number_forms.h"
#include "store/text_helpers.h"

#include <algorithm>

namespace {

// Positions count from 1 over the whole text; 0 means absent. An empty
// keyword is never found: it would match everywhere.
int find(const QString& text, QStringView what, int from = 1)
{
    if (what.isEmpty())
        return 0;
    from = std::max(from, 1);
    if (from > text.size())
        return 0;
    const qsizetype at = text.indexOf(what, from - 1, Qt::CaseSensitive);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

bool contains(const QString& text, QStringView what)
{
    return find(text, what) > 0;
}

// The characters from `position` on, at most `length`; only what lies inside
// the text, so no offset reads outside it.
QString block(const QString& text, qint64 position, qint64 length)
{
    qint64 start = position - 1;
    qint64 end = start + length;
    start = std::max<qint64>(start, 0);
    end = std::min<qint64>(end, text.size());
    if (start >= end)
        return {};
    return text.mid(start, end - start);
}

// What ends a value where it stands: a control character, or a comma or
// quote that the inventory line cannot carry.
bool endsValue(QChar c)
{
    return (c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c.unicode() == 0x7F || c == u',' || c == u'"';
}

bool digitOrPoint(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// A value cut from the text, safe to show and store. A character that ends a
// value with more of the value after it is noise inside the value: it shows
// as "?" rather than cut the value short to another number. So is a control
// byte that fills the field's end straight after a digit when the number
// goes on beyond the field: the byte pushed the value's last digit out.
QString cut(const QString& text, qint64 position, qint64 length)
{
    QString raw = block(text, position, length);
    const auto stop = std::find_if(raw.begin(), raw.end(), endsValue);
    const bool moreAfter
        = std::any_of(stop, raw.end(), [](QChar c) { return !endsValue(c) && c != u' ' && c != u'\t' && c != u'\n'; });
    const QString beyond = block(text, position + length, 1);
    const bool digitPushedOut = stop != raw.begin() && stop != raw.end() && digitOrPoint(*(stop - 1))
        && std::all_of(stop, raw.end(), [](QChar c) { return endsValue(c) && c != u',' && c != u'"'; })
        && !beyond.isEmpty() && digitOrPoint(beyond[0]);
    if (moreAfter || digitPushedOut)
        std::replace_if(raw.begin(), raw.end(), endsValue, u'?');
    return cleanLensText(raw);
}

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

// A blank between a sign and its digits is the layout's; one between two
// digits, or a digit and the point, is a line end or noise that split the
// number, and stays for the reading check to refuse.
QString noBlanks(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u' ') {
            kept += text[i];
            continue;
        }
        qsizetype next = i;
        while (next < text.size() && text[next] == u' ')
            ++next;
        if (!kept.isEmpty() && digitOrPoint(kept.back()) && next < text.size() && digitOrPoint(text[next]))
            kept += text.mid(i, next - i);
        i = next - 1;
    }
    return kept;
}

// A number and nothing else, blanks around it allowed: "+1.25", " -.50 ".
bool isNumberText(const QString& text)
{
    const QString t = trimBlanks(text);
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= u'0' && t[i] <= u'9')
            digits = true;
        else if (t[i] == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

QString patternedIfNumber(const QString& text, QStringView pattern)
{
    return isNumberText(text) ? formatNumber(leadingNumber(text), pattern) : text;
}

// A value read by its number, unless it holds no number: then it stays as
// cut, for the reading check to refuse rather than to become another value.
QString patternedUnlessUnreadable(const QString& text, QStringView pattern)
{
    return unreadableValue(text) ? text : formatNumber(leadingNumber(text), pattern);
}

// A cut at +k from a label searched from `from`; empty when the label is
// absent, or only found at or after `before` (0: anywhere after `from`).
QString labelled(const QString& text, QStringView label, int from, int offset, int length, int before = 0)
{
    const int at = find(text, label, from);
    return at > 0 && (before == 0 || at < before) ? cut(text, at + offset, length) : QString();
}

LensTexts& lens(LensmeterParse& p, bool left)
{
    return left ? p.state.Left : p.state.Right;
}

void emptyZeroCylinder(LensTexts& l)
{
    if (leadingNumber(l.Cylinder) == 0) {
        l.Cylinder.clear();
        l.Axis.clear();
    }
}

// A lens read anew has no add until its reading gives one. Where the lens's
// marker stands, 0 when the reading lacks it.
int startLens(LensTexts& l, const QString& text, QStringView marker)
{
    l.ADD.clear();
    return find(text, marker);
}

// An add that reads as zero is no add; one that stays ticks the box.
void keepNonZeroAdd(LensmeterParse& p, LensTexts& l)
{
    if (leadingNumber(l.ADD) == 0)
        l.ADD.clear();
    if (!l.ADD.isEmpty())
        p.tickBiTrifocal();
}

// --- Reichert LensChek -------------------------------------------------------

// Reads the block at `b`; the position the next block is reckoned from, 0
// when the block is neither lens.
int readLensChekBlock(LensmeterParse& p, int b)
{
    const QString& t = p.text;
    const QString label = block(t, b + 3, 4);
    const bool left = label == u"Left";
    if (!left && label != u"Righ")
        return 0;
    const int s = left ? 0 : 1; // the right block's fields stand one further
    LensTexts& l = lens(p, left);
    (left ? p.LeftFound : p.RightFound) = true;
    l.Sphere = RemSpace(cut(t, b + 15 + s, 6));
    l.Cylinder = RemSpace(cut(t, b + 28 + s, 6));
    if (cut(t, b + 37 + s, 1) == u" ")
        l.Axis = RemSpace(cut(t, b + 38 + s, 2));
    else
        l.Axis = RemSpace(cut(t, b + 37 + s, 3));
    if (block(t, b + 43 + s, 3) == u"ADD") {
        l.ADD = RemSpace(cut(t, b + 48 + s, 6));
        if (!p.state.Progressive || !l.ADD.isEmpty())
            p.tickBiTrifocal();
        return b + (left ? 54 : 56);
    }
    l.ADD.clear();
    return b + (left ? 42 : 43);
}

// --- Shared shapes -----------------------------------------------------------

// "<L>"/"<R>" blocks with sphere, cylinder and axis at fixed distances and an
// optional "ADD:" label inside the block (LensChek Plus/Pro and AL500).
struct BracketLayout {
    int blockLength;
    int sphere, cylinder, axis; // offsets from the marker
    int addOffset; // from "ADD:"
    QString (*clean)(const QString&);
};

bool parseBracketLayout(LensmeterParse& p, bool left, const BracketLayout& layout)
{
    LensTexts& l = lens(p, left);
    const int m = startLens(l, p.text, left ? u"<L>" : u"<R>");
    if (m == 0)
        return false;
    const QString b = block(p.text, m, layout.blockLength);
    l.Sphere = layout.clean(cut(b, 1 + layout.sphere, 6));
    l.Cylinder = layout.clean(cut(b, 1 + layout.cylinder, 6));
    l.Axis = layout.clean(cut(b, 1 + layout.axis, 3));
    emptyZeroCylinder(l);
    if (const int a = find(b, u"ADD:"); a > 0) {
        l.ADD = layout.clean(cut(b, a + layout.addOffset, 6));
        keepNonZeroAdd(p, l);
    }
    return true;
}

// Sphere, cylinder, axis and add at fixed distances from the lens's marker
// (Topcon, Nikon, SLM-5000 and the TL-900).
struct FixedLayout {
    int sphere, cylinder, axis, add, addLength;
    QStringView zeroAdd; // the add as printed for none
    bool zeroAxisEmpty; // an axis "000", and a zero cylinder with its axis, are empty
    QStringView addLabel; // when given, no add is read unless it follows the marker
    bool tickOnlyNonZero; // a blank or zero add ticks no box
};

bool parseFixedLayout(LensmeterParse& p, bool left, int m, const FixedLayout& f)
{
    LensTexts& l = lens(p, left);
    l.ADD.clear();
    if (m == 0)
        return false;
    const QString& t = p.text;
    l.Sphere = cut(t, m + f.sphere, 6);
    l.Cylinder = cut(t, m + f.cylinder, 6);
    l.Axis = cut(t, m + f.axis, 3);
    if (f.zeroAxisEmpty) {
        if (l.Axis == u"000")
            l.Axis.clear();
        // An axis without a cylinder is refused by the save.
        emptyZeroCylinder(l);
    }
    if (!f.addLabel.isEmpty() && find(t, f.addLabel, m + 1) == 0)
        return true;
    l.ADD = cut(t, m + f.add, f.addLength);
    if (l.ADD == f.zeroAdd)
        l.ADD.clear();
    if (!l.ADD.isEmpty() && (!f.tickOnlyNonZero || leadingNumber(l.ADD) != 0))
        p.tickBiTrifocal();
    return true;
}

} // namespace

bool unreadableValue(const QString& text)
{
    return !trimBlanks(text).isEmpty() && !isNumberText(text);
}

LensmeterParse::LensmeterParse(const QString& parseText, const LensmeterState& initial)
    : text(parseText)
    , state(initial)
{
}

void LensmeterParse::setProgressive(bool ticked)
{
    if (state.Progressive == ticked)
        return;
    state.Progressive = ticked;
    if (ticked)
        state.ProgressiveLatched = true;
    changes.push_back({ ParsedBox::Chk_Progressive, ticked, {} });
}

void LensmeterParse::setBiTrifocal(bool ticked)
{
    if (state.BiTrifocal == ticked)
        return;
    state.BiTrifocal = ticked;
    state.ProgressiveLatched = false;
    changes.push_back({ ParsedBox::Chk_Bi_Trifocal, ticked, {} });
}

void LensmeterParse::setText(ParsedBox box, const QString& newText)
{
    QString* current = box == ParsedBox::Txt_PD ? &state.Txt_PD
        : box == ParsedBox::Txt_AddL            ? &state.Txt_AddL
        : box == ParsedBox::Txt_AddR            ? &state.Txt_AddR
                                                : nullptr;
    if (!current || *current == newText)
        return;
    *current = newText;
    changes.push_back({ box, false, newText });
}

void ParseLensChekReading(LensmeterParse& p)
{
    int b = 19;
    if (contains(p.text, u"Prog Add Lens")) {
        b = 37;
        p.setProgressive(true);
    }
    const int next = readLensChekBlock(p, b);
    if (const int b2 = next - 3; b2 > 0)
        readLensChekBlock(p, b2);
}

// --- Reichert AL200 ------------------------------------------------------------

bool ParseAL200(LensmeterParse& p, bool left)
{
    LensTexts& l = lens(p, left);
    const int m = startLens(l, p.text, left ? u"Left" : u"Right");
    if (m == 0)
        return false;
    const QString b = block(p.text, m, left ? 145 : 125);
    // The sphere stands 21 characters before the label; earlier than that
    // would begin before the block.
    const int c = find(b, u"CL:");
    if (c < 22)
        return false;
    l.Sphere = trimBlanks(cut(b, c - 21, 7));
    l.Cylinder = trimBlanks(cut(b, c - 14, 6));
    l.Axis = trimBlanks(cut(b, c - 5, 3));
    emptyZeroCylinder(l);
    if (const int a = find(b, u"Add:"); a > 0) {
        l.ADD = trimBlanks(cut(b, a + 4, 5));
        keepNonZeroAdd(p, l);
    }
    return true;
}

// --- Reichert LensChek Plus/Pro and AL500 -------------------------------------

bool ParseLensChekPlus(LensmeterParse& p, bool left)
{
    static constexpr BracketLayout lensChekPlus { 63, 12, 27, 45, 5, noBlanks };
    return parseBracketLayout(p, left, lensChekPlus);
}

void ParseLensChekPlusPD(LensmeterParse& p)
{
    const int at = find(p.text, u"<R+L>");
    p.setText(ParsedBox::Txt_PD, at > 0 ? cut(p.text, at + 16, 4) : QString());
}

bool ParseAL500(LensmeterParse& p, bool left)
{
    static constexpr BracketLayout al500 { 72, 13, 29, 48, 5, trimBlanks };
    return parseBracketLayout(p, left, al500);
}

// --- Huvitz --------------------------------------------------------------------

namespace {

bool parseHuvitz(LensmeterParse& p, bool left, bool& pdRead)
{
    LensTexts& l = lens(p, left);
    pdRead = false;
    const int m = startLens(l, p.text, left ? u"L:" : u"R:");
    if (m == 0)
        return false;
    const QString b = block(p.text, m, left ? 64 : 107);
    l.Sphere = patternedUnlessUnreadable(noBlanks(cut(b, 6, 6)), u"##.00");
    l.Cylinder = patternedUnlessUnreadable(noBlanks(cut(b, 15, 6)), u"##.00");
    l.Axis = patternedUnlessUnreadable(noBlanks(cut(b, 24, 3)), u"###");
    emptyZeroCylinder(l);
    if (const int a = find(b, u"ADD="); a > 0) {
        l.ADD = patternedUnlessUnreadable(noBlanks(cut(b, a + 5, 6)), u"##.00");
        keepNonZeroAdd(p, l);
    }
    // A reading without an add still carries the PD.
    l.PD = QStringLiteral("MD");
    if (const int at = find(b, u"PD="); at > 0) {
        l.PD = cut(b, at + 3, 4);
        pdRead = true;
    }
    return true;
}

} // namespace

bool ParseHuvitz(LensmeterParse& p, bool left)
{
    if (left)
        return parseHuvitz(p, true, p.leftPDRead);
    bool rightPDRead = false;
    if (!parseHuvitz(p, false, rightPDRead))
        return false;
    // One eye's PD, or "MD" for both, is no frame size.
    if (p.leftPDRead && rightPDRead)
        p.setText(ParsedBox::Txt_PD,
            formatNumber(leadingNumber(p.state.Left.PD) + leadingNumber(p.state.Right.PD), u"#0.00"));
    return true;
}

// --- Humphrey ------------------------------------------------------------------

namespace {

struct MarkerLayout {
    int sphere, sphereLength;
    int cylinder, cylinderLength;
    int axis;
    int addMarker, add, addLength;
};

bool parseMarkerLayout(LensmeterParse& p, bool left, QStringView marker, int shift, const MarkerLayout& f)
{
    LensTexts& l = lens(p, left);
    const int m = startLens(l, p.text, marker);
    if (m == 0)
        return false;
    const int at = m + shift;
    l.Sphere = cut(p.text, at + f.sphere, f.sphereLength);
    l.Cylinder = cut(p.text, at + f.cylinder, f.cylinderLength);
    l.Axis = cut(p.text, at + f.axis, 3);
    if (block(p.text, at + f.addMarker, 3) != u"ADD")
        return true;
    l.ADD = cut(p.text, at + f.add, f.addLength);
    if (!l.ADD.isEmpty())
        p.tickBiTrifocal();
    return true;
}

} // namespace

bool ParseLA360(LensmeterParse& p, bool left)
{
    static constexpr MarkerLayout la360 { 11, 6, 30, 6, 39, 50, 56, 6 };
    // The French keyword is one character longer than the English one.
    if (left)
        return parseMarkerLayout(p, true, p.state.LeftID, p.state.Chk_French ? 1 : 0, la360);
    return parseMarkerLayout(p, false, p.state.RightID, 0, la360);
}

void ParseLA360PD(LensmeterParse& p)
{
    p.state.pd = QStringLiteral("MD");
    if (!p.state.PDID.isEmpty()) {
        if (const int at = find(p.text, QString(p.state.PDID + u':')); at > 0)
            p.state.pd = cut(p.text, at + 4, 2);
    }
    if (const int at = find(p.text, u"PD AT OC:"); at > 0)
        p.state.pd = cut(p.text, at + 10, 2);
}

bool ParseLA340(LensmeterParse& p, bool left)
{
    static constexpr MarkerLayout la340 { 25, 5, 43, 5, 49, 55, 61, 5 };
    return parseMarkerLayout(p, left, left ? u"LEFT" : u"RIGHT", 0, la340);
}

// --- Tomey ---------------------------------------------------------------------

bool ParseTL900(LensmeterParse& p, bool left)
{
    static constexpr FixedLayout tl900 { 2, 8, 14, 21, 4, {}, false, {}, true };
    return parseFixedLayout(p, left, find(p.text, left ? u"LL" : u"LR"), tl900);
}

bool ParseTL3000(LensmeterParse& p, bool left)
{
    LensTexts& l = lens(p, left);
    const int m = startLens(l, p.text, left ? u"LL" : u"LR");
    if (m == 0)
        return false;
    const QString& t = p.text;
    l.Sphere = cut(t, m + 2, 6);
    l.Cylinder = cut(t, m + 8, 6);
    l.Axis = cut(t, m + 14, 3);
    l.ADD = block(t, m + 21, 1) == u"+" ? cut(t, m + 22, 4) : cut(t, m + 21, 4);
    l.PD = cut(t, m + 49, 4);
    if (leadingNumber(l.ADD) != 0 && !p.state.Progressive)
        p.tickBiTrifocal();
    return true;
}

// --- Labelled layouts: Justice, Essilor, Seiko ----------------------------------

namespace {

struct LabelledLayout {
    QStringView sphere;
    int sphereOffset, sphereLength;
    QStringView cylinder;
    int cylinderOffset, cylinderLength;
    QStringView axis;
    int axisOffset;
    int addOffset, addLength;
};

// The values after the marker at `m`. A reading without its sphere label
// holds no lens; any other missing label leaves its value empty. Both lenses
// carry the same labels: one the lens's own block lacks is not taken from the
// other lens's block after it. The add's label is the first after the marker.
bool readLabelled(LensmeterParse& p, LensTexts& l, bool left, int m, const LabelledLayout& f)
{
    const QString& t = p.text;
    const int end = find(t, left ? u"<R>" : u"<L>", m + 1);
    const int s = find(t, f.sphere, m);
    if (s == 0 || (end > 0 && s >= end))
        return false;
    l.Sphere = cut(t, s + f.sphereOffset, f.sphereLength);
    l.Cylinder = labelled(t, f.cylinder, m, f.cylinderOffset, f.cylinderLength, end);
    l.Axis = labelled(t, f.axis, m, f.axisOffset, 3, end);
    l.ADD = labelled(t, u"ADD:", m, f.addOffset, f.addLength);
    return true;
}

} // namespace

bool ParseJS700(LensmeterParse& p, bool left)
{
    static constexpr LabelledLayout js700 { u"SPH:", 9, 6, u"CYL:", 9, 6, u"AXS:", 11, 9, 6 };
    const bool progressive = contains(p.text, u"PROGRESSIVE");
    p.setProgressive(progressive);
    if (progressive && left)
        p.tickBiTrifocal();
    if (left)
        p.state.Left.ADD.clear();
    p.state.Right.ADD.clear();
    const int m = find(p.text, left ? u"<L>" : u"<R>");
    if (m == 0)
        return false;
    LensTexts& l = lens(p, left);
    if (!readLabelled(p, l, left, m, js700))
        return false;
    l.PD = labelled(p.text, left ? u"LPD:" : u"RPD:", m, 9, 5);
    const bool leftAdd = leadingNumber(p.state.Left.ADD) != 0;
    const bool rightAdd = leadingNumber(p.state.Right.ADD) != 0;
    if ((left ? leftAdd : leftAdd || rightAdd) && !p.state.Progressive)
        p.tickBiTrifocal();
    return true;
}

namespace {

bool parseSimpleLabelled(LensmeterParse& p, bool left, const LabelledLayout& f)
{
    LensTexts& l = lens(p, left);
    const int m = startLens(l, p.text, left ? u"<L>" : u"<R>");
    if (m == 0)
        return false;
    if (!readLabelled(p, l, left, m, f))
        return false;
    if (leadingNumber(l.ADD) != 0)
        p.tickBiTrifocal();
    return true;
}

} // namespace

bool ParseCLE060(LensmeterParse& p, bool left)
{
    static constexpr LabelledLayout cle060 { u"S :", 5, 5, u"C :", 5, 5, u"A :", 7, 6, 5 };
    if (left)
        p.state.SingleLensSeen = !contains(p.text, u"<L>");
    return parseSimpleLabelled(p, left, cle060);
}

bool ParseSL7000(LensmeterParse& p, bool left)
{
    static constexpr LabelledLayout sl7000 { u"SPH:", 5, 6, u"CYL:", 5, 6, u"AXS:", 8, 5, 6 };
    return parseSimpleLabelled(p, left, sl7000);
}

// --- VisionX VX40 --------------------------------------------------------------

bool FindVX40Positions(LensmeterParse& p)
{
    VX40Positions& v = p.state.vx40;
    const QString& t = p.text;
    v.LeftPosition = find(t, u"LSPH=");
    if (v.LeftPosition > 0)
        v.LeftAddPosition = find(t, u"AD1=", v.LeftPosition) + 4;
    v.RightPosition = find(t, u"RSPH=");
    if (v.RightPosition > 0)
        v.RightAddPosition = find(t, u"AD1=", v.RightPosition) + 4;
    if (v.LeftPosition == 0 || v.RightPosition == 0)
        return false;
    v.LtypPosition = find(t, u"LTYP=", v.RightPosition) + 5;
    v.Ltyp = v.LtypPosition == 5 ? QString() : cut(t, v.LtypPosition, 3);
    if (v.Ltyp == u"PRO") {
        if (v.LeftAddPosition != 4 || v.RightAddPosition != 4)
            p.setProgressive(true);
        else
            p.vx40Warning = true;
    }
    return true;
}

bool ParseVX40(LensmeterParse& p, bool left)
{
    LensTexts& l = lens(p, left);
    l.ADD.clear();
    const VX40Positions& v = p.state.vx40;
    const int m = left ? v.LeftPosition : v.RightPosition;
    if (m == 0)
        return false;
    const QString& t = p.text;
    // A label the block lacks is not taken from the other lens's block.
    const int other = left ? v.RightPosition : v.LeftPosition;
    const int end = other > m ? other : 0;
    l.Sphere = patternedIfNumber(cut(t, m + 5, 6), u"##0.00");
    l.Cylinder = patternedIfNumber(labelled(t, u"CYL=", m, 4, 6, end), u"##0.00");
    l.Axis = patternedIfNumber(labelled(t, u"AXS=", m, 4, 3, end), u"##0");
    l.PD = patternedIfNumber(labelled(t, u"Phx=+", m, 5, 5, end), u"##.00");
    // The right block comes first: its add must lie before the left block.
    const int add = left ? v.LeftAddPosition : v.RightAddPosition;
    const bool own = left ? add > v.LeftPosition : add < v.LeftPosition;
    if (add != 4 && own)
        l.ADD = patternedIfNumber(cut(t, add, 6), u"##0.00");
    if (leadingNumber(l.ADD) != 0)
        p.tickBiTrifocal();
    return true;
}

// --- Topcon CL-100, Nikon NL-2 and SLM-5000 ------------------------------------

namespace {

// The left marker is the second "L" of the text, the right one the first "R".
int fixedMarker(const QString& t, bool left)
{
    if (!left)
        return find(t, u"R");
    const int first = find(t, u"L");
    return first == 0 ? 0 : find(t, u"L", first + 1);
}

} // namespace

bool ParseCL100(LensmeterParse& p, bool left)
{
    static constexpr FixedLayout cl100 { 2, 9, 16, 20, 6, u"000.00", false, {}, false };
    return parseFixedLayout(p, left, fixedMarker(p.text, left), cl100);
}

bool ParseNL2(LensmeterParse& p, bool left)
{
    static constexpr FixedLayout nl2 { 4, 12, 20, 25, 5, u" 0.00", true, {}, false };
    return parseFixedLayout(p, left, fixedMarker(p.text, left), nl2);
}

bool ParseSLM5000(LensmeterParse& p, bool left)
{
    static constexpr FixedLayout slm5000 { 13, 29, 48, 65, 5, u" 0.00", true, u"ADD:", true };
    return parseFixedLayout(p, left, find(p.text, left ? u"<L>" : u"<R>"), slm5000);
}

// --- LM-1000, VL-3000 ------------------------------------------------------------

bool ParseLM1000(LensmeterParse& p, bool left)
{
    LensTexts& l = lens(p, left);
    const int m = startLens(l, p.text, left ? u" L" : u" R");
    if (m == 0)
        return false;
    const QString& t = p.text;
    l.Sphere = patternedUnlessUnreadable(cut(t, m + 2, 6), u".00");
    const QString cylinderText = cut(t, m + 8, 6);
    const double cylinder = leadingNumber(cylinderText);
    l.Cylinder = unreadableValue(cylinderText) ? cylinderText
        : cylinder == 0                        ? QString()
                                               : formatNumber(cylinder, u".00");
    const QString axisText = cut(t, m + 14, 3);
    const double axis = leadingNumber(axisText);
    l.Axis = unreadableValue(axisText) ? axisText : axis == 0 || cylinder == 0 ? QString() : formatNumber(axis, u"0");
    const int a = find(t, u"AL", m + 1);
    if (a == 0)
        return true;
    const QString addText = cut(t, a + 2, 5);
    const double add = leadingNumber(addText);
    l.ADD = unreadableValue(addText) ? addText : add == 0 ? QString() : formatNumber(add, u".00");
    if (!l.ADD.isEmpty())
        p.tickBiTrifocal();
    return true;
}

bool ParseVL3000(LensmeterParse& p, bool left)
{
    LensTexts& l = lens(p, left);
    const int m = startLens(l, p.text, left ? u"LSPH" : u"RSPH");
    if (m == 0)
        return false;
    const QString& t = p.text;
    l.Sphere = patternedIfNumber(cut(t, m + 5, 6), u"##.00");
    l.Cylinder = patternedIfNumber(cut(t, m + 16, 6), u"##.00");
    l.Axis = patternedIfNumber(cut(t, m + 27, 3), u"##0");
    if (leadingNumber(l.Axis) == 0 || leadingNumber(l.Cylinder) == 0)
        l.Axis.clear();
    if (leadingNumber(l.Cylinder) == 0)
        l.Cylinder.clear();
    const std::pair<QStringView, int> adds[] = { { u"AD1", 35 }, { u"AD2", 46 } };
    for (const auto& [label, offset] : adds) {
        if (find(t, label, m + 1) > 0) {
            l.ADD = patternedIfNumber(cut(t, m + offset, 6), u"##.00");
            keepNonZeroAdd(p, l);
        }
    }
    if (!left && find(t, u"PFV", m + 1) > 0)
        p.setProgressive(true);
    return true;
}

void ParseVL3000PD(LensmeterParse& p)
{
    p.state.pd = QStringLiteral("MD");
    if (const int at = find(p.text, u"Ptx"); at > 0)
        p.state.pd = cut(p.text, at + 4, 2);
    if (const int at = find(p.text, u"PFV"); at > 0)
        p.state.pd = cut(p.text, at + 4, 2);
}
