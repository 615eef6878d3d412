/*
 * Declares the MessagePort that shows QMessageBox dialogs; the window kept in m_parent,
 * replaceable with setParent, becomes each box's parent.
 */
#pragma once

#include "platform/message_port.h"

class QWidget;

namespace platform {

// Message boxes through QMessageBox, over the given window.
class QtMessagePort : public MessagePort
{
public:
    // A null parent gives boxes with no parent window.
    explicit QtMessagePort(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    void inform(const QString &text, const QString &caption, Icon icon) override;
    bool askYesNo(const QString &text, const QString &caption, Icon icon, Answer onEnter = Answer::No) override;

private:
    QWidget *m_parent;
};

}  // namespace platform
