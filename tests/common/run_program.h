#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace testfiles {

// What a program run by a test left: its exit status (-1: it did not end
// within a minute, -2: it crashed) and what it printed.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The program speaks the interface's language, Japanese unless the test
// asks for another, whatever the locale the tests run in.
inline Run run(const QString &program, const QStringList &args, const QString &workingFolder = QString(),
               const std::function<void()> &inChild = {}, const QString &language = QStringLiteral("ja"))
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    process.setProcessEnvironment(environment);
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(program, args);
    Run r;
    if (!process.waitForFinished(60000))
        return r;
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

}  // namespace testfiles
