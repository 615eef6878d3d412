#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutForm;
}

namespace shell {

// The about window "aboutWindow": modal over the main window; OK, Esc or the
// title-bar button close it.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

private:
    std::unique_ptr<Ui::AboutForm> ui;
};

QString versionText();

}  // namespace shell
