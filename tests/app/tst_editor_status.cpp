// The editor says what it did: after 保存 or 削除 the next editor window
// names the file in its status bar, and the delete question names it first.
// While the teacher types, lines that will not fit are marked beside them.
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "app/app_flow.h"
#include "editor/editor_window.h"
#include "editor/word_list_file.h"
#include "printing/fonts.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace testfiles;
using app::AppFlow;

class TestEditorStatus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { printing::registerFontSubstitutions(); }
    void saveAndDeleteAreNamedInTheNextWindow_data();
    void saveAndDeleteAreNamedInTheNextWindow();
    void linesThatDoNotFitAreMarkedWhileTyping();
    void unmatchedBracesAreANote();
    void notesClearOnTheNextEditOrUndo_data();
    void notesClearOnTheNextEditOrUndo();
};

void TestEditorStatus::saveAndDeleteAreNamedInTheNextWindow_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("save") << false;
    QTest::newRow("delete") << true;
}

void TestEditorStatus::saveAndDeleteAreNamedInTheNextWindow()
{
    QFETCH(bool, remove);
    QTemporaryDir dir;
    const QString path = dir.filePath("unit.txt");
    writeBytes(path, joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    services.remembered = dir.path();
    platform::InstanceLock lock(dir.filePath("lock"));
    AppFlow flow(services, lock);
    flow.quit = [] {};

    QString statusBefore;
    QString statusAfter;
    QTimer::singleShot(50, [&] {
        auto *first = qobject_cast<editor::EditorWindow *>(QApplication::activeModalWidget());
        QVERIFY(first);
        statusBefore = first->statusText();
        first->loadFile("unit.txt");
        services.scriptedMessages.nextAnswers = {true};
        QTest::mouseClick(first->findChild<QToolButton *>(remove ? "deleteButton" : "saveButton"), Qt::LeftButton);
        // The editor starts again as a new window, which says what was done.
        QTimer::singleShot(50, [&] {
            auto *second = qobject_cast<editor::EditorWindow *>(QApplication::activeModalWidget());
            QVERIFY(second);
            statusAfter = second->statusText();
            QVERIFY(second->findChild<QLabel *>("statusText")->isVisible());
            second->done(editor::EditorWindow::Closed);
        });
    });
    flow.openEditor();

    QCOMPARE(statusBefore, QString());
    QCOMPARE(statusAfter, QString(remove ? "「%1」を削除しました。" : "「%1」を保存しました。").arg(path));
    const auto asked = services.scriptedMessages.shown.first();
    QCOMPARE(asked.text, remove ? platform::translated(editor::kDeleteQuestion) + "\n" + path : platform::translated(editor::kSaveQuestion));
    QCOMPARE(QFile::exists(path), !remove);
}

void TestEditorStatus::linesThatDoNotFitAreMarkedWhileTyping()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit.txt"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    editor::EditorWindow editor(services);
    editor.setFolder(dir.path());
    editor.show();
    editor.loadFile("unit.txt");
    QCOMPARE(editor.overflowingLines(), QList<int>{});
    QCOMPARE(editor.overflowText(), QString());

    // The teacher types a long question into line 5 (②).
    auto *box = editor.findChild<QPlainTextEdit *>("listTextBox");
    box->setFocus();
    QTextCursor cursor(box->document()->findBlockByNumber(4));
    cursor.movePosition(QTextCursor::EndOfBlock);
    box->setTextCursor(cursor);
    QInputMethodEvent typing;
    typing.setCommitString("とうもろこしとじゃがいもとにんじん");
    QApplication::sendEvent(box, &typing);
    QCOMPARE(editor.overflowingLines(), QList<int>{5});
    QCOMPARE(editor.overflowText(), QString("枠に入らない行：5行目（問題②）"));
    auto *marks = editor.findChild<QWidget *>("overflowMarks");
    QVERIFY(marks && marks->isVisible());
    QCOMPARE(marks->toolTip(), editor.overflowText());
    // The mark stands beside the line: the strip ends where the box begins.
    QCOMPARE(marks->geometry().right() + 1, box->geometry().left());
    QVERIFY(marks->geometry().top() <= box->geometry().top());
    // Shortened again, the mark goes.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.overflowingLines(), QList<int>{});
    QCOMPARE(editor.overflowText(), QString());
}

// A sentence's blank written with a brace missing is a note in the status
// bar, beside the overflow note, which it is not: the line prints as it is.
void TestEditorStatus::unmatchedBracesAreANote()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit.txt"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    editor::EditorWindow editor(services);
    editor.setFolder(dir.path());
    editor.show();
    editor.loadFile("unit.txt");
    auto *note = editor.findChild<QLabel *>("braceNote");
    QVERIFY(note);
    QCOMPARE(note->text(), QString());

    auto *box = editor.findChild<QPlainTextEdit *>("listTextBox");
    box->setFocus();
    QTextCursor cursor(box->document()->findBlockByNumber(13));
    cursor.movePosition(QTextCursor::EndOfBlock);
    box->setTextCursor(cursor);
    QTest::keyClicks(box, " {dogs/cats");
    QVERIFY2(note->text().contains("14行目"), qPrintable(note->text()));
    QCOMPARE(editor.overflowingLines(), QList<int>{});
    QTest::keyClicks(box, "}");
    QCOMPARE(note->text(), QString());
}

void TestEditorStatus::notesClearOnTheNextEditOrUndo_data()
{
    QTest::addColumn<QString>("done");  // what put its note in the status bar
    QTest::addColumn<QString>("then");
    QTest::newRow("saved, then typing") << "saved" << "typing";
    QTest::newRow("saved, then Backspace") << "saved" << "Backspace";
    QTest::newRow("pasted, then typing") << "pasted" << "typing";
    QTest::newRow("pasted, then Ctrl+Z") << "pasted" << "Ctrl+Z";
}

// 保存しました and 貼り付けました say what was just done; once the teacher
// edits or undoes, they are old news and the status bar is cleared. Loading
// another list is no edit and leaves the note.
void TestEditorStatus::notesClearOnTheNextEditOrUndo()
{
    QFETCH(QString, done);
    QFETCH(QString, then);
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit.txt"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    editor::EditorWindow editor(services);
    editor.setFolder(dir.path());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *box = editor.findChild<QPlainTextEdit *>("listTextBox");
    if (done == "saved")  // as the window the save restarted shows it
        editor.showStatus(QString("「%1」を保存しました。").arg(dir.filePath("unit.txt")));
    editor.loadFile("unit.txt");
    if (done == "pasted")
        editor.pasteTable("ねこ\tcat\nいぬ\tdog\n");
    const QString note = editor.statusText();
    QVERIFY2(note.endsWith(done == "saved" ? "を保存しました。" : "組を貼り付けました。"), qPrintable(note));
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    if (then == "typing") {
        QTest::keyClicks(box, "x");
    } else if (then == "Backspace") {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(box->toPlainText().startsWith("H1\nH2\nH3\nQ4\n"));  // the paste taken back
    }
    QCOMPARE(editor.statusText(), QString());
    QVERIFY(editor.findChild<QLabel *>("statusText")->toolTip().isEmpty());
}

QTEST_MAIN(TestEditorStatus)
#include "tst_editor_status.moc"
