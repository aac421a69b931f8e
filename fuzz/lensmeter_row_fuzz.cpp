// One instrument row of the dispatch table over arbitrary bytes from the line:
// no read outside the text (the sanitizers watch), no unsafe character in a
// value, the same result when run again on the same text, and a reading sent
// twice whole still one reading.
#include "instruments/lensmeter_dispatch.h"
#include "platform/text_file.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool safe(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u',' || c == u'"')
            return false;
    }
    return true;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 40000)
        return 0;
    const DispatchRow& row = dispatchTable()[VISTREL_FUZZ_ROW];
    LensmeterState start;
    start.Chk_French = data[0] & 1;
    start.Chk_AddEqual = data[0] & 2;
    start.LeftID = start.Chk_French ? u"GAUCHE"_qs : u"LEFT "_qs;
    start.RightID = start.Chk_French ? u"DROIT"_qs : u"RIGHT"_qs;
    start.PDID = start.Chk_French ? u"EP"_qs : u"PD"_qs;
    start.ProgressiveID = u"PROG ADD LENS"_qs;
    QString text = platform::decodeWindows1252(QByteArray(reinterpret_cast<const char*>(data) + 1, size - 1));
    text.replace(u'\r', u' ');

    LensmeterParse first(text, start);
    runDispatchRow(row, first);
    for (const LensTexts* l : { &first.state.Left, &first.state.Right }) {
        for (const QString* v : { &l->Sphere, &l->Cylinder, &l->Axis, &l->ADD, &l->PD })
            check(safe(*v));
    }
    check(safe(first.state.pd) && safe(first.state.Txt_PD));
    LensmeterParse second(text, first.state);
    runDispatchRow(row, second);
    check(second.state == first.state && second.LeftFound == first.LeftFound && second.RightFound == first.RightFound);
    // A message the instrument sends twice whole stays one reading.
    if (!holdsSeveralMessages(row, text))
        check(!holdsSeveralMessages(row, text + text));
    return 0;
}
