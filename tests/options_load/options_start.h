#pragma once

#include "support/window_test.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class Frm_Vistrel;
class Frm_GetOptions;

// "{docs}" stands for the documents folder and "{sep}" for the separator the
// program writes into folder names.
QString expandPlaceholders(const char* text);

// The line a first set-up writes, with fields replaced by their written form
// (placeholders expanded), or cut after `count` fields.
QString firstSetUpLine();
QString lineWith(const std::vector<std::pair<int, const char*>>& fields);
QString firstFields(int count);

// A start-up of the program on an options file the test writes: real windows
// offscreen, the known folders in a temporary folder, serial ports that name
// no device and printers of the test's own ("Office", the default, and
// "Label Writer").
class OptionsStartTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QString optionsFolder() const;
    QString optionsFile() const;

    void writeOptions(const QString& line);
    // The program leaves the file read-only, which Windows will not delete.
    bool removeOptions() const;
    QByteArray optionsOnDisk() const;

    // Form_Load, as the program's start runs it.
    static Frm_Vistrel& start();
    static Frm_Vistrel& main();
    static Frm_GetOptions& options();
};

enum class In { Main, Options, State };
enum class Aspect { Text, Ticked, Selected, Visible, Top, Left, Height, Locked, Value };

// One control's state after the steps of a test. The port buttons are named
// "Opt_Comm[n]". With In::State the name is a variable of the main window,
// "Settings", "Handshaking", "DTREnable" or "CommPort" of its serial line, or
// "CurrentPrinter"; its aspect is Value.
struct Expect {
    In window;
    const char* control;
    Aspect aspect;
    const char* value; // with placeholders
};

// The state as the aspect reads it: texts as they stand, everything else as
// a number ("1" ticked, selected, visible, locked; twips for places).
std::string stateOf(const Expect& expect);
void checkAll(const std::vector<Expect>& expects);
