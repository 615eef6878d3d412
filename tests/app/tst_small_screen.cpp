// The windows on a screen smaller than they are (a netbook, or a large
// scale factor): under a window manager on Xvfb (run-under-x.sh with
// MIROVELA_X_SCREEN and QT_SCALE_FACTOR), where frames, title bars and the
// buttons a window manager offers exist. Each window keeps its title bar on
// the screen and lets its contents scroll; every window can be minimised,
// and the main window and the editor maximised.
#include "app/program_identity.h"
#include "common/scripted_services.h"
#include "editor/editor_window.h"
#include "printing/fonts.h"
#include "shell/about_window.h"
#include "shell/main_window.h"
#include "window_parts/forms_dialog.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// What the window manager lets the user do with a window.
QString allowedActions(QWidget *window)
{
    QProcess xprop;
    xprop.start("xprop", {"-notype", "-id", QString::number(window->winId()), "_NET_WM_ALLOWED_ACTIONS"});
    if (!xprop.waitForFinished(10000))
        return QString();
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

}  // namespace

class TestSmallScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void windowStaysOnTheScreen_data();
    void windowStaysOnTheScreen();

private:
    ScriptedServices m_services;
};

void TestSmallScreen::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("needs Qt's xcb platform on an X server: run it through tests/app/run-under-x.sh");
    app::setProgramIdentity();
    printing::registerFontSubstitutions();
}

void TestSmallScreen::windowStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("maximises");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("main window") << "main" << true << true;
    QTest::newRow("editor") << "editor" << true << true;
    QTest::newRow("about window") << "about" << false << false;
    QTest::newRow("forms window") << "forms" << false << false;
}

void TestSmallScreen::windowStaysOnTheScreen()
{
    QFETCH(QString, window);
    QFETCH(bool, maximises);
    QFETCH(bool, scrolls);
    std::unique_ptr<QWidget> shown;
    if (window == "main") {
        auto *main = new shell::MainWindow(m_services);
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        shown.reset(main);
    } else if (window == "editor") {
        shown = std::make_unique<editor::EditorWindow>(m_services);
    } else if (window == "about") {
        shown = std::make_unique<shell::AboutWindow>();
    } else {
        shown = std::make_unique<window_parts::FormsDialog>();
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const QRect available = shown->screen()->availableGeometry();
    // Until the window manager has framed it and the window has moved.
    QTRY_VERIFY2_WITH_TIMEOUT(shown->frameGeometry() != shown->geometry(), "no frame", 5000);
    QTest::qWait(400);
    const QRect frame = shown->frameGeometry();
    const QString where = QString("frame %1,%2 %3x%4 on %5x%6")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                              .arg(available.width()).arg(available.height());
    // The title bar, and with it the whole window, on the screen.
    QVERIFY2(available.contains(frame.topLeft()), qPrintable(where));
    QVERIFY2(frame.right() <= available.right() + 1 && frame.bottom() <= available.bottom() + 1, qPrintable(where));
    if (scrolls) {
        auto *area = shown->findChild<QScrollArea *>("windowScrollArea");
        QVERIFY(area);
        const int hidden = area->horizontalScrollBar()->maximum() + area->verticalScrollBar()->maximum();
        QVERIFY2(hidden > 0, qPrintable(where));
    }
    const QString actions = allowedActions(shown.get());
    QVERIFY2(actions.contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(actions));
    // The smaller windows do not grow; whether a window manager still offers
    // to maximise them up to their own size is its choice.
    if (maximises)
        QVERIFY2(actions.contains("_NET_WM_ACTION_MAXIMIZE_HORZ"), qPrintable(actions));
}

QTEST_MAIN(TestSmallScreen)
#include "tst_small_screen.moc"
