#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What a bar-code or OCR reader typed, taken apart without a window: command
// words, our labels' lens codes and single lines of a printed reading. The
// window applies them through the main window's boxes and checks, in order.

namespace bardata {

// The first twenty are the command words, in the order they are tested.
enum class ScanKind {
    Last,
    Print,
    Next,
    Male,
    Female,
    Either,
    Child,
    Clear,
    RightClear,
    LeftClear,
    ReadingGlasses,
    Progressive,
    Bifocal,
    Medium,
    Large,
    Reset,
    Save,
    Sunglasses,
    Scratched,
    Small,
    LensCode,
    OcrLine,
};

enum class Lens { None, Right, Left };
enum class Gender { Either, Female, Male, Child, None };
enum class FrameSize { None, Small, Medium, Large };

struct PreparedScan {
    QString text; // upper case; an uncut lens's "L" turned into its eye letter
    bool uncutLensCode = false;
};

// An uncut lens (first letter "L", but not "LAST" or "LARGE") goes to the
// right lens while that is empty, else to the left one; then all upper case.
PreparedScan prepareScan(const QString& scanned, bool rightSphereEmpty);

// The first command word the prepared text holds ("MALE" only at its start,
// the others anywhere), else a lens code when it holds "/", else an OCR line.
ScanKind classifyScan(const QString& prepared);

// Cuts the next "/"-ended field off `RemainingBarText` (all of it when no "/" is
// left). A one-decimal value is a quarter step: -1.3 -> -1.25, 2.8 -> 2.75, 2. -> 2.00.
QString NextSlashField(QString& RemainingBarText);

// The value forms rewrite a number (entry::isNumber); else the text goes to the
// checks as it stands. Two decimals, no zero before the point: -1.25, .25, .00.
QString dioptreForm(const QString& field);
// A whole number without leading zeros: 90, 180.
QString axisForm(const QString& field);

// One lens code split into value-formed fields; `lens` None when the first letter
// marks no lens. The tail is the flag digits (right) or the frame size or PD
// (left); an uncut lens always reads "00" or "MD".
struct LensCode {
    Lens lens = Lens::None;
    QString sphere, cylinder, axis, add, tail;
};
LensCode splitLensCode(const PreparedScan& scan);

// The two flag digits of a right-lens code. A tail that is not two upper-case
// hexadecimal digits is reported (`valid` false) and decodes as "00".
struct FlagDigits {
    bool valid = true;
    bool biTrifocal = false, progressive = false, reading = false, sunglasses = false;
    bool scratched = false;
    Gender gender = Gender::Either;
};
FlagDigits DecodeFlagDigits(QStringView tail);

// The frame size a left-lens tail names: "S"/"SM", "M"/"MD", "L"/"LG"; a PD
// names none.
FrameSize sizeOfTail(QStringView upperTail);

// The OCR clean-up: blanks folded, signs joined to their numbers, a blank
// put at the end so every word ends with one.
QString cleanOcrLine(const QString& text);
// Blanks every letter but D, G, L, M, P and S, so "PD:" and the size codes
// survive, then folds double blanks once.
QString StripOcrLetters(const QString& text);

// An OCR line read word by word. `words` holds sphere, cylinder, axis and add
// as far as the line gave them before it ran out; each word keeps its blank.
// A left line may end in "PD:" with a frame size or a two-digit PD.
struct OcrReading {
    Lens lens = Lens::None;
    QStringList words;
    bool hasPdField = false;
    FrameSize size = FrameSize::None; // from the PD field; Medium when it is no number
    QString pd; // the PD field's number, when it is one
};
OcrReading readOcrLine(const QString& cleaned);

} // namespace bardata
