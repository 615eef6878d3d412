#pragma once

#include <QCoreApplication>
#include <QString>

namespace platform {

// Fixed messages are kept as their Japanese source texts, marked with
// QT_TRANSLATE_NOOP in the "Messages" context; this gives one in the
// interface's language. Call it where the text is shown, before a path or a
// reason is joined to it: a finished message is never looked up again, since
// no translation holds the path or the reason.
inline QString translated(const char *source)
{
    return QCoreApplication::translate("Messages", source);
}

// The caption of message boxes without one of their own.
inline constexpr char kProgramTitle[] = QT_TRANSLATE_NOOP("Messages", "mirovela");

inline QString programTitle()
{
    return translated(kProgramTitle);
}

}  // namespace platform
