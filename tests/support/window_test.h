#pragma once

#include "app/forms.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A test on real windows, offscreen: the known folders point into a temporary
// folder, and every window is destroyed afterwards so the next test starts
// from windows just created.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir m_root;
};
