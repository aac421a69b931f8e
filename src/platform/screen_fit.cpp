#include "platform/screen_fit.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace platform {

namespace {

const QString ScrollName = QStringLiteral("ClientScroll");
const QString ClientName = QStringLiteral("ClientArea");

QScrollArea* scrollOf(const QWidget* window)
{
    return window->findChild<QScrollArea*>(ScrollName, Qt::FindDirectChildrenOnly);
}

// A hidden window hears of its resize only when shown: the scroll area of a
// window without a layout follows at once.
void followWindow(QWidget* window)
{
    if (QScrollArea* scroll = scrollOf(window); scroll && !qobject_cast<QMainWindow*>(window))
        scroll->setGeometry(window->rect());
}

void fitToItsScreen(QWidget* window)
{
    if (const QScreen* shownOn = window->screen())
        fitToScreenArea(window, shownOn->availableGeometry());
}

// The scroll area follows the window's size (a main window's layout sees to
// its own), and each show fits the window to the screen it opens on.
class ScreenFitter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize)
            followWindow(window);
        else if (event->type() == QEvent::Show)
            fitToItsScreen(window);
        return false;
    }
};

} // namespace

QWidget* fitToScreen(QWidget* window, const QSize& design)
{
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(ScrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    // The focus opens on the first control, as without the scroll area; Tab
    // still scrolls the control it reaches into view.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* client = new QWidget;
    client->setObjectName(ClientName);
    client->setFixedSize(design);
    // In the order they were made, so that they stack and take the focus
    // in turn as before.
    for (QWidget* control : controls) {
        if (!control->isWindow())
            control->setParent(client);
    }
    scroll->setWidget(client);
    if (auto* main = qobject_cast<QMainWindow*>(window))
        main->setCentralWidget(scroll);
    else
        followWindow(window);
    window->installEventFilter(new ScreenFitter(window));
    return client;
}

QWidget* clientArea(const QWidget* window)
{
    if (const QScrollArea* scroll = scrollOf(window); scroll && scroll->widget())
        return scroll->widget();
    return const_cast<QWidget*>(window);
}

void setDesignSize(QWidget* window, const QSize& design)
{
    QWidget* client = clientArea(window);
    if (client == window) {
        window->resize(design);
        return;
    }
    client->setFixedSize(design);
    window->resize(design);
    followWindow(window);
    if (window->isVisible())
        fitToItsScreen(window);
}

void fitToScreenArea(QWidget* window, const QRect& area)
{
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize room = area.size() - frame;
    if (window->width() <= room.width() && window->height() <= room.height())
        return;
    const QSize fitted = window->size().boundedTo(room);
    // A window of fixed size may shrink this far, never grow past its design.
    window->setMinimumSize(window->minimumSize().boundedTo(fitted));
    window->resize(fitted);
    followWindow(window);
    const QSize outer = window->size() + frame;
    const int lastLeft = std::max(area.left(), area.left() + area.width() - outer.width());
    const int lastTop = std::max(area.top(), area.top() + area.height() - outer.height());
    window->move(std::clamp(window->x(), area.left(), lastLeft), std::clamp(window->y(), area.top(), lastTop));
}

} // namespace platform
