// A folder's file list is read beside the window, which answers meanwhile:
// what the teacher (or the program) does before the list arrives holds once
// it has arrived, and the list is whole and sorted.
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "printing/fonts.h"
#include "shell/main_window.h"
#include "shell/main_window_test.h"
#include "window_parts/folder_browser.h"
#include "wordlist/loading.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace testfiles;
using namespace mainwindowtest;
using shell::MainWindow;

namespace {

// Lists "list000.dat" … whose first heading line is their name without
// ".dat"; returned in the order the file list shows them.
QStringList writeLists(const QTemporaryDir &dir, int count)
{
    QStringList names;
    QList<QByteArray> lines = taggedLines(23);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("list%1").arg(i, 3, 10, QLatin1Char('0'));
        lines[0] = name.toLatin1();
        writeBytes(dir.filePath(name + ".dat"), joinLines(lines, "\r\n"));
        names << name + ".dat";
    }
    return names;
}

QStringList listed(QListView *files)
{
    QStringList names;
    for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row)
        names << files->model()->index(row, 0, files->rootIndex()).data().toString();
    return names;
}

QString selected(QListView *files)
{
    const QModelIndexList indexes = files->selectionModel()->selectedIndexes();
    return indexes.size() == 1 ? indexes.first().data().toString() : QString();
}

} // namespace

class TestFolderFill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { printing::registerFontSubstitutions(); }
    void listChosenDuringTheFillIsSelectedWhenItArrives_data();
    void listChosenDuringTheFillIsSelectedWhenItArrives();
    void reorderClickedDuringTheFillTakesTheRestoredList();
    void folderChosenDuringTheFillIsTheOneListed();
};

void TestFolderFill::listChosenDuringTheFillIsSelectedWhenItArrives_data()
{
    QTest::addColumn<QString>("how");
    // Back from the editor, the new window shows the list loaded before from
    // its working copy, or loads the list saved there.
    QTest::newRow("the working copy's list restored") << "restored";
    QTest::newRow("a list loaded") << "loaded";
}

void TestFolderFill::listChosenDuringTheFillIsSelectedWhenItArrives()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QStringList names = writeLists(dir, 300);
    if (how == "restored")
        QVERIFY(wordlist::loadWordList(dir.path(), "list150.dat", wordlist::WorkingCopy::Main).ok);
    ScriptedServices services;
    MainWindow w(services);
    w.setFolder(dir.path());
    w.show();
    auto *browser = w.findChild<window_parts::FolderBrowser *>();
    QVERIFY(browser->listing()); // no event has run: nothing has arrived
    if (how == "restored")
        w.showWorkingCopyOf("list150.dat");
    else
        w.loadFile("list150.dat");
    QCOMPARE(w.loadedList().fileName, QString("list150.dat"));

    auto *files = find<QListView>(w, "fileList");
    QTRY_COMPARE(files->model()->rowCount(files->rootIndex()), 300);
    QCOMPARE(listed(files), names);
    QCOMPARE(selected(files), QString("list150.dat"));
    QCOMPARE(files->currentIndex().row(), 150);
    QCOMPARE(w.statusPanel(1), dir.filePath("list150.dat"));
    QVERIFY(find<QPlainTextEdit>(w, "previewText")->toPlainText().startsWith("list150\nH2\n"));
    QVERIFY(services.scriptedMessages.shown.isEmpty());
}

// 並べ替え clicked before the list has arrived re-orders the list the window
// shows, not "no list".
void TestFolderFill::reorderClickedDuringTheFillTakesTheRestoredList()
{
    QTemporaryDir dir;
    writeLists(dir, 300);
    QVERIFY(wordlist::loadWordList(dir.path(), "list150.dat", wordlist::WorkingCopy::Main).ok);
    const QByteArray before = readBytes(dir.filePath("vela.da1"));
    ScriptedServices services;
    MainWindow w(services);
    w.setFolder(dir.path());
    w.show();
    w.showWorkingCopyOf("list150.dat");
    QVERIFY(w.findChild<window_parts::FolderBrowser *>()->listing());
    click(w, "reorderButton");
    QVERIFY(services.scriptedMessages.shown.isEmpty());
    const QByteArray after = readBytes(dir.filePath("vela.da1"));
    QVERIFY(after != before);
    QVERIFY(after.startsWith("list150\r\nH2\r\nH3\r\n"));
    QCOMPARE(
        find<QPlainTextEdit>(w, "previewText")->toPlainText() + "\n", QString::fromLatin1(after).replace("\r\n", "\n"));

    auto *files = find<QListView>(w, "fileList");
    QTRY_COMPARE(files->model()->rowCount(files->rootIndex()), 300);
    QCOMPARE(selected(files), QString("list150.dat"));
    QCOMPARE(readBytes(dir.filePath("vela.da1")), after);
}

// A folder picked while another is still being read: only its files are
// listed, whichever read ends first, and a click loads from it.
void TestFolderFill::folderChosenDuringTheFillIsTheOneListed()
{
    QTemporaryDir first, second;
    writeLists(first, 1000);
    const QStringList names = writeLists(second, 3);
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(first.path());
    w.setFolder(second.path());
    auto *browser = w.findChild<window_parts::FolderBrowser *>();
    auto *files = find<QListView>(w, "fileList");
    // Every read has ended and been answered.
    QTRY_VERIFY(!browser->listing() && browser->findChildren<QThread *>().isEmpty());
    QCOMPARE(listed(files), names);
    clickFile(w, "list001.dat");
    QCOMPARE(w.statusPanel(1), second.filePath("list001.dat"));
    QCOMPARE(w.folder(), second.path());
}

QTEST_MAIN(TestFolderFill)
#include "tst_folder_fill.moc"
