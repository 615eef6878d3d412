#pragma once

#include "platform/message_port.h"

#include <QList>
#include <QString>

// Message boxes answered by the test: every message is kept, and Yes/No
// questions take the answers queued in nextAnswers (No when none is left).
class ScriptedMessages : public platform::MessagePort
{
public:
    struct Shown
    {
        QString text;
        QString caption;
        Icon icon;
        bool question;
        Answer onEnter = Answer::No;  // questions: what Enter would answer
    };
    QList<Shown> shown;
    QList<bool> nextAnswers;

    void inform(const QString &text, const QString &caption, Icon icon) override
    {
        shown.append({text, caption, icon, false});
    }
    bool askYesNo(const QString &text, const QString &caption, Icon icon, Answer onEnter) override
    {
        shown.append({text, caption, icon, true, onEnter});
        return nextAnswers.isEmpty() ? false : nextAnswers.takeFirst();
    }
};
