/*
 * Answers two modal notices as an operator would and checks the flag each one leaves on the main
 * window, then their check boxes and the widths of their labels in both languages. A notice blocks
 * in exec(), so the fixture queues its answer on a timer beforehand. The result is read from a
 * bool on the main window, not from exec(), which is why the tests pair each dialog with its flag.
 */
#include "rewrite_window_test.h"

#include "entry/Frm_Vistrel.h"
#include "platform/geometry.h"
#include "store/Frm_Notice.h"
#include "store/Frm_NoticeCopy.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

class NoticeWindows : public StoreWindowTest {
protected:
    // Shows the notice modally as its opener does; `act` runs inside, then the
    // Continue button unless `act` already answered. The flag as left.
    bool showAndAnswer(NoticeDialog& notice, bool& flag, const std::function<void()>& act)
    {
        flag = true;
        bool stillShownAfterAct = false;
        // Queued before exec(), which blocks: the timer fires inside the dialog's own event loop.
        // The reference captures hold because exec() returns before these locals end.
        QTimer::singleShot(0, &notice, [&] {
            act();
            stillShownAfterAct = notice.isVisible();
            if (notice.isVisible()) {
                flag = true; // what the answer must change, were it Continue
                notice.Cmd_Continue->click();
            }
        });
        notice.exec();
        m_stillShown = stillShownAfterAct;
        return flag;
    }

    // Whether the notice was still up right after `act`, before the Continue that the helper then
    // clicks itself.
    bool m_stillShown = false;
};

TEST_F(NoticeWindows, OnlyTheButtonsAnswerAndACloseIsCancel)
{
    struct Window {
        NoticeDialog* notice;
        bool* flag;
    };
    const Window windows[] = {
        { &Forms::Notice(), &main().InventoryUpdateContinue },
        { &Forms::NoticeCopy(), &main().InventoryCopyContinue },
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.notice->objectName().toStdString());
        // The flag goes in as true, so a false here can only come from the answer.
        EXPECT_FALSE(showAndAnswer(*w.notice, *w.flag, [&] { w.notice->Cmd_Cancel->click(); }));
        EXPECT_FALSE(m_stillShown);

        EXPECT_FALSE(showAndAnswer(*w.notice, *w.flag, [&] { w.notice->close(); }));
        EXPECT_FALSE(m_stillShown);

        // Escape leaves the notice up; Continue then answers.
        EXPECT_TRUE(showAndAnswer(*w.notice, *w.flag, [&] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(w.notice, &escape);
        }));
        EXPECT_TRUE(m_stillShown);

        EXPECT_TRUE(showAndAnswer(*w.notice, *w.flag, [] {}));
    }
}

TEST_F(NoticeWindows, CheckBoxesTickThemselvesAgain)
{
    for (CheckBox* box : { Forms::Notice().Chk_WriteInventory, Forms::NoticeCopy().Chk_CopyInventory,
             Forms::NoticeCopy().Chk_WriteJournal }) {
        ASSERT_EQ(box->value(), 1) << box->objectName().toStdString();
        box->click();
        EXPECT_EQ(box->value(), 1) << box->objectName().toStdString();
    }
}

TEST_F(NoticeWindows, LongNoticesWidenTheirLabelsInSpanish)
{
    const struct {
        int text;
        Label* label;
        int english, spanish;
    } cases[] = {
        { 441, Forms::NoticeCopy().Lbl_Notice, 6495, 8300 },
        { 444, Forms::NoticeCopy().Lbl_Notice2, 6375, 8300 },
        { 452, Forms::Notice().Lbl_Notice, 6495, 7000 },
    };
    for (const auto& c : cases) {
        // Spanish first and then back to English, so the label must also shrink again: for 441
        // from 8300 twips to 6495.
        main().Translate(2, c.text);
        EXPECT_EQ(c.label->width(), platform::twips(c.spanish)) << c.text;
        main().Translate(1, c.text);
        EXPECT_EQ(c.label->width(), platform::twips(c.english)) << c.text;
    }
}

} // namespace
