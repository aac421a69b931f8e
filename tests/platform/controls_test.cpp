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

TEST(TextBox, ALockedBoxShowsTheStartOfALongTextAndATypedBoxItsEnd)
{
    const QString text = QStringLiteral("Report written to: ") + QString(200, u'x') + QStringLiteral(".txt");
    TextBox status;
    status.resize(120, 24);
    status.setLocked(true);
    status.show();
    status.setText(text);
    EXPECT_EQ(status.cursorPosition(), 0);
    EXPECT_EQ(status.text(), text);

    TextBox typed;
    typed.resize(120, 24);
    typed.show();
    typed.setText(text);
    EXPECT_EQ(typed.cursorPosition(), text.size());
}

} // namespace
