#include "platform/screen_fit.h"

#include "platform/controls.h"

#include <QEvent>
#include <QGroupBox>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace platform {

namespace {

const QString ScrollName = QStringLiteral("ClientScroll");
const QString ClientName = QStringLiteral("ClientArea");
const char* const ScaleProperty = "layoutScale";
const char* const ScalesProperty = "layoutScales";
const char* const DesignSizeProperty = "designSize";
const char* const FrameProperty = "fittedFrame";

// A smaller font's text is not quite as much narrower, hinted to whole
// pixels, and the controls' edges are rounded: the fonts of a window drawn
// smaller shrink a little more than its layout, so every caption still fits.
constexpr double FontShare = 0.97;

std::optional<QRect>& screenAreaForTest()
{
    static std::optional<QRect> area;
    return area;
}

QSize scaledSize(const QSize& design, double scale)
{
    return { qRound(design.width() * scale), qRound(design.height() * scale) };
}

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

QSize frameOf(const QWidget* window)
{
    return window->frameGeometry().size() - window->geometry().size();
}

// The free area of the screen `window` opens on.
QRect screenAreaOf(const QWidget* window)
{
    if (screenAreaForTest())
        return *screenAreaForTest();
    const QScreen* shownOn = window->screen();
    return shownOn ? shownOn->availableGeometry() : QRect(QPoint(0, 0), window->size());
}

void fitToItsScreen(QWidget* window)
{
    fitToScreenArea(window, screenAreaOf(window));
}

// The controls and the window's own texts, each of which a scale redraws.
QList<QWidget*> scaledControls(QWidget* window)
{
    QList<QWidget*> controls { window };
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isWindow() && !control->objectName().startsWith(QLatin1String("qt_")))
            controls.append(control);
    }
    return controls;
}

// The scale at which the smallest font the window was given comes out at the
// smallest legible size.
double legibleScale(const QList<QWidget*>& controls)
{
    double smallest = 0;
    for (const QWidget* control : controls) {
        // A font given in pixels has no point size.
        if (const double points = FontSize(control); points > 0)
            smallest = smallest > 0 ? std::min(smallest, points) : points;
    }
    return smallest > 0 ? std::min(1.0, SmallestLegiblePoints / (smallest * FontShare)) : 1.0;
}

void drawAtScale(QWidget* window, double scale)
{
    if (layoutScale(window) == scale)
        return;
    const QList<QWidget*> controls = scaledControls(window);
    QWidget* client = clientArea(window);
    // Each keeps its design first, while all still stand at the old scale.
    for (QWidget* control : controls) {
        const QWidget* container = control->parentWidget();
        keepDesignOf(control, control != window && (container == client || qobject_cast<const QGroupBox*>(container)));
    }
    window->setProperty(ScaleProperty, scale);
    for (QWidget* control : controls)
        showAtScale(control);
    if (client != window)
        client->setFixedSize(scaledSize(client->property(DesignSizeProperty).toSize(), scale));
    for (QWidget* control : controls)
        fitCaptionAtScale(control);
}

double fittingScale(QWidget* window, const QSize& design, const QSize& room)
{
    if (!window->property(ScalesProperty).toBool() || design.isEmpty())
        return 1.0;
    const double fits
        = std::min({ 1.0, double(room.width()) / design.width(), double(room.height()) / design.height() });
    if (fits >= 1.0)
        return 1.0;
    return std::max(fits, legibleScale(scaledControls(window)));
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
        if (event->type() == QEvent::Show)
            fitToItsScreen(window);
        // The desktop frames a window some events after it shows: fitted
        // before, it is fitted again, frame and all, once the event is over.
        else if (window->isVisible() && frameOf(window) != window->property(FrameProperty).toSize()) {
            window->setProperty(FrameProperty, frameOf(window));
            QMetaObject::invokeMethod(
                window, [window] { fitToItsScreen(window); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

QWidget* fitToScreen(QWidget* window, const QSize& design, ScreenFit fit)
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
    client->setProperty(DesignSizeProperty, design);
    window->setProperty(ScalesProperty, fit == ScreenFit::Scale);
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
    if (QWidget* client = clientArea(window); client != window) {
        client->setProperty(DesignSizeProperty, design);
        client->setFixedSize(scaledSize(design, layoutScale(window)));
    }
    setWindowDesignSize(window, design);
}

void fitToScreenArea(QWidget* window, const QRect& area)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QSize frame = frameOf(window);
    window->setProperty(FrameProperty, frame);
    const QSize room = area.size() - frame;
    const QSize design = windowDesignSize(window);
    window->setProperty(DesignSizeProperty, design);
    drawAtScale(window, fittingScale(window, design, room));
    const QSize fitted = scaledSize(design, layoutScale(window)).boundedTo(room);
    // A window of fixed size may shrink this far, never grow past its design.
    window->setMinimumSize(window->minimumSize().boundedTo(fitted));
    if (window->size() != fitted)
        window->resize(fitted);
    followWindow(window);
    const QSize outer = window->size() + frame;
    const int lastLeft = std::max(area.left(), area.left() + area.width() - outer.width());
    const int lastTop = std::max(area.top(), area.top() + area.height() - outer.height());
    const QPoint inside(std::clamp(window->x(), area.left(), lastLeft), std::clamp(window->y(), area.top(), lastTop));
    if (inside != window->pos())
        window->move(inside);
}

void setScreenAreaForTest(std::optional<QRect> area)
{
    screenAreaForTest() = area;
}

double layoutScale(const QWidget* control)
{
    const QVariant scale = control->window()->property(ScaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

double scaledPoints(double points, double scale)
{
    if (scale == 1.0)
        return points;
    return std::max(points * scale * FontShare, std::min(points, SmallestLegiblePoints));
}

QSize windowDesignSize(const QWidget* window)
{
    const QVariant design = window->property(DesignSizeProperty);
    if (design.isValid())
        return design.toSize();
    const double scale = layoutScale(window);
    return { qRound(window->width() / scale), qRound(window->height() / scale) };
}

void setWindowDesignSize(QWidget* window, const QSize& design)
{
    window->setProperty(DesignSizeProperty, design);
    window->resize(scaledSize(design, layoutScale(window)));
    followWindow(window);
    if (window->isVisible() && scrollOf(window))
        fitToItsScreen(window);
}

} // namespace platform
