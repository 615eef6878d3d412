#pragma once

#include "platform/interface_language.h"
#include "platform/message_port.h"

#include <QObject>
#include <QString>

class QWidget;

namespace platform {

// Opens a help file or the manual with the desktop's viewer.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    // False when the file is not there or no viewer could be started for it.
    virtual bool show(QWidget *owner, const QString &path) = 0;
};

// Opens files with xdg-open. xdg-open starts at once but may give up later
// (no application for the file, a browser that refuses to start): its exit
// status is awaited without blocking, and a failure is told through messages
// with the file's path.
class DesktopHelpViewer : public HelpViewer
{
public:
    explicit DesktopHelpViewer(MessagePort &messages);
    bool show(QWidget *owner, const QString &path) override;

private:
    MessagePort &m_messages;
    // Ends the watch on openers still running when the viewer goes, without
    // ending the openers (xdg-open may be the browser's own process).
    QObject m_watch;
};

// What the user reads when no viewer showed path.
QString helpNotShownMessage(const QString &path);

// What ヘルプ opens: the help file in the current folder when there is one,
// otherwise the program's manual in the interface's language.
QString helpPath(const QString &helpFile);

// The manual beside the program: <prefix>/share/mirovela/manual/index.html
// for a program in <prefix>/bin, or index.en.html beside it for an English
// interface when that page is there (a Japanese page is better than none).
// Where it would be, if it is missing. A build folder links
// build/share/mirovela/manual to the sources, so a program run from
// build/bin finds the manual it was built with; no path of the build
// machine is compiled in.
QString manualPath(const QString &programFolder, InterfaceLanguage language = currentInterfaceLanguage());
QString manualPath();

}  // namespace platform
