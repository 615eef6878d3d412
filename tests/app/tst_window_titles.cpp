// Window titles as the X server holds them for the window manager, read
// back with xprop. Runs on xcb under Xvfb (run-under-x.sh): Qt's offscreen
// platform keeps a title as it is given, while xcb may append the
// application's display name to it.
#include "app/program_identity.h"
#include "common/scripted_services.h"
#include "editor/editor_window.h"
#include "platform/qt_message_port.h"
#include "printing/fonts.h"
#include "shell/about_window.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

namespace {

// The X properties of a window, by name: the text between the quotes.
QMap<QString, QString> xProperties(QWidget *window)
{
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8"); // UTF-8 text as it is, not escaped
    xprop.setProcessEnvironment(env);
    xprop.start("xprop",
        { "-notype", "-id", QString::number(window->winId()), "_NET_WM_NAME", "_NET_WM_VISIBLE_NAME", "WM_NAME",
            "WM_CLASS", "_NET_WM_ICON" });
    QMap<QString, QString> properties;
    if (!xprop.waitForFinished(10000))
        return properties;
    static const QRegularExpression line(QStringLiteral("^(\\w+) = (\"(.*)\".*|.*)$"));
    for (const QString &text : QString::fromUtf8(xprop.readAllStandardOutput()).split('\n')) {
        const auto m = line.match(text);
        if (m.hasMatch())
            properties.insert(m.captured(1), m.captured(3).isNull() ? m.captured(2) : m.captured(3));
        else if (text.startsWith("_NET_WM_ICON"))
            properties.insert("_NET_WM_ICON", text);
    }
    return properties;
}

} // namespace

class TestWindowTitles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void titleIsTheCaption_data();
    void titleIsTheCaption();

private:
    ScriptedServices m_services;
};

void TestWindowTitles::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("needs Qt's xcb platform on an X server: run it through tests/app/run-under-x.sh");
    app::setProgramIdentity();
    printing::registerFontSubstitutions();
}

void TestWindowTitles::titleIsTheCaption_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("main window") << "main"
                                 << "ミロベラ　Miro-VELA";
    QTest::newRow("editor") << "editor"
                            << "データの編集";
    QTest::newRow("about window") << "about"
                                  << "ﾊﾞｰｼﾞｮﾝ情報";
    QTest::newRow("message box") << "message"
                                 << "mirovela";
    QTest::newRow("exit prompt") << "question"
                                 << "終了";
}

void TestWindowTitles::titleIsTheCaption()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QMap<QString, QString> properties;
    const auto readWhenShown = [&](QWidget *shown) {
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        properties = xProperties(shown);
    };
    if (window == "main") {
        shell::MainWindow main(m_services);
        main.setAttribute(Qt::WA_DeleteOnClose, false);
        main.show();
        readWhenShown(&main);
    } else if (window == "editor") {
        editor::EditorWindow editor(m_services);
        editor.show();
        readWhenShown(&editor);
    } else if (window == "about") {
        shell::AboutWindow about;
        about.show();
        readWhenShown(&about);
    } else {
        // The boxes the program shows through its message port.
        platform::QtMessagePort port;
        QTimer::singleShot(0, [&] {
            QMessageBox *box = nullptr;
            for (int waited = 0; waited < 5000 && !box; waited += 20) {
                const auto windows = QApplication::topLevelWidgets();
                for (QWidget *shown : windows)
                    if (auto *candidate = qobject_cast<QMessageBox *>(shown); candidate && candidate->isVisible())
                        box = candidate;
                if (!box)
                    QTest::qWait(20);
            }
            if (!box)
                return; // the box never showed; nothing was read, and the test says so
            readWhenShown(box);
            box->done(0);
        });
        if (window == "message")
            port.inform(
                QStringLiteral("すでに実行されています"), platform::programTitle(), platform::MessagePort::Icon::None);
        else
            port.askYesNo(platform::translated(shell::kExitQuestion), platform::translated(shell::kExitCaption), platform::MessagePort::Icon::Question);
    }
    QVERIFY2(!properties.isEmpty(), "xprop read nothing");
    QCOMPARE(properties.value("_NET_WM_NAME"), title);
    QCOMPARE(properties.value("WM_NAME"), title);
    // What a window manager shows when it changes the title itself.
    if (properties.contains("_NET_WM_VISIBLE_NAME"))
        QCOMPARE(properties.value("_NET_WM_VISIBLE_NAME"), title);
    // The windows still belong to the program's desktop entry (mirovela.desktop) and icon.
    QVERIFY2(properties.value("WM_CLASS").endsWith("\"mirovela"), qPrintable(properties.value("WM_CLASS")));
    QVERIFY2(properties.value("_NET_WM_ICON").contains("Icon"), qPrintable(properties.value("_NET_WM_ICON")));
}

QTEST_MAIN(TestWindowTitles)
#include "tst_window_titles.moc"
