#pragma once

#include <QCoreApplication>
#include <QString>

namespace platform {

// Fixed messages are kept as constants, written in Japanese and marked for
// translation in the "Messages" context; this gives one in the interface's
// language. A text that is not such a constant comes back as it is.
inline QString translated(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate("Messages", text.toUtf8().constData());
}

}  // namespace platform
