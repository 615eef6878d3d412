#include "window_parts/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace window_parts {

namespace {

// Lives on the window until the work has run once.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *window, std::function<void()> work)
        : QObject(window)
        , m_work(std::move(work))
    {
        window->installEventFilter(this);
        QTimer::singleShot(0, this, [this, window] {
            if (!window->isVisible())
                runOnce();
        });
        QTimer::singleShot(1000, this, &FirstPaintWatch::runOnce);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window's own paint comes first in the pass that paints its
        // controls; the work waits until the whole pass is done.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, &FirstPaintWatch::runOnce);
        return QObject::eventFilter(watched, event);
    }

private:
    void runOnce()
    {
        if (!m_work)
            return;
        const std::function<void()> work = std::move(m_work);
        m_work = nullptr;
        deleteLater();
        work();
    }

    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> work)
{
    new FirstPaintWatch(window, std::move(work));
}

} // namespace window_parts
