// The single-instance lock as two processes of one user see it.
#include "platform/instance_lock.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a forked process of this user gets from f, read back through a pipe.
QByteArray inChildProcess(const std::function<QByteArray()> &f)
{
    // The pipe carries the child's answer back; if it cannot be made, the marker text is returned
    // instead, so the caller's comparison fails and shows it.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "<no pipe>";
    // In the child (fork returns 0), f runs as a second process of the same user, so what it reads
    // or locks is what another run of the program would see; _exit ends the child without running
    // the parent's exit handlers it inherited.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const QByteArray answer = f();
        [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], answer.constData(), size_t(answer.size()));
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    QByteArray answer;
    char buffer[512];
    ssize_t n;
    // The loop ends when read returns 0, which happens only after every write end is closed; the
    // parent closed its own copy above, so the child's exit is what ends the loop.
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, n);
    ::close(pipeEnds[0]);
    // Reaping the child leaves no zombie; the status is not examined, so a child that crashes
    // shows up only as a short or empty answer.
    int status = 0;
    ::waitpid(child, &status, 0);
    return answer;
}

}  // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onePathPerUser();
    void secondProcessSeesTheLock();
};

void TestInstanceLock::onePathPerUser()
{
    const QString here = platform::InstanceLock::defaultPath();
    const QString there = QString::fromUtf8(inChildProcess([] { return platform::InstanceLock::defaultPath().toUtf8(); }));
    QVERIFY2(here == there, qPrintable(QString("two runs of one user must share one lock, but this process uses %1 and "
                                               "another %2")
                                           .arg(here, there)));
    // The file name itself must carry the numeric user id, e.g. uid 1000 must appear as "1000"
    // somewhere in the lock's name.
    QVERIFY2(QFileInfo(here).fileName().contains(QString::number(::getuid())),
             qPrintable(QString("the lock %1 is not named by the user id %2").arg(here).arg(::getuid())));
}

void TestInstanceLock::secondProcessSeesTheLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("instance.lock");
    // The first lock is acquired before the fork and held until the test ends, so the child meets
    // a lock that is already taken.
    platform::InstanceLock first(path);
    QVERIFY(first.acquire());
    // The lambda captures path by reference; fork copies the parent's memory, so the reference is
    // still valid inside the child.
    const QByteArray second = inChildProcess([&] {
        platform::InstanceLock other(path);
        return QByteArray(other.acquire() ? "acquired" : "refused");
    });
    QCOMPARE(second, QByteArray("refused"));
}

QTEST_APPLESS_MAIN(TestInstanceLock)
#include "tst_instance_lock.moc"
