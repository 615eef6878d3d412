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
#include <QWindow>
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

// Whether a window manager has taken the screen (it names its check window
// on the root window once it has).
bool windowManagerRunning()
{
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
    return xprop.waitForFinished(10000) && xprop.readAllStandardOutput().contains("window id");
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
    // Started beside the test, the window manager may take a while on a
    // busy machine; frames and the buttons it offers come only from it.
    QTRY_VERIFY2_WITH_TIMEOUT(windowManagerRunning(), "no window manager on the screen (openbox missing?)", 60000);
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
    const auto framed = [&] { return shown->frameGeometry() != shown->geometry(); };
    const auto managed = [&] { return shown->windowHandle() && shown->windowHandle()->isExposed() && framed(); };
    shown->show();
    // A window mapped while the window manager, started beside the test, is
    // still settling can stay unmapped or unframed (seen about once in
    // fifteen runs under load): shown again, it is managed as a desktop
    // manages every window.
    if (!QTest::qWaitFor(managed, 20000)) {
        shown->hide();
        shown->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown.get(), 60000));
    const QRect available = shown->screen()->availableGeometry();
    // The window manager frames the window and the window fits itself to the
    // screen in its own time (later on a busy machine): waited for, as long
    // as it takes, never for a fixed time.
    QTRY_VERIFY2_WITH_TIMEOUT(framed(), "no frame", 60000);
    auto where = [&] {
        const QRect frame = shown->frameGeometry();
        return QString("frame %1,%2 %3x%4 on %5x%6")
            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
            .arg(available.width()).arg(available.height());
    };
    // The title bar, and with it the whole window, on the screen.
    auto onScreen = [&] {
        const QRect frame = shown->frameGeometry();
        return available.contains(frame.topLeft()) && frame.right() <= available.right() + 1
            && frame.bottom() <= available.bottom() + 1;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(onScreen(), qPrintable(where()), 60000);
    if (scrolls) {
        auto *area = shown->findChild<QScrollArea *>("windowScrollArea");
        QVERIFY(area);
        // Laid out at its fitted size: what does not fit is reached by scrolling.
        QTRY_VERIFY2_WITH_TIMEOUT(area->horizontalScrollBar()->maximum() + area->verticalScrollBar()->maximum() > 0,
                                  qPrintable(where()), 60000);
    }
    // The window manager publishes what it allows once it manages the window.
    QString actions;
    QTRY_VERIFY2_WITH_TIMEOUT((actions = allowedActions(shown.get())).contains("_NET_WM_ACTION_MINIMIZE"),
                              qPrintable(actions), 60000);
    // The smaller windows do not grow; whether a window manager still offers
    // to maximise them up to their own size is its choice.
    if (maximises)
        QVERIFY2(actions.contains("_NET_WM_ACTION_MAXIMIZE_HORZ"), qPrintable(actions));
    // Still on the screen once everything has settled.
    QVERIFY2(onScreen(), qPrintable(where()));
}

QTEST_MAIN(TestSmallScreen)
#include "tst_small_screen.moc"
