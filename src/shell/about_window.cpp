#include "shell/about_window.h"

#include "window_parts/icons.h"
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
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    ui->Logo->setPixmap(icon(Picture::App).pixmap(ui->Logo->size(), devicePixelRatioF()));
    ui->VersionLabel->setText(versionText());
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutWindow::~AboutWindow() = default;

}  // namespace shell
