#include "shell/small_windows.h"

#include "shell/about_window.h"
#include "platform/translated.h"
#include "window_parts/fixed_text_font.h"
#include "window_parts/icons.h"
#include "ui_splash_window.h"

#include <QGuiApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPainter>
#include <QScreen>

namespace shell {

using namespace window_parts;

void centerOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window larger than the screen starts at its top-left corner.
    const QRect available = screen->availableGeometry();
    const QPoint centred = available.center() - window->rect().center();
    window->move(qMax(centred.x(), available.left()), qMax(centred.y(), available.top()));
}

SplashWindow::SplashWindow(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::SplashForm>())
{
    ui->setupUi(this);
    // Fonts and colours set directly rather than through style sheets: a
    // style sheet brings Qt's style sheet engine to the program's very first
    // window, a few milliseconds before anything is seen. A label's face
    // that holds its whole text is drawn without fallback faces.
    const auto dress = [](QLabel *label, const QString &family, qreal points, bool bold, bool italic,
                          const QColor &color) {
        QFont font = label->font();
        if (!family.isEmpty())
            font.setFamily(family);
        if (points > 0)
            font.setPointSizeF(points);
        font.setBold(bold);
        font.setItalic(italic);
        label->setFont(fontForFixedText(font, label->text()));
        if (color.isValid()) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, color);
            label->setPalette(palette);
        }
    };
    ui->VersionLabel->setText(versionText());
    // In English the program's title and its display name are the same
    // words: the name is shown once.
    const bool titleShown = ui->TitleLabel->text() != ui->NameLabel->text();
    ui->TitleLabel->setVisible(titleShown);
    if (titleShown)
        dress(ui->TitleLabel, QStringLiteral("ＭＳ Ｐ明朝"), 16.5, true, false, QColor(0x00, 0x80, 0x00));
    dress(ui->NameLabel, QStringLiteral("Times New Roman"), 26.25, false, true, QColor(0xC0, 0x00, 0xC0));
    dress(ui->VersionLabel, QStringLiteral("Times New Roman"), 13.5, false, false, QColor());
    dress(ui->SubtitleLabel, QString(), 0, false, false, QColor(0x60, 0x60, 0x60));
    QPalette yellow = ui->YellowLine->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
    ui->YellowLine->setPalette(yellow);
    ui->YellowLine->setAutoFillBackground(true);
    ui->YellowLine->setFrameShape(QFrame::NoFrame);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(369, 209);  // 5535 x 3135 twips
    ui->Logo->setPixmap(icon(Picture::App).pixmap(ui->Logo->size(), devicePixelRatioF()));
    setAutoFillBackground(true);
    centerOnScreen(this);
}

SplashWindow::~SplashWindow() = default;

WaitWindow::WaitWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("waitWindow"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(177, 41);  // 2655 x 615 twips
    m_label = new QLabel(platform::translated(kWaitText), this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setGeometry(rect());
    setAutoFillBackground(true);
    centerOnScreen(this);
}

QString WaitWindow::text() const
{
    return m_label->text();
}

void WaitWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.setPen(QPen(QColor("#808080"), 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(r.left() + 2, r.top() + 2, r.right() - 2, r.top() + 2);
    p.drawLine(r.left() + 2, r.top() + 2, r.left() + 2, r.bottom() - 2);
}

}  // namespace shell
