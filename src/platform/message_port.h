#pragma once


#include "platform/translated.h"

#include <QString>

namespace platform {

// Message boxes, behind an interface so that tests can answer them. Texts
// and captions come finished, in the interface's language: the port shows
// them as they are.
class MessagePort
{
public:
    enum class Icon { None, Information, Question, Warning };
    // The answer Enter gives. Esc always answers No.
    enum class Answer { Yes, No };
    virtual ~MessagePort() = default;
    // A message with an OK button.
    virtual void inform(const QString &text, const QString &caption = programTitle(), Icon icon = Icon::None) = 0;
    // A Yes/No question; true only for Yes. Unless the caller says Yes is
    // harmless, a stray Enter answers No: most of our questions ask whether
    // to throw away or replace something.
    virtual bool askYesNo(const QString &text, const QString &caption = programTitle(), Icon icon = Icon::None,
                          Answer onEnter = Answer::No) = 0;
};

}  // namespace platform
