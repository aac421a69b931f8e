/*
 * Builds one fixed list of input-source profiles and answers look-ups by instrument key or by
 * option button. Compact serial rows are expanded into full profiles, then two keypad rows and a
 * bar-code row are appended. The list is built at the first look-up and shared unchanged
 * afterwards, so the references and pointers handed out stay valid for the rest of the run. Both
 * searches stop at the first match, which makes row order matter; a key without a match gets a
 * fallback row kept outside the list, a button without one gets nullptr.
 */
#include "options/instrument_table.h"

#include "texts/text_numbers.h"

#include <array>

namespace {

// Rows fill these fields by position, so moving a field here means moving its value in all twenty
// rows. Plain pointers to literals let the table be constexpr; serialProfile makes the QStrings.
struct SerialRow {
    const char* key;
    const char* button;
    const char* settings;
    int handshaking;
    bool dtrOn;
    // String-table number; it runs from 3 to 22 in row order.
    int banner;
    const char* box;
    CaptureButton capture;
    // May differ from `key` in case only: the load upper-cases the file's field before the
    // look-up, so "Huvitz HLM-7000" comes back as "HUVITZ HLM-7000".
    const char* fileKey;
    const char* continueBanner;
};

constexpr auto kLeave = CaptureButton::Unchanged;
constexpr auto kHide = CaptureButton::Hide;

// clang-format off
constexpr std::array<SerialRow, 20> kSerialRows = {{
    {"REICHERT LENSCHEK", "Opt_ReichertLensChek", "2400,n,8,1", 0, false, 3, "Lenschek", kLeave,
     "REICHERT LENSCHEK", "USING:      Reichert LensChek Lensometer"},
    {"REICHERT AL200", "Opt_ReichertAL200", "9600,n,8,1", 0, false, 4, "AL200", kLeave,
     "REICHERT AL200", "USING:      Reichert AL200 Lensometer"},
    {"REICHERT LENSCHEK PLUS/PRO", "Opt_ReichertLensChekPlus", "9600,n,8,1", 0, false, 5,
     "LensChek Plus/Pro", kLeave, "REICHERT LENSCHEK PLUS/PRO", "USING:  REICHERT LENSCHEK PLUS/PRO Lensometer"},
    {"HUVITZ CLM-3100P", "Opt_Huvitz_3100P", "19200,n,8,1", 0, false, 6, "Huvitz CLM-3100P", kLeave,
     "Huvitz CLM-3100P", "USING:  HUVITZ CLM-3100P Lensometer"},
    {"HUVITZ HLM-7000", "Opt_Huvitz_7000", "19200,n,8,1", 0, false, 7, "Huvitz HLM-7000", kLeave,
     "Huvitz HLM-7000", "USING:  HUVITZ HLM-7000 Lensometer"},
    {"HUVITZ HLM-7000P", "Opt_Huvitz_7000P", "57600,n,8,1", 0, false, 8, "Huvitz HLM-7000P", kLeave,
     "Huvitz HLM-7000P", "USING:  HUVITZ HLM-7000P Lensometer"},
    {"REICHERT AL500", "Opt_ReichertAL500", "9600,n,8,1", 0, false, 9, "AL500", kLeave,
     "REICHERT AL500", "USING:      Reichert AL500 Lensometer"},
    {"HUMPHREY LA360", "Opt_HumphreyLA360", "9600,n,8,1", 0, false, 10, "LA350/LA360", kLeave,
     "HUMPHREY LA360", "USING:        Humphrey LA360 Lensmeter"},
    {"HUMPHREY LA340", "Opt_HumphreyLA340", "9600,e,7,1", 0, false, 11, "LA340", kLeave,
     "HUMPHREY LA340", "USING:        Humphrey LA340 Lensmeter"},
    {"TOMEY TL-900", "Opt_TomeyTL900", "2400,e,7,1", 0, false, 12, "TL-900", kLeave,
     "TOMEY TL-900", "USING:      Tomey TL-900 Auto Lensmeter"},
    {"TOMEY TL-3000", "Opt_TomeyTL3000", "2400,e,7,1", 0, false, 13, "TL-3000", kLeave,
     "TOMEY TL-3000", "USING:      Tomey TL-3000 Auto Lensmeter"},
    {"JUSTICE JS-700", "Opt_Justice_JS700", "9600,n,8,1", 0, false, 14, "JS-700", kLeave,
     "Justice JS-700", "USING:      Justice JS-700 Auto Lensmeter"},
    {"ESSILOR CLE-060", "Opt_Essilor_CLE_060", "9600,n,8,1", 0, false, 15, "CLE-060", kLeave,
     "Essilor CLE-060", "USING:     Essilor CLE-060 Auto Lensmeter"},
    {"SEIKO SL-7000", "Opt_Seiko_SL7000", "9600,n,8,1", 0, false, 16, "SL-7000", kLeave,
     "Seiko SL-7000", "USING:     Seiko SL-7000 Auto Lensmeter"},
    {"VISIONX VX40", "Opt_VisionX_VX40", "9600,n,8,1", 0, false, 17, "VisionX VX40", kLeave,
     "VisionX VX40", "USING:     VisionX VX40 Auto Lensmeter"},
    {"TOPCON CL-100", "Opt_Topcon_CL100", "2400,n,8,1", 1, false, 18, "CL-100", kHide,
     "TOPCON CL-100", "USING:   Topcon CL-100/200 Auto Lensmeter"},
    {"NIKON NL-2", "Opt_Nikon_NL2", "9600,n,8,2", 0, false, 19, "NL-2", kHide,
     "NIKON NL-2", "USING:        Nikon NL-2 Auto Lensmeter"},
    {"SLM-5000", "Opt_SLM_5000", "9600,n,8,1", 0, false, 20, "SLM-5000", kHide,
     "SLM-5000", "USING:   Shin-Nippon SLM-5000 Lensmeter"},
    {"LM-1000", "Opt_LM_1000", "9600,n,8,1", 2, true, 21, "Nidek LM-1000", kHide,
     "LM-1000", "USING: Nidek LM-600/1000 Lensmeter"},
    {"VL-3000", "Opt_MarcoVL3000", "9600,n,8,1", 2, true, 22, "Marco VL-3000", kHide,
     "VL-3000", "USING:   Marco VL-3000 Lensmeter"},
}};
// clang-format on

LensmeterProfile serialProfile(const SerialRow& row)
{
    LensmeterProfile profile;
    profile.key = QString::fromLatin1(row.key);
    profile.optionButton = QString::fromLatin1(row.button);
    profile.serial = { QString::fromLatin1(row.settings), row.handshaking, row.dtrOn };
    profile.bannerText = row.banner;
    profile.boxCaption = QString::fromLatin1(row.box);
    profile.layout = InputLayout::Serial;
    profile.captureButton = row.capture;
    profile.fileKey = QString::fromLatin1(row.fileKey);
    // Only the settings string is carried over. Handshaking stays nullopt and DTR false, so the
    // apply command leaves both properties as they are, even for a row whose load sets them, such
    // as LM-1000 with 2 and true.
    profile.continueSerial.settings = profile.serial.settings;
    profile.continueBanner = QString::fromLatin1(row.continueBanner);
    return profile;
}

// Leaves `serial` and `continueSerial` empty, so a keypad row changes nothing on the port's
// settings. Both keypad rows and the fallback share this one option button.
LensmeterProfile keypadProfile(const char* key, const char* fileKey)
{
    LensmeterProfile profile;
    profile.key = QString::fromLatin1(key);
    profile.optionButton = QStringLiteral("Opt_KeyboardInput");
    profile.bannerText = TextNr::ManualEntryBanner;
    profile.layout = InputLayout::Keypad;
    profile.captureButton = CaptureButton::Hide;
    profile.fileKey = QString::fromLatin1(fileKey);
    profile.continueBanner = QStringLiteral("USING:    MANUAL  ENTRY  PROCEDURE");
    return profile;
}

std::array<LensmeterProfile, 23> buildTable()
{
    // 23 is the twenty serial rows plus the three added below. A new row in kSerialRows needs this
    // size raised with it, here and in table(), or the last writes run past the end.
    std::array<LensmeterProfile, 23> table;
    std::size_t next = 0;
    for (const SerialRow& row : kSerialRows) {
        table[next] = serialProfile(row);
        // The apply command sets up the Nikon NL-2 apart from the load.
        if (table[next].key == u"NIKON NL-2")
            table[next].continueSerial = { QStringLiteral("9600,n,8,1"), 2, true };
        ++next;
    }

    // Shares its button with the next row; the empty file key makes profileForButton pass over it,
    // so the button leads to "KEYBOARD INPUT". It is reached by its key alone, and its load skips
    // the port field.
    LensmeterProfile keypadWithBarcodes = keypadProfile("KEYBOARD BARCODE INPUT", "");
    keypadWithBarcodes.barcodeHelp = true;
    keypadWithBarcodes.portChecked = false;
    table[next++] = keypadWithBarcodes;
    table[next++] = keypadProfile("KEYBOARD INPUT", "KEYBOARD INPUT");

    // Handshaking stays nullopt, and with no continue banner set the apply command falls back on
    // `bannerText`.
    LensmeterProfile barcode;
    barcode.key = QStringLiteral("BARCODE INPUT");
    barcode.optionButton = QStringLiteral("Opt_BarReader");
    barcode.serial.settings = QStringLiteral("2400,e,7,1");
    barcode.bannerText = 2;
    barcode.layout = InputLayout::BarCode;
    barcode.captureButton = CaptureButton::Show;
    barcode.fileKey = QStringLiteral("BARCODE INPUT");
    table[next++] = barcode;
    return table;
}

const std::array<LensmeterProfile, 23>& table()
{
    // Built once, at the first call; later calls only hand out the same rows.
    static const std::array<LensmeterProfile, 23> rows = buildTable();
    return rows;
}

const LensmeterProfile& fallback()
{
    // Starts as a keypad row but keeps `portChecked` true, so an options file with an unknown
    // instrument still has its port field checked. The fixed manual-entry banner is cleared so
    // that the unsupported-lensmeter text applies instead.
    static const LensmeterProfile row = [] {
        LensmeterProfile profile = keypadProfile("", "");
        profile.bannerText = TextNr::UnsupportedLensmeter;
        profile.unsupported = true;
        profile.continueBanner.clear();
        return profile;
    }();
    return row;
}

} // namespace

std::span<const LensmeterProfile> lensmeterProfiles()
{
    return table();
}

const LensmeterProfile& lensmeterProfile(const QString& TypeLensmeter)
{
    for (const LensmeterProfile& row : table()) {
        // Exact, case-sensitive match: "Reichert AL200" would get the fallback, "REICHERT AL200"
        // its row. Callers upper-case the key first, as the options load does.
        if (row.key == TypeLensmeter)
            return row;
    }
    return fallback();
}

const LensmeterProfile* profileForButton(const QString& optionButton)
{
    for (const LensmeterProfile& row : table()) {
        // The file-key test decides between rows with the same button; without it
        // Opt_KeyboardInput would give the bar-code help row, which comes first.
        if (row.optionButton == optionButton && !row.fileKey.isEmpty())
            return &row;
    }
    return nullptr;
}
