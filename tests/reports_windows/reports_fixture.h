#pragma once

#include "entry/Frm_Vistrel.h"
#include "support/scripted_dialogs.h"
#include "support/window_test.h"

#include <QDateTime>
#include <QStringList>

// The main window with its folders in a temporary folder, the clock fixed
// and the text viewer replaced by a list of the paths it was given.
class ReportsWindowTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    InventorySlot& occupy(int n);
    // The names in `folder`, sorted.
    static QStringList namesIn(const QString& folder);
    static QByteArray bytesOf(const QString& path);
    static QStringList linesOf(const QString& path);

    static const QDateTime When; // 17 January 2022, 3:05:09 PM
    static QString stamped(const char* base); // base name with the stamp of When

    Frm_Vistrel* m_main = nullptr;
    QString m_data; // Glasses_Data
    QString m_inventory; // the inventory folder of the options
    QStringList m_opened;
    bool m_viewerWorks = true;
};
