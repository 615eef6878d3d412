// The word-list editor window driven as a teacher drives it, with scripted
// questions: loading, re-ordering, typing, saving, deleting.
#include "editor/editor_window_test.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "editor/editor_window.h"
#include "editor/word_list_file.h"
#include "platform/interface_language.h"
#include "printing/fonts.h"
#include "wordlist/reordering.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using editor::EditorWindow;
using namespace testfiles;
using namespace editorwindowtest;

// Each slot builds its own EditorWindow over a fresh ScriptedServices, so no message box really
// opens: each message the window would show is appended to scriptedMessages.shown, and each Yes/No
// question takes its answer from the front of scriptedMessages.nextAnswers, which a slot fills
// just before the action that asks.
class TestEditorWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void opensEmpty();
    void designedSizeShowsEverything();
    void loadFillsBothBoxes();
    void aLoadedTextIsLaidOutForTheViewItGets_data();
    void aLoadedTextIsLaidOutForTheViewItGets();
    void reorderReplacesUnsavedTextOnYes();
    void filesBiggerThanAnyListAreRefusedUnread_data();
    void filesBiggerThanAnyListAreRefusedUnread();
    void reorderSetsTheNameOnceTheFileIsOpened_data();
    void reorderSetsTheNameOnceTheFileIsOpened();
    void unsavedTextIsNotThrownAwayUnasked_data();
    void unsavedTextIsNotThrownAwayUnasked();
    void tabLeavesTheEditBox();
    void reorderThenSaveReplacesTheFile();
    void typedJapaneseIsSavedAsShiftJis();
    void unchangedLoadAndSaveKeepsTheBytes_data();
    void unchangedLoadAndSaveKeepsTheBytes();
    void damagedBytesAreNamedAndNeverSavedUnseen();
    void answeringNoChangesNothing();
    void saveFailures_data();
    void saveFailures();
    void deleteThenRestart();
    void deleteOfAMissingName();

private:
    // Lives as long as the test object, so the directory handed to XDG_DATA_HOME stays in place
    // for every slot and is removed only when the run ends.
    QTemporaryDir m_home;
};

void TestEditorWindow::initTestCase()
{
    // Set before any window is created, so anything the program places under the XDG data location
    // goes to this throwaway directory and not to the real home.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    // Registered once for the whole run, before any window is built, so the pixel checks below
    // (window geometry, line widths) are all measured with the same fonts.
    printing::registerFontSubstitutions();
}

void TestEditorWindow::opensEmpty()
{
    ScriptedServices services;
    EditorWindow w(services);
    // The expected strings are the Japanese interface's; with nothing loaded both boxes are empty
    // and the folder starts at the process's current directory.
    QCOMPARE(w.windowTitle(), QString("データの編集"));
    QCOMPARE(w.fileNameBox(), QString());
    QCOMPARE(w.editText(), QString());
    QCOMPARE(w.folder(), QDir::currentPath());
    QCOMPARE(w.findChild<QAbstractButton *>("backButton")->text(), QString("戻る(&X)"));
    QCOMPARE(w.findChild<QAbstractButton *>("deleteButton")->toolTip(), QString("上のファイル名のデータを削除します。"));
}

void TestEditorWindow::designedSizeShowsEverything()
{
    // On a screen with room the window opens whole: every control and the
    // status bar under them, nothing to scroll.
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *area = w.findChild<QScrollArea *>("windowScrollArea");
    QVERIFY(area);
    // A maximum of 0 on both bars means the content fits the viewport and nothing scrolls.
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    // The scroll area's widget sits at the origin at its designed size, 594 by 386.
    QCOMPARE(area->widget()->geometry(), QRect(0, 0, 594, 386));
    const QRect bar = w.findChild<QStatusBar *>("statusBar")->geometry();
    // QRect::bottom() is the last pixel row, so the bar must start at or below the scroll area's
    // last row and end inside the window.
    QVERIFY2(bar.top() >= area->geometry().bottom() && bar.bottom() < w.height(),
             qPrintable(QString("status bar %1..%2 in %3").arg(bar.top()).arg(bar.bottom()).arg(w.height())));
}

void TestEditorWindow::loadFillsBothBoxes()
{
    QTemporaryDir dir;
    // The source uses LF line ends, so the box text is expected to match the bytes directly.
    writeBytes(dir.filePath("unit.txt"), joinLines(taggedLines(23), "\n"));
    ScriptedServices services;
    EditorWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("unit.txt");
    QCOMPARE(w.fileNameBox(), QString("unit.txt"));
    QCOMPARE(w.editText(), QString::fromLatin1(joinLines(taggedLines(23), "\n")));
    // Loading also writes a working copy, mirovela.da1, into the same folder with CRLF line ends
    // and a trailing CRLF, although the source had LF; no vela.da1 is made.
    QCOMPARE(readBytes(dir.filePath("mirovela.da1")), joinLines(taggedLines(23), "\r\n") + "\r\n");
    QVERIFY(!QFile::exists(dir.filePath("vela.da1")));
}

void TestEditorWindow::aLoadedTextIsLaidOutForTheViewItGets_data()
{
    // The files loaded one after another: a short list, 2,000 lines (taller
    // than the box), one line of 20,000 characters; the last one is checked.
    QTest::addColumn<QStringList>("loads");
    // Whether the last file loaded is tall enough that the vertical bar must end up shown.
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("a list") << QStringList{"list"} << false;
    QTest::newRow("many lines") << QStringList{"many"} << true;
    QTest::newRow("many lines after a list") << QStringList{"list", "many"} << true;
    QTest::newRow("a list after many lines") << QStringList{"many", "list"} << false;
    QTest::newRow("many lines after many lines") << QStringList{"many", "many"} << true;
    // The 20,000-character file is a single line, so it must not leave the vertical bar shown by
    // the 2,000-line file loaded before it.
    QTest::newRow("a long line after many lines") << QStringList{"many", "long"} << false;
    QTest::newRow("many lines after a long line") << QStringList{"long", "many"} << true;
}

void TestEditorWindow::aLoadedTextIsLaidOutForTheViewItGets()
{
    // The box shows the scroll bar a tall text needs before the text goes in
    // (see editor/edit_box_text.cpp): whatever the text before, the bar ends
    // as the text needs it, the lines are laid out for the view's final
    // width, and the load is no edit.
    QFETCH(QStringList, loads);
    QFETCH(bool, scrolls);
    QTemporaryDir dir;
    writeBytes(dir.filePath("list.txt"), joinLines(taggedLines(5), "\r\n"));
    writeBytes(dir.filePath("many.txt"), joinLines(taggedLines(2000), "\r\n"));
    writeBytes(dir.filePath("long.txt"), QByteArray(20000, 'w') + "\r\n");
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setFolder(dir.path());
    auto *box = w.findChild<QPlainTextEdit *>("listTextBox");
    // Text is typed before each load so the discard question is asked each time; the single
    // scripted Yes is consumed by that question.
    for (const QString &name : std::as_const(loads)) {
        typeText(box, "書きかけ");
        services.scriptedMessages.nextAnswers = {true};  // throw the typing away
        w.loadFile(name + ".txt");
    }
    // The box holds only the last file, with its CRLF line ends turned into LF.
    QCOMPARE(w.editText(), QString::fromLatin1(readBytes(dir.filePath(loads.last() + ".txt")).replace("\r\n", "\n")));
    QApplication::processEvents();  // a bar no longer needed is hidden once the box lays itself out
    QScrollBar *bar = box->verticalScrollBar();
    // Whatever policy the load sets while filling the box, it must end at ScrollBarAsNeeded.
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(bar->maximum() > 0, scrolls);
    QCOMPARE(bar->isVisible(), scrolls);
    const QTextLayout *first = box->document()->firstBlock().layout();
    // One line filling the viewport less the document margin on each side shows the text was laid
    // out at the final width; a 500 px viewport with a 4 px margin gives 492.
    QCOMPARE(first->lineCount(), 1);
    QCOMPARE(first->lineAt(0).width(), box->viewport()->width() - 2 * box->document()->documentMargin());
    // Neither modified nor undoable: the load replaced the document without leaving an edit the
    // teacher could undo.
    QVERIFY(!box->document()->isModified());
    QVERIFY(!box->document()->isUndoAvailable());
}

void TestEditorWindow::reorderReplacesUnsavedTextOnYes()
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
    // A different name is typed so the test can see that re-ordering works on the file selected in
    // the list and puts that file's name back.
    setName(w, "other.txt");
    services.scriptedMessages.nextAnswers = {true};
    pressButton(w, "reorderButton");
    // Only the discard question is shown; a successful re-order says nothing else.
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown.first().text, platform::translated(editor::kDiscardQuestion));
    QCOMPARE(w.fileNameBox(), QString("unit.txt"));
    QVERIFY(!w.editText().contains("書きかけ"));
    QCOMPARE(w.editText().split('\n').mid(0, 3), QStringList({"H1", "H2", "H3"}));
    // After the re-order the box and the working copy hold the same lines, the working copy with
    // CRLF ends.
    QCOMPARE(w.editText() + "\n", QString::fromLatin1(readBytes(dir.filePath("mirovela.da1"))).replace("\r\n", "\n"));
}

void TestEditorWindow::filesBiggerThanAnyListAreRefusedUnread_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The size as the refusal prints it; an empty string means the file is expected to open.
    QTest::addColumn<QString>("size");  // as the refusal names it; empty: opened
    constexpr int kib = 1024;
    // Exactly 65,536 bytes is still opened, and the next row adds one byte to be refused, so the
    // limit is inclusive.
    QTest::newRow("64 KiB of line ends: opened") << QByteArray(64 * kib, '\n') << "";
    // Each repeat is 10 bytes, so 6,553 repeats make 65,530 bytes, just under the limit, with real
    // text in every line.
    QTest::newRow("64 KiB of text lines: opened") << QByteArray("apple,\x82\xe8\r\n").repeated(64 * kib / 10) << "";
    // 65,537 bytes print as "64.0 KiB": the size is shown with one decimal, so a byte over the
    // limit still reads as 64.0.
    QTest::newRow("a byte over: refused") << QByteArray(64 * kib + 1, '\n') << "64.0 KiB";
    QTest::newRow("1 MiB in one line: refused") << QByteArray(1024 * kib, 'a') << "1.0 MiB";
    QTest::newRow("3.5 MiB: refused") << QByteArray(3584 * kib, '\n') << "3.5 MiB";
}

// A file far bigger than any word list (chosen by mistake) is not read: the
// teacher is told its size and that it is no word list, and the window, the
// file list, the working copy and the folder stay as they were.
void TestEditorWindow::filesBiggerThanAnyListAreRefusedUnread()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, size);
    const bool refused = !size.isEmpty();
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit.txt"), joinLines(taggedLines(23), "\r\n"));
    writeBytes(dir.filePath("big.dat"), bytes);
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit.txt");
    // Unsaved typing would normally trigger the discard question; the refusal must come first, so
    // no question is shown at all.
    if (refused)  // unsaved typing: the refusal comes before any question
        typeText(w.findChild<QPlainTextEdit *>("listTextBox"), "書きかけ");
    const QString textBefore = w.editText();
    const QByteArray workingCopy = readBytes(dir.filePath("mirovela.da1"));
    // Hidden files are listed too, so a stray hidden file written by the refused load would also
    // be caught.
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(services.scriptedMessages.shown.isEmpty());

    clickFile(w, "big.dat");
    if (!refused) {
        QVERIFY(services.scriptedMessages.shown.isEmpty());
        QCOMPARE(w.fileNameBox(), QString("big.dat"));
        // As many line ends in the box as in the file: the whole file was loaded, not a prefix.
        QCOMPARE(w.editText().count('\n'), bytes.count('\n'));  // every line, in the box
        return;
    }
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const auto said = services.scriptedMessages.shown.first();
    QCOMPARE(said.icon, platform::MessagePort::Icon::Warning);
    // The refusal names the full path, the file's size, that it is not a word list, and the 64 KiB
    // limit.
    QVERIFY2(said.text.contains(dir.filePath("big.dat")) && said.text.contains(size)
                 && said.text.contains("ワードリストではありません") && said.text.contains("64 KiB"),
             qPrintable(said.text));
    QCOMPARE(w.editText(), textBefore);
    QCOMPARE(w.fileNameBox(), QString("unit.txt"));
    // The list's current item is unit.txt again, although big.dat was clicked.
    QCOMPARE(w.findChild<QListView *>("fileList")->currentIndex().data().toString(), QString("unit.txt"));
    QCOMPARE(readBytes(dir.filePath("mirovela.da1")), workingCopy);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QCOMPARE(readBytes(dir.filePath("big.dat")), bytes);

    // The same refusal in an English interface.
    platform::installInterfaceLanguage(platform::InterfaceLanguage::English);
    // Calling loadFile directly, without the list, is refused in the same way.
    w.loadFile("big.dat");
    platform::installInterfaceLanguage(platform::InterfaceLanguage::Japanese);
    QCOMPARE(services.scriptedMessages.shown.size(), 2);
    QVERIFY2(services.scriptedMessages.shown.last().text.contains("is not a word list")
                 && services.scriptedMessages.shown.last().text.contains(size),
             qPrintable(services.scriptedMessages.shown.last().text));
    QCOMPARE(w.editText(), textBefore);
}

void TestEditorWindow::reorderSetsTheNameOnceTheFileIsOpened_data()
{
    QTest::addColumn<bool>("loadedHere");  // the editor's working copy is there
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<bool>("fails");
    // With no working copy in the folder the re-order fails and the typed name is left as it was.
    QTest::newRow("nothing loaded in the folder: the name is kept") << false << "unit.txt" << "typed.txt" << true;
    // A 20-line file is opened but fails the re-order; its name is still set because the file was
    // opened.
    QTest::newRow("a selected file too short: its name") << true << "short.txt" << "short.txt" << true;
    QTest::newRow("re-ordered: the selected file's name") << true << "unit.txt" << "unit.txt" << false;
}

void TestEditorWindow::reorderSetsTheNameOnceTheFileIsOpened()
{
    QFETCH(bool, loadedHere);
    QFETCH(QString, selected);
    QFETCH(QString, nameAfter);
    QFETCH(bool, fails);
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit.txt"), joinLines(taggedLines(23), "\r\n"));
    writeBytes(dir.filePath("short.txt"), joinLines(taggedLines(20), "\r\n"));
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, selected);
    // Removing the working copy after the load makes the folder look as if nothing had been loaded
    // here.
    if (!loadedHere)
        QVERIFY(QFile::remove(dir.filePath("mirovela.da1")));
    // A different name is typed so the test can see whether re-ordering replaced it.
    setName(w, "typed.txt");
    pressButton(w, "reorderButton");
    QCOMPARE(w.fileNameBox(), nameAfter);
    QCOMPARE(services.scriptedMessages.shown.size(), fails ? 1 : 0);
    // The failure message begins with the fixed translated text; the reason follows after it.
    if (fails)
        QVERIFY(services.scriptedMessages.shown.first().text.startsWith(platform::translated(wordlist::kReorderFailureMessage)));
    if (selected == "short.txt")  // the reason, on the line after the fixed text
        QVERIFY2(services.scriptedMessages.shown.first().text.endsWith("23行ではありません（20行）"),
                 qPrintable(services.scriptedMessages.shown.first().text));
}

void TestEditorWindow::unsavedTextIsNotThrownAwayUnasked_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("typing");  // empty: nothing typed, so nothing to ask
    QTest::addColumn<bool>("yes");
    // Six ways of leaving or replacing the text, each with three cases, make eighteen rows.
    for (const char *way : {"a click on another file", "a keyboard selection", "re-ordering", "戻る", "Esc",
                            "the title-bar close"}) {
        QTest::addRow("%s, nothing typed", way) << way << "" << true;
        QTest::addRow("%s, typed, No", way) << way << "書きかけ" << false;
        QTest::addRow("%s, typed, Yes", way) << way << "書きかけ" << true;
    }
}

void TestEditorWindow::unsavedTextIsNotThrownAwayUnasked()
{
    QFETCH(QString, way);
    QFETCH(QString, typing);
    QFETCH(bool, yes);
    QTemporaryDir dir;
    writeBytes(dir.filePath("a.txt"), joinLines(taggedLines(23), "\r\n"));
    writeBytes(dir.filePath("b.txt"), "second\r\n");
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    // The window must be active so the key clicks and the close reach it.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.setFolder(dir.path());
    auto *files = w.findChild<QListView *>("fileList");
    auto *box = w.findChild<QPlainTextEdit *>("listTextBox");
    clickFile(w, "a.txt");
    if (!typing.isEmpty())
        typeText(box, typing);
    const QString textBefore = w.editText();
    const QByteArray workingCopyBefore = readBytes(dir.filePath("mirovela.da1"));
    // Earlier messages are cleared so only what the action shows is counted; one answer is
    // scripted for the one possible question.
    services.scriptedMessages.shown.clear();
    services.scriptedMessages.nextAnswers = {yes};

    if (way == "a click on another file")
        clickFile(w, "b.txt");
    else if (way == "a keyboard selection")
        QTest::keyClick(files, Qt::Key_Down);
    else if (way == "re-ordering")
        pressButton(w, "reorderButton");
    else if (way == "戻る")
        pressButton(w, "backButton");
    else if (way == "Esc")
        QTest::keyClick(box, Qt::Key_Escape);
    else if (way == "the title-bar close")
        w.close();

    const auto &shown = services.scriptedMessages.shown;
    if (typing.isEmpty()) {
        QCOMPARE(shown.size(), 0);
    } else {
        QCOMPARE(shown.size(), 1);
        // The discard question is a plain question box: exact text, the program's title as
        // caption, no icon.
        QCOMPARE(shown.first().text, QString("編集中のワードリストは保存されていません。破棄しますか？"));
        QCOMPARE(shown.first().caption, QString("mirovela"));
        QCOMPARE(shown.first().icon, platform::MessagePort::Icon::None);
        QVERIFY(shown.first().question);
    }
    // The names selected after the action, to check whether the list moved.
    const QStringList selected = [&] {
        QStringList names;
        for (const QModelIndex &index : files->selectionModel()->selectedIndexes())
            names << index.data().toString();
        return names;
    }();
    if (!typing.isEmpty() && !yes) {
        // Everything as it was: text, name, list, working copy and window.
        QCOMPARE(w.editText(), textBefore);
        QCOMPARE(w.fileNameBox(), QString("a.txt"));
        QCOMPARE(selected, QStringList{"a.txt"});
        QCOMPARE(readBytes(dir.filePath("mirovela.da1")), workingCopyBefore);
        QVERIFY(w.isVisible());
        // A result of 0 means the window was not finished with any code.
        QCOMPARE(w.result(), 0);
        return;
    }
    // Otherwise the command runs as it always does.
    if (way == "a click on another file" || way == "a keyboard selection") {
        QCOMPARE(w.editText(), QString("second\n"));
        QCOMPARE(w.fileNameBox(), QString("b.txt"));
        QCOMPARE(selected, QStringList{"b.txt"});
    } else if (way == "re-ordering") {
        // With typing and Yes the typed words are gone; with nothing typed there is nothing to
        // check.
        QVERIFY(typing.isEmpty() || !w.editText().contains(typing));
        QCOMPARE(w.editText().split('\n').mid(0, 3), QStringList({"H1", "H2", "H3"}));
        // The re-order rewrote the working copy.
        QVERIFY(readBytes(dir.filePath("mirovela.da1")) != workingCopyBefore);
    } else if (way == "戻る" || way == "Esc") {
        // 戻る and Esc finish with Back, the title-bar close with Closed, so callers can tell them
        // apart.
        QCOMPARE(w.result(), int(EditorWindow::Back));
        QVERIFY(!w.isVisible());
    } else {
        QCOMPARE(w.result(), int(EditorWindow::Closed));
        QVERIFY(!w.isVisible());
    }
}

void TestEditorWindow::tabLeavesTheEditBox()
{
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *box = w.findChild<QPlainTextEdit *>("listTextBox");
    typeText(box, "apple");
    QCOMPARE(QApplication::focusWidget(), box);
    // Tab moves the focus out of the box instead of inserting a tab; the text stays "apple".
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget *>("backButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), box);
    // Backtab from the box goes to the delete button, the control before it in the focus chain.
    QTest::keyClick(box, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget *>("deleteButton"));
    QCOMPARE(w.editText(), QString("apple"));
}

void TestEditorWindow::reorderThenSaveReplacesTheFile()
{
    QTemporaryDir dir;
    const QByteArray original = joinLines(taggedLines(23), "\r\n");
    writeBytes(dir.filePath("unit.dat"), original);
    // A working copy from an earlier load is already there; clicking unit.dat replaces it, so the
    // re-order acts on unit.dat.
    writeBytes(dir.filePath("mirovela.da1"), "loaded before\r\n");
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit.dat");
    w.reorder();
    const QString reordered = w.editText();
    services.scriptedMessages.nextAnswers = {true};
    // Save asks first; the scripted Yes lets it write and finish with Restart.
    w.save();
    QCOMPARE(w.result(), int(EditorWindow::Restart));
    QCOMPARE(services.scriptedMessages.shown.first().text, QString("データを保存しますか？"));
    QCOMPARE(services.scriptedMessages.shown.first().caption, QString("mirovela"));
    const QByteArray saved = readBytes(dir.filePath("unit.dat"));
    QVERIFY(saved != original);
    // The file holds the re-ordered box text with LF turned into CRLF.
    QCOMPARE(saved, reordered.toLatin1().replace("\n", "\r\n"));
    // Same size as before: re-ordering moves lines without adding or dropping any.
    QCOMPARE(saved.size(), original.size());  // no line added
}

void TestEditorWindow::typedJapaneseIsSavedAsShiftJis()
{
    QTemporaryDir dir;
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    w.setFolder(dir.path());
    // The typed text is saved as Shift_JIS with a CRLF added, although no line end was typed.
    typeText(w.findChild<QPlainTextEdit *>("listTextBox"), QString::fromUtf8("りんご〜"));
    // A non-ASCII file name is written as given.
    setName(w, "新しい.txt");
    services.scriptedMessages.nextAnswers = {true};
    pressButton(w, "saveButton");
    QCOMPARE(w.result(), int(EditorWindow::Restart));
    QCOMPARE(readBytes(dir.filePath("新しい.txt")), QByteArray("\x82\xe8\x82\xf1\x82\xb2\x81\x60\r\n"));
}

void TestEditorWindow::unchangedLoadAndSaveKeepsTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lengthNote");
    QList<QByteArray> utf8Lines = taggedLines(23);
    // UTF-8 lines with full-width characters, so loading must detect UTF-8 and saving must keep
    // it.
    utf8Lines[0] = QString("５年　英語").toUtf8();
    utf8Lines[3] = QString("ねこ 〜").toUtf8();
    const QByteArray utf8 = joinLines(utf8Lines, "\r\n");
    QTest::newRow("UTF-8") << utf8 << "";
    // The UTF-8 byte-order mark must survive the round trip.
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + utf8 << "";
    // 纊 has two code page 932 forms; the list keeps the one it had.
    QList<QByteArray> sjisLines = taggedLines(20);
    sjisLines[1] = "\xFA\x5C \xED\x40";
    // A 20-line list loads with a note on its length but no message, and still saves unchanged.
    QTest::newRow("Shift_JIS, 20 lines") << joinLines(sjisLines, "\r\n") << "23行ではありません（20行）";
}

void TestEditorWindow::unchangedLoadAndSaveKeepsTheBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, lengthNote);
    QTemporaryDir dir;
    writeBytes(dir.filePath("list.txt"), bytes);
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "list.txt");
    // The note is empty for 23 lines and otherwise gives the line count.
    QCOMPARE(w.lengthNote(), lengthNote);
    QVERIFY(services.scriptedMessages.shown.isEmpty());
    services.scriptedMessages.nextAnswers = {true};
    w.save();
    QCOMPARE(w.result(), int(EditorWindow::Restart));
    // Identical bytes: encoding, mark, line ends and the code page form of each character are all
    // kept.
    QCOMPARE(readBytes(dir.filePath("list.txt")), bytes);
}

void TestEditorWindow::damagedBytesAreNamedAndNeverSavedUnseen()
{
    QTemporaryDir dir;
    QList<QByteArray> lines = taggedLines(23);
    // The first line holds bytes that cannot be decoded.
    lines[0] = "\x81\x20\xFF\xFE\x80\xA0\xFD";
    const QByteArray damaged = joinLines(lines, "\r\n");
    writeBytes(dir.filePath("old.dat"), damaged);
    ScriptedServices services;
    EditorWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "old.dat");
    // Said when it loads, with the line.
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    // The message begins by naming the line, 1行目.
    QVERIFY2(services.scriptedMessages.shown.first().text.startsWith("1行目"), qPrintable(services.scriptedMessages.shown.first().text));

    // A save that still holds the damaged place is refused and writes nothing.
    services.scriptedMessages.nextAnswers = {true};
    // Save is refused while the undecodable bytes remain: result 0, the line named, and the file
    // unchanged.
    w.save();
    QCOMPARE(w.result(), 0);
    QVERIFY2(services.scriptedMessages.shown.last().text.contains("1行目に、読み込めなかったバイト"),
             qPrintable(services.scriptedMessages.shown.last().text));
    QCOMPARE(readBytes(dir.filePath("old.dat")), damaged);

    // Once the teacher rewrites the line, the rest keeps its bytes.
    auto *box = w.findChild<QPlainTextEdit *>("listTextBox");
    // Ctrl+Home then Shift+End selects the whole first line, and the typing replaces it.
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    typeText(box, "H1");
    services.scriptedMessages.nextAnswers = {true};
    w.save();
    QCOMPARE(w.result(), int(EditorWindow::Restart));
    // The saved file equals the undamaged one, so every other line kept its bytes and H1 is the
    // first tagged line.
    QCOMPARE(readBytes(dir.filePath("old.dat")), joinLines(taggedLines(23), "\r\n"));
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
    // Two No answers: one for the save question, one for the delete question.
    services.scriptedMessages.nextAnswers = {false, false};
    w.save();
    w.remove();
    QCOMPARE(services.scriptedMessages.shown.size(), 2);
    QCOMPARE(services.scriptedMessages.shown.at(0).text, QString("データを保存しますか？"));
    // Only the first line of the delete question is compared.
    QCOMPARE(services.scriptedMessages.shown.at(1).text.section('\n', 0, 0), QString("データを削除していいですか？"));
    for (const auto &question : services.scriptedMessages.shown) {
        QCOMPARE(question.caption, QString("mirovela"));
        QCOMPARE(question.icon, platform::MessagePort::Icon::None);  // plain Yes/No boxes
        QVERIFY(question.question);
    }
    // After two No answers the file, the name, the typed text and the result are all unchanged.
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
    // An empty name and a folder name both fail with the same path message.
    QTest::newRow("empty name") << "" << "text" << "パスが見つからないか、保存するファイル名が正しくありません";
    QTest::newRow("a folder's name") << ".." << "text" << "パスが見つからないか、保存するファイル名が正しくありません";
    // The message names the line and the first character Shift_JIS cannot hold.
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
    // The save question, then the failure message.
    QCOMPARE(services.scriptedMessages.shown.size(), 2);
    QVERIFY2(services.scriptedMessages.shown.at(1).text.contains(message), qPrintable(services.scriptedMessages.shown.at(1).text));
    QCOMPARE(w.result(), 0);  // the editor stays as it was
    QCOMPARE(w.editText(), text);
    // Nothing was written, not even a hidden or working file.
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
    // A delete answered Yes finishes with Restart.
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
    // The delete question, then the failure message.
    QCOMPARE(services.scriptedMessages.shown.size(), 2);
    QCOMPARE(services.scriptedMessages.shown.at(1).text, QString("パスが見つからないか、削除するファイル名が正しくありません"));
    QCOMPARE(services.scriptedMessages.shown.at(1).caption, QString("mirovela"));
    QCOMPARE(w.result(), 0);
}

// Creates the QApplication the window tests need and runs each slot in turn.
QTEST_MAIN(TestEditorWindow)
#include "tst_editor_window.moc"
