// The editor says what it did: after 保存 or 削除 the next editor window
// names the file in its status bar, and the delete question names it first.
// While the teacher types, lines that will not fit are marked beside them.
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "app/app_flow.h"
#include "editor/editor_window.h"
#include "editor/word_list_file.h"
#include "platform/interface_language.h"
#include "printing/fonts.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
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
    void sentenceListsAreCheckedForSheet4_data();
    void sentenceListsAreCheckedForSheet4();
    void notesFitTheStatusBar();
};

namespace {

// A list for sheet 4: its answers are sentences.
QList<QByteArray> sentenceLines()
{
    QList<QByteArray> lines = {"英語の文", "Unit 3", "絵を見て、英語の文を書きましょう。"};
    for (int i = 1; i <= 10; ++i)
        lines.append("わたしは" + QByteArray::number(i) + "ばんめのくだものがすきです。");
    const char *answers[] = {"I like {apples/bananas/grapes}.", "I want to go to {Italy/France/Kenya}.",
                             "What do you want to be?", "I want to be a teacher.", "My favorite season is summer.",
                             "I can swim fast.", "Let's play soccer together.", "I went to the zoo yesterday.",
                             "This is my best friend Ken.", "Where do you live?"};
    for (const char *answer : answers)
        lines.append(answer);
    return lines;
}

}  // namespace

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

void TestEditorStatus::sentenceListsAreCheckedForSheet4_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("日本語") << false;
    QTest::newRow("English") << true;
}

// A list of sentences is meant for sheet 4: its answers, far too long for
// sheets 1 to 3, are not marked; the note says once, as information, that
// the list is checked as sheet 4 prints it. A word list's long answer is
// still marked.
void TestEditorStatus::sentenceListsAreCheckedForSheet4()
{
    QFETCH(bool, english);
    platform::installInterfaceLanguage(english ? platform::InterfaceLanguage::English
                                               : platform::InterfaceLanguage::Japanese);
    const auto japaneseAgain =
        qScopeGuard([] { platform::installInterfaceLanguage(platform::InterfaceLanguage::Japanese); });
    QTemporaryDir dir;
    writeBytes(dir.filePath("sentences.txt"), joinLines(sentenceLines(), "\r\n"));
    QList<QByteArray> words = taggedLines(23);
    words[22] = "watermelon watermelon watermelon watermelon";
    writeBytes(dir.filePath("words.txt"), joinLines(words, "\r\n"));
    ScriptedServices services;
    editor::EditorWindow editor(services);
    editor.setFolder(dir.path());
    editor.show();
    editor.loadFile("sentences.txt");
    auto *note = editor.findChild<QLabel *>("braceNote");
    QCOMPARE(editor.overflowingLines(), QList<int>{});
    QCOMPARE(editor.overflowText(), QString());
    QCOMPARE(note->text(), english ? QString("The answers are sentences: checked as for sheet 4")
                                   : QString("答えが文のため、用紙４（文）として確かめています"));
    QVERIFY(note->isVisible());
    QVERIFY(!editor.findChild<QLabel *>("overflowNote")->isVisible());

    editor.loadFile("words.txt");
    QCOMPARE(editor.overflowingLines(), QList<int>{23});
    QCOMPARE(note->text(), QString());
    QVERIFY(!note->isVisible());
}

// However long the notes, the status bar stays inside the window, and each
// note shows the lines it names (its end gives way, its tooltip keeps it whole).
void TestEditorStatus::notesFitTheStatusBar()
{
    QTemporaryDir dir;
    QList<QByteArray> lines = sentenceLines();
    lines[1] = QString(40, QChar(0x3042)).toUtf8();  // a heading too long even on two lines: cut
    lines[14] = "I want to go to {Italy/France/Kenya.";
    writeBytes(dir.filePath("unit.txt"), joinLines(lines, "\r\n"));
    ScriptedServices services;
    editor::EditorWindow editor(services);
    editor.setFolder(dir.path());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.loadFile("unit.txt");
    QVERIFY2(editor.overflowText().contains("2行目"), qPrintable(editor.overflowText()));
    const QList<QLabel *> notes = {editor.findChild<QLabel *>("overflowNote"), editor.findChild<QLabel *>("braceNote")};
    for (QLabel *label : notes) {
        QVERIFY(label->isVisible());
        QCOMPARE(label->toolTip(), label->text());
        const QRect place(label->mapTo(&editor, QPoint(0, 0)), label->size());
        QVERIFY2(editor.rect().contains(place), qPrintable(label->objectName()));
        const QString shown = label->fontMetrics().elidedText(label->text(), Qt::ElideRight, label->contentsRect().width());
        QVERIFY2(shown.contains(label == notes[0] ? "2行目" : "15行目"), qPrintable(shown));
    }
    QVERIFY(notes[1]->text().startsWith("{ } の組が合わない行：15行目"));
    QVERIFY(notes[1]->text().contains("答えが文のため"));
}

QTEST_MAIN(TestEditorStatus)
#include "tst_editor_status.moc"
