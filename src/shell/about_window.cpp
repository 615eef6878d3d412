#include "shell/about_window.h"

#include "window_parts/icons.h"
#include "window_parts/window_fit.h"
#include "ui_about_window.h"

namespace shell {

using namespace window_parts;

QString versionText()
{
    return QStringLiteral("Version %1").arg(QStringLiteral(MIROVELA_VERSION));
}

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::AboutForm>())
{
    ui->setupUi(this);
    // A window of its own that can be minimised; its contents do not grow.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    scrollWhenCramped(this, false);
    pressButtonsOnEnter(this);
    keepOnScreen(this);
    ui->Logo->setPixmap(icon(Picture::App).pixmap(ui->Logo->size(), devicePixelRatioF()));
    ui->VersionLabel->setText(versionText());
    // In English the title and the display name are the same words: once.
    ui->TitleLabel->setVisible(ui->TitleLabel->text() != ui->NameLabel->text());
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutWindow::~AboutWindow() = default;

}  // namespace shell
