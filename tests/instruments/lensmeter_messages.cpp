/*
 * Builds the raw text that the lensmeter tests feed to the parsers. One routine writes text pieces
 * at fixed character positions into a line of blanks; a second does the same for two lens blocks,
 * taking each piece's position relative to its block's marker. The sample function picks the block
 * starts and offsets by instrument key and gives back one finished message. Nothing is kept
 * between calls. The tests cut, join and overwrite these texts by position, so moving a piece here
 * also moves what they hit.
 */
#include "lensmeter_messages.h"

// Pieces may come in any order, and a later one overwrites an earlier one where they overlap.
// Positions start at 1: a piece at 0 would give the index -1.
QString layout(std::initializer_list<std::pair<int, QStringView>> pieces)
{
    QString text;
    for (const auto& [position, piece] : pieces) {
        // The text length needed to hold the piece: "2.25" at position 22 needs 21 + 4 = 25
        // characters.
        const qsizetype end = position - 1 + piece.size();
        // Padding reaches to the end of the piece, not just to its start, so the replace below has
        // its full span to overwrite.
        if (text.size() < end)
            text = text.leftJustified(end, u' ');
        text.replace(position - 1, piece.size(), piece.toString());
    }
    return text;
}

namespace {

// A two-block message: the left block at `left`, the right at `right`, each
// the same pieces relative to its marker.
QString twoBlocks(int left, int right, std::initializer_list<std::pair<int, QStringView>> leftPieces,
    std::initializer_list<std::pair<int, QStringView>> rightPieces,
    std::initializer_list<std::pair<int, QStringView>> more = {})
{
    // Both blocks and the extra pieces go into one text, which ends where the furthest piece ends.
    QString text;
    const auto put = [&text](int position, QStringView piece) {
        const qsizetype end = position - 1 + piece.size();
        if (text.size() < end)
            text = text.leftJustified(end, u' ');
        text.replace(position - 1, piece.size(), piece.toString());
    };
    // Offset 0 is the marker itself: with `left` at 10, offset 5 lands on position 15. Either
    // block may stand first, since the text is padded as needed.
    for (const auto& [offset, piece] : leftPieces)
        put(left + offset, piece);
    for (const auto& [offset, piece] : rightPieces)
        put(right + offset, piece);
    // These positions count from the start of the text, not from a marker. They are written last,
    // so they would overwrite any block text they overlap.
    for (const auto& [position, piece] : more)
        put(position, piece);
    return text;
}

} // namespace

QString sampleReading(QStringView key)
{
    // The right values stand one further from the block start than the left ones (16 against 15),
    // just as "Right" is one letter longer than "Left".
    if (key == u"REICHERT LENSCHEK") {
        // Blocks at 19 and at 19 + 54 - 3.
        return twoBlocks(19, 70,
                   { { 3, u"Left" }, { 15, u" -1.25" }, { 28, u" -0.50" }, { 37, u" 90" }, { 43, u"ADD" },
                       { 48, u" +2.00" } },
                   { { 3, u"Right" }, { 16, u" +0.75" }, { 29, u" -1.00" }, { 38, u"180" }, { 44, u"ADD" },
                       { 49, u" +2.00" } },
                   { { 1, u"LENS READING" } })
            + QStringLiteral("\r\n");
    }
    // Both blocks share the same offsets here, whatever the length of the label. The seven-wide
    // left sphere fills positions 9 to 15, so the cylinder follows at 16 with nothing between.
    if (key == u"REICHERT AL200") {
        return twoBlocks(1, 150,
            { { 0, u"Left" }, { 8, u"  -1.25" }, { 15, u" -0.50" }, { 24, u" 90" }, { 29, u"CL:" }, { 39, u"Add:" },
                { 43, u"+2.00" } },
            { { 0, u"Right" }, { 8, u"  +0.75" }, { 15, u" -1.00" }, { 24, u"180" }, { 29, u"CL:" }, { 39, u"Add:" },
                { 43, u"+2.00" } });
    }
    // "<R+L>" stands past the right block, which ends at 80 + 55 + 5 = 140. The tests expect the
    // 63.5 after it in the PD box.
    if (key == u"REICHERT LENSCHEK PLUS/PRO") {
        return twoBlocks(10, 80,
            { { 0, u"<L>" }, { 12, u" -1.25" }, { 27, u" -0.50" }, { 45, u" 90" }, { 50, u"ADD:" }, { 55, u" +2.00" } },
            { { 0, u"<R>" }, { 12, u" +0.75" }, { 27, u" -1.00" }, { 45, u"180" }, { 50, u"ADD:" }, { 55, u" +2.00" } },
            { { 150, u"<R+L>" }, { 166, u"63.5" } });
    }
    // A prefix test, so several keys share this sample. Each block carries its own PD, and the
    // tests expect the sum, 31.5 + 32.0 = 63.50, in the PD box.
    if (key.startsWith(u"HUVITZ")) {
        return twoBlocks(10, 80,
            { { 0, u"L:" }, { 5, u" -1.25" }, { 14, u" -0.50" }, { 23, u" 90" }, { 30, u"ADD=" }, { 35, u" +2.00" },
                { 45, u"PD=" }, { 48, u"31.5" } },
            { { 0, u"R:" }, { 5, u" +0.75" }, { 14, u" -1.00" }, { 23, u"180" }, { 30, u"ADD=" }, { 35, u" +2.00" },
                { 45, u"PD=" }, { 48, u"32.0" } });
    }
    if (key == u"REICHERT AL500") {
        return twoBlocks(5, 90,
            { { 0, u"<L>" }, { 13, u" -1.25" }, { 29, u" -0.50" }, { 48, u" 90" }, { 55, u"ADD:" }, { 60, u" +2.00" } },
            { { 0, u"<R>" }, { 13, u" +0.75" }, { 29, u" -1.00" }, { 48, u"180" }, { 55, u"ADD:" },
                { 60, u" +2.00" } });
    }
    // The right block comes first, at 10. "LEFT " is padded to the width of "RIGHT", so both
    // blocks keep the same offsets.
    if (key == u"HUMPHREY LA360") {
        return twoBlocks(80, 10,
            { { 0, u"LEFT " }, { 11, u" -1.25" }, { 30, u" -0.50" }, { 39, u" 90" }, { 50, u"ADD :" },
                { 56, u" +2.00" } },
            { { 0, u"RIGHT" }, { 11, u" +0.75" }, { 30, u" -1.00" }, { 39, u"180" }, { 50, u"ADD :" },
                { 56, u" +2.00" } },
            { { 150, u"PD: 63" } });
    }
    // The right block is first here too. Spheres, cylinders and adds are five wide, so their
    // offsets point at the sign itself.
    if (key == u"HUMPHREY LA340") {
        return twoBlocks(90, 10,
            { { 0, u"LEFT" }, { 25, u"-1.25" }, { 43, u"-0.50" }, { 49, u" 90" }, { 55, u"ADD" }, { 61, u"+2.00" } },
            { { 0, u"RIGHT" }, { 25, u"+0.75" }, { 43, u"-1.00" }, { 49, u"180" }, { 55, u"ADD" }, { 61, u"+2.00" } });
    }
    if (key == u"TOMEY TL-900") {
        return twoBlocks(1, 40, { { 0, u"LL" }, { 2, u" -1.25" }, { 8, u" -0.50" }, { 14, u" 90" }, { 21, u"2.00" } },
            { { 0, u"LR" }, { 2, u" +0.75" }, { 8, u" -1.00" }, { 14, u"180" }, { 21, u"2.00" } });
    }
    // The add has a plus sign, which the expected reading drops. The last value of each block is a
    // PD without a label, so its offset of 49 is all that marks it.
    if (key == u"TOMEY TL-3000") {
        return twoBlocks(1, 70,
            { { 0, u"LL" }, { 2, u" -1.25" }, { 8, u" -0.50" }, { 14, u" 90" }, { 21, u"+2.00" }, { 49, u"31.5" } },
            { { 0, u"LR" }, { 2, u" +0.75" }, { 8, u" -1.00" }, { 14, u"180" }, { 21, u"+2.00" }, { 49, u"32.0" } });
    }
    // The left PD is followed by blanks up to the right block at 105, while the right PD ends the
    // text. The tests therefore expect "31.5 " with a blank but "32.0" without one.
    if (key == u"JUSTICE JS-700") {
        return twoBlocks(5, 105,
            { { 0, u"<L>" }, { 4, u"SPH:" }, { 13, u" -1.25" }, { 20, u"CYL:" }, { 29, u" -0.50" }, { 36, u"AXS:" },
                { 47, u" 90" }, { 52, u"ADD:" }, { 61, u" +2.00" }, { 68, u"LPD:" }, { 77, u"31.5" } },
            { { 0, u"<R>" }, { 4, u"SPH:" }, { 13, u" +0.75" }, { 20, u"CYL:" }, { 29, u" -1.00" }, { 36, u"AXS:" },
                { 47, u"180" }, { 52, u"ADD:" }, { 61, u" +2.00" }, { 68, u"RPD:" }, { 77, u"32.0" } });
    }
    if (key == u"ESSILOR CLE-060") {
        return twoBlocks(5, 65,
            { { 0, u"<L>" }, { 4, u"S :" }, { 9, u"-1.25" }, { 16, u"C :" }, { 21, u"-0.50" }, { 28, u"A :" },
                { 35, u" 90" }, { 40, u"ADD:" }, { 46, u"+2.00" } },
            { { 0, u"<R>" }, { 4, u"S :" }, { 9, u"+0.75" }, { 16, u"C :" }, { 21, u"-1.00" }, { 28, u"A :" },
                { 35, u"180" }, { 40, u"ADD:" }, { 46, u"+2.00" } });
    }
    if (key == u"SEIKO SL-7000") {
        return twoBlocks(5, 65,
            { { 0, u"<L>" }, { 4, u"SPH:" }, { 9, u" -1.25" }, { 16, u"CYL:" }, { 21, u" -0.50" }, { 28, u"AXS:" },
                { 36, u" 90" }, { 40, u"ADD:" }, { 45, u" +2.00" } },
            { { 0, u"<R>" }, { 4, u"SPH:" }, { 9, u" +0.75" }, { 16, u"CYL:" }, { 21, u" -1.00" }, { 28, u"AXS:" },
                { 36, u"180" }, { 40, u"ADD:" }, { 45, u" +2.00" } });
    }
    if (key == u"VISIONX VX40") {
        // The right block comes first.
        return twoBlocks(70, 5,
            { { 0, u"LSPH=" }, { 5, u"-1.25" }, { 12, u"CYL=" }, { 16, u"-0.50" }, { 23, u"AXS=" }, { 27, u"90" },
                { 31, u"AD1=" }, { 35, u"2.00" }, { 42, u"Phx=+" }, { 47, u"31.5" } },
            { { 0, u"RSPH=" }, { 5, u"+0.75" }, { 12, u"CYL=" }, { 16, u"-1.00" }, { 23, u"AXS=" }, { 27, u"180" },
                { 31, u"AD1=" }, { 35, u"2.00" }, { 42, u"Phx=+" }, { 47, u"32.0" } },
            { { 130, u"LTYP=BIF" } });
    }
    if (key == u"TOPCON CL-100") {
        // The left marker is the second "L" of the text.
        return twoBlocks(10, 40, { { 0, u"L" }, { 2, u" -1.25" }, { 9, u" -0.50" }, { 16, u" 90" }, { 20, u" +2.00" } },
            { { 0, u"R" }, { 2, u" +0.75" }, { 9, u" -1.00" }, { 16, u"180" }, { 20, u" +2.00" } }, { { 1, u"L" } });
    }
    // An "L" at position 1 comes before the left marker at 10, so here too the first "L" of the
    // text is not the marker.
    if (key == u"NIKON NL-2") {
        return twoBlocks(10, 45, { { 0, u"L" }, { 4, u" -1.25" }, { 12, u" -0.50" }, { 20, u" 90" }, { 25, u" 2.00" } },
            { { 0, u"R" }, { 4, u" +0.75" }, { 12, u" -1.00" }, { 20, u"180" }, { 25, u" 2.00" } }, { { 1, u"L" } });
    }
    if (key == u"SLM-5000") {
        return twoBlocks(5, 85,
            { { 0, u"<L>" }, { 13, u" -1.25" }, { 29, u" -0.50" }, { 48, u" 90" }, { 58, u"ADD:" }, { 65, u" 2.00" } },
            { { 0, u"<R>" }, { 13, u" +0.75" }, { 29, u" -1.00" }, { 48, u"180" }, { 58, u"ADD:" }, { 65, u" 2.00" } });
    }
    // The blank in " L" and " R" is part of the marker, so the letter stands one position after
    // the block start.
    if (key == u"LM-1000") {
        return twoBlocks(5, 40,
            { { 0, u" L" }, { 2, u" -1.25" }, { 8, u" -0.50" }, { 14, u" 90" }, { 20, u"AL" }, { 22, u" 2.00" } },
            { { 0, u" R" }, { 2, u" +0.75" }, { 8, u" -1.00" }, { 14, u"180" }, { 20, u"AL" }, { 22, u" 2.00" } });
    }
    if (key == u"VL-3000") {
        return twoBlocks(5, 60,
            { { 0, u"LSPH" }, { 5, u" -1.25" }, { 16, u" -0.50" }, { 27, u" 90" }, { 31, u"AD1" }, { 35, u"  2.00" } },
            { { 0, u"RSPH" }, { 5, u" +0.75" }, { 16, u" -1.00" }, { 27, u"180" }, { 31, u"AD1" }, { 35, u"  2.00" } },
            { { 110, u"Ptx 63" } });
    }
    // A default QString is empty; the table test uses isEmpty() to catch an instrument that has no
    // sample.
    return {};
}
