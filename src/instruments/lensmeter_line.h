#pragma once

#include "instruments/lensmeter_parsers.h"
#include "instruments/line_notices.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

// The lensmeter line: its two receive buffers, their hand-over in timer ticks,
// and what a finished reading's parse leaves for the next. A reading is complete
// by silence alone: no character on more than 15 ticks and for 3.2 s on the
// monotonic clock. The main window names this state as its own.
class LensmeterLine {
public:
    // A buffer's length is a 16-bit count.
    static constexpr int Capacity = 32767;
    static constexpr qint64 SilenceMs = 3200;
    // Far longer than any reading takes to arrive.
    static constexpr qint64 NeverSilentMs = 30000;

    // What the lengths do not tell, per buffer: when it last took a character and
    // how many it had no room for since empty; and whether the save of a printed
    // pair was declined, which must outlive the tick that asked.
    struct Activity {
        std::array<qint64, 3> firstMs {};
        std::array<qint64, 3> lastMs {};
        std::array<qint64, 3> lost {};
        bool switchRefused = false;
        // The log took the held pair's reading: the pair still holds.
        bool heldPairLogged = false;
        // The first and the last character of a reading that found no
        // buffer free; unset before the first.
        qint64 droppedFirstMs = 0;
        std::optional<qint64> droppedMs;
        // The buffer whose reading a parse has put on screen, 0 for none.
        qint16 shown = 0;
    };

    // Buffers 1 and 2, indexed as the hand-over numbers them (element 0 unused).
    std::array<QString, 3> RawReading;
    qint16 ParseIndex = 0, ReceiveIndex = 0;
    std::array<qint16, 3> StableTicks {}, LastLength {};
    qint16 ParseTicks = 0, IncompleteReadingTicks = 0;
    // A buffer whose refused pair stays on screen while the newer one waits.
    qint16 HeldReading = 0;
    Activity ReceiveActivity;
    LineNotices notices;

    bool LeftFound = false, RightFound = false;
    QString ProgressiveID, RightID, LeftID, PDID; // the instrument's print-language keywords
    qint16 LeftPosition = 0, LeftAddPosition = 0, RightPosition = 0, RightAddPosition = 0, LtypPosition = 0;
    QString Ltyp;

    // The keywords of the instrument's print language; with neither, the last stay.
    void setKeywords(bool english, bool french);
    VX40Positions vx40Positions() const;
    // Kept for the next parse and the label's lens type.
    void keepVX40Positions(const VX40Positions& positions);

    // Start-up: both empty, buffer 2 receives.
    void reset();
    // Manual entry: both empty, buffer 1 receives.
    void emptyBoth();
    // The operator's save or clear: also lets a refused pair go.
    void emptyCurrentReading();
    // The log took the reading, not the operator: a refused pair on screen keeps
    // holding the line, so the reading behind it cannot replace it unsaved.
    void discardCurrentReading();
    // The save, a clear or a number change: empties the parse buffer as
    // emptyCurrentReading does, unless it holds a reading no parse has shown yet:
    // that one is not the pair on screen (it took the place of one the log took,
    // up to a second before its parse or during the save's question) and is shown after.
    void emptyShownReading();

    // What became of the characters the port gave.
    enum class Received {
        Taken,
        NewReading, // they begin a reading in the receive buffer
        DroppedReading, // they begin a reading that no buffer is free for
        Dropped, // more of such a reading
    };
    // Appends what the port gave to the receive buffer. Characters beyond a
    // full buffer are lost and keep the line from being silent. While the
    // pair on screen and a whole reading after it both wait for their save
    // (a refused pair holds the line, or its save is being asked), a reading
    // that comes finds no buffer free: it is dropped whole, and its end does
    // not start a reading of its own.
    Received receive(const QString& characters);

    // The line went down: empties the buffer of a reading cut short of a line
    // end and gives what had come; empty when nothing was cut.
    QString takeCutReading();

    // The line does not fall silent: the reading arriving has run out of
    // room, or has taken characters for NeverSilentMs without completing.
    bool flooded() const;

    bool complete(int index) const;
    // The buffer lost characters: its reading is not what was sent.
    bool damaged(int index) const;

    // What a tick needs of the window.
    struct Hooks {
        // Saves the pair on screen as Save & Clear does; a refused save
        // leaves the parse buffer as it was.
        std::function<void()> save;
        // The pair on screen had its label printed and is not saved yet.
        std::function<bool()> printedPairUnsaved;
        // A complete reading that lost characters, with the number lost,
        // just before it is thrown away unparsed.
        std::function<void(const QString& reading, qint64 lost)> discarded;
        // Whether a complete reading holds more than one message, and what
        // tells of one that does, just before it is thrown away unparsed.
        std::function<bool(const QString& reading)> severalMessages;
        std::function<void(const QString& reading)> discardedSeveral;
        // A reading was dropped for want of a free buffer.
        std::function<void()> droppedReading;
    };
    enum class Tick { Idle, Counted, Parse };
    // The tick up to the parse: counts, chooses the parse buffer, hands a
    // complete older reading over to the save, and says whether this is the
    // sixth tick with data. A damaged reading, or one that holds several
    // messages, never goes further than its completion. On Parse the parse
    // buffer is ready (carriage returns turned into blanks) and `parsed()`
    // ends the parse.
    Tick tick(const Hooks& hooks);
    void parsed() { ParseTicks = 0; }

private:
    // Counts the tick; false when both buffers are empty (the tick ends).
    bool countTick();
    // The buffer that should become the parse buffer this tick, 0 for none.
    int chosenParseBuffer() const;
    // When both buffers hold complete readings, the older one, to be saved
    // before the newer one is parsed; 0 when none is due.
    int handOverDue() const;
    // After the save: a saved pair (its buffer emptied) makes way for the newer
    // reading; a refused one stays shown, the newer waiting until a save or clear.
    void finishHandOver(int older);
    // A refused pair holds the line (no hand-over, choice or receiving) until saved or cleared.
    bool held() const { return HeldReading != 0 || ReceiveActivity.switchRefused; }
    void setParse(int index);
    // No character on more than 15 ticks nor for SilenceMs.
    bool silent(int index) const;
    // A dropped reading is still arriving.
    bool dropping() const;
    // Drops the reading arriving, also what is still to come of it.
    void dropArriving();
    void empty(int index);
};
