#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

// Runs that print no worksheet (the machine test page, a bank cut into word
// lists) take only a few of mirovela-print's options; one given besides
// them would be silently dropped, so it is refused.

// The usage error for the first option given that a run of this kind (its
// own option, "--test-page") does not take, with why; empty when every
// option given is among those it takes.
QString optionNotTaken(const QCommandLineParser &parser, const QString &kind, const QList<QCommandLineOption> &taken,
                       const QString &why);
