/*
 * Builds the options lines that tests put on disk and reads the resulting program state back as
 * strings. One table of fields is the base of these lines: lineWith swaps single fields,
 * firstFields cuts the line short, and writeOptions stores a line where the program looks for it.
 * A test then calls start, which runs Form_Load on the main window, and checkAll compares each
 * expected value with what stateOf finds in a control or a variable. Placeholders are expanded by
 * the same function on the written and the expected side, so both follow the folders in force.
 */
#include "options_start.h"

#include "entry/Frm_Vistrel.h"
#include "options/Frm_GetOptions.h"
#include "options/options_line.h"
#include "platform/file_attributes.h"
#include "platform/file_lookup.h"
#include "platform/known_folders.h"
#include "platform/printers.h"
#include "platform/serial_port.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>

namespace {

// SetUp and TearDown both loop from 1 to this number, so that each variable set is also removed.
constexpr int kPorts = 18;

// Tests count these fields from 1: field 3 is the data folder, field 23 the initials, field 31 the
// language. They are joined without quoting, so a comma inside one would shift those after it.
const char* const kFirstSetUpFields[] = { "KEYBOARD INPUT", " 1", "{docs}{sep}Glasses_Data{sep}", "NO", "NO", "NO",
    "YES", "2", "18", "8", "6", "YES", "00000", "NO", "YES", "YES", "Default", "\"30256 Shipping Label\"", "32000",
    "00000", ".75", "ENGLISH", "", "00001", "0", "0", "0", "0", "1.00", "4.00", "1" };

// Expanded anew on each call, because a test may change the documents folder between two calls.
QStringList firstSetUpFields()
{
    QStringList fields;
    for (const char* field : kFirstSetUpFields)
        fields.append(expandPlaceholders(field));
    return fields;
}

// For "Opt_Comm[3]" the bracket is at 8, the text after it without its last character is "3", and
// the child named "Opt_Comm" whose Index property is 3 is returned. Null means no match, which
// stateOf reports as text.
QWidget* controlNamed(QWidget& window, const QString& name)
{
    // findChild looks only at descendants, so the window itself has to be compared first.
    if (window.objectName() == name)
        return &window;
    const qsizetype bracket = name.indexOf(u'[');
    if (bracket < 0)
        return window.findChild<QWidget*>(name);
    const int index = name.mid(bracket + 1).chopped(1).toInt();
    for (QWidget* element : window.findChildren<QWidget*>(name.left(bracket))) {
        if (element->property("Index").toInt() == index)
            return element;
    }
    return nullptr;
}

QString textOf(QWidget* control)
{
    if (auto* box = qobject_cast<TextBox*>(control))
        return box->text();
    if (auto* area = qobject_cast<TextArea*>(control))
        return area->text();
    if (auto* combo = qobject_cast<ComboBox*>(control))
        return combo->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    // Reached by the window itself, when the name asked for is its own.
    return control->windowTitle();
}

// The table is filled afresh on each call, so the values are those of this moment. An unknown name
// gives a text that shows up in the failed comparison.
QString variable(const QString& name)
{
    Frm_Vistrel& main = Forms::Vistrel();
    const platform::SerialPort& port = *main.MSComm1;
    const std::pair<const char*, QString> variables[] = {
        { "TypeLensmeter", main.TypeLensmeter },
        { "Filepath", main.Filepath },
        { "Printing", main.Printing },
        { "Autoprint", main.Autoprint },
        { "PrintInventoryNr", main.PrintInventoryNr },
        { "InventoryNumber", QString::number(main.InventoryNumber) },
        { "LanguageNumber", QString::number(main.LanguageNumber) },
        { "SavedTypeCaption", main.SavedTypeCaption },
        { "FormStartup", QString::number(main.FormStartup) },
        { "PrinterFormName", main.PrinterFormName },
        { "PaperID", QString::number(main.PaperID) },
        { "Settings", port.Settings() },
        { "Handshaking", QString::number(port.Handshaking()) },
        { "DTREnable", QString::number(port.DTREnable()) },
        { "CommPort", QString::number(port.CommPort()) },
        { "CurrentPrinter", platform::currentPrinterName() },
    };
    for (const auto& [known, value] : variables) {
        if (name == QLatin1String(known))
            return value;
    }
    return QStringLiteral("(no such variable)");
}

} // namespace

// With documents in C:\Docs and a backslash as separator, "{docs}{sep}Glasses_Data{sep}" becomes
// C:\Docs\Glasses_Data\.
QString expandPlaceholders(const char* text)
{
    QString expanded = QString::fromUtf8(text);
    expanded.replace(QStringLiteral("{docs}"), platform::knownFolder(platform::KnownFolder::MyDocuments));
    expanded.replace(QStringLiteral("{sep}"), platform::folderSeparator());
    return expanded;
}

void OptionsStartTest::SetUp()
{
    WindowTest::SetUp();
    for (int port = 1; port <= kPorts; ++port)
        qputenv(qPrintable(QStringLiteral("VISTREL_COM%1").arg(port)), QFile::encodeName(m_root.filePath("no-port")));
    platform::setInstalledPrintersForTest(
        { { QStringLiteral("Office"), { { 1, QStringLiteral("Letter") } } },
            { QStringLiteral("Label Writer"),
                { { 20, QStringLiteral("30252 Address") }, { 21, QStringLiteral("30256 Shipping") } } } },
        QStringLiteral("Office"));
}

// Environment variables belong to the process and would reach the next test if they stayed set.
void OptionsStartTest::TearDown()
{
    WindowTest::TearDown();
    for (int port = 1; port <= kPorts; ++port)
        qunsetenv(qPrintable(QStringLiteral("VISTREL_COM%1").arg(port)));
}

QString OptionsStartTest::optionsFolder() const
{
    const QString separator = platform::folderSeparator();
    return platform::knownFolder(platform::KnownFolder::AllUsersData) + separator + QStringLiteral("Application Data")
        + separator + QStringLiteral("Vistrel");
}

// The file name comes from the program's own function, so tests and program cannot disagree on it.
QString OptionsStartTest::optionsFile() const
{
    return optionsFilePath(optionsFolder());
}

QString firstSetUpLine()
{
    return firstSetUpFields().join(u',');
}

// A number must lie between 1 and 31, as it is used as an index after subtracting 1: { 3, "NOFILE"
// } replaces line[2]. If a number occurs twice, the later text wins.
QString lineWith(const std::vector<std::pair<int, const char*>>& fields)
{
    QStringList line = firstSetUpFields();
    for (const auto& [number, text] : fields)
        line[number - 1] = expandPlaceholders(text);
    return line.join(u',');
}

// A count above 31 gives the whole line.
QString firstFields(int count)
{
    return firstSetUpFields().mid(0, count).join(u',');
}

void OptionsStartTest::writeOptions(const QString& line)
{
    ASSERT_TRUE(QDir().mkpath(optionsFolder()));
    const QString path = platform::resolvePath(optionsFile());
    // An earlier start may have left the file read-only, and opening it for writing would then
    // fail.
    platform::clearReadOnly(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(platform::encodeLines({ line }));
}

bool OptionsStartTest::removeOptions() const
{
    const QString path = platform::resolvePath(optionsFile());
    platform::clearReadOnly(path);
    return QFile::remove(path);
}

// A missing file and an empty one both give empty bytes; use QFile::exists where the difference
// matters.
QByteArray OptionsStartTest::optionsOnDisk() const
{
    QFile file(platform::resolvePath(optionsFile()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Frm_Vistrel& OptionsStartTest::start()
{
    Frm_Vistrel& window = Forms::Vistrel();
    window.Form_Load();
    return window;
}

Frm_Vistrel& OptionsStartTest::main()
{
    return Forms::Vistrel();
}

Frm_GetOptions& OptionsStartTest::options()
{
    return Forms::GetOptions();
}

std::string stateOf(const Expect& expect)
{
    const QString name = QString::fromLatin1(expect.control);
    // Variables have no widget, so they are answered before any control is looked up.
    if (expect.window == In::State)
        return variable(name).toStdString();
    QWidget& window = expect.window == In::Main ? static_cast<QWidget&>(Forms::Vistrel())
                                                : static_cast<QWidget&>(Forms::GetOptions());
    QWidget* control = controlNamed(window, name);
    if (!control)
        return "(no such control)";
    const auto number = [](int value) { return std::to_string(value); };
    // Ticked needs a CheckBox, Selected an OptionButton and Locked a TextBox, since the cast
    // result is used directly.
    switch (expect.aspect) {
    case Aspect::Text:
        return textOf(control).toStdString();
    case Aspect::Ticked:
        return number(qobject_cast<CheckBox*>(control)->value());
    case Aspect::Selected:
        return number(qobject_cast<OptionButton*>(control)->value());
    case Aspect::Visible:
        return number(Visible(control));
    case Aspect::Top:
        return number(Top(control));
    case Aspect::Left:
        return number(Left(control));
    case Aspect::Height:
        return number(Height(control));
    case Aspect::Locked:
        return number(qobject_cast<TextBox*>(control)->Locked());
    // Value applies to variables only; for a control it ends in the text below.
    case Aspect::Value:
        break;
    }
    return "(no such aspect)";
}

void checkAll(const std::vector<Expect>& expects)
{
    for (const Expect& expect : expects) {
        SCOPED_TRACE(expect.control);
        // EXPECT lets the loop go on, so one run shows each entry that differs.
        EXPECT_EQ(stateOf(expect), expandPlaceholders(expect.value).toStdString());
    }
}
