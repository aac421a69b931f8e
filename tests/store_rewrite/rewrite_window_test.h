#pragma once

#include "support/window_test.h"

#include <QByteArray>
#include <QString>

class Frm_Vistrel;

// The main window with its folders in a temporary folder: the inventory in
// Documents/Glasses_Data, Tallyra's data in Documents/Tallyra and its options
// in AllUsers/Tallyra; English; the clock at 3:05:09 PM on 7 March 2024.
class StoreWindowTest : public WindowTest {
protected:
    void SetUp() override;

    Frm_Vistrel& main();
    QString inventoryFolder() const; // with its final separator
    QString tallyraFolder() const;
    QString tallyraOptionsFolder() const;
    QString path(const QString& relative) const; // below the temporary root

    // The options' sphere, cylinder and add limits a rewrite checks against:
    // 20, 6, 4 and .75.
    static void setRewriteLimits();

    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray contentOf(const QString& path); // "<missing>" when there is none
};
