#include "app/app_flow.h"

#include "editor/editor_window.h"
#include "shell/main_window.h"
#include "shell/small_windows.h"
#include "window_parts/window_services.h"
#include "wordlist/loading.h"
#include "wordlist/paths.h"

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
        m_services.messages().inform(platform::translated(kAlreadyRunning), platform::programTitle());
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
    if (m_backFromEditor) {
        m_backFromEditor = false;
        carryOverFromEditor();
    }
    // 印刷 prints the folder's working copy: the window shows it from the start.
    m_main->showEarlierWorkingCopy();
    Q_EMIT mainWindowShown(m_main);
}

void AppFlow::openEditor()
{
    // After a save or a delete the editor starts again as a new window.
    m_listBeforeEditor.clear();
    m_savedInEditor.clear();
    m_deletedInEditor.clear();
    if (m_main) {
        remember(m_main->folder());
        const MainWindow::LoadedList loaded = m_main->loadedList();
        if (!loaded.fileName.isEmpty())
            m_listBeforeEditor = wordlist::JoinDir(loaded.folder, loaded.fileName);
        m_listBeforeEditorFromBank = loaded.fromBank;
    }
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
        if (const QString saved = window.savedFile(); !saved.isEmpty()) {
            m_savedInEditor.removeAll(saved);
            m_savedInEditor << saved;
            m_deletedInEditor.removeAll(saved);
        }
        if (const QString deleted = window.deletedFile(); !deleted.isEmpty()) {
            m_deletedInEditor << deleted;
            m_savedInEditor.removeAll(deleted);
        }
        if (result == editor::EditorWindow::Restart)
            continue;
        if (result == editor::EditorWindow::Back)
            QTimer::singleShot(0, this, &AppFlow::backFromEditor);
        return;
    }
}

void AppFlow::backFromEditor()
{
    m_backFromEditor = true;
    m_wait = new WaitWindow;
    m_wait->show();
    if (m_main) {
        m_leavingMain = true;
        m_main->close();
        m_leavingMain = false;
    }
    QTimer::singleShot(kWaitMs, Qt::PreciseTimer, this, &AppFlow::openMain);
}

void AppFlow::carryOverFromEditor()
{
    // The working copy of the list loaded before follows what the editor
    // did to that list, whatever folder the new window opens on. A bank's
    // draw is not the bank's text: it stays as drawn.
    const QString before = m_listBeforeEditorFromBank ? QString() : m_listBeforeEditor;
    const QFileInfo list(before);
    QString error;
    if (!before.isEmpty() && m_deletedInEditor.contains(before)
        && !wordlist::removeWorkingCopy(list.absolutePath(), wordlist::WorkingCopy::Main, &error))
        m_services.messages().inform(error, platform::programTitle(), platform::MessagePort::Icon::Warning);
    if (!before.isEmpty() && m_savedInEditor.contains(before) && list.absolutePath() != m_main->folder()) {
        const wordlist::LoadResult reloaded =
            wordlist::loadWordList(list.absolutePath(), list.fileName(), wordlist::WorkingCopy::Main);
        if (!reloaded.ok)
            m_services.messages().inform(reloaded.message(), platform::programTitle(),
                                         platform::MessagePort::Icon::Warning);
    }
    // What the new window shows: the list saved last, when it is in this
    // folder, or else the list loaded before, as its working copy holds it.
    for (auto saved = m_savedInEditor.crbegin(); saved != m_savedInEditor.crend(); ++saved) {
        if (QFileInfo(*saved).absolutePath() == m_main->folder()) {
            m_main->loadFile(QFileInfo(*saved).fileName());
            return;
        }
    }
    if (!m_listBeforeEditor.isEmpty() && QFileInfo(m_listBeforeEditor).absolutePath() == m_main->folder()
        && !m_deletedInEditor.contains(m_listBeforeEditor))
        m_main->showWorkingCopyOf(QFileInfo(m_listBeforeEditor).fileName());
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
