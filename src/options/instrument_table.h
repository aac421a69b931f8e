#pragma once

#include <QString>

#include <optional>
#include <span>

// The input sources: twenty lensmeter models on the serial line, the keypad
// (also with the bar-code help) and the bar-code/OCR reader. A row ties the key
// of the options file and TypeLensmeter to its button, serial profile, captions
// and the main window's layout.

enum class InputLayout {
    Serial, // a lensmeter: reading boxes, the lensmeter box
    Keypad, // manual entry ticked
    BarCode, // manual entry unticked, the capture button shown
};

enum class CaptureButton { Unchanged, Hide, Show };

// What a row sets on the serial port; nullopt and false leave the property
// as the row before it left it.
struct SerialProfile {
    std::optional<QString> settings;
    std::optional<int> handshaking;
    bool dtrOn = false;

    bool operator==(const SerialProfile&) const = default;
};

struct LensmeterProfile {
    QString key; // upper case, compared exactly with TypeLensmeter
    QString optionButton; // the options dialog's button for the row
    SerialProfile serial; // applied by loading the options
    int bannerText = 0; // string-table number of the "USING:" banner
    QString boxCaption; // the lensmeter box's short caption; serial rows only
    InputLayout layout = InputLayout::Keypad;
    bool barcodeHelp = false; // the keypad layout that also shows the bar-code help
    CaptureButton captureButton = CaptureButton::Unchanged;
    bool portChecked = true; // false: loading neither checks nor sets the port
    bool unsupported = false; // the fallback row for a key that matches none

    // What the options dialog's apply command does for the row's button.
    QString fileKey; // field 1 as written; empty: never written
    SerialProfile continueSerial; // the apply command's own serial settings
    QString continueBanner; // its fixed English banner; empty: bannerText
};

// The input-selection frame's height once a serial row shows the lensmeter box.
inline constexpr int kSerialInputFrameHeight = 1425;

// The rows in the order in which a key is tested, without the fallback.
std::span<const LensmeterProfile> lensmeterProfiles();

// The first row whose key equals `TypeLensmeter`, else the fallback row.
const LensmeterProfile& lensmeterProfile(const QString& TypeLensmeter);

// The row the apply command takes for a selected option button: the one
// whose file key it writes. nullptr for a name that is no instrument button.
const LensmeterProfile* profileForButton(const QString& optionButton);
