/*
 * Checks the table of lensmeter profiles through its two look-ups. lensmeterProfile takes a key
 * and answers with a row even when the key is unknown, while profileForButton takes the name of an
 * option button and answers with a null pointer when no row fits. For a row with a file key both
 * must lead to the same object, which is why addresses are compared. A row carries two serial
 * profiles: serial, checked by key, and continueSerial, checked by button.
 */
#include "options/instrument_table.h"

#include "texts/text_numbers.h"

#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(InstrumentTable, KeyThatMatchesNoRowGetsTheKeypadWithTheMessage)
{
    // The match is exact, with no trimming or change of case: a blank at either end, mixed case or
    // a lost hyphen is enough to miss. A caller must therefore upper-case the text first.
    const std::vector<QString> unknown = {
        "",
        " KEYBOARD INPUT",
        "KEYBOARD INPUT ",
        "Reichert LensChek",
        "Huvitz CLM-3100P",
        "HUVITZ CLM3100P",
    };
    for (const QString& key : unknown) {
        SCOPED_TRACE(key.toStdString());
        const LensmeterProfile& row = lensmeterProfile(key);
        EXPECT_TRUE(row.unsupported);
        EXPECT_EQ(row.bannerText, TextNr::UnsupportedLensmeter);
        EXPECT_EQ(row.optionButton, QStringLiteral("Opt_KeyboardInput"));
        EXPECT_EQ(row.layout, InputLayout::Keypad);
        EXPECT_EQ(row.captureButton, CaptureButton::Hide);
        EXPECT_EQ(row.serial, SerialProfile {});
        EXPECT_FALSE(row.barcodeHelp);
    }
}

// The expected values of one row. In serial, std::nullopt for handshaking is not the same as 0:
// BARCODE INPUT expects no value there, NIKON NL-2 expects 0.
struct RowCase {
    const char* key;
    const char* button;
    SerialProfile serial;
    int banner;
    const char* box;
    InputLayout layout;
    CaptureButton capture;
};

TEST(InstrumentTable, RowsGiveTheirProfiles)
{
    using enum InputLayout;
    using enum CaptureButton;
    const std::vector<RowCase> cases = {
        { "REICHERT LENSCHEK", "Opt_ReichertLensChek", { "2400,n,8,1", 0, false }, 3, "Lenschek", Serial, Unchanged },
        { "HUVITZ HLM-7000P", "Opt_Huvitz_7000P", { "57600,n,8,1", 0, false }, 8, "Huvitz HLM-7000P", Serial,
            Unchanged },
        { "HUMPHREY LA360", "Opt_HumphreyLA360", { "9600,n,8,1", 0, false }, 10, "LA350/LA360", Serial, Unchanged },
        { "TOMEY TL-3000", "Opt_TomeyTL3000", { "2400,e,7,1", 0, false }, 13, "TL-3000", Serial, Unchanged },
        { "TOPCON CL-100", "Opt_Topcon_CL100", { "2400,n,8,1", 1, false }, 18, "CL-100", Serial, Hide },
        { "NIKON NL-2", "Opt_Nikon_NL2", { "9600,n,8,2", 0, false }, 19, "NL-2", Serial, Hide },
        { "LM-1000", "Opt_LM_1000", { "9600,n,8,1", 2, true }, 21, "Nidek LM-1000", Serial, Hide },
        { "VL-3000", "Opt_MarcoVL3000", { "9600,n,8,1", 2, true }, 22, "Marco VL-3000", Serial, Hide },
        { "KEYBOARD INPUT", "Opt_KeyboardInput", {}, 23, "", Keypad, Hide },
        { "BARCODE INPUT", "Opt_BarReader", { "2400,e,7,1", std::nullopt, false }, 2, "", BarCode, Show },
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.key);
        const LensmeterProfile& row = lensmeterProfile(QString::fromLatin1(c.key));
        EXPECT_FALSE(row.unsupported);
        EXPECT_EQ(row.key, QString::fromLatin1(c.key));
        EXPECT_EQ(row.optionButton, QString::fromLatin1(c.button));
        EXPECT_EQ(row.serial, c.serial);
        EXPECT_EQ(row.bannerText, c.banner);
        EXPECT_EQ(row.boxCaption, QString::fromLatin1(c.box));
        EXPECT_EQ(row.layout, c.layout);
        EXPECT_EQ(row.captureButton, c.capture);
        EXPECT_TRUE(row.portChecked);
    }
}

TEST(InstrumentTable, KeypadWithBarcodesShowsItsHelpAndLeavesThePort)
{
    const LensmeterProfile& row = lensmeterProfile(QStringLiteral("KEYBOARD BARCODE INPUT"));
    EXPECT_EQ(row.layout, InputLayout::Keypad);
    EXPECT_TRUE(row.barcodeHelp);
    EXPECT_FALSE(row.portChecked);
    EXPECT_TRUE(row.fileKey.isEmpty()); // no writer writes it
    // Counts the rows that have no port check or do show the help; together with the checks above,
    // a count of 1 makes this row the sole exception in the table.
    EXPECT_EQ(std::count_if(lensmeterProfiles().begin(), lensmeterProfiles().end(),
                  [](const LensmeterProfile& r) { return !r.portChecked || r.barcodeHelp; }),
        1);
}

TEST(InstrumentTable, EveryWrittenKeyReadsBackAsItsOwnRow)
{
    QSet<QString> keys;
    int serialRows = 0;
    for (const LensmeterProfile& row : lensmeterProfiles()) {
        SCOPED_TRACE(row.key.toStdString());
        EXPECT_FALSE(keys.contains(row.key));
        keys.insert(row.key);
        EXPECT_EQ(row.key, row.key.toUpper());
        if (!row.fileKey.isEmpty()) {
            // The loader upper-cases field 1, so "Huvitz CLM-3100P" finds its row.
            EXPECT_EQ(&lensmeterProfile(row.fileKey.toUpper()), &row);
            // Comparing addresses, not values, catches a button that leads to a second row with
            // equal contents.
            EXPECT_EQ(profileForButton(row.optionButton), &row);
        }
        if (row.layout == InputLayout::Serial) {
            ++serialRows;
            EXPECT_FALSE(row.boxCaption.isEmpty());
            EXPECT_TRUE(row.serial.settings.has_value());
            EXPECT_TRUE(row.serial.handshaking.has_value());
            EXPECT_TRUE(row.continueBanner.startsWith(QStringLiteral("USING:")));
        }
    }
    // 20 serial rows plus KEYBOARD INPUT, BARCODE INPUT and KEYBOARD BARCODE INPUT make the 23 of
    // the next check, so the row for unknown keys is not among those listed. A new serial
    // instrument changes both counts.
    EXPECT_EQ(serialRows, 20);
    EXPECT_EQ(lensmeterProfiles().size(), 23u);
}

TEST(InstrumentTable, ApplyCommandSetsOnlyTheSettingsSaveForTheNikon)
{
    const LensmeterProfile* topcon = profileForButton(QStringLiteral("Opt_Topcon_CL100"));
    ASSERT_NE(topcon, nullptr);
    // No handshaking value is expected here, although the serial profile of the same row holds 1.
    EXPECT_EQ(topcon->continueSerial, (SerialProfile { "2400,n,8,1", std::nullopt, false }));
    EXPECT_EQ(topcon->continueBanner, QStringLiteral("USING:   Topcon CL-100/200 Auto Lensmeter"));

    const LensmeterProfile* nikon = profileForButton(QStringLiteral("Opt_Nikon_NL2"));
    ASSERT_NE(nikon, nullptr);
    // Unlike the Topcon, this row has a full second profile that differs from its first: stop bits
    // 1 instead of 2, handshaking 2 instead of 0, and true instead of false at the end.
    EXPECT_EQ(nikon->continueSerial, (SerialProfile { "9600,n,8,1", 2, true }));

    const LensmeterProfile* plus = profileForButton(QStringLiteral("Opt_ReichertLensChekPlus"));
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->continueBanner, QStringLiteral("USING:  REICHERT LENSCHEK PLUS/PRO Lensometer"));

    const LensmeterProfile* barcode = profileForButton(QStringLiteral("Opt_BarReader"));
    ASSERT_NE(barcode, nullptr);
    // This row does have settings in serial, 2400,e,7,1, yet its second profile must stay empty.
    EXPECT_EQ(barcode->continueSerial, SerialProfile {});
    EXPECT_TRUE(barcode->continueBanner.isEmpty()); // text 2 of the string table

    const LensmeterProfile* keyboard = profileForButton(QStringLiteral("Opt_KeyboardInput"));
    ASSERT_NE(keyboard, nullptr);
    // The row for unknown keys names this button too; the look-up has to give the KEYBOARD INPUT
    // row.
    EXPECT_EQ(keyboard->fileKey, QStringLiteral("KEYBOARD INPUT"));
    EXPECT_EQ(keyboard->continueBanner, QStringLiteral("USING:    MANUAL  ENTRY  PROCEDURE"));

    EXPECT_EQ(profileForButton(QStringLiteral("Opt_Comm")), nullptr);
}

} // namespace
