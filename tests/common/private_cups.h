#pragma once

// The tests' own CUPS scheduler, started by tests/printing/cups/private-cups.sh
// in a temporary folder: queues whose jobs land as files (the document as
// sent, job-ID.pdf, and the backend's arguments, job-ID.args: copies,
// media and the other options), CUPS_SERVER pointing at it for this process
// and every program it starts. Any system scheduler is left alone.
//
// A test program defines MIROVELA_PRIVATE_CUPS_SCRIPT (the script's path).

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

class PrivateCups
{
public:
    enum class Start { Running, NotInstalled, Failed };

    ~PrivateCups() { stop(); }

    // Raw queues take the document as it is; margin queues have a PPD with
    // A4, A5, JISB5 and JISB6 and margins of 20 pt left, 40 pt top, 25 pt
    // right and 30 pt bottom.
    Start start(const QStringList &rawQueues, const QStringList &marginQueues = {}, const QString &defaultQueue = {})
    {
        QStringList args{"start", m_dir.path()};
        for (const QString &name : rawQueues)
            args << "--raw" << name;
        for (const QString &name : marginQueues)
            args << "--margins" << name;
        if (!defaultQueue.isEmpty())
            args << "--default" << defaultQueue;
        QProcess script;
        script.start(QStringLiteral(MIROVELA_PRIVATE_CUPS_SCRIPT), args);
        if (!script.waitForFinished(60000)) {
            script.kill();
            script.waitForFinished();
        }
        m_log = QString::fromLocal8Bit(script.readAllStandardError());
        if (script.exitStatus() == QProcess::NormalExit && script.exitCode() == 77)
            return Start::NotInstalled;
        if (script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
            return Start::Failed;
        m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
        m_oldServer = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(server()));
        m_running = true;
        return Start::Running;
    }

    // Ends the scheduler and gives CUPS_SERVER back.
    void stop()
    {
        if (!m_running)
            return;
        QProcess::execute(QStringLiteral(MIROVELA_PRIVATE_CUPS_SCRIPT), {"stop", m_dir.path()});
        if (m_hadServer)
            qputenv("CUPS_SERVER", m_oldServer);
        else
            qunsetenv("CUPS_SERVER");
        m_running = false;
    }

    bool running() const { return m_running; }
    // What the script said when start failed.
    QString log() const { return m_log; }
    QString server() const { return m_dir.filePath("cups.sock"); }
    QString folder() const { return m_dir.path(); }
    QString outputFolder(const QString &queue) const { return m_dir.filePath("out/" + queue); }
    // The scheduler's own error log, for a failure message.
    QString errorLog() const
    {
        QFile log(m_dir.filePath("log/error_log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(4000)) : QString();
    }

    // Runs a CUPS client (lpstat, cupsdisable, cancel …) against this
    // scheduler; returns its exit code and standard output.
    int client(const QString &tool, const QStringList &args, QString *output = nullptr) const
    {
        QProcess process;
        process.start(tool, args);
        if (!process.waitForFinished(30000))
            return -1;
        if (output)
            *output = QString::fromLocal8Bit(process.readAllStandardOutput());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The documents the queue's backend has received, oldest job first.
    QStringList documents(const QString &queue) const
    {
        QDir out(outputFolder(queue));
        QStringList names = out.entryList({"job-*.pdf"}, QDir::Files);
        auto job = [](const QString &name) { return name.mid(4).section('.', 0, 0).toInt(); };
        std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) { return job(a) < job(b); });
        for (QString &name : names)
            name = out.filePath(name);
        return names;
    }

    // Waits until the queue has received count documents; returns them.
    QStringList waitForDocuments(const QString &queue, int count, int timeoutMs = 30000) const
    {
        for (int waited = 0; documents(queue).size() < count && waited < timeoutMs; waited += 50)
            QThread::msleep(50);
        return documents(queue);
    }

    // The jobs not yet completed (lpstat -o), after giving the scheduler up
    // to timeoutMs to finish them; empty when none is left.
    QStringList jobsLeft(const QString &queue = {}, int timeoutMs = 10000) const
    {
        QStringList lines;
        for (int waited = 0;; waited += 50) {
            QString out;
            client("lpstat", queue.isEmpty() ? QStringList{"-o"} : QStringList{"-o", queue}, &out);
            lines = out.split('\n', Qt::SkipEmptyParts);
            if (lines.isEmpty() || waited >= timeoutMs)
                return lines;
            QThread::msleep(50);
        }
    }

    // The backend's arguments for a captured document: job, user, title,
    // copies and options (name=value, space-separated).
    static QMap<QString, QString> jobArguments(const QString &document)
    {
        QMap<QString, QString> values;
        QFile file(QString(document).replace(QRegularExpression("\\.pdf$"), ".args"));
        if (!file.open(QIODevice::ReadOnly))
            return values;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.contains('='))
                values.insert(QString::fromUtf8(line.left(line.indexOf('='))),
                              QString::fromUtf8(line.mid(line.indexOf('=') + 1)));
        return values;
    }

private:
    QTemporaryDir m_dir;
    bool m_running = false;
    bool m_hadServer = false;
    QByteArray m_oldServer;
    QString m_log;
};

// In a test's initTestCase: starts the scheduler with start()'s arguments,
// skips the test program where CUPS is not installed and fails it where the
// scheduler does not start.
#define START_PRIVATE_CUPS_OR_SKIP(cups, ...)                                                                  \
    switch ((cups).start(__VA_ARGS__)) {                                                                        \
    case PrivateCups::Start::Running:                                                                           \
        break;                                                                                                  \
    case PrivateCups::Start::NotInstalled:                                                                      \
        QSKIP(qPrintable("CUPS is not installed (scripts/install-deps.sh installs it): " + (cups).log()));      \
    case PrivateCups::Start::Failed:                                                                            \
        QFAIL(qPrintable("the private CUPS scheduler did not start:\n" + (cups).log()));                        \
    }
