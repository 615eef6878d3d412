#pragma once

#include "job/print_command.h"
#include "platform/instance_lock.h"
#include "platform/translated.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace shell {
class MainWindow;
class SplashWindow;
class WaitWindow;
}  // namespace app
namespace window_parts {
class WindowServices;
}  // namespace window_parts

namespace app {

using shell::MainWindow;
using shell::SplashWindow;
using shell::WaitWindow;
using window_parts::WindowServices;

inline constexpr char kAlreadyRunning[] = QT_TRANSLATE_NOOP("Messages", "すでに実行されています");

// How the windows follow each other: the splash for 2 s, then the main
// window; the editor over it; the way back through the wait window to a
// new main window; and the end of the program.
class AppFlow : public QObject
{
    Q_OBJECT
public:
    AppFlow(WindowServices &services, platform::InstanceLock &lock, QObject *parent = nullptr);
    ~AppFlow() override;

    static constexpr int kSplashMs = 2000;
    static constexpr int kWaitMs = 700;

    // The folder given on the command line: it wins over the remembered one.
    void setStartFolder(const QString &path) { m_folder = path; }
    void start();        // the splash, then the main window
    void openMain();     // what the splash's and the wait window's timers do
    void openEditor();   // modal over the main window
    void backFromEditor();

    MainWindow *mainWindow() const;
    SplashWindow *splash() const;
    WaitWindow *waitWindow() const;

    // Ends the program; tests replace it.
    std::function<void()> quit;

Q_SIGNALS:
    void mainWindowShown(shell::MainWindow *window);

private:
    // Where a window opens: the last folder chosen, when it still exists.
    QString folderToOpen() const;
    void remember(const QString &folder);
    // What the editor did to the lists reaches the new main window: a list
    // saved there is loaded again, a deleted one is printed no more, and an
    // untouched one is shown as it was.
    void carryOverFromEditor();

    // The list the main window had loaded when the editor opened, and the
    // lists the editor saved (the last one last) and deleted.
    QString m_listBeforeEditor;
    bool m_listBeforeEditorFromBank = false;
    QStringList m_savedInEditor;
    QStringList m_deletedInEditor;
    bool m_backFromEditor = false;

    WindowServices &m_services;
    QString m_folder;
    // The printer's font settings: chosen in one main window, still in effect
    // in the next one after a trip through the editor.
    std::shared_ptr<job::FontSettings> m_fontSettings = std::make_shared<job::FontSettings>();
    platform::InstanceLock &m_lock;
    QPointer<SplashWindow> m_splash;
    QPointer<MainWindow> m_main;
    QPointer<WaitWindow> m_wait;
    bool m_leavingMain = false;
};

}  // namespace app
