#pragma once

#include <QString>

#include <vector>

// The lensmeter parsers: each reads a reading's whole parse buffer and fills its
// lens's values. Without windows: the entry screen comes in a LensmeterState,
// and changes go out as values and an ordered list of box changes, which the
// window applies one by one so every box's own handler runs.

// One lens as the entry screen holds it; texts as cut or formatted, empty for absent.
struct LensTexts {
    QString Sphere, Cylinder, Axis, ADD, PD;
    bool operator==(const LensTexts&) const = default;
};

// Where the VisionX VX40 blocks begin; kept from one parse to the next.
struct VX40Positions {
    int LeftPosition = 0, LeftAddPosition = 0, RightPosition = 0, RightAddPosition = 0;
    QString Ltyp;
    int LtypPosition = 0; // 5 when no "LTYP=" was found: no lens type
    bool operator==(const VX40Positions&) const = default;
};

// What a parse reads besides the text, and what it leaves.
struct LensmeterState {
    LensTexts Left, Right;
    QString pd;
    // The entry screen's boxes as the parse finds them.
    bool Progressive = false, BiTrifocal = false, ProgressiveLatched = false;
    QString Txt_AddL, Txt_AddR, Txt_PD;
    // Options: the instrument's print language, "Make ADDs Equal".
    bool Chk_French = false;
    bool Chk_AddEqual = false;
    // The print-language keywords of the Humphrey LA360.
    QString ProgressiveID, RightID, LeftID, PDID;
    bool SingleLensSeen = false;
    VX40Positions vx40;
    bool operator==(const LensmeterState&) const = default;
};

enum class ParsedBox { Chk_Progressive, Chk_Bi_Trifocal, Txt_PD, Txt_AddL, Txt_AddR };

// One change of a box of the entry screen: a check box ticked or unticked, or
// a text box given a text.
struct BoxChange {
    ParsedBox box;
    bool ticked = false;
    QString text;
    bool operator==(const BoxChange&) const = default;
};

// One parse of one reading.
class LensmeterParse {
public:
    LensmeterParse(const QString& text, const LensmeterState& state);

    // The parse buffer as the parse began; later emptying of the buffer
    // (a diagnostic line) does not change what the parsers read.
    const QString text;
    LensmeterState state;
    std::vector<BoxChange> changes;
    bool LeftFound = false, RightFound = false;
    // A VX40 progressive lens type without any add: the reading is suspect.
    bool vx40Warning = false;
    // The Huvitz left parser found "PD=" in this reading.
    bool leftPDRead = false;

    // Box changes, recorded only when they change the box; the latch follows
    // the rules of the boxes' own handlers.
    void setProgressive(bool ticked);
    void setBiTrifocal(bool ticked);
    void tickBiTrifocal() { setBiTrifocal(true); }
    void setText(ParsedBox box, const QString& text);
};

// A value that holds something besides blanks and is no number ("+1.25",
// " -.50 "): line noise, or a field the layout does not hold.
bool unreadableValue(const QString& text);

// Reichert LensChek: both lenses; sets LeftFound and RightFound itself.
void ParseLensChekReading(LensmeterParse& p);

// One parser a model for either lens (`left`): whether that lens was found. The
// dispatch rows name each as its model's ParseXLeft and ParseXRight.
bool ParseAL200(LensmeterParse& p, bool left);
bool ParseLensChekPlus(LensmeterParse& p, bool left);
bool ParseHuvitz(LensmeterParse& p, bool left);
bool ParseAL500(LensmeterParse& p, bool left);
bool ParseLA360(LensmeterParse& p, bool left);
bool ParseLA340(LensmeterParse& p, bool left);
bool ParseTL900(LensmeterParse& p, bool left);
bool ParseTL3000(LensmeterParse& p, bool left);
bool ParseJS700(LensmeterParse& p, bool left);
bool ParseCLE060(LensmeterParse& p, bool left);
bool ParseSL7000(LensmeterParse& p, bool left);
bool FindVX40Positions(LensmeterParse& p);
bool ParseVX40(LensmeterParse& p, bool left);
bool ParseCL100(LensmeterParse& p, bool left);
bool ParseNL2(LensmeterParse& p, bool left);
bool ParseSLM5000(LensmeterParse& p, bool left);
bool ParseLM1000(LensmeterParse& p, bool left);
bool ParseVL3000(LensmeterParse& p, bool left);

// Run after the lenses: the PD box from the whole reading.
void ParseLensChekPlusPD(LensmeterParse& p);
void ParseLA360PD(LensmeterParse& p);
void ParseVL3000PD(LensmeterParse& p);
