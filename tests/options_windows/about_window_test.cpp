/*
 * Loads the About window through Forms and checks its layout, the two testimonies and how it
 * closes. Places are compared in twips, converted from the pixel geometry, and clicks are mouse
 * events sent straight to a picture or the close button. A click on a picture shows its testimony
 * and hides the other, as both use one place. Closing hides the window without unloading it, so
 * what was showing is still there at the next show().
 */
#include "entry/Frm_Vistrel.h"
#include "support/window_test.h"
#include "texts/Frm_About.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

class AboutWindowTest : public WindowTest {
protected:
    static void click(QWidget* control)
    {
        // sendEvent delivers at once, so the control has handled press and release by the time
        // this returns and the test can check the result on the next line. The release lists no
        // button still held, as Qt reports it for a real click.
        const QPointF centre = QRectF(control->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, control->mapToGlobal(centre), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, control->mapToGlobal(centre), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &press);
        QApplication::sendEvent(control, &release);
    }

    static QRect twipsPlace(const QWidget* control)
    {
        // At 15 twips to the pixel, a picture 396 pixels wide gives 5940. The position is relative
        // to the control's parent, not to the screen.
        const QRect pixels = control->geometry();
        return { pixels.x() * 15, pixels.y() * 15, pixels.width() * 15, pixels.height() * 15 };
    }
};

TEST_F(AboutWindowTest, LoadFitsBothPicturesSideBySide)
{
    Frm_About& about = Forms::About();
    // The left picture ends at 105 + 5940 = 6045 and the right one starts at 6105, which leaves a
    // gap of 60 twips, or 4 pixels.
    EXPECT_EQ(twipsPlace(about.Img_Lady), QRect(105, 1095, 5940, 5850));
    EXPECT_EQ(twipsPlace(about.Img_Man), QRect(6105, 1095, 5280, 5820));
    EXPECT_FALSE(Visible(about.Frm_Lady));
    EXPECT_FALSE(Visible(about.Frm_Man));
    // The pictures are drawn to their places once the window shows.
    about.show();
    EXPECT_EQ(about.Img_Lady->pixmap().size(), about.Img_Lady->size());
    EXPECT_EQ(about.Img_Man->pixmap().size(), about.Img_Man->size());
    about.hide();
}

// The Spanish headings are longer than the English ones; each stays whole.
TEST_F(AboutWindowTest, EveryTextFitsItsPlaceInEitherLanguage)
{
    Frm_About& about = Forms::About();
    for (const qint16 language : { qint16(1), qint16(2) }) {
        SCOPED_TRACE(language);
        // The language must be set before the call, which captions the windows in whatever
        // LanguageNumber holds.
        Forms::Vistrel().LanguageNumber = language;
        Forms::Vistrel().TranslateOptionsWindow();
        about.show();
        for (const Label* text : { about.Lbl_About0, about.Lbl_ClickPictures, about.Label3, about.Label4 }) {
            SCOPED_TRACE(text->objectName().toStdString());
            // heightForWidth gives the height the text needs when wrapped to the label's present
            // width; more than the label's height would cut off its last line.
            EXPECT_LE(text->heightForWidth(text->width()), text->height());
        }
        about.hide();
    }
}

TEST_F(AboutWindowTest, EitherTestimonyShowsAloneAtTheRightOfTheBottomRow)
{
    Frm_About& about = Forms::About();
    about.show();
    click(about.Img_Lady);
    EXPECT_TRUE(Visible(about.Frm_Lady));
    EXPECT_FALSE(Visible(about.Frm_Man));
    const QRect ladyPlace = twipsPlace(about.Frm_Lady);
    EXPECT_EQ(ladyPlace, QRect(6660, 8265, 5145, 1470));

    click(about.Img_Man);
    EXPECT_TRUE(Visible(about.Frm_Man));
    EXPECT_FALSE(Visible(about.Frm_Lady));
    EXPECT_EQ(twipsPlace(about.Frm_Man), ladyPlace);
}

TEST_F(AboutWindowTest, ClosingOnlyHidesSoTheTestimonyShownStaysForTheNextShowing)
{
    Frm_About& about = Forms::About();
    about.show();
    click(about.Img_Man);
    click(about.Cmd_AboutClose);
    EXPECT_FALSE(about.isVisible());
    ASSERT_TRUE(Forms::isAboutLoaded());

    about.show();
    // isVisible() is true only when the window is showing too, so this proves that the testimony
    // is really on screen after the second show().
    EXPECT_TRUE(about.Frm_Man->isVisible());
    EXPECT_FALSE(about.Frm_Lady->isVisible());
}

} // namespace

TEST_F(AboutWindowTest, EscapeActsAsTheCloseButton)
{
    Frm_About& about = Forms::About();
    about.show();
    // reject() is what QDialog runs for the Escape key, so no key event is needed.
    about.reject();
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(Forms::isAboutLoaded());
}
