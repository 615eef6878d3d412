#include "platform/help_viewer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {

bool DesktopHelpViewer::show(QWidget *, const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString helpPath(const QString &helpFile)
{
    const QFileInfo inCurrentFolder(QDir::current().absoluteFilePath(helpFile));
    if (inCurrentFolder.isFile())
        return inCurrentFolder.absoluteFilePath();
    return manualPath();
}

QString manualPath()
{
    const QString installed = QStringLiteral(MIROVELA_MANUAL_DIR "/index.html");
    const QString inSources = QStringLiteral(MIROVELA_SOURCE_MANUAL_DIR "/index.html");
    const bool fromBuildFolder =
        QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath().startsWith(
            QFileInfo(QStringLiteral(MIROVELA_BUILD_DIR)).canonicalFilePath() + QLatin1Char('/'));
    if (fromBuildFolder && QFileInfo::exists(inSources))
        return inSources;
    if (!QFileInfo::exists(installed) && QFileInfo::exists(inSources))
        return inSources;
    return installed;
}

}  // namespace platform
