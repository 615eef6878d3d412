#include "platform/help_viewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace platform {

void DesktopHelpViewer::show(QWidget *, const QString &helpFile)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(helpFile)));
}

}  // namespace platform
