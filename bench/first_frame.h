#pragma once

#include <QApplication>

// The application of the start-up benchmark's children. They end at their
// first frame: once the event whose handling painted a window has been
// handled (the window's backing store is flushed to the screen right
// after its paint), it prints "frame <processor seconds used>" on the
// standard output and ends the process, which asks nothing. A child that
// never paints ends by itself.
class FirstFrameApplication : public QApplication {
public:
    FirstFrameApplication(int& argc, char** argv);

    void endAtFirstFrame();

protected:
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool m_watching = false;
    int m_depth = 0;
    bool m_painted = false;
};
