#pragma once

#include <QString>

namespace platform {

// The program's title, the caption of message boxes without one of their own.
inline const QString kProgramTitle = QStringLiteral("mirovela");

// Message boxes, behind an interface so that tests can answer them.
class MessagePort
{
public:
    enum class Icon { None, Information, Question, Warning };
    virtual ~MessagePort() = default;
    // A message with an OK button.
    virtual void inform(const QString &text, const QString &caption = kProgramTitle, Icon icon = Icon::None) = 0;
    // A Yes/No question; true only for Yes.
    virtual bool askYesNo(const QString &text, const QString &caption = kProgramTitle, Icon icon = Icon::None) = 0;
};

}  // namespace platform
