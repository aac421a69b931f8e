#pragma once

#include <QString>

#include <vector>

// The lensmeter parsers: each reads the whole parse buffer of one reading and
// fills the values of its lens. They know nothing of windows: what they read
// of the entry screen comes in a LensmeterState, and what they would change
// on it goes out as values and an ordered list of box changes, which the
// window applies one by one so that every box's own handler runs.

// One lens as the entry screen holds it; texts as cut or formatted, empty
// for absent.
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

// Reichert LensChek: both lenses; sets LeftFound and RightFound itself.
void ParseLensChekReading(LensmeterParse& p);
bool ParseAL200Left(LensmeterParse& p);
bool ParseAL200Right(LensmeterParse& p);
bool ParseLensChekPlusLeft(LensmeterParse& p);
bool ParseLensChekPlusRight(LensmeterParse& p);
void ParseLensChekPlusPD(LensmeterParse& p);
bool ParseHuvitzLeft(LensmeterParse& p);
bool ParseHuvitzRight(LensmeterParse& p);
bool ParseAL500Left(LensmeterParse& p);
bool ParseAL500Right(LensmeterParse& p);
bool ParseLA360Left(LensmeterParse& p);
bool ParseLA360Right(LensmeterParse& p);
void ParseLA360PD(LensmeterParse& p);
bool ParseLA340Left(LensmeterParse& p);
bool ParseLA340Right(LensmeterParse& p);
bool ParseTL900Left(LensmeterParse& p);
bool ParseTL900Right(LensmeterParse& p);
bool ParseTL3000Left(LensmeterParse& p);
bool ParseTL3000Right(LensmeterParse& p);
bool ParseJS700Left(LensmeterParse& p);
bool ParseJS700Right(LensmeterParse& p);
bool ParseCLE060Left(LensmeterParse& p);
bool ParseCLE060Right(LensmeterParse& p);
bool ParseSL7000Left(LensmeterParse& p);
bool ParseSL7000Right(LensmeterParse& p);
bool FindVX40Positions(LensmeterParse& p);
bool ParseVX40Left(LensmeterParse& p);
bool ParseVX40Right(LensmeterParse& p);
bool ParseCL100Left(LensmeterParse& p);
bool ParseCL100Right(LensmeterParse& p);
bool ParseNL2Left(LensmeterParse& p);
bool ParseNL2Right(LensmeterParse& p);
bool ParseSLM5000Left(LensmeterParse& p);
bool ParseSLM5000Right(LensmeterParse& p);
bool ParseLM1000Left(LensmeterParse& p);
bool ParseLM1000Right(LensmeterParse& p);
bool ParseVL3000Left(LensmeterParse& p);
bool ParseVL3000Right(LensmeterParse& p);
void ParseVL3000PD(LensmeterParse& p);
