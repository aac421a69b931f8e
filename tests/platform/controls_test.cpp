#include "platform/controls.h"

#include <gtest/gtest.h>

namespace {

TEST(BackColor, AColourIsAppliedOnceAndAgainAfterThePaletteWasReplaced)
{
    TextBox box;
    const QColor yellow(255, 255, 128);
    setBackColor(&box, yellow);
    EXPECT_EQ(box.palette().color(QPalette::Base), yellow);
    EXPECT_EQ(BackColor(&box), yellow);

    // Something else replaced the palette: the same colour must come back.
    box.setPalette(QPalette(Qt::blue));
    setBackColor(&box, yellow);
    EXPECT_EQ(box.palette().color(QPalette::Base), yellow);
    EXPECT_EQ(box.palette().color(QPalette::Window), yellow);

    const QColor grey(224, 224, 224);
    setBackColor(&box, grey);
    EXPECT_EQ(box.palette().color(QPalette::Base), grey);
    EXPECT_EQ(BackColor(&box), grey);
}

} // namespace
