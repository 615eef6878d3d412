#pragma once

#include <QString>

class QWidget;

namespace platform {

// Opens the help file with the desktop's viewer. The file name is taken as
// given, relative to the current folder; whether the viewer could open it
// is not reported.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    virtual void show(QWidget *owner, const QString &helpFile) = 0;
};

class DesktopHelpViewer : public HelpViewer
{
public:
    void show(QWidget *owner, const QString &helpFile) override;
};

}  // namespace platform
