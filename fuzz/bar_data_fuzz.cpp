/*
 * Feeds arbitrary bytes to the bar-code and OCR text parsers and aborts when a rule on their
 * output fails. Each input runs with the right sphere taken as empty and as filled, twice each,
 * and both joined results must agree, so a parser that carries state from one call to the next can
 * be caught.
 */
#include "instruments/bar_data_parser.h"

#include <cstdint>
#include <cstdlib>

using namespace bardata;

namespace {

QString parseAll(const QString& scanned, bool rightSphereEmpty)
{
    const PreparedScan scan = prepareScan(scanned, rightSphereEmpty);
    QString out = QString::number(static_cast<int>(classifyScan(scan.text)));
    const LensCode code = splitLensCode(scan);
    out += code.sphere + u'|' + code.cylinder + u'|' + code.axis + u'|' + code.add + u'|' + code.tail;
    const FlagDigits flags = DecodeFlagDigits(code.tail);
    // A tail that does not decode must leave these flags clear and the gender at Either.
    if (!flags.valid
        && (flags.biTrifocal || flags.progressive || flags.reading || flags.sunglasses || flags.scratched
            || flags.gender != Gender::Either))
        std::abort();
    const OcrReading reading = readOcrLine(cleanOcrLine(scan.text));
    if (reading.words.size() > 4)
        std::abort();
    for (const QString& word : reading.words) {
        // "12 " and an empty word pass; "12" aborts.
        if (!word.isEmpty() && !word.endsWith(u' '))
            std::abort();
    }
    return out + reading.words.join(u'|') + reading.pd;
}

} // namespace

// A keyboard wedge types single bytes: read the input as Latin-1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString scanned = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const bool rightSphereEmpty : { true, false }) {
        if (parseAll(scanned, rightSphereEmpty) != parseAll(scanned, rightSphereEmpty))
            std::abort();
    }
    return 0;
}
