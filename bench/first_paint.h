#pragma once
// How long a program took to show its first window: from the moment the
// benchmark started it (its CLOCK_MONOTONIC time in nanoseconds, handed
// down in BENCH_STARTED_NS) until the window's first paint is complete.
// Shared by the main window's run and the hello-world program, so that both
// are timed the same way.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

inline qint64 monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Prints the milliseconds from the start to the end of the window's first
// paint on standard output, and ends the program there: what follows
// (closing, freeing) is no part of showing.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The window's own paint comes first; its children are painted
            // and the picture handed to the screen in the same pass, before
            // the event loop runs this.
            QTimer::singleShot(0, [] {
                const double ms = (monotonicNs() - qgetenv("BENCH_STARTED_NS").toLongLong()) / 1e6;
                std::printf("%.3f\n", ms);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
