#pragma once

#include "../options_load/options_start.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// The program started on an options file and an inventory the test writes,
// with the inventory folder in the temporary documents folder.
class StoreTest : public OptionsStartTest {
protected:
    static QString inventoryFolder(); // with the final separator
    static QString inventoryPath(); // Total_Inventory.txt in it
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray bytesOf(const QString& path);
    static QByteArray crlf(const QStringList& lines);
    // A record of number `number` with the left sphere given, in field order.
    static QString record(const QString& number, const char* leftSphere, const char* gender = " 0");

    // Writes the options line (first set-up fields with these replaced) and
    // starts the program.
    Frm_Vistrel& startWith(const std::vector<std::pair<int, const char*>>& fields = {});

    // Runs `action` once the next modal window is up, then returns.
    static void whenModal(std::function<void()> action);

    // Runs this executable's child `helper` offscreen on case `index` in
    // `folder` until it kills itself; what it said, a line each, or nothing
    // (the test failed) when it did not say "stopped" and die so.
    static QStringList saidByKilledChild(const char* helper, int index, const QString& folder,
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    // The next start after the child's kill, on the options file it left at
    // `childOptions`, once its lock `lockTitle` is free.
    Frm_Vistrel& startAgainOn(const QString& childOptions, const QString& lockTitle);
};
