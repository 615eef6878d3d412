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
    // The answer Enter gives. Esc always answers No.
    enum class Answer { Yes, No };
    virtual ~MessagePort() = default;
    // A message with an OK button.
    virtual void inform(const QString &text, const QString &caption = kProgramTitle, Icon icon = Icon::None) = 0;
    // A Yes/No question; true only for Yes. Unless the caller says Yes is
    // harmless, a stray Enter answers No: most of our questions ask whether
    // to throw away or replace something.
    virtual bool askYesNo(const QString &text, const QString &caption = kProgramTitle, Icon icon = Icon::None,
                          Answer onEnter = Answer::No) = 0;
};

}  // namespace platform
