#include "common/list_clicks.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "editor/editor_window.h"
#include "printing/fonts.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using editor::EditorWindow;
using namespace testfiles;

class TestEditorWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void opensEmpty();
    void loadFillsBothBoxes();
    void reorderReplacesUnsavedText();
    void reorderThenSaveReplacesTheFile();
    void typedJapaneseIsSavedAsShiftJis();
    void answeringNoChangesNothing();
    void saveFailures_data();
    void saveFailures();
    void deleteThenRestart();
    void deleteOfAMissingName();

private:
    QTemporaryDir m_home;
    static void typeText(QWidget *box, const QString &text)
    {
        // Non-ASCII typing arrives through the input method, as on a desktop.
        box->setFocus();
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(box, &event);
    }
    static void setName(EditorWindow &w, const QString &name)
    {
        auto *box = w.findChild<QLineEdit *>("fileNameBox");
        box->clear();
        typeText(box, name);
    }
    static void clickFile(EditorWindow &w, const QString &name)
    {
        clickListEntry(w.findChild<QListView *>("fileList"), name);
    }
    static void pressButton(EditorWindow &w, const char *name)
    {
        QTest::mouseClick(w.findChild<QAbstractButton *>(name), Qt::LeftButton);
    }
};

void TestEditorWindow::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    printing::registerFontSubstitutions();
}

void TestEditorWindow::opensEmpty()
{
    ScriptedServices services;
    EditorWindow w(services);
    QCOMPARE(w.windowTitle(), QString("データの編集"));
    QCOMPARE(w.fileNameBox(), QString());
    QCOMPARE(w.editText(), QString());
    QCOMPARE(w.folder(), QDir::currentPath());
    QCOMPARE(w.findChild<QAbstractButton *>("backButton")->text(), QString("戻る(&X)"));
    QCOMPARE(w.findChild<QAbstractButton *>("deleteButton")->toolTip(), QString("上のファイル名のデータを削除します。"));
}

void TestEditorWindow::loadFillsBothBoxes()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit.txt"), joinLines(taggedLines(23), "\n"));
    ScriptedServices services;
    EditorWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("unit.txt");
    QCOMPARE(w.fileNameBox(), QString("unit.txt"));
    QCOMPARE(w.editText(), QString::fromLatin1(joinLines(taggedLines(23), "\n")));
    QCOMPARE(readBytes(dir.filePath("mirovela.da1")), joinLines(taggedLines(23), "\r\n") + "\r\n");
    QVERIFY(!QFile::exists(dir.filePath("vela.da1")));
}

void TestEditorWindow::reorderReplacesUnsavedText()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit.txt"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit.txt");
    QCOMPARE(w.fileNameBox(), QString("unit.txt"));
    typeText(w.findChild<QPlainTextEdit *>("listTextBox"), "書きかけ");
    setName(w, "other.txt");
    pressButton(w, "reorderButton");
    QVERIFY(services.scriptedMessages.shown.isEmpty());
    QCOMPARE(w.fileNameBox(), QString("unit.txt"));
    QVERIFY(!w.editText().contains("書きかけ"));
    QCOMPARE(w.editText().split('\n').mid(0, 3), QStringList({"H1", "H2", "H3"}));
    QCOMPARE(w.editText() + "\n", QString::fromLatin1(readBytes(dir.filePath("mirovela.da1"))).replace("\r\n", "\n"));
}

void TestEditorWindow::reorderThenSaveReplacesTheFile()
{
    QTemporaryDir dir;
    const QByteArray original = joinLines(taggedLines(23), "\r\n");
    writeBytes(dir.filePath("unit.dat"), original);
    writeBytes(dir.filePath("mirovela.da1"), "loaded before\r\n");
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit.dat");
    w.reorder();
    const QString reordered = w.editText();
    services.scriptedMessages.nextAnswers = {true};
    w.save();
    QCOMPARE(w.result(), int(EditorWindow::Restart));
    QCOMPARE(services.scriptedMessages.shown.first().text, QString("データを保存しますか？"));
    QCOMPARE(services.scriptedMessages.shown.first().caption, QString("mirovela"));
    const QByteArray saved = readBytes(dir.filePath("unit.dat"));
    QVERIFY(saved != original);
    QCOMPARE(saved, reordered.toLatin1().replace("\n", "\r\n"));
    QCOMPARE(saved.size(), original.size());  // no line added
}

void TestEditorWindow::typedJapaneseIsSavedAsShiftJis()
{
    QTemporaryDir dir;
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    w.setFolder(dir.path());
    typeText(w.findChild<QPlainTextEdit *>("listTextBox"), QString::fromUtf8("りんご〜"));
    setName(w, "新しい.txt");
    services.scriptedMessages.nextAnswers = {true};
    pressButton(w, "saveButton");
    QCOMPARE(w.result(), int(EditorWindow::Restart));
    QCOMPARE(readBytes(dir.filePath("新しい.txt")), QByteArray("\x82\xe8\x82\xf1\x82\xb2\x81\x60\r\n"));
}

void TestEditorWindow::answeringNoChangesNothing()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("keep.txt"), "keep\r\n");
    ScriptedServices services;
    EditorWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("keep.txt");
    typeText(w.findChild<QPlainTextEdit *>("listTextBox"), "changed");
    services.scriptedMessages.nextAnswers = {false, false};
    w.save();
    w.remove();
    QCOMPARE(services.scriptedMessages.shown.size(), 2);
    QCOMPARE(services.scriptedMessages.shown.at(1).text, QString("データを削除していいですか？"));
    QCOMPARE(readBytes(dir.filePath("keep.txt")), QByteArray("keep\r\n"));
    QCOMPARE(w.fileNameBox(), QString("keep.txt"));
    QVERIFY(w.editText().contains("changed"));
    QCOMPARE(w.result(), 0);
}

void TestEditorWindow::saveFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty name") << "" << "text" << "パスが見つからないか、保存するファイル名が正しくありません";
    QTest::newRow("a folder's name") << ".." << "text" << "パスが見つからないか、保存するファイル名が正しくありません";
    QTest::newRow("text Shift_JIS cannot hold") << "w.txt" << "ok\n한국어" << "2行目の「한」";
}

void TestEditorWindow::saveFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QTemporaryDir dir;
    ScriptedServices services;
    EditorWindow w(services);
    w.setFolder(dir.path());
    setName(w, name);
    typeText(w.findChild<QPlainTextEdit *>("listTextBox"), text);
    services.scriptedMessages.nextAnswers = {true};
    w.save();
    QCOMPARE(services.scriptedMessages.shown.size(), 2);
    QVERIFY2(services.scriptedMessages.shown.at(1).text.contains(message), qPrintable(services.scriptedMessages.shown.at(1).text));
    QCOMPARE(w.result(), 0);  // the editor stays as it was
    QCOMPARE(w.editText(), text);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void TestEditorWindow::deleteThenRestart()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("old.txt"), "x\r\n");
    ScriptedServices services;
    EditorWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("old.txt");
    services.scriptedMessages.nextAnswers = {true};
    w.remove();
    QCOMPARE(w.result(), int(EditorWindow::Restart));
    QVERIFY(!QFile::exists(dir.filePath("old.txt")));
    // The restarted window opens empty, at the starting folder.
    EditorWindow again(services);
    QCOMPARE(again.fileNameBox(), QString());
    QCOMPARE(again.editText(), QString());
    QCOMPARE(again.folder(), QDir::currentPath());
}

void TestEditorWindow::deleteOfAMissingName()
{
    QTemporaryDir dir;
    ScriptedServices services;
    EditorWindow w(services);
    w.setFolder(dir.path());
    setName(w, "nothing.txt");
    services.scriptedMessages.nextAnswers = {true};
    w.remove();
    QCOMPARE(services.scriptedMessages.shown.size(), 2);
    QCOMPARE(services.scriptedMessages.shown.at(1).text, QString("パスが見つからないか、削除するファイル名が正しくありません"));
    QCOMPARE(services.scriptedMessages.shown.at(1).caption, QString("mirovela"));
    QCOMPARE(w.result(), 0);
}

QTEST_MAIN(TestEditorWindow)
#include "tst_editor_window.moc"
