#pragma once

#include <QString>

class QWidget;

namespace platform {

// Opens a help file or the manual with the desktop's viewer.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    // False when no viewer could be started for it.
    virtual bool show(QWidget *owner, const QString &path) = 0;
};

class DesktopHelpViewer : public HelpViewer
{
public:
    bool show(QWidget *owner, const QString &path) override;
};

// What ヘルプ opens: the help file in the current folder when there is one,
// otherwise the program's Japanese manual.
QString helpPath(const QString &helpFile);

// The manual: the source tree's while the program runs from its build
// folder, otherwise the installed one (where it would be, if it is missing).
QString manualPath();

}  // namespace platform
