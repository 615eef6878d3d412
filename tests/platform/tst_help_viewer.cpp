// ヘルプ: where the manual is found, and what the user sees when xdg-open
// fails. A fake xdg-open on PATH stands in for the desktop's.
#include "common/scripted_ports.h"
#include "common/test_files.h"
#include "platform/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using testfiles::readBytes;
using testfiles::writeBytes;

class TestHelpViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manualBesideTheProgram();
    void buildFolderOpensTheSourcesManual();
    void viewerOutcome_data();
    void viewerOutcome();

private:
    QByteArray m_path = qgetenv("PATH");
};

void TestHelpViewer::manualBesideTheProgram()
{
    // An installed layout with no build folder anywhere: the manual is found
    // beside the program whichever prefix it was unpacked under.
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath("bin"));
    QVERIFY(QDir(prefix.path()).mkpath("share/mirovela/manual"));
    const QString manual = prefix.filePath("share/mirovela/manual/index.html");
    writeBytes(manual, "<html></html>");
    QCOMPARE(platform::manualPath(prefix.filePath("bin")), manual);
    // Where it would be when it is missing: the message names that path.
    QCOMPARE(platform::manualPath("/usr/bin"), QString("/usr/share/mirovela/manual/index.html"));
}

void TestHelpViewer::buildFolderOpensTheSourcesManual()
{
    const QFileInfo manual(platform::manualPath(MIROVELA_BUILD_BIN));
    QVERIFY2(manual.isFile(), qPrintable(manual.filePath()));
    QCOMPARE(manual.canonicalFilePath(), QFileInfo(MIROVELA_SOURCE_MANUAL).canonicalFilePath());
}

void TestHelpViewer::viewerOutcome_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QString>("opener");  // the fake xdg-open's body; empty: none on PATH
    QTest::addColumn<bool>("shown");      // what show() answers
    QTest::addColumn<bool>("messageLater");

    QTest::newRow("viewer opens") << true << "exit 0" << true << false;
    // As xdg-open does when the browser refuses to start or nothing opens the file.
    QTest::newRow("viewer gives up") << true << "exit 3" << true << true;
    QTest::newRow("viewer killed") << true << "kill -9 $$" << true << true;
    QTest::newRow("no xdg-open") << true << "" << false << false;
    QTest::newRow("no manual: xdg-open not run") << false << "exit 0" << false << false;
}

void TestHelpViewer::viewerOutcome()
{
    QFETCH(bool, fileThere);
    QFETCH(QString, opener);
    QFETCH(bool, shown);
    QFETCH(bool, messageLater);

    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString called = dir.filePath("called");
    if (!opener.isEmpty()) {
        const QString script = bin + "/xdg-open";
        writeBytes(script, QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(called, opener).toUtf8());
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Only the fake's folder: the machine's own xdg-open is out of reach.
    qputenv("PATH", QFile::encodeName(bin));
    const QString manual = dir.filePath("manual folder/index.html");
    if (fileThere) {
        QVERIFY(QDir().mkpath(dir.filePath("manual folder")));
        writeBytes(manual, "<html></html>");
    }

    ScriptedMessages messages;
    {
        platform::DesktopHelpViewer viewer(messages);
        QCOMPARE(viewer.show(nullptr, manual), shown);
        qputenv("PATH", m_path);
        if (shown)
            QTRY_VERIFY(QFileInfo::exists(called));
        if (messageLater) {
            QTRY_COMPARE(messages.shown.size(), 1);
            QVERIFY(messages.shown.first().text.contains(manual));
            QCOMPARE(messages.shown.first().icon, platform::MessagePort::Icon::Warning);
        } else {
            // Long enough for a failing opener to be noticed.
            QTest::qWait(300);
            QVERIFY(messages.shown.isEmpty());
        }
    }
    if (shown)
        QCOMPARE(readBytes(called), QFile::encodeName(manual));
    else
        QVERIFY(!QFileInfo::exists(called));
}

QTEST_GUILESS_MAIN(TestHelpViewer)
#include "tst_help_viewer.moc"
