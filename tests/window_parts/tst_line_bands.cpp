// The word list's coloured bands beside a text box: on their lines for any
// font and text, as the box scrolls, moves or changes its font.
#include "window_parts/band_places.h"
#include "window_parts/line_bands.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using bandplaces::misplaced;

namespace {

QString listOf(int lines)
{
    QStringList text;
    for (int line = 1; line <= lines; ++line)
        text << QString("line %1").arg(line);
    return lines == 0 ? QString() : text.join('\n') + '\n';
}

// A form as the windows have it: bands just left of the box, placed by the
// form at a guessed line height.
struct Host
{
    QWidget window;
    QPlainTextEdit *box;
    std::array<QFrame *, 3> bands;

    Host()
    {
        window.resize(320, 760);
        for (int b = 0; b < 3; ++b) {
            bands[size_t(b)] = new QFrame(&window);
            bands[size_t(b)]->setGeometry(10, 20 + 40 * b, 9, 40);
        }
        box = new QPlainTextEdit(&window);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setGeometry(20, 20, 280, 720);  // room for 23 lines of the largest font
    }
    std::array<const QWidget *, 3> shown() const { return {bands[0], bands[1], bands[2]}; }
};

}  // namespace

class TestLineBands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bandsStandOnTheirLines_data();
    void bandsStandOnTheirLines();
    void bandsFollowTheFont();
    void bandsFollowScrollingAndTheBox();
};

void TestLineBands::bandsStandOnTheirLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<qreal>("points");
    QTest::newRow("23 lines, the preview's 9.75 pt") << 23 << 9.75;
    QTest::newRow("23 lines, the editor's 10.5 pt") << 23 << 10.5;
    QTest::newRow("23 lines, a large 16 pt") << 23 << 16.0;
    QTest::newRow("30 lines: the lines after 23 have no band") << 30 << 10.5;
    QTest::newRow("5 lines: the rest where its lines will be") << 5 << 10.5;
    QTest::newRow("an empty box") << 0 << 10.5;
}

void TestLineBands::bandsStandOnTheirLines()
{
    QFETCH(int, lines);
    QFETCH(qreal, points);
    Host host;
    QFont font = host.box->font();
    font.setPointSizeF(points);
    host.box->setFont(font);
    host.box->setPlainText(listOf(lines));
    window_parts::LineBands::forWordList(host.box, host.bands[0], host.bands[1], host.bands[2]);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QTRY_VERIFY2(misplaced(host.box, host.shown()).isEmpty(), qPrintable(misplaced(host.box, host.shown())));
    // Lines not written yet count as the box's own line height, so the
    // bands are as many lines high as they hold.
    const int pitch = host.box->cursorRect(QTextCursor(host.box->document()->lastBlock())).height();
    QVERIFY(pitch > 5);
    QCOMPARE(host.bands[1]->height(), 10 * pitch);
    QCOMPARE(host.bands[2]->height(), 10 * pitch);
    QCOMPARE(host.bands[2]->y() + host.bands[2]->height(),
             host.box->viewport()->mapTo(&host.window, QPoint(0, 0)).y()
                 + host.box->cursorRect(QTextCursor(host.box->document()->firstBlock())).top() + 23 * pitch);
}

void TestLineBands::bandsFollowTheFont()
{
    Host host;
    host.box->setPlainText(listOf(23));
    window_parts::LineBands::forWordList(host.box, host.bands[0], host.bands[1], host.bands[2]);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QTRY_VERIFY(misplaced(host.box, host.shown()).isEmpty());
    const int before = host.bands[1]->height();
    // A larger font (the teacher's desktop setting, or another language's
    // font) makes every line taller: the bands grow with them.
    QFont font = host.box->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    host.box->setFont(font);
    QTRY_VERIFY2(host.bands[1]->height() > before && misplaced(host.box, host.shown()).isEmpty(),
                 qPrintable(misplaced(host.box, host.shown())));
    font.setPointSizeF(7);
    host.box->setFont(font);
    QTRY_VERIFY2(host.bands[1]->height() < before && misplaced(host.box, host.shown()).isEmpty(),
                 qPrintable(misplaced(host.box, host.shown())));
}

void TestLineBands::bandsFollowScrollingAndTheBox()
{
    Host host;
    host.box->setPlainText(listOf(60));
    const int pitch = host.box->fontMetrics().lineSpacing();
    host.box->resize(280, 9 * pitch);  // shows about eight lines
    window_parts::LineBands::forWordList(host.box, host.bands[0], host.bands[1], host.bands[2]);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QTRY_VERIFY2(misplaced(host.box, host.shown()).isEmpty(), qPrintable(misplaced(host.box, host.shown())));
    QVERIFY(host.bands[0]->isVisible() && host.bands[1]->isVisible());
    QVERIFY(!host.bands[2]->isVisible());  // the answers are below the view

    // Scrolled by a line at a time, as the wheel or the arrow keys do.
    for (int step = 0; step < 20; ++step) {
        host.box->verticalScrollBar()->setValue(host.box->verticalScrollBar()->value() + 1);
        QVERIFY2(misplaced(host.box, host.shown()).isEmpty(),
                 qPrintable(QString("after %1 lines: %2").arg(step + 1).arg(misplaced(host.box, host.shown()))));
    }
    QVERIFY(!host.bands[0]->isVisible());  // the heading scrolled away
    QVERIFY(host.bands[2]->isVisible());

    // The window moves the box (the main window does, under its notes).
    host.box->verticalScrollBar()->setValue(0);
    host.box->setGeometry(20, 90, 280, 300);
    QTRY_VERIFY2(misplaced(host.box, host.shown()).isEmpty(), qPrintable(misplaced(host.box, host.shown())));
    QVERIFY(host.bands[0]->y() >= 90);
}

QTEST_MAIN(TestLineBands)
#include "tst_line_bands.moc"
