#pragma once

#include "app/forms.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

class QWidget;

// What a control shows as its caption: a label's or button's text, a frame's
// title, a text box's text.
QString captionOf(const QWidget* control);

// Whether the two texts are one entry of the string table, in English and in
// Spanish.
bool isOneTextInBothLanguages(const QString& english, const QString& spanish);

// Calls `step` with the round's number (from 0) on each later round of the
// event loop until it returns true or `rounds` rounds have passed: a bounded
// poll, never a time.
void pollEventLoop(std::function<bool(int round)> step, int rounds);

// A test on real windows, offscreen: the known folders point into a temporary
// folder, and every window is destroyed afterwards so the next test starts
// from windows just created.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir m_root;
};
