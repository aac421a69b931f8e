#include "first_frame.h"

#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr int kGiveUpMs = 60000;

[[noreturn]] void endNow(int code)
{
    timespec used {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    if (code == 0)
        std::printf("frame %.6f\n", double(used.tv_sec) + double(used.tv_nsec) * 1e-9);
    std::fflush(stdout);
    // No exit sequence, no destructors: the benchmark times the start.
    _exit(code);
}

} // namespace

FirstFrameApplication::FirstFrameApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

void FirstFrameApplication::endAtFirstFrame()
{
    m_watching = true;
    QTimer::singleShot(kGiveUpMs, [] { endNow(3); });
}

bool FirstFrameApplication::notify(QObject* receiver, QEvent* event)
{
    // Threads of the program's own (lookups, plugin loads, the message bus)
    // deliver their objects' events through here too: counted with the main
    // thread's, a nesting seen halfway or a count lost to the race kept the
    // main thread's handled frame from ever ending the start.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    if (m_watching && event->type() == QEvent::Paint && receiver->isWidgetType())
        m_painted = true;
    ++m_depth;
    const bool handled = QApplication::notify(receiver, event);
    --m_depth;
    // The outermost event is handled: what it painted is on the screen.
    if (m_painted && m_depth == 0)
        endNow(0);
    return handled;
}
