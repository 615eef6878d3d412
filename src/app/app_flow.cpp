#include "app/app_flow.h"

#include "editor/editor_window.h"
#include "shell/main_window.h"
#include "shell/small_windows.h"
#include "window_parts/window_services.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace app {

AppFlow::AppFlow(WindowServices &services, platform::InstanceLock &lock, QObject *parent)
    : QObject(parent), m_services(services), m_lock(lock)
{
    quit = [] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            window->hide();
        QCoreApplication::exit(0);
    };
}

AppFlow::~AppFlow()
{
    delete m_main;
    delete m_splash;
    delete m_wait;
}

MainWindow *AppFlow::mainWindow() const
{
    return m_main;
}

SplashWindow *AppFlow::splash() const
{
    return m_splash;
}

WaitWindow *AppFlow::waitWindow() const
{
    return m_wait;
}

void AppFlow::start()
{
    m_splash = new SplashWindow;
    m_splash->show();
    QTimer::singleShot(kSplashMs, Qt::PreciseTimer, this, &AppFlow::openMain);  // a coarse timer may fire 5 % early
}

void AppFlow::openMain()
{
    if (m_splash)
        m_splash->close();
    if (m_wait)
        m_wait->close();
    if (!m_lock.acquire()) {
        m_services.messages().inform(kAlreadyRunning, platform::kProgramTitle);
        quit();
        return;
    }
    m_main = new MainWindow(m_services, m_fontSettings);
    if (const QString folder = folderToOpen(); !folder.isEmpty())
        m_main->setFolder(folder);
    connect(m_main, &MainWindow::editorRequested, this, &AppFlow::openEditor);
    connect(m_main, &MainWindow::exitConfirmed, this, [this] {
        remember(m_main->folder());
        quit();
    });
    connect(m_main, &MainWindow::closedByUser, this, [this] {
        if (m_leavingMain)
            return;
        remember(m_main->folder());
        quit();  // the title-bar button ends the program, without a question
    });
    m_main->show();
    Q_EMIT mainWindowShown(m_main);
}

void AppFlow::openEditor()
{
    // After a save or a delete the editor starts again as a new window.
    if (m_main)
        remember(m_main->folder());
    // The new window says what the save or delete did.
    QString done;
    for (;;) {
        editor::EditorWindow window(m_services, m_main);
        if (const QString folder = folderToOpen(); !folder.isEmpty())
            window.setFolder(folder);
        window.showStatus(done);
        const int result = window.exec();
        remember(window.folder());
        done = window.doneMessage();
        if (result == editor::EditorWindow::Restart)
            continue;
        if (result == editor::EditorWindow::Back)
            QTimer::singleShot(0, this, &AppFlow::backFromEditor);
        return;
    }
}

void AppFlow::backFromEditor()
{
    m_wait = new WaitWindow;
    m_wait->show();
    if (m_main) {
        m_leavingMain = true;
        m_main->close();
        m_leavingMain = false;
    }
    QTimer::singleShot(kWaitMs, Qt::PreciseTimer, this, &AppFlow::openMain);
}

QString AppFlow::folderToOpen() const
{
    if (!m_folder.isEmpty() && QFileInfo(m_folder).isDir())
        return m_folder;
    const QString remembered = m_services.rememberedFolder();
    return !remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : QString();
}

void AppFlow::remember(const QString &folder)
{
    if (folder.isEmpty())
        return;
    m_folder = folder;
    m_services.rememberFolder(folder);
}

}  // namespace app
