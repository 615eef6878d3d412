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

Q_DECLARE_METATYPE(platform::InterfaceLanguage)

using testfiles::readBytes;
using testfiles::writeBytes;

class TestHelpViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manualBesideTheProgram();
    void manualInTheInterfaceLanguage_data();
    void manualInTheInterfaceLanguage();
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

void TestHelpViewer::manualInTheInterfaceLanguage_data()
{
    QTest::addColumn<platform::InterfaceLanguage>("language");
    QTest::addColumn<bool>("japaneseThere");
    QTest::addColumn<bool>("englishThere");
    QTest::addColumn<QString>("opened");  // the page ヘルプ opens, and a failure names

    using L = platform::InterfaceLanguage;
    QTest::newRow("English, both pages") << L::English << true << true << "index.en.html";
    QTest::newRow("English, no English page: the Japanese") << L::English << true << false << "index.html";
    QTest::newRow("English, no manual: where the Japanese would be") << L::English << false << false << "index.html";
    QTest::newRow("English, only the English page") << L::English << false << true << "index.en.html";
    QTest::newRow("Japanese, both pages") << L::Japanese << true << true << "index.html";
    QTest::newRow("Japanese, only the English page: still the Japanese") << L::Japanese << false << true << "index.html";
}

void TestHelpViewer::manualInTheInterfaceLanguage()
{
    QFETCH(platform::InterfaceLanguage, language);
    QFETCH(bool, japaneseThere);
    QFETCH(bool, englishThere);
    QFETCH(QString, opened);

    QTemporaryDir prefix;
    const QString manual = prefix.filePath("share/mirovela/manual");
    QVERIFY(QDir().mkpath(manual));
    if (japaneseThere)
        writeBytes(manual + "/index.html", "<html lang=\"ja\"></html>");
    if (englishThere)
        writeBytes(manual + "/index.en.html", "<html lang=\"en\"></html>");
    QCOMPARE(platform::manualPath(prefix.filePath("bin"), language), manual + "/" + opened);

    // ヘルプ asks in the language the interface was last given.
    platform::installInterfaceLanguage(language);
    QCOMPARE(platform::manualPath(prefix.filePath("bin")), manual + "/" + opened);
    platform::installInterfaceLanguage(platform::InterfaceLanguage::Japanese);
}

void TestHelpViewer::buildFolderOpensTheSourcesManual()
{
    const QFileInfo manual(platform::manualPath(MIROVELA_BUILD_BIN, platform::InterfaceLanguage::Japanese));
    QVERIFY2(manual.isFile(), qPrintable(manual.filePath()));
    QCOMPARE(manual.canonicalFilePath(), QFileInfo(MIROVELA_SOURCE_MANUAL).canonicalFilePath());
    // The English page comes with the sources and is found the same way.
    const QFileInfo english(platform::manualPath(MIROVELA_BUILD_BIN, platform::InterfaceLanguage::English));
    QCOMPARE(english.fileName(), QString("index.en.html"));
    QCOMPARE(english.canonicalFilePath(), manual.absoluteDir().canonicalPath() + "/index.en.html");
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
