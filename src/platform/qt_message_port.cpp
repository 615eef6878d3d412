#include "platform/qt_message_port.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <cmath>

namespace platform {

namespace {

QMessageBox::Icon toQt(MessagePort::Icon icon)
{
    switch (icon) {
    case MessagePort::Icon::Information:
        return QMessageBox::Information;
    case MessagePort::Icon::Question:
        return QMessageBox::Question;
    case MessagePort::Icon::Warning:
        return QMessageBox::Warning;
    case MessagePort::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// QMessageBox wraps every line wider than about half the screen, and it
// may break Japanese between any two characters, even inside a word
// ("ませ" / "ん。"). This box is as wide as the message's longest line, so
// that lines break only where the text breaks them. A line too wide even for
// that is left to the box's own wrapping, which cuts nothing off.
class MessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        fitLines();
        QMessageBox::showEvent(event);
    }

private:
    void fitLines()
    {
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        const QScreen *screen = this->screen();
        if (!label || !screen || !layout())
            return;
        const QFontMetricsF metrics(label->font());
        qreal widest = 0;
        for (const QString &line : text().split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        // How wide QMessageBox lets itself grow on this screen.
        const int screenWidth = screen->availableGeometry().width();
        const int widthLimit = screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000);
        label->setWordWrap(false);
        layout()->activate();
        const int besideLabel = layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
        const int needed = int(std::ceil(widest));
        if (needed + besideLabel <= widthLimit)
            label->setMinimumWidth(needed);
    }
};

} // namespace

void QtMessagePort::inform(const QString &text, const QString &caption, Icon icon)
{
    MessageBox box(toQt(icon), caption, text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtMessagePort::askYesNo(const QString &text, const QString &caption, Icon icon, Answer onEnter)
{
    MessageBox box(toQt(icon), caption, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(onEnter == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace platform
