#include "app/program_identity.h"

#include "window_parts/icons.h"

#include <QApplication>

namespace app {

void setProgramIdentity()
{
    // No application display name: on X11 Qt appends it to every window
    // title ("… — ミロベラ Miro-VELA"). The name is also the X11 window class,
    // which ties the windows to mirovela.desktop.
    QApplication::setApplicationName(QStringLiteral("mirovela"));
    QApplication::setApplicationVersion(QStringLiteral(MIROVELA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("mirovela"));
    QApplication::setWindowIcon(window_parts::icon(window_parts::Picture::App));
}

} // namespace app
