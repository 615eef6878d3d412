#include "platform/qt_message_port.h"

#include <QMessageBox>

namespace platform {

static QMessageBox::Icon toQt(MessagePort::Icon icon)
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

void QtMessagePort::inform(const QString &text, const QString &caption, Icon icon)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtMessagePort::askYesNo(const QString &text, const QString &caption, Icon icon)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace platform
