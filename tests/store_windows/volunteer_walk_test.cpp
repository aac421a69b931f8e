#include "store_fixture.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "lensmeter_messages.h"
#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/print_job.h"
#include "platform/printers.h"
#include "platform/process.h"
#include "platform/serial_port.h"
#include "platform/text_file.h"
#include "pty_simulator.h"
#include "store/Frm_LoadUpdate.h"
#include "store/Frm_Notice.h"
#include "store/number_forms.h"
#include "store/record_lines.h"
#include "store/save_rules.h"
#include "support/scripted_dialogs.h"
#include "support/test_seed.h"
#include "texts/text_numbers.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <utility>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;

// The eight lens values as numbers: left sphere, cylinder, axis, add, then
// the right ones.
using Pair = std::array<double, 8>;

std::string describe(const Pair& pair)
{
    std::ostringstream out;
    for (double value : pair)
        out << value << ' ';
    return out.str();
}

constexpr int kLowest = 3; // the options' lowest allowed number
constexpr int kHighest = 40; // the options' maximum of locations
constexpr int kWatched = kHighest + 12; // numbers whose slots are compared

// The last line of each number in the inventory file, as the load takes it.
std::map<int, Pair> pairsInFile(const QByteArray& bytes)
{
    std::map<int, Pair> pairs;
    for (QByteArrayView line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const RecordLine record = classifyLine(line);
        const auto number = placeableSlot(record);
        if (!number)
            continue;
        const auto slot = slotFromFields(record.fields);
        if (!slot)
            continue;
        pairs[*number] = { slot->LeftSphere, slot->LeftCylinder, slot->LeftAxis, slot->LeftAdd, slot->RightSphere,
            slot->RightCylinder, slot->RightAxis, slot->RightAdd };
    }
    return pairs;
}

// Answers the boxes of one step: from the step's recorded answers while
// they last, then at random (recording them) or, replaying, with the first
// button; keeps what was asked.
class StepAnswers final : public platform::DialogResponder {
public:
    struct Asked {
        platform::MessageRequest request;
        MsgAnswer answer;
        int number; // the inventory number shown while it was up
    };
    std::vector<Asked> asked;
    std::function<int()> numberShown;
    std::vector<MsgAnswer>* script = nullptr;
    std::size_t used = 0;
    std::mt19937* random = nullptr; // null when replaying

    std::function<void()> whileUp; // runs once, while the next box is up

    MsgAnswer message(const platform::MessageRequest& request) override
    {
        if (const auto meanwhile = std::exchange(whileUp, {}))
            meanwhile();
        std::vector<MsgAnswer> offered;
        switch (request.buttons) {
        case MsgButtons::Ok:
            offered = { MsgAnswer::Ok };
            break;
        case MsgButtons::OkCancel:
            offered = { MsgAnswer::Ok, MsgAnswer::Cancel };
            break;
        case MsgButtons::AbortRetryIgnore:
            offered = { MsgAnswer::Abort, MsgAnswer::Ignore };
            break;
        case MsgButtons::YesNoCancel:
            offered = { MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel };
            break;
        case MsgButtons::YesNo:
            offered = { MsgAnswer::Yes, MsgAnswer::No };
            break;
        case MsgButtons::RetryCancel:
            offered = { MsgAnswer::Cancel };
            break;
        }
        MsgAnswer answer = offered.front();
        if (script && used < script->size() && std::count(offered.begin(), offered.end(), (*script)[used]))
            answer = (*script)[used];
        else if (random)
            answer = offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(*random)];
        if (script && random && used >= script->size())
            script->push_back(answer);
        ++used;
        asked.push_back({ request, answer, numberShown ? numberShown() : 0 });
        return answer;
    }
    std::optional<QString> chosenFile; // what the file chooser gives, once
    std::optional<QString> openFile(const platform::FileRequest&) override { return std::exchange(chosenFile, {}); }

    // The answer to the last box of this title asked since `from`, if one
    // was; with `number`, only a box asked while that number was shown.
    std::optional<MsgAnswer> answerTo(
        const QString& title, std::size_t from, std::optional<int> number = std::nullopt) const
    {
        for (std::size_t i = asked.size(); i-- > from;) {
            if (asked[i].request.title == title && (!number || asked[i].number == *number))
                return asked[i].answer;
        }
        return std::nullopt;
    }
};

// Clicks Continue or Cancel on the replacement notice once it is up.
class NoticeAnswer final : public QObject {
public:
    bool proceed = true;
    bool shown = false;
    QString path;
    QByteArray fileWhenShown; // what the rewrite starts from

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            shown = true;
            QFile file(path);
            fileWhenShown = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            auto* notice = static_cast<Frm_Notice*>(watched);
            QTimer::singleShot(0, notice, [notice, go = proceed] {
                QTest::mouseClick(go ? notice->Cmd_Continue : notice->Cmd_Cancel, Qt::LeftButton);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// What the operator was told is stored, and what the file will give back.
struct Model {
    std::map<int, Pair> table; // what the table holds (and the screen shows)
    std::map<int, Pair> file; // the last line of each number in the file
    std::set<int> cleared; // cleared with a yes since the last rewrite
    std::set<int> fileOnly; // saved while the table was not kept up to date

    bool holdsStored(int number) const
    {
        return table.contains(number) || fileOnly.contains(number)
            || (file.contains(number) && !cleared.contains(number));
    }

    // What the sorted rewrite must write: the newest pair of each number
    // the operator did not clear.
    std::map<int, Pair> rewritten() const
    {
        std::map<int, Pair> next;
        std::set<int> numbers;
        for (const auto& [number, pair] : table)
            numbers.insert(number);
        for (const auto& [number, pair] : file)
            numbers.insert(number);
        for (const int number : numbers) {
            if (cleared.contains(number) && !table.contains(number))
                continue;
            if (fileOnly.contains(number) || !table.contains(number))
                next[number] = file.at(number);
            else
                next[number] = table.at(number);
        }
        return next;
    }

    // A start loads the file's numbers in range.
    void restart()
    {
        table.clear();
        for (const auto& [number, pair] : file) {
            if (number >= kLowest && number <= kHighest)
                table[number] = pair;
        }
        cleared.clear();
        fileOnly.clear();
    }
};

Pair pairOnScreen(const Frm_Vistrel& w)
{
    Pair pair;
    const TextBox* boxes[] = { w.Txt_SphereL, w.Txt_CylinderL, w.Txt_AxisL, w.Txt_AddL, w.Txt_SphereR, w.Txt_CylinderR,
        w.Txt_AxisR, w.Txt_AddR };
    for (std::size_t i = 0; i < pair.size(); ++i)
        pair[i] = leadingNumber(boxes[i]->text());
    return pair;
}

// A zero cylinder is shown with empty cylinder and axis boxes, and the save
// writes the stored axis beside it: the axis of a lens without a cylinder
// means nothing.
bool sameAsShown(const Pair& saved, const Pair& shown)
{
    for (const std::size_t lens : { 0, 4 }) {
        for (std::size_t i = lens; i < lens + 4; ++i) {
            const bool axisOfNoCylinder = i == lens + 2 && saved[lens + 1] == 0 && shown[lens + 1] == 0;
            if (saved[i] != shown[i] && !axisOfNoCylinder)
                return false;
        }
    }
    return true;
}

Pair pairInSlot(const InventorySlot& slot)
{
    return { slot.LeftSphere, slot.LeftCylinder, slot.LeftAxis, slot.LeftAdd, slot.RightSphere, slot.RightCylinder,
        slot.RightAxis, slot.RightAdd };
}

// One step of a volunteer, with what it needs to be done again.
struct Action {
    enum Kind {
        Key,
        Scan,
        LensButton,
        Save,
        SaveByKey,
        TypeNumber,
        Step,
        Clear,
        Rewrite,
        ToggleNoFile,
        KeepTable,
        LoadDefault,
        LoadUpdate,
        RecallLast,
        Restart,
        Exit,
        Reading,
        SaveDuringReading,
        PrintAfter
    } kind
        = Key;
    int box = 0; // Key: the lens box; Step: the button
    bool minus = false;
    std::vector<int> digits;
    int fraction = -1; // none for an axis
    QString text; // TypeNumber
    bool proceed = true; // Rewrite, Exit: Continue on the notice
    std::vector<MsgAnswer> answers; // to the boxes the step brought, in order
    int message = 0; // Reading: complete, one lens, noise
    Pair measured {}; // Reading, SaveDuringReading: the pair the lensmeter sends
};

// The lensmeter's print-out of `pair`; one lens only, or noise, as asked.
QByteArray lensmeterMessage(const Pair& pair, int message)
{
    if (message == 2)
        return "#@ noise 12.5 x";
    const auto value = [](double v, int width, bool sign) {
        return QString::asprintf(sign ? "%+.2f" : "%.2f", v).rightJustified(width);
    };
    const auto axis = [](double v) { return QString::number(int(v)).rightJustified(3); };
    const auto add = [&](double v) { return v == 0 ? QStringLiteral("    ") : value(v, 4, false); };
    const QString l[] = { value(pair[0], 6, true), value(pair[1], 6, true), axis(pair[2]), add(pair[3]) };
    const QString r[] = { value(pair[4], 6, true), value(pair[5], 6, true), axis(pair[6]), add(pair[7]) };
    QString text = layout({ { 1, u"LL" }, { 3, l[0] }, { 9, l[1] }, { 15, l[2] }, { 22, l[3] }, { 40, u"LR" },
                       { 42, r[0] }, { 48, r[1] }, { 54, r[2] }, { 61, r[3] } })
        + u"\r\n"_qs;
    if (message == 1)
        text = text.left(30);
    QByteArray bytes = platform::encodeWindows1252(text);
    // A character garbled on the line: a byte above 0x7F in a value, or in
    // the right lens's marker.
    if (message == 3)
        bytes[std::size_t(pair[0] < 0 ? 4 : 40)] = char(0xB1);
    return bytes;
}

const char* const kBoxNames[] = { "Txt_SphereL", "Txt_SphereR", "Txt_CylinderL", "Txt_AxisL", "Txt_CylinderR",
    "Txt_AxisR", "Txt_AddL", "Txt_AddR" };
const char* const kLensButtons[] = { "Cmd_ClearL", "Cmd_ClearR", "Cmd_BothSphereLeft", "Cmd_BothSphereRight",
    "Cmd_BothCylinderLeft", "Cmd_BothCylinderRight", "Cmd_BothAxisLeft", "Cmd_BothAxisRight", "Cmd_BothAddLeft",
    "Cmd_BothAddRight", "Cmd_TransposeL", "Cmd_TransposeR" };
constexpr int kLensButtonCount = 12; // then a double-click on each lens box
constexpr int kBothSpheres = 8; // the same value into both sphere boxes
const char* const kStepNames[]
    = { "Cmd_UpInvNr1", "Cmd_DownInvNr1", "Cmd_UpInvNr10", "Cmd_DownInvNr10", "Cmd_NextBlank", "Cmd_LastBlank" };

std::string describe(const Action& a)
{
    std::string text;
    switch (a.kind) {
    case Action::Key: {
        text = std::string("key ") + (a.minus ? "-" : "");
        for (int digit : a.digits)
            text += std::to_string(digit);
        const char* const fractions[] = { ".00", ".25", ".50", ".75" };
        text += std::string(a.fraction >= 0 ? fractions[a.fraction] : "") + " into "
            + (a.box == kBothSpheres ? "both spheres" : kBoxNames[a.box]);
        break;
    }
    case Action::Scan:
        text = "scan " + a.text.toStdString();
        break;
    case Action::LensButton:
        text = a.box < kLensButtonCount ? std::string("click ") + kLensButtons[a.box]
                                        : std::string("double-click ") + kBoxNames[a.box - kLensButtonCount];
        break;
    case Action::Save:
        text = "click Save & Clear";
        break;
    case Action::SaveByKey:
        text = "press Space on Save & Clear";
        break;
    case Action::TypeNumber:
        text = "type number " + a.text.toStdString();
        break;
    case Action::Step:
        text = std::string("click ") + kStepNames[a.box];
        break;
    case Action::Clear:
        text = (a.text.isEmpty() ? std::string() : "type number " + a.text.toStdString() + ", ") + "click Clear Record";
        break;
    case Action::Rewrite:
        text = std::string("click the sorted rewrite (ticking reading into memory first when it is hidden), ")
            + (a.proceed ? "Continue" : "Cancel");
        break;
    case Action::ToggleNoFile:
        text = "toggle No File Output in the options";
        break;
    case Action::KeepTable:
        text = "tick reading into memory in the options";
        break;
    case Action::LoadDefault:
        text = "load the default inventory file";
        break;
    case Action::LoadUpdate:
        text = "load the update file of " + a.text.toStdString();
        break;
    case Action::RecallLast:
        text = "click Recall Last";
        break;
    case Action::Restart:
        text = "start again without exit";
        break;
    case Action::Exit:
        text = std::string("click Exit (notice ") + (a.proceed ? "Continue" : "Cancel") + "), start again";
        break;
    case Action::Reading:
    case Action::SaveDuringReading: {
        const char* const messages[]
            = { "a reading of ", "a one-lens reading of ", "noise instead of ", "a reading garbled on the line of " };
        text = (a.kind == Action::SaveDuringReading ? std::string("click Save & Clear, while its box is up ")
                                                    : std::string())
            + messages[a.message] + describe(a.measured) + "arrives";
        break;
    }
    case Action::PrintAfter:
        text = std::string("select Print After Measurement ") + (a.proceed ? "ON" : "OFF") + " in the options";
        break;
    }
    const char* const names[] = { "Ok", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No" };
    for (MsgAnswer answer : a.answers)
        text += std::string(" [") + names[int(answer)] + "]";
    return text;
}

// `keyed`: the step before keyed a value, so a save is likelier.
Action drawAction(std::mt19937& random, const Model& model, bool keyed, bool barCode, bool lensmeter)
{
    const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Action a;
    std::vector<int> stored;
    for (const auto& [number, pair] : model.file)
        stored.push_back(number);
    for (const int number : model.fileOnly)
        stored.insert(stored.end(), 4, number); // a pair saved to the file only, more often
    const auto storedNumber = [&] { return QString::number(stored[std::size_t(between(0, int(stored.size()) - 1))]); };
    const int roll = keyed && chance(35) ? 50 : between(0, 99);
    if (lensmeter && chance(45)) {
        const int kind = between(0, 99);
        a.kind = kind < 80 ? Action::Reading : kind < 90 ? Action::SaveDuringReading : Action::PrintAfter;
        a.proceed = chance(60);
        a.message = kind < 60 ? 0 : kind < 67 ? 1 : kind < 74 ? 2 : kind < 80 ? 3 : 0;
        // Now and then clear glass, which the save asks about.
        const bool clear = chance(10);
        const double cylinders[] = { 0, -0.5, -1.25 };
        for (const std::size_t lens : { 0, 4 }) {
            a.measured[lens] = clear ? 0 : 0.25 * between(-24, 12);
            a.measured[lens + 1] = clear ? 0 : cylinders[between(0, 2)];
            a.measured[lens + 2] = a.measured[lens + 1] == 0 ? 0 : between(1, 180);
            a.measured[lens + 3] = clear || chance(40) ? 0 : 0.25 * between(4, 12);
        }
        return a;
    }
    if (barCode && roll < 38) {
        // The reader's lens codes of a pair, or one of its command words.
        a.kind = Action::Scan;
        const char* const commands[] = { "SAVE", "SAVE", "CLEAR", "NEXT", "LAST" };
        const auto sphere = [&] { return QString::number(-0.25 * between(-8, 40), 'f', 2); };
        a.text = chance(60) ? u"D"_qs + sphere() + u"/0/0/0/00 S"_qs + sphere() + u"/0/0/0/MD"_qs
                            : QString::fromLatin1(commands[between(0, 4)]);
    } else if (roll < 38) {
        a.kind = Action::Key;
        // Mostly both spheres at once, as a plain pair is keyed.
        a.box = chance(50) ? kBothSpheres : chance(60) ? between(0, 1) : between(2, 7);
        const bool axis = a.box == 3 || a.box == 5;
        const bool add = a.box >= 6;
        a.minus = !axis && !add && chance(70);
        const int count = axis ? between(1, 3) : (chance(8) ? 2 : 1);
        for (int d = 0; d < count; ++d)
            a.digits.push_back(between(axis && d == 0 ? 1 : 0, axis && d > 0 ? 8 : 9));
        if (!axis)
            a.fraction = between(0, 3);
    } else if (roll < 42) {
        a.kind = Action::LensButton;
        a.box = between(0, kLensButtonCount + 7);
    } else if (roll < 54) {
        a.kind = chance(50) ? Action::Save : Action::SaveByKey;
    } else if (roll < 68) {
        a.kind = Action::TypeNumber;
        // Mostly a number in range; now and then one the program refuses.
        const int target = chance(40) ? 0 : chance(70) ? 1 : between(3, 6);
        if (target == 0 && !stored.empty()) {
            a.text = storedNumber();
        } else if (target <= 2) {
            a.text = QString::number(between(kLowest, kHighest));
        } else if (target == 3) {
            a.text = QString::number(between(1, kLowest - 1));
        } else if (target == 4) {
            a.text = QString::number(between(kHighest + 1, kHighest + 8));
        } else if (target == 5) {
            a.text = chance(50) ? QStringLiteral("40000") : QStringLiteral("0");
        } else {
            a.text = QStringLiteral("ab");
        }
    } else if (roll < 78) {
        a.kind = Action::Step;
        a.box = between(0, 5);
    } else if (roll < 84) {
        a.kind = Action::Clear;
        if (!stored.empty() && chance(50))
            a.text = storedNumber();
    } else if (roll < 88) {
        a.kind = Action::Rewrite;
        a.proceed = chance(80);
    } else if (roll < 93) {
        a.kind = Action::ToggleNoFile;
    } else if (roll < 95) {
        a.kind = chance(70) ? Action::KeepTable : Action::RecallLast;
    } else if (roll < 96) {
        a.kind = chance(50) ? Action::LoadDefault : Action::LoadUpdate;
        // Update numbers that grow, so the dialog's next number takes them.
        for (int record = between(1, 2); record > 0; --record)
            a.text
                += QStringLiteral("%1:%2 ").arg(between(1, 60) * 100 + record).arg(-0.25 * between(2, 40), 0, 'f', 2);
        a.text = a.text.trimmed();
    } else if (roll < 98) {
        a.kind = Action::Restart;
    } else {
        a.kind = Action::Exit;
        a.proceed = chance(80);
    }
    return a;
}

struct Failure {
    std::size_t step;
    std::string what;
};

class VolunteerWalkTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        platform::setEndProgramHookForTest([this](int) { m_ended = true; });
    }
    void TearDown() override
    {
        platform::setDialogResponder(&ScriptedDialogs::instance());
        platform::setEndProgramHookForTest({});
        m_lensmeter.reset();
        platform::stopRecordingJobs();
        StoreTest::TearDown();
    }

    // Runs `actions` on a program started on `inventory`; with `random`,
    // draws `count` more first. The first departure from the model, if any.
    // `language`: 1 English, 2 Spanish.
    // `barCode`: the bar-code reader is the input, its window showing.
    // `lensmeter`: a TL-900 at the far end of a pseudo-terminal, the test
    // running the serial timer's ticks.
    std::optional<Failure> walk(const QByteArray& inventory, int language, bool barCode, std::vector<Action>& actions,
        std::mt19937* random = nullptr, int count = 0, bool lensmeter = false);

    bool m_ended = false;
    std::unique_ptr<PtySimulator> m_lensmeter;
};

std::optional<Failure> VolunteerWalkTest::walk(const QByteArray& inventory, int language, bool barCode,
    std::vector<Action>& actions, std::mt19937* random, int count, bool lensmeter)
{
    Forms::unloadAll();
    QDir(inventoryFolder()).removeRecursively();
    writeFile(inventoryPath(), inventory);
    m_lensmeter.reset();
    if (lensmeter) {
        platform::setMonotonicForTest(0);
        platform::setMonotonicStepForTest(50);
        platform::setInstalledPrintersForTest(
            { { u"LabelWriter 450"_qs, platform::labelPrinterPapers(), platform::PrinterOutput::Discard } },
            u"LabelWriter 450"_qs);
        platform::startRecordingJobs();
        m_lensmeter = std::make_unique<PtySimulator>(1);
    }
    writeOptions(lineWith({ { 13, "5" }, { 19, "40" }, { 24, "3" }, { 31, language == 2 ? "2" : "1" },
        { 1,
            lensmeter     ? "TOMEY TL-900"
                : barCode ? "BARCODE INPUT"
                          : "KEYBOARD INPUT" },
        { 2, " 1" } }));
    // The reader's window is modal over the main window; here it is shown
    // beside it, so that the main window's controls stay in reach.
    const auto startAgain = [barCode, lensmeter] {
        Frm_Vistrel& started = start();
        if (barCode) {
            started.BarReaderSbowing = true;
            Forms::BarReader().show();
        }
        // The ticks are the test's own.
        if (lensmeter)
            started.Timer1->stop();
        return &started;
    };
    // Every character the program took from the line.
    const auto received = [](const Frm_Vistrel& on) {
        return on.RawReading[1].size() + on.RawReading[2].size() + on.ReceiveActivity.lost[1]
            + on.ReceiveActivity.lost[2];
    };
    // Sends the message and runs the ticks that show it, hand it over or
    // throw it away.
    const auto measure = [this, &received](Frm_Vistrel& on, const Action& a) {
        const QByteArray message = lensmeterMessage(a.measured, a.message);
        if (on.HeldReading != 0 || on.ReceiveActivity.switchRefused) {
            // A refused pair is held with the reading after it: the line is
            // read, and what comes is not taken.
            const auto heard = [&on] { return on.ReceiveActivity.droppedMs; };
            const auto before = heard();
            if (!m_lensmeter->write(message) || !PtySimulator::waitFor([&] { return heard() != before; }))
                return false;
        } else if (!m_lensmeter->play(
                       message, PtySimulator::deliveries[0], [&] { return received(on); }, [] {})) {
            return false;
        }
        for (int tick = 0; tick < 45; ++tick) {
            platform::advanceMonotonicForTest(200);
            on.Timer1_Timer();
        }
        return true;
    };
    StepAnswers answers;
    answers.random = random;
    platform::setDialogResponder(&answers);
    NoticeAnswer notice;
    notice.path = inventoryPath();
    Model model;
    model.file = pairsInFile(inventory);
    Frm_Vistrel* w = startAgain();
    // The save asks about the number in the box, which names the pair.
    answers.numberShown = [&w] { return int(std::nearbyint(leadingNumber(w->Txt_InventoryNr->text()))); };
    if (lensmeter && !w->MSComm1->PortOpen())
        return Failure { 0, "the port did not open: " + w->Lbl_ReadingInvalid->text().toStdString() };
    model.restart();
    // Lines that hold no pair stay as they are, unless a later pair of the
    // number they begin with takes their place.
    std::vector<std::pair<int, QByteArray>> linesWithoutPair;
    for (QByteArray line : inventory.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const RecordLine record = classifyLine(line);
        if (const auto number = placeableSlot(record)) {
            std::erase_if(linesWithoutPair, [&](const auto& kept) { return kept.first == *number; });
        } else if (!line.trimmed().isEmpty()) {
            linesWithoutPair.emplace_back(recordNumber(record.fields.fields[0]).value_or(0), line);
        }
    }

    std::vector<Pair> sent; // the pairs the lensmeter sent whole
    const std::size_t steps = random ? actions.size() + std::size_t(count) : actions.size();
    for (std::size_t stepNr = 0; stepNr < steps; ++stepNr) {
        if (stepNr == actions.size())
            actions.push_back(drawAction(*random, model,
                stepNr > 0 && (actions[stepNr - 1].kind == Action::Key || actions[stepNr - 1].kind == Action::Scan),
                barCode, lensmeter));
        Action& a = actions[stepNr];
        const auto fail = [&](const std::string& what) { return Failure { stepNr, what }; };
        Frm_Vistrel& window = *w;
        Frm_GetOptions& options = Forms::GetOptions();
        const QByteArray fileBefore = bytesOf(inventoryPath());
        const QString numberBefore = window.Txt_InventoryNr->text();
        const Pair screenBefore = pairOnScreen(window);
        // A reading on screen is shown again by every parse until it is saved.
        const bool readingHeld = lensmeter && !window.RawReading[window.ParseIndex].isEmpty();
        const bool readingComplete = readingHeld && window.StableTicks[window.ParseIndex] > 15;
        // A printed pair whose reading the log took is saved before the next
        // reading shows, and held with it when that save is refused; shown
        // again from the table once saved, it is no such pair.
        const bool printedHeld = lensmeter && window.RawReading[window.ParseIndex].isEmpty()
            && int(std::nearbyint(leadingNumber(numberBefore))) == window.LastPrinted
            && (!window.Txt_SphereL->text().isEmpty() || !window.Txt_SphereR->text().isEmpty())
            && window.unsavedPairOnScreen();
        bool measured = false; // a complete reading arrived whole
        bool lineHeld = false; // the reading came while a refused pair held the line
        std::optional<QString> statusAfterSave; // read before a reading came
        const bool keptBefore = options.Chk_ReadFileIntoMemory->value() == 1;
        bool fileOutput = window.Filepath != u"NOFILE" && options.Chk_NOPATH->value() == 0;
        const std::size_t askedBefore = answers.asked.size();
        answers.script = &a.answers;
        answers.used = 0;
        bool saveAsked = true; // the step may save the pair on screen
        bool rewriteShown = false;
        m_ended = false;

        switch (a.kind) {
        case Action::Key: {
            saveAsked = false;
            TextBox* const digits[] = { window.Txt_0, window.Txt_1, window.Txt_2, window.Txt_3, window.Txt_4,
                window.Txt_5, window.Txt_6, window.Txt_7, window.Txt_8, window.Txt_9 };
            TextBox* const fractions[] = { window.Txt_00, window.Txt_25, window.Txt_50, window.Txt_75 };
            // The keypad shows only under manual entry.
            if (window.Chk_Enter->value() == 0)
                QTest::mouseClick(window.Chk_Enter, Qt::LeftButton);
            for (const int box : a.box == kBothSpheres ? std::vector<int> { 0, 1 } : std::vector<int> { a.box }) {
                if (a.minus)
                    QTest::mouseClick(window.Cmd_Minus, Qt::LeftButton);
                for (int digit : a.digits)
                    QTest::mouseClick(digits[digit], Qt::LeftButton);
                if (a.fraction >= 0)
                    QTest::mouseClick(fractions[a.fraction], Qt::LeftButton);
                QTest::mouseClick(window.findChild<TextBox*>(QString::fromLatin1(kBoxNames[box])), Qt::LeftButton);
            }
            break;
        }
        case Action::Scan: {
            Frm_BarReader& reader = Forms::BarReader();
            saveAsked = a.text == u"SAVE" || a.text == u"NEXT" || a.text == u"LAST";
            for (const QString& code : a.text.split(u' ')) {
                QTest::keyClicks(reader.Txt_BarData, code);
                // The reader's timer takes a scan on its fourth tick.
                for (int tick = 0; tick < 4; ++tick)
                    reader.Tim_BarCode_Timer();
            }
            break;
        }
        case Action::LensButton:
            saveAsked = false;
            if (a.box < kLensButtonCount
                && !window.findChild<CommandButton*>(QString::fromLatin1(kLensButtons[a.box]))->isVisible())
                break;
            if (a.box < kLensButtonCount)
                QTest::mouseClick(
                    window.findChild<CommandButton*>(QString::fromLatin1(kLensButtons[a.box])), Qt::LeftButton);
            else
                QTest::mouseDClick(window.findChild<TextBox*>(QString::fromLatin1(kBoxNames[a.box - kLensButtonCount])),
                    Qt::LeftButton);
            break;
        // A reading shown by the ticks after it may put its own text on the
        // status line, over the refusal.
        case Action::Save:
            QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
            statusAfterSave = window.Txt_Status->text();
            break;
        case Action::SaveByKey:
            window.Cmd_SaveClear->setFocus();
            QTest::keyClick(window.Cmd_SaveClear, Qt::Key_Space);
            statusAfterSave = window.Txt_Status->text();
            break;
        case Action::TypeNumber:
            window.Txt_InventoryNr->setFocus();
            window.Txt_InventoryNr->selectAll();
            QTest::keyClicks(window.Txt_InventoryNr, a.text);
            break;
        case Action::Step:
            QTest::mouseClick(window.findChild<CommandButton*>(QString::fromLatin1(kStepNames[a.box])), Qt::LeftButton);
            break;
        case Action::Clear:
            if (!a.text.isEmpty()) {
                window.Txt_InventoryNr->setFocus();
                window.Txt_InventoryNr->selectAll();
                QTest::keyClicks(window.Txt_InventoryNr, a.text);
            }
            QTest::mouseClick(window.Cmd_ClearRecord, Qt::LeftButton);
            break;
        case Action::Rewrite:
            saveAsked = false;
            // The button shows only while the table is kept.
            if (!window.Cmd_ReWriteInventory->isVisible()) {
                QTimer::singleShot(0, &options, [&options] {
                    QTest::mouseClick(options.Chk_ReadFileIntoMemory, Qt::LeftButton);
                    QTest::mouseClick(options.Cmd_Continue, Qt::LeftButton);
                });
                window.Options->trigger();
                fileOutput = window.Filepath != u"NOFILE" && options.Chk_NOPATH->value() == 0;
            }
            notice.proceed = a.proceed;
            notice.shown = false;
            Forms::Notice().installEventFilter(&notice);
            QTest::mouseClick(window.Cmd_ReWriteInventory, Qt::LeftButton);
            rewriteShown = notice.shown;
            break;
        case Action::ToggleNoFile:
            saveAsked = false;
            QTimer::singleShot(0, &options, [&options] {
                QTest::mouseClick(options.Chk_NOPATH, Qt::LeftButton);
                QTest::mouseClick(options.Cmd_Continue, Qt::LeftButton);
            });
            window.Options->trigger();
            break;
        case Action::KeepTable:
            saveAsked = false;
            if (options.Chk_ReadFileIntoMemory->value() == 1)
                break;
            QTimer::singleShot(0, &options, [&options] {
                QTest::mouseClick(options.Chk_ReadFileIntoMemory, Qt::LeftButton);
                QTest::mouseClick(options.Cmd_Continue, Qt::LeftButton);
            });
            window.Options->trigger();
            break;
        case Action::LoadDefault:
            window.Txt_Status->clear();
            window.LoadInventoryFile->trigger();
            break;
        case Action::LoadUpdate: {
            const QString update = m_root.filePath(QStringLiteral("update.txt"));
            QStringList records;
            for (const QString& one : a.text.split(u' ')) {
                const QStringList parts = one.split(u':');
                records.append(record(parts[0], parts[1].toLatin1().constData()));
            }
            writeFile(update, crlf(records));
            answers.chosenFile = update;
            whenModal([] { QTest::mouseClick(Forms::LoadUpdate().Cmd_Continue, Qt::LeftButton); });
            window.LoadUpdateInventory->trigger();
            answers.chosenFile.reset();
            break;
        }
        case Action::RecallLast:
            // The button shows only while the table is not kept.
            if (window.Cmd_RecallLast->isVisible())
                QTest::mouseClick(window.Cmd_RecallLast, Qt::LeftButton);
            break;
        case Action::Restart:
            saveAsked = false;
            Forms::unloadAll();
            w = startAgain();
            break;
        case Action::Exit:
            notice.proceed = a.proceed;
            notice.shown = false;
            Forms::Notice().installEventFilter(&notice);
            QTest::mouseClick(window.Cmd_Exit, Qt::LeftButton);
            rewriteShown = notice.shown;
            break;
        case Action::Reading:
            lineHeld = window.HeldReading != 0 || window.ReceiveActivity.switchRefused;
            measured = a.message == 0 && !lineHeld;
            if (a.message == 0)
                sent.push_back(a.measured);
            if (!measure(window, a))
                return fail("the reading did not reach the program");
            break;
        case Action::SaveDuringReading: {
            bool arrived = true;
            sent.push_back(a.measured);
            answers.whileUp = [&] { arrived = measure(window, a); };
            QTest::mouseClick(window.Cmd_SaveClear, Qt::LeftButton);
            // Without a box it comes after the save, whose refusal it may
            // replace on the status line.
            if (answers.whileUp) {
                answers.whileUp = {};
                statusAfterSave = window.Txt_Status->text();
                arrived = measure(window, a);
            } else {
                for (int tick = 0; tick < 45; ++tick) {
                    platform::advanceMonotonicForTest(200);
                    window.Timer1_Timer();
                }
            }
            if (!arrived)
                return fail("the reading did not reach the program");
            break;
        }
        case Action::PrintAfter:
            saveAsked = false;
            QTimer::singleShot(0, &options, [&options, on = a.proceed] {
                QTest::mouseClick(on ? options.Opt_PrintON : options.Opt_PrintOFF, Qt::LeftButton);
                QTest::mouseClick(on ? options.Opt_AfterON : options.Opt_AfterOFF, Qt::LeftButton);
                QTest::mouseClick(options.Cmd_Continue, Qt::LeftButton);
            });
            window.Options->trigger();
            break;
        }
        // The serial timer ticks on while the operator turns to the next
        // step; a pair held with a newer reading is handed over meanwhile.
        if (lensmeter && a.kind != Action::Restart && a.kind != Action::Exit) {
            Frm_Vistrel& now = *w;
            if (!now.RawReading[1].isEmpty() && !now.RawReading[2].isEmpty())
                saveAsked = true;
            for (int tick = 0; tick < 2; ++tick) {
                platform::advanceMonotonicForTest(200);
                now.Timer1_Timer();
            }
        }
        answers.script = nullptr;

        // The lines the step appended: each is the pair on screen, under the
        // number it was entered for, and replaces a stored pair only after a
        // yes.
        const bool rewritten = rewriteShown && a.proceed;
        // The exit saves the pair on screen before its rewrite.
        const QByteArray fileAfter = rewriteShown ? notice.fileWhenShown : bytesOf(inventoryPath());
        {
            // A last line without its line end gets one before the next append.
            const QByteArray mended
                = fileBefore.isEmpty() || fileBefore.endsWith('\n') ? fileBefore : fileBefore + "\r\n";
            if (!fileAfter.startsWith(fileBefore) && !fileAfter.startsWith(mended))
                return fail("the file changed but for appended lines:\n" + fileBefore.toStdString() + "\n----\n"
                    + fileAfter.toStdString());
            const QByteArray& base = fileAfter.startsWith(mended) ? mended : fileBefore;
            const std::map<int, Pair> appended = pairsInFile(fileAfter.mid(base.size()));
            if (appended.size() > 1 && a.kind != Action::SaveDuringReading)
                return fail("more than one pair saved by one step");
            for (const auto& [number, pair] : appended) {
                if (!saveAsked)
                    return fail("a pair saved by a step that saves nothing");
                // The hand-over saves the reading as its parse shows it again.
                const bool sentByLensmeter = std::any_of(
                    sent.begin(), sent.end(), [&pair](const Pair& reading) { return sameAsShown(pair, reading); });
                // The box takes any text while typing; its leading number counts.
                const int entered = int(std::nearbyint(leadingNumber(numberBefore)));
                // A reading that waited behind the pair saved shows on the next
                // number, and the reading that came saves it there.
                const bool waitedOnNext = a.kind == Action::SaveDuringReading && appended.size() > 1
                    && number == entered + 1 && sentByLensmeter;
                if (number != entered && !waitedOnNext)
                    return fail(
                        "pair saved under " + std::to_string(number) + ", entered under " + numberBefore.toStdString());
                if (!sameAsShown(pair, screenBefore) && !(lensmeter && sentByLensmeter))
                    return fail("saved " + describe(pair) + "while the screen showed " + describe(screenBefore));
                // One step may ask to replace two pairs: the operator's save,
                // then, on the next number, the hand-over of a reading that
                // waited behind it. Each needs the yes given for its own
                // number: a no to the second does not answer the first.
                if (model.holdsStored(number)
                    && answers.answerTo(replaceStoredPairTitle(language), askedBefore, number) != MsgAnswer::Yes)
                    return fail("stored pair " + std::to_string(number) + " replaced without a yes");
                model.file[number] = pair;
                model.cleared.erase(number);
                std::erase_if(linesWithoutPair, [number](const auto& kept) { return kept.first == number; });
                if (keptBefore) {
                    model.table[number] = pair;
                    model.fileOnly.erase(number);
                } else {
                    model.fileOnly.insert(number);
                }
            }
            const bool savedBySaveButton = a.kind == Action::Save || a.kind == Action::SaveByKey
                || a.kind == Action::SaveDuringReading
                || (a.kind == Action::Scan && a.text == u"SAVE")
                // A refused hand-over keeps its pair and refusal on screen
                // until the newer reading shows.
                || (measured && (readingComplete || printedHeld) && !sameAsShown(a.measured, pairOnScreen(window)));
            if (savedBySaveButton && appended.empty() && fileOutput) {
                // Nothing saved: the operator declined, or learns why.
                const QString status = statusAfterSave.value_or(window.Txt_Status->text());
                if (answers.asked.size() == askedBefore
                    && (status.isEmpty() || status == window.Translate(language, TextNr::NoErrors)))
                    return fail("a save refused without a message: \"" + status.toStdString() + "\"");
            }
        }

        if (lineHeld && (!Visible(window.Lbl_ReadingInvalid) || window.Lbl_ReadingInvalid->text().isEmpty()))
            return fail("a reading not taken while a refused pair held the line, and nothing said");
        if (measured) {
            // A reading shows unless the save of the one before it was refused.
            if (!readingHeld && !printedHeld && !sameAsShown(a.measured, pairOnScreen(window)))
                return fail("the screen shows " + describe(pairOnScreen(window)) + "after a reading of "
                    + describe(a.measured));
        }
        if (a.kind == Action::Clear || (a.kind == Action::Scan && a.text == u"CLEAR")) {
            const int number = int(std::nearbyint(leadingNumber(window.Txt_InventoryNr->text())));
            const auto answer = answers.answerTo(clearStoredPairTitle(language), askedBefore);
            if ((model.table.contains(number) || model.fileOnly.contains(number)) && number >= kLowest && !answer)
                return fail("stored pair " + std::to_string(number) + " cleared without asking");
            if (answer == MsgAnswer::Yes || (!answer && number >= kLowest)) {
                model.table.erase(number);
                model.fileOnly.erase(number);
                model.cleared.insert(number);
            }
        }
        if (a.kind == Action::LoadDefault
            && window.Txt_Status->text().startsWith(window.Translate(language, TextNr::Loaded))) {
            // A merge of the file: its pairs in range come back, cleared ones too.
            for (const auto& [number, pair] : model.file) {
                if (number < kLowest || number > kHighest)
                    continue;
                model.table[number] = pair;
                model.cleared.erase(number);
                model.fileOnly.erase(number);
            }
        }
        if (a.kind == Action::LoadUpdate) {
            for (int number = 1; number <= kWatched; ++number) {
                const InventorySlot& slot = std::as_const(w->InventoryTable)[number];
                if (!slot.Occupied || model.table.contains(number))
                    continue;
                if (model.holdsStored(number))
                    return fail("an update record took number " + std::to_string(number) + ", which holds a pair");
                model.table[number] = pairInSlot(slot);
            }
        }
        if (rewritten) {
            // The exit reads the options file again, which names the folder.
            if (fileOutput || a.kind == Action::Exit)
                model.file = model.rewritten();
            model.cleared.clear();
        }
        // The exit stays when the operator kept the pair on screen.
        if (a.kind == Action::Exit && m_ended) {
            Forms::unloadAll();
            w = startAgain();
        }
        if ((a.kind == Action::Exit && m_ended) || a.kind == Action::Restart)
            model.restart();

        // The table and the file agree with the model.
        const Frm_Vistrel& now = *w;
        for (int number = 1; number <= kWatched; ++number) {
            const InventorySlot& slot = std::as_const(now.InventoryTable)[number];
            const auto expected = model.table.find(number);
            if (slot.Occupied != (expected != model.table.end()))
                return fail("slot " + std::to_string(number) + (slot.Occupied ? " holds a pair" : " is free"));
            if (slot.Occupied && pairInSlot(slot) != expected->second)
                return fail("slot " + std::to_string(number) + " holds " + describe(pairInSlot(slot)) + "for "
                    + describe(expected->second));
        }
        const std::map<int, Pair> inFile = pairsInFile(bytesOf(inventoryPath()));
        for (const auto& [number, pair] : model.file) {
            if (!inFile.contains(number))
                return fail("pair " + std::to_string(number) + " missing from the file");
            if (inFile.at(number) != pair)
                return fail("the file holds " + describe(inFile.at(number)) + "under " + std::to_string(number)
                    + " for " + describe(pair));
        }
        for (const auto& [number, pair] : inFile) {
            if (!model.file.contains(number))
                return fail("the file holds a pair under " + std::to_string(number) + ", cleared or never saved");
        }
        const QByteArray nowInFile = "\n" + bytesOf(inventoryPath());
        for (const auto& [number, line] : linesWithoutPair) {
            if (!nowInFile.contains("\n" + line + "\r\n"))
                return fail("the line \"" + line.toStdString() + "\", which holds no pair, is gone");
        }
    }
    Forms::unloadAll();
    return std::nullopt;
}

// Random sessions of a volunteer through the real controls, checked after
// every step against what the operator was told is stored: no stored pair is
// replaced without a yes, shifted to another number or dropped, and the file
// the next start reads agrees. A departure is shrunk to its shortest steps.
TEST_F(VolunteerWalkTest, RandomSessionsKeepEveryStoredPair)
{
    const unsigned seed = testSeed();
    std::mt19937 random(seed);
    const int sessions = qEnvironmentVariableIntValue("VISTREL_WALK_SESSIONS") > 0
        ? qEnvironmentVariableIntValue("VISTREL_WALK_SESSIONS")
        : 4;
    for (int session = 0; session < sessions; ++session) {
        const auto draw
            = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        // Pairs, some of them twice, among lines that hold no pair.
        const char* const noPairs[] = { "garbage", "12,-1.00,,,,", "READING,1,2", "", "LENS,a,b,c",
            "7,-1.00,,,,-1.00,,,, 0,0,0,0,0,M, 0,,1/1/2022,1:00:00 PM,extra" };
        QStringList seeded;
        for (int number = 1; number <= kHighest; ++number) {
            if (draw(0, 9) == 0)
                seeded.append(QString::fromLatin1(noPairs[draw(0, 5)]));
            if (draw(0, 3) != 0)
                continue;
            const QString left = QString::number(-0.5 - 0.25 * draw(0, 12), 'f', 2);
            const QString written = draw(0, 5) == 0 ? u" 0"_qs + QString::number(number) : QString::number(number);
            seeded.append(record(written, left.toLatin1().constData()));
        }
        for (int again = draw(0, 3); again > 0 && !seeded.isEmpty(); --again)
            seeded.append(seeded[draw(0, int(seeded.size()) - 1)]);
        QByteArray inventory = crlf(seeded);
        // A last pair without its line end, as a crash leaves it.
        if (draw(0, 3) == 0 && !seeded.isEmpty() && classifyLine(seeded.last().toLatin1()).kind == RecordLine::Record)
            inventory.chop(2);
        const int language = draw(1, 2);
        const bool barCode = draw(0, 3) == 0;
        // VISTREL_WALK_LENSMETER=0 leaves the lensmeter out, to tell its
        // departures from the keypad's.
        // Without a pseudo-terminal (Windows without the feeder) the walks
        // go without it.
        const bool lensmeterOn = PtySimulator::canOpen()
            && (!qEnvironmentVariableIsSet("VISTREL_WALK_LENSMETER")
                || qEnvironmentVariableIntValue("VISTREL_WALK_LENSMETER") != 0);
        const bool lensmeter = !barCode && draw(0, 2) == 0 && lensmeterOn;
        std::vector<Action> actions;
        const auto failure = walk(inventory, language, barCode, actions, &random, 120, lensmeter);
        if (!failure)
            continue;
        actions.resize(failure->step + 1);
        for (std::size_t i = actions.size(); i-- > 0;) {
            std::vector<Action> shorter = actions;
            shorter.erase(shorter.begin() + std::ptrdiff_t(i));
            if (walk(inventory, language, barCode, shorter, nullptr, 0, lensmeter))
                actions = shorter;
        }
        std::vector<Action> shortest = actions;
        const auto last = walk(inventory, language, barCode, shortest, nullptr, 0, lensmeter);
        std::string steps;
        for (const Action& a : actions)
            steps += "  " + describe(a) + "\n";
        ADD_FAILURE() << "seed " << seed << ", session " << session << " in language " << language
                      << (barCode ? " with the bar-code reader" : "") << (lensmeter ? " with the lensmeter" : "")
                      << ": " << failure->what << "\nshortest:\n"
                      << steps << "which gives: " << (last ? last->what : std::string("(passes alone)"));
        break;
    }
}

} // namespace
