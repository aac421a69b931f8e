/*
 * Checks message boxes and file choosers, scripted and real, together with the conversion of
 * stored sizes and colours. With ScriptedDialogs as the responder, answers are queued beforehand
 * and no box appears. With the responder set to null, messageBox shows a real box and blocks, so a
 * zero timer started before the call acts on the box from inside its event loop. The responder and
 * the language source belong to the whole process, so each test that changes them puts them back.
 */
#include "platform/dialogs.h"
#include "platform/geometry.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(Dialogs, ScriptAnswersInOrderAndRecordsTheQuestions)
{
    auto& dialogs = ScriptedDialogs::instance();
    // Answers are queued before the questions and used up in this order; an empty choice of file
    // stands for a cancelled chooser.
    dialogs.answer(platform::MsgAnswer::Retry);
    dialogs.answer(platform::MsgAnswer::No);
    dialogs.chooseFile(std::nullopt);
    EXPECT_EQ(platform::messageBox(QStringLiteral("Write error"), platform::MsgButtons::AbortRetryIgnore),
        platform::MsgAnswer::Retry);
    EXPECT_EQ(platform::messageBox(QStringLiteral("Sort?"), platform::MsgButtons::YesNo), platform::MsgAnswer::No);
    EXPECT_FALSE(platform::chooseOpenFile({ QStringLiteral("Pick"), {}, {}, {} }).has_value());
    // The chooser is not counted here, just the two message boxes.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Vistrel"));
    // An answer left in the queue would mean that an expected question was not asked.
    dialogs.expectAllUsed();
}

TEST(Dialogs, UnexpectedBoxFailsTheTestInsteadOfBlocking)
{
    // The macro takes in the failure that the unscripted box reports and demands that its text
    // contains these words, so the test itself passes.
    EXPECT_NONFATAL_FAILURE(platform::messageBox(QStringLiteral("Surprise")), "unexpected message box");
}

// A Spanish session's boxes must not ask for "Reintentar" on a button that
// reads "Retry"; the words follow the language at each box made.
TEST(Dialogs, QtsOwnWordsFollowTheOperatorsLanguage)
{
    const struct {
        const char* language;
        QMessageBox::StandardButton button;
        const char* text;
    } cases[] = {
        { "es", QMessageBox::Retry, "Reintentar" },
        { "es", QMessageBox::Yes, "&S\u00ed" },
        { "es", QMessageBox::Cancel, "Cancelar" },
        { "en", QMessageBox::Retry, "Retry" },
        { "en", QMessageBox::Yes, "&Yes" },
        { "es", QMessageBox::Ok, "Aceptar" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.text);
        // The source is a function asked anew for each box, so the language can change from row to
        // row without restarting anything.
        platform::setDialogLanguageSource([&c] { return QString::fromLatin1(c.language); });
        // Picks a set that contains the button under test: Ok by itself, Retry with Abort and
        // Ignore, and Yes or Cancel from the set of three. For a button outside the set, button()
        // would give null.
        std::unique_ptr<QMessageBox> box(platform::makeMessageBox({ QStringLiteral("Write error"),
            c.button == QMessageBox::Ok          ? platform::MsgButtons::Ok
                : c.button == QMessageBox::Retry ? platform::MsgButtons::AbortRetryIgnore
                                                 : platform::MsgButtons::YesNoCancel,
            platform::MsgIcon::None, QStringLiteral("Vistrel") }));
        ASSERT_NE(box->button(c.button), nullptr);
        // The accented letter in the table is stored as UTF-8, hence fromUtf8 here.
        EXPECT_EQ(box->button(c.button)->text(), QString::fromUtf8(c.text));
        std::unique_ptr<QFileDialog> chooser(platform::makeOpenFileDialog({ QStringLiteral("Pick"), {}, {}, {} }));
        EXPECT_EQ(chooser->labelText(QFileDialog::Accept),
            QString::fromLatin1(c.language) == QLatin1String("es") ? QStringLiteral("&Abrir")
                                                                   : QStringLiteral("&Open"));
    }
    // The source refers to this test's table and must not outlive it.
    platform::setDialogLanguageSource({});
}

// A reader types its scan and an Enter or a Tab into whatever has the focus;
// a question open at that moment must not take them as the operator's answer.
TEST(Dialogs, AScanTypedIntoAQuestionGivesTheAnswerThatChangesNothing)
{
    using platform::MsgAnswer;
    using platform::MsgButtons;
    // Enter at the end of a scan must land on the answer that does nothing further, and letters
    // must press no button: the Y of "YELLOW" belongs to "&Yes" and the S of "S-2.8" to the
    // Spanish "&Sí". For AbortRetryIgnore the answer to Enter is Ignore, unlike the Abort that
    // closing the box gives.
    const struct {
        const char* language;
        MsgButtons buttons;
        const char* typed; // "\r" Enter, "\t" Tab
        bool keypadEnter; // then the numeric keypad's Enter
        MsgAnswer answer;
    } cases[] = {
        { "en", MsgButtons::YesNo, "D-1.3/-.5/180/2./8A\r", false, MsgAnswer::No },
        { "es", MsgButtons::YesNo, "S-2.8/-.3/90/2./64\t", true, MsgAnswer::No },
        { "en", MsgButtons::YesNo, "YELLOW FRAME 2019\t", true, MsgAnswer::No },
        { "en", MsgButtons::YesNoCancel, "012345678905\t4006381333931\t", true, MsgAnswer::Cancel },
        { "es", MsgButtons::YesNoCancel, "OS: -2.00 -0.50 90 +2.00 PD: 64\r", false, MsgAnswer::Cancel },
        { "en", MsgButtons::AbortRetryIgnore, "PRINT\r", false, MsgAnswer::Ignore },
        { "en", MsgButtons::OkCancel, "OD: -1.00 -0.50 180\r", false, MsgAnswer::Cancel },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.typed);
        platform::setDialogLanguageSource([&c] { return QString::fromLatin1(c.language); });
        bool pressedByTyping = false;
        // Queued now and run once messageBox has started its own event loop, since the call below
        // does not return while the box is open.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // Looked up again for each key, because a Tab can move the focus to another widget;
            // with no focus at all the keys go to the box.
            const auto focus = [box] { return QApplication::focusWidget() ? QApplication::focusWidget() : box; };
            for (const char key : std::string(c.typed)) {
                QTest::keyClick(focus(), key);
                // Enter is the last key of its rows. If the box has closed already, the remaining
                // keys have nowhere to go.
                if (key == '\r' || !box->isVisible())
                    return;
                // A button's letter presses it at once and answers a moment later.
                for (const QPushButton* button : box->findChildren<QPushButton*>())
                    pressedByTyping = pressedByTyping || button->isDown();
            }
            // Qt tells this key, Key_Enter, from the main keyboard's Key_Return, so it needs a try
            // of its own.
            if (c.keypadEnter)
                QTest::keyClick(focus(), Qt::Key_Enter, Qt::KeypadModifier);
            // Last resort: a box still open would keep messageBox from returning and hang the
            // test.
            if (box->isVisible())
                QTest::keyClick(box, Qt::Key_Escape);
        });
        // No responder means a real box. The scripted one returns right after the call, before the
        // checks.
        platform::setDialogResponder(nullptr);
        const MsgAnswer answer = platform::messageBox(
            QStringLiteral("Number 57 holds a pair. Replace it?"), c.buttons, platform::MsgIcon::Question);
        platform::setDialogResponder(&ScriptedDialogs::instance());
        EXPECT_EQ(answer, c.answer);
        EXPECT_FALSE(pressedByTyping);
    }
    platform::setDialogLanguageSource({});
}

TEST(Geometry, TwipsAndStoredColours)
{
    // 1440 twips are an inch and 96 pixels, so a pixel is 15 twips. Results are rounded: 7/15 is
    // below a half and gives 0, 8/15 is above it and gives 1.
    EXPECT_EQ(platform::twips(1440), 96);
    EXPECT_EQ(platform::twips(7), 0);
    EXPECT_EQ(platform::twips(8), 1);
    // Each part is divided by 15: 120, 240, 1500 and 300 become 8, 16, 100 and 20.
    EXPECT_EQ(platform::twipsRect(120, 240, 1500, 300), QRect(8, 16, 100, 20));
    // Red sits in the lowest byte and blue in the third: 0x0080FFFF has red FF, green FF and blue
    // 80, which is 255, 255, 128.
    EXPECT_EQ(platform::colorFromBgr(0x0080FFFF), QColor(255, 255, 128));
    EXPECT_EQ(platform::colorFromBgr(0x00E0E0E0), QColor(224, 224, 224));
    EXPECT_EQ(platform::colorFromBgr(0x000000FF), QColor(255, 0, 0));
}

} // namespace

namespace {

// The chooser offers files whatever the letter case of their name: the
// program's file names ignore case on every system.
TEST(Dialogs, FileChooserFilterIgnoresLetterCase)
{
    QTemporaryDir dir;
    for (const char* name : { "x.txt", "y.dat" }) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The pattern says "*.Txt" while the file is x.txt, so the file is offered only if case is
    // ignored.
    std::unique_ptr<QFileDialog> dialog(platform::makeOpenFileDialog(
        { QStringLiteral("Pick"), dir.path(), QStringLiteral("Text (*.Txt)"), QStringLiteral("x.txt") }));
    dialog->show();
    // Qt's own chooser gives its list this object name; the search finds nothing in a chooser
    // drawn by the system.
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    // The folder is read on a thread of the chooser's own: a bounded number
    // of rounds on the event loop, not a time.
    const auto offered = [&](const QString& name) {
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            if (index.data().toString() == name)
                return bool(model->flags(index) & Qt::ItemIsEnabled);
        }
        // A name not listed counts the same as one listed but disabled: the operator can pick
        // neither.
        return false;
    };
    for (int round = 0; round < 2000 && !offered(QStringLiteral("x.txt")); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(offered(QStringLiteral("x.txt")));
    // Checked after x.txt has appeared. Before the folder is read no name is there, and this would
    // hold for the wrong reason.
    EXPECT_FALSE(offered(QStringLiteral("y.dat")));
    dialog->hide();
}

// A real box closed through its close box or Escape gives the answer that
// goes on with nothing: a write failure is not retried, a question is not Yes.
TEST(Dialogs, ARealBoxClosedWithoutAClickAnswersItsSafeButton)
{
    using platform::MsgAnswer;
    using platform::MsgButtons;
    // The box with Ok alone can only answer Ok. Where there is a Cancel it is the answer, YesNo
    // gives No, and AbortRetryIgnore gives Abort.
    const struct {
        MsgButtons buttons;
        MsgAnswer answer;
    } cases[] = {
        { MsgButtons::Ok, MsgAnswer::Ok },
        { MsgButtons::OkCancel, MsgAnswer::Cancel },
        { MsgButtons::AbortRetryIgnore, MsgAnswer::Abort },
        { MsgButtons::YesNoCancel, MsgAnswer::Cancel },
        { MsgButtons::YesNo, MsgAnswer::No },
        { MsgButtons::RetryCancel, MsgAnswer::Cancel },
    };
    for (const bool escape : { true, false }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(escape ? "Escape, " : "close box, ") + std::to_string(int(c.buttons)));
            platform::setDialogResponder(nullptr);
            bool closed = false;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // Without a message box in front there is nothing to close, and closed stays
                // false.
                if (!box)
                    return;
                if (escape) {
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(box, &key);
                } else {
                    box->close();
                }
                // Noted before the click below, so a box that ignored Escape or its close box
                // fails the test even though it is then answered.
                closed = !box->isVisible();
                // A box that stayed is answered, so the test never waits on it.
                if (!closed)
                    box->buttons().constFirst()->click();
            });
            const MsgAnswer answer = platform::messageBox(QStringLiteral("Closed"), c.buttons);
            platform::setDialogResponder(&ScriptedDialogs::instance());
            EXPECT_TRUE(closed);
            EXPECT_EQ(answer, c.answer);
        }
    }
}

} // namespace
