// Work a window leaves until it has been painted: it waits for the whole
// first paint of a shown window, and runs once, also for a window that is
// never shown.
#include "window_parts/after_first_paint.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

namespace {

// Notes when a widget paints.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestAfterFirstPaint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shownWindowWaitsForItsPaint();
    void windowNeverShownRunsTheWorkOnce();
};

void TestAfterFirstPaint::shownWindowWaitsForItsPaint()
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("通常使うプリンタ"), &window);
    (new QVBoxLayout(&window))->addWidget(label);
    PaintWatch windowPaints(&window);
    PaintWatch labelPaints(label);
    int runs = 0;
    int labelPaintsBefore = -1;
    window_parts::afterFirstPaint(&window, [&] {
        ++runs;
        labelPaintsBefore = labelPaints.paints;
    });
    window.show();
    QCoreApplication::processEvents(QEventLoop::AllEvents); // the zero timers run; the window is visible
    QTRY_COMPARE(runs, 1);
    // The window's children were painted in the same pass, before the work.
    QVERIFY(windowPaints.paints >= 1);
    QVERIFY(labelPaintsBefore >= 1);
    window.update();
    QTRY_VERIFY(windowPaints.paints >= 2);
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

void TestAfterFirstPaint::windowNeverShownRunsTheWorkOnce()
{
    QWidget window;
    int runs = 0;
    window_parts::afterFirstPaint(&window, [&] { ++runs; });
    QCOMPARE(runs, 0); // not while the window is being made
    QTRY_COMPARE(runs, 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

QTEST_MAIN(TestAfterFirstPaint)
#include "tst_after_first_paint.moc"
