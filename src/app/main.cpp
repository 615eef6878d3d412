// mirovela: the window program.
#include "platform/instance_lock.h"
#include "printing/fonts.h"
#include "app/app_flow.h"
#include "app/program_identity.h"
#include "window_parts/qt_japanese.h"
#include "window_parts/window_services.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app::setProgramIdentity();
    // The main window's close ends the program; the way back from the
    // editor closes it without ending anything.
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt's own buttons and dialogs in Japanese.
    QTranslator qtJapanese;
    window_parts::installQtJapanese(qtJapanese);
    printing::registerFontSubstitutions();

    window_parts::DesktopServices services;
    platform::InstanceLock lock;
    app::AppFlow flow(services, lock);
    flow.start();
    return app.exec();
}
