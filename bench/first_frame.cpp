#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr int kGiveUpMs = 60000;

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& window)
        : m_window(window)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &m_window) {
            m_seen = true;
            // After the paint the frame still has to reach the screen.
            QTimer::singleShot(0, [] { endNow(0); });
        }
        return false;
    }

    static void endNow(int code)
    {
        timespec used {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        if (code == 0)
            std::printf("frame %.6f\n", double(used.tv_sec) + double(used.tv_nsec) * 1e-9);
        std::fflush(stdout);
        // No exit sequence, no destructors: the benchmark times the start.
        _exit(code);
    }

private:
    QWidget& m_window;
    bool m_seen = false;
};

} // namespace

void endAtFirstFrame(QWidget& window)
{
    auto* filter = new FirstPaint(window);
    qApp->installEventFilter(filter);
    QTimer::singleShot(kGiveUpMs, [] { FirstPaint::endNow(3); });
    // A window painted before it was watched shows its state now.
    window.update();
}
