// Writes a PNG of each window into the given folder, for a look by eye.
#include "editor/editor_window.h"
#include "editor/word_list_file.h"
#include "printing/fonts.h"
#include "shell/about_window.h"
#include "shell/main_window.h"
#include "window_parts/qt_japanese.h"
#include "window_parts/window_services.h"
#include "shell/small_windows.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtJapanese;
    window_parts::installQtJapanese(qtJapanese);
    printing::registerFontSubstitutions();
    const QDir out(argc > 1 ? argv[1] : ".");
    const QString folder = argc > 2 ? argv[2] : QDir::currentPath();

    window_parts::DesktopServices services;
    auto shoot = [&](QWidget *w, const QString &name) {
        w->show();
        QApplication::processEvents();
        QTimer::singleShot(300, [] {});
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        w->grab().save(out.filePath(name + ".png"));
    };
    shell::MainWindow main(services);
    main.setFolder(folder);
    shoot(&main, "main-window");
    main.loadFile("animals.dat");
    shoot(&main, "main-window-loaded");
    shell::SplashWindow splash;
    shoot(&splash, "splash-window");
    shell::AboutWindow about;
    shoot(&about, "about-window");
    shell::WaitWindow wait;
    shoot(&wait, "wait-window");
    editor::EditorWindow editor(services);
    editor.setFolder(folder);
    editor.loadFile("fruits.txt");
    shoot(&editor, "editor-window");

    // A message box, as the editor refuses text that Shift_JIS cannot hold.
    QString refusal;
    editor::wordListBytes(QStringLiteral("apple\n한국어"), &refusal);
    QTimer::singleShot(300, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box->grab().save(out.filePath(QStringLiteral("message-box.png")));
            box->done(0);
        }
    });
    services.messages().inform(refusal, platform::kProgramTitle, platform::MessagePort::Icon::Warning);
    return 0;
}
