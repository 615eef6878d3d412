/*
 * Opens help files with xdg-open and works out where the manual lies beside the program. show
 * returns once the opener has started; a failed exit is reported later through the message port,
 * and only while the viewer and its watch object still exist.
 */
#include "platform/help_viewer.h"

#include "platform/logging.h"
#include "platform/translated.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

DesktopHelpViewer::DesktopHelpViewer(MessagePort &messages) : m_messages(messages) {}

bool DesktopHelpViewer::show(QWidget *, const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        qCInfo(lcHelp) << "no help file at" << path;
        return false;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        qCInfo(lcHelp) << "xdg-open is not installed";
        return false;
    }
    // No parent: a viewer still open when the program ends stays open.
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // The process deletes itself once it ends, so nothing may keep a pointer to it after show
    // returns.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // The context is m_watch, so if the viewer is destroyed first, the connection goes with it and
    // this report never runs.
    QObject::connect(process, &QProcess::finished, &m_watch, [this, path](int code, QProcess::ExitStatus status) {
        qCInfo(lcHelp) << "xdg-open" << path << "ended with" << code
                       << (status == QProcess::CrashExit ? "(crashed)" : "");
        if (status != QProcess::NormalExit || code != 0)
            m_messages.inform(helpNotShownMessage(path), programTitle(), MessagePort::Icon::Warning);
    });
    qCInfo(lcHelp) << "opening" << path << "with" << opener;
    process->start(opener, {path});
    // A process that never started emits no finished signal, so deleteLater would never run and it
    // is deleted here instead.
    if (!process->waitForStarted()) {
        qCInfo(lcHelp) << "xdg-open did not start:" << process->errorString();
        delete process;
        return false;
    }
    return true;
}

QString helpNotShownMessage(const QString &path)
{
    return QCoreApplication::translate("platform::HelpViewer", "ヘルプを表示できませんでした。\nマニュアルはここにあります：\n%1")
        .arg(path);
}

QString helpPath(const QString &helpFile)
{
    const QFileInfo inCurrentFolder(QDir::current().absoluteFilePath(helpFile));
    if (inCurrentFolder.isFile())
        return inCurrentFolder.absoluteFilePath();
    return manualPath();
}

QString manualPath(const QString &programFolder, InterfaceLanguage language)
{
    // The manual's place relative to the program folder is fixed at build time, and cleanPath
    // resolves any ".." in it.
    const QString folder = QDir::cleanPath(programFolder + QStringLiteral("/" MIROVELA_MANUAL_FROM_BINDIR));
    if (language == InterfaceLanguage::English) {
        const QString english = folder + QStringLiteral("/index.en.html");
        if (QFileInfo(english).isFile())
            return english;
        qCInfo(lcHelp) << "no English manual at" << english << "- opening the Japanese one";
    }
    return folder + QStringLiteral("/index.html");
}

QString manualPath()
{
    return manualPath(QCoreApplication::applicationDirPath());
}

}  // namespace platform
