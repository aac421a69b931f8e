/*
 * Checks what the program's text and combo boxes add to or change in the Qt widgets. Colours are
 * set and read back through setBackColor and BackColor, the text box is tried locked and unlocked,
 * and the combo box is typed into with real key events. Focus matters in the combo box tests:
 * completion and leaving the box happen only as they would for an operator, so the window is made
 * active before typing.
 */
#include "platform/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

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
    // The colour equals the one set last, so comparing with a remembered colour alone would skip
    // it; the palette now in place has to count.
    setBackColor(&box, yellow);
    EXPECT_EQ(box.palette().color(QPalette::Base), yellow);
    // The colour goes to both roles, the field itself and the area around it.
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
    // Far too narrow for the 200 and more characters, so the cursor position decides which end is
    // seen.
    status.resize(120, 24);
    // Locked before the text is set, since it is setText that leaves the cursor at 0 here and at
    // the end in the unlocked box.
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

// The box is typed into, and its list opens from the keyboard and gives the
// item clicked in it.
TEST(ComboBox, TypedTextAndAPickedItemReachTheBox)
{
    ComboBox box;
    box.addItems({ QStringLiteral("30252 Address Label"), QStringLiteral("30256 Shipping Label") });
    box.show();
    QSignalSpy picked(&box, &QComboBox::activated);

    // An item may already be shown in the box after addItems, and typing would add to it.
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("Dymo 450"));
    EXPECT_EQ(box.text(), QStringLiteral("Dymo 450"));
    EXPECT_EQ(box.count(), 2) << "typing adds no item";

    QTest::keyClick(&box, Qt::Key_F4);
    QAbstractItemView* list = box.view();
    ASSERT_TRUE(list->isVisible());
    // Row 1 is the second item; its rectangle is in the coordinates of the list's viewport, so the
    // click goes to the viewport and not to the list.
    const QRect second = list->visualRect(box.model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_FALSE(list->isVisible());
    ASSERT_EQ(picked.count(), 1);
    // The signal carries the row of the item, 1.
    EXPECT_EQ(picked.first().first().toInt(), 1);
    EXPECT_EQ(box.text(), QStringLiteral("30256 Shipping Label"));
}

// What the operator types is what the box holds: the start of an item, in
// any case, is not completed to that item.
TEST(ComboBox, ATypedStartOfAnItemStaysAsTyped)
{
    // An editable QComboBox by default completes inline and without regard to case, so "30256"
    // would grow into the whole label and "30252 address" would change its case. The last two rows
    // are the ones with nothing left to complete.
    const struct {
        const char* typed;
        const char* why;
    } cases[] = {
        { "30256", "the start of an item" },
        { "30252 address", "the start of an item in other case" },
        { "Continuous, Wide", "a whole item" },
        { "Office", "no item's start" },
    };
    for (const auto& c : cases) {
        ComboBox box;
        box.addItems({ QStringLiteral("30252 Address Label"), QStringLiteral("30256 Shipping Label"),
            QStringLiteral("Continuous, Wide") });
        box.show();
        box.activateWindow();
        // Key events alone do not make the window active, and a box without the focus would not
        // behave as it does under an operator's hands.
        QApplication::setActiveWindow(&box);
        box.lineEdit()->setFocus();
        box.lineEdit()->clear();
        QTest::keyClicks(box.lineEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text().toStdString(), c.typed) << c.why;
        // Leaving the box is a second moment at which the text could be swapped for a matching
        // item, so it is checked again.
        QTest::keyClick(box.lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(box.text().toStdString(), c.typed) << c.why << ", after leaving the box";
        EXPECT_EQ(box.count(), 3) << c.why;
    }
}

// The boxes of one window, typed into in turn and after one of them is gone,
// each keep what was typed into them.
TEST(ComboBox, BoxesOfOneWindowEachKeepWhatIsTyped)
{
    QWidget window;
    // The window owns its boxes and deletes those still there when it goes out of scope.
    auto* first = new ComboBox(&window);
    auto* second = new ComboBox(&window);
    second->move(0, 40);
    for (ComboBox* box : { first, second })
        box->addItems({ QStringLiteral("30252 Address Label"), QStringLiteral("30256 Shipping Label") });
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);

    const auto type = [](ComboBox* box, const QString& text) {
        box->lineEdit()->setFocus();
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
    };
    // Both texts are starts of items. The first box is typed into again after the second, so
    // anything the boxes share would show up as one box's text in the other.
    type(first, QStringLiteral("3025"));
    type(second, QStringLiteral("30256 Ship"));
    type(first, QStringLiteral("30252 addr"));
    EXPECT_EQ(first->text(), QStringLiteral("30252 addr"));
    EXPECT_EQ(second->text(), QStringLiteral("30256 Ship"));

    // Deleting it by hand also takes it off the window's children, so it is not deleted twice. The
    // second box must go on working without it.
    delete first;
    type(second, QStringLiteral("3"));
    EXPECT_EQ(second->text(), QStringLiteral("3"));
    auto* third = new ComboBox(&window);
    third->addItem(QStringLiteral("30336 Short Address Label"));
    // A child added to a window that is already shown stays hidden until it is shown itself.
    third->show();
    type(third, QStringLiteral("30336"));
    EXPECT_EQ(third->text(), QStringLiteral("30336"));
    EXPECT_EQ(second->count(), 2);
}

} // namespace
