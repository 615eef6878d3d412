// mirovela: the window program.
#include "platform/instance_lock.h"
#include "printing/fonts.h"
#include "shell/app_flow.h"
#include "shell/icons.h"
#include "shell/qt_japanese.h"
#include "shell/shell_services.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirovela"));
    QApplication::setApplicationDisplayName(QStringLiteral("ミロベラ Miro-VELA"));
    QApplication::setApplicationVersion(QStringLiteral(MIROVELA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("mirovela"));
    QApplication::setWindowIcon(shell::icon(shell::Picture::App));
    // The main window's close ends the program; the way back from the
    // editor closes it without ending anything.
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt's own buttons and dialogs in Japanese.
    QTranslator qtJapanese;
    shell::installQtJapanese(qtJapanese);
    printing::registerFontSubstitutions();

    shell::DesktopServices services;
    platform::InstanceLock lock;
    shell::AppFlow flow(services, lock);
    flow.start();
    return app.exec();
}
