// The editor's text box (Qt's QPlainTextEdit as the editor sets it up) as a
// teacher uses it, on the offscreen platform: keys and the window's keys,
// undo, the input method with its preedit, the clipboard and the menu,
// dropped text, a screen reader's view, and the text teachers type and
// paste (Windows line ends, emoji) with the caret where it belongs.
#include "common/scripted_services.h"
#include "editor/editor_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTimer>
#include <QtTest>

namespace {

void commit(QWidget *box, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

// How many pixels of the view are dark: text drawn there.
int inkIn(QWidget *view)
{
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

}  // namespace

class TestEditBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keysMoveAndSelect_data();
    void keysMoveAndSelect();
    void keysEdit_data();
    void keysEdit();
    void undoTakesBackATypedWord();
    void theBoxKeepsItsKeysFromTheWindowsShortcuts_data();
    void theBoxKeepsItsKeysFromTheWindowsShortcuts();
    void inputMethodComposesAtTheCaret();
    void clipboardKeysAndMenu();
    void droppedTextLandsWhereItIsDropped();
    void caretAfterAPasteWithWindowsLineEnds();
    void backspaceAfterAnEmojiTakesItWhole();
    void theCaretNeverStandsInsideASurrogatePair();
    void screenReaderReadsTheText();
    void aLongLineDrawsAsItReadsAfterEdits_data();
    void aLongLineDrawsAsItReadsAfterEdits();

private:
    ScriptedServices m_services;
    std::unique_ptr<editor::EditorWindow> m_window;
    QPlainTextEdit *m_box = nullptr;
    int position() const { return m_box->textCursor().position(); }
    int anchor() const { return m_box->textCursor().anchor(); }
    void start(const QString &text, int at)
    {
        m_box->setPlainText(text);
        QTextCursor cursor(m_box->document());
        cursor.setPosition(at);
        m_box->setTextCursor(cursor);
    }
};

void TestEditBox::init()
{
    m_window = std::make_unique<editor::EditorWindow>(m_services);
    m_box = m_window->findChild<QPlainTextEdit *>("listTextBox");
    QVERIFY(m_box);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_box);
}

void TestEditBox::cleanup()
{
    m_window.reset();
    m_services.scriptedMessages.shown.clear();
}

void TestEditBox::keysMoveAndSelect_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("anchor");
    // "abc\ndefgh\n\nxyz": lines start at 0, 4, 10 and 11.
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("Right over a line end") << 3 << int(Qt::Key_Right) << none << 1 << 4 << 4;
    QTest::newRow("Left stops at the start") << 1 << int(Qt::Key_Left) << none << 3 << 0 << 0;
    QTest::newRow("Down keeps the column through an empty line") << 6 << int(Qt::Key_Down) << none << 2 << 13 << 13;
    QTest::newRow("Home") << 7 << int(Qt::Key_Home) << none << 1 << 4 << 4;
    QTest::newRow("End") << 5 << int(Qt::Key_End) << none << 1 << 9 << 9;
    QTest::newRow("Ctrl+End") << 1 << int(Qt::Key_End) << ctrl << 1 << 14 << 14;
    QTest::newRow("Ctrl+Home") << 12 << int(Qt::Key_Home) << ctrl << 1 << 0 << 0;
    QTest::newRow("Shift+Down selects lines") << 1 << int(Qt::Key_Down) << shift << 2 << 10 << 1;
    QTest::newRow("Shift+End selects to the line's end") << 5 << int(Qt::Key_End) << shift << 1 << 9 << 5;
}

void TestEditBox::keysMoveAndSelect()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, times);
    QFETCH(int, to);
    QFETCH(int, anchor);
    start("abc\ndefgh\n\nxyz", from);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(m_box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(position(), to);
    QCOMPARE(this->anchor(), anchor);
    QCOMPARE(m_box->toPlainText(), QString("abc\ndefgh\n\nxyz"));
}

void TestEditBox::keysEdit_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");  // 0: type "x"
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");
    QTest::newRow("typing over a selection across lines") << 1 << 6 << 0 << "axf" << 2;
    QTest::newRow("Enter splits the line") << 2 << 2 << int(Qt::Key_Return) << "ab\nc\ndef" << 3;
    QTest::newRow("Backspace at a line's start joins it") << 4 << 4 << int(Qt::Key_Backspace) << "abcdef" << 3;
    QTest::newRow("Delete at a line's end joins the next") << 3 << 3 << int(Qt::Key_Delete) << "abcdef" << 3;
    QTest::newRow("Backspace at the start does nothing") << 0 << 0 << int(Qt::Key_Backspace) << "abc\ndef" << 0;
    // Tab moves on to the next control rather than typing a tab into a line.
    QTest::newRow("Tab types nothing") << 1 << 1 << int(Qt::Key_Tab) << "abc\ndef" << 1;
}

void TestEditBox::keysEdit()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(int, caret);
    start("abc\ndef", anchor);
    QTextCursor cursor = m_box->textCursor();
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    m_box->setTextCursor(cursor);
    if (key == 0)
        QTest::keyClicks(m_box, "x");
    else
        QTest::keyClick(m_box, Qt::Key(key));
    QCOMPARE(m_box->toPlainText(), after);
    QCOMPARE(this->position(), caret);
    QCOMPARE(m_box->document()->isModified(), after != "abc\ndef");
}

void TestEditBox::undoTakesBackATypedWord()
{
    start("cat\n", 3);
    QTest::keyClicks(m_box, "s!");
    commit(m_box, "ねこ");
    QVERIFY(m_box->document()->isModified());
    // Ctrl+Z takes back what was typed, Ctrl+Y gives it again, and the
    // text undone to the loaded one counts as unchanged: leaving asks nothing.
    while (m_box->document()->isUndoAvailable())
        QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_box->toPlainText(), QString("cat\n"));
    QCOMPARE(position(), 3);
    QVERIFY(!m_box->document()->isModified());
    while (m_box->document()->isRedoAvailable())
        QTest::keyClick(m_box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_box->toPlainText(), QString("cats!ねこ\n"));
    QCOMPARE(position(), 7);
    // A typed word is one step, not a step for each letter.
    start("", 0);
    QTest::keyClicks(m_box, "apple");
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_box->toPlainText(), QString());
    m_window->back();
    QVERIFY(m_services.scriptedMessages.shown.isEmpty());
}

void TestEditBox::theBoxKeepsItsKeysFromTheWindowsShortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a letter") << int(Qt::Key_S) << int(Qt::NoModifier) << "s" << true;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "" << true;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << true;
    QTest::newRow("Alt+S presses the window's 保存(&S)") << int(Qt::Key_S) << int(Qt::AltModifier) << "s" << false;
    QTest::newRow("Ctrl+Shift+V pastes a table") << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                                 << "" << false;
    QTest::newRow("Esc goes back") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "" << false;
}

void TestEditBox::theBoxKeepsItsKeysFromTheWindowsShortcuts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, kept);
    start("abc", 1);
    QKeyEvent override(QEvent::ShortcutOverride, key, Qt::KeyboardModifiers(modifiers), text);
    override.ignore();
    QCoreApplication::sendEvent(m_box, &override);
    QCOMPARE(override.isAccepted(), kept);
}

void TestEditBox::inputMethodComposesAtTheCaret()
{
    start("apple\nりんご", 9);
    const int inkBefore = inkIn(m_box->viewport());
    // Mozc shows the reading underlined at the caret while the teacher types.
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    QInputMethodEvent composing(QStringLiteral("じゅーす"),
                                {{QInputMethodEvent::TextFormat, 0, 4, underlined},
                                 {QInputMethodEvent::Cursor, 4, 1, QVariant()}});
    QCoreApplication::sendEvent(m_box, &composing);
    QCOMPARE(m_box->toPlainText(), QString("apple\nりんご"));  // not in the text yet
    QVERIFY(!m_box->document()->isModified());
    QVERIFY2(inkIn(m_box->viewport()) > inkBefore, "the preedit is not drawn");
    // The input method sees the caret's line and places its window by the caret.
    QCOMPARE(m_box->inputMethodQuery(Qt::ImSurroundingText).toString(), QString("りんご"));
    QCOMPARE(m_box->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
    const QRect caret = m_box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(m_box->rect().contains(caret.center()));
    QVERIFY(caret.left() > QFontMetrics(m_box->font()).horizontalAdvance("りんご"));

    commit(m_box, QStringLiteral("ジュース"));
    QCOMPARE(m_box->toPlainText(), QString("apple\nりんごジュース"));
    QCOMPARE(position(), 13);
    QVERIFY(m_box->document()->isModified());
    // A commit that replaces text before the caret (a reconversion).
    QInputMethodEvent reconverted;
    reconverted.setCommitString(QStringLiteral("林檎"), -7, 3);
    QCoreApplication::sendEvent(m_box, &reconverted);
    QCOMPARE(m_box->toPlainText(), QString("apple\n林檎ジュース"));
}

void TestEditBox::clipboardKeysAndMenu()
{
    start("one\ntwo\n", 0);
    QTest::keyClick(m_box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(m_box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("one"));
    QTest::keyClick(m_box, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(m_box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("one\ntwo"));
    QCOMPARE(m_box->toPlainText(), QString("\n"));
    QGuiApplication::clipboard()->setText("a\r\nb");
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_box->toPlainText(), QString("a\nb\n"));

    // The box's menu offers what applies now, and the window's table paste
    // is on the same keys wherever the focus is.
    std::unique_ptr<QMenu> menu(m_box->createStandardContextMenu());
    QMap<QString, QAction *> actions;
    for (QAction *action : menu->actions())
        actions[action->objectName()] = action;
    QVERIFY2(actions.value("edit-undo") && actions.value("edit-undo")->isEnabled(), qPrintable(actions.keys().join(' ')));
    QVERIFY(actions.value("edit-copy") && !actions.value("edit-copy")->isEnabled());  // nothing selected
    auto *pasteTable = m_window->findChild<QAction *>("pasteTableAction");
    QVERIFY(pasteTable);
    QCOMPARE(pasteTable->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QGuiApplication::clipboard()->setText("ねこ\tcat\n");
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_box->toPlainText().split('\n').value(3), QString("ねこ"));
}

void TestEditBox::droppedTextLandsWhereItIsDropped()
{
    start("cat\ndog\n", 0);
    QMimeData data;
    data.setText("ねこ\r\n");
    const QPoint at(2, m_box->cursorRect(QTextCursor(m_box->document()->findBlockByNumber(1))).center().y());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_box->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_box->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_box->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(m_box->toPlainText(), QString("cat\nねこ\ndog\n"));
    m_box->undo();
    QCOMPARE(m_box->toPlainText(), QString("cat\ndog\n"));
}

// A list copied from a Windows program arrives with CR LF: each pair is one
// line end, and the caret stands after the pasted text, where typing goes on.
void TestEditBox::caretAfterAPasteWithWindowsLineEnds()
{
    start("H1\nH2\n", 3);
    QGuiApplication::clipboard()->setText("ねこ\r\nいぬ\r\n");
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_box->toPlainText(), QString("H1\nねこ\nいぬ\nH2\n"));
    QCOMPARE(position(), 9);
    QTest::keyClicks(m_box, "x");
    QCOMPARE(m_box->toPlainText(), QString("H1\nねこ\nいぬ\nxH2\n"));
}

void TestEditBox::backspaceAfterAnEmojiTakesItWhole()
{
    const QString text = QString::fromUtf8("go 🐶\n");
    start(text, 5);  // after the emoji's two UTF-16 units
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_box->toPlainText(), QString("go \n"));
    QCOMPARE(position(), 3);
    // Nothing half of a character is left that the save would refuse.
    for (const QChar c : m_box->toPlainText())
        QVERIFY(!c.isSurrogate());
}

void TestEditBox::theCaretNeverStandsInsideASurrogatePair()
{
    const QString text = QString::fromUtf8("a🐶b🍎\n");
    start(text, 0);
    auto insidePair = [&](int at) { return at > 0 && at < text.size() && text.at(at).isLowSurrogate(); };
    QList<int> visited;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(m_box, Qt::Key_Right);
        visited << position();
    }
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(m_box, Qt::Key_Left);
        visited << position();
    }
    QCOMPARE(visited, QList<int>({1, 3, 4, 6, 7, 6, 4, 3, 1, 0}));
    for (int at : std::as_const(visited))
        QVERIFY(!insidePair(at));
    // A click in the middle of the emoji puts the caret beside it, not inside.
    QTextCursor cursor(m_box->document());
    cursor.setPosition(1);
    const QRect before = m_box->cursorRect(cursor);
    cursor.setPosition(3);
    const QRect after = m_box->cursorRect(cursor);
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, QPoint((before.left() + after.left()) / 2, before.center().y()));
    QVERIFY2(!insidePair(position()), qPrintable(QString::number(position())));
    // Shift+Left from the end selects whole characters.
    start(text, 6);
    QTest::keyClick(m_box, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(m_box->textCursor().selectedText(), QString::fromUtf8("🍎"));
}

void TestEditBox::screenReaderReadsTheText()
{
    start("H1\nねこ cat\n", 4);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::EditableText);
    QCOMPARE(read->text(QAccessible::Name), QString("ワードリストの内容"));
    QVERIFY(read->state().editable && read->state().multiLine && read->state().focusable);
    QAccessibleTextInterface *text = read->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 10);
    QCOMPARE(text->cursorPosition(), 4);
    int start = 0, end = 0;
    QCOMPARE(text->textAtOffset(7, QAccessible::WordBoundary, &start, &end), QString("cat"));
    text->setSelection(0, 3, 5);
    QCOMPARE(m_box->textCursor().selectedText(), QString("ねこ"));
    QVERIFY(read->editableTextInterface());
    read->editableTextInterface()->replaceText(0, 2, "見出し");
    QCOMPARE(m_box->toPlainText(), QString("見出し\nねこ cat\n"));
}

void TestEditBox::aLongLineDrawsAsItReadsAfterEdits_data()
{
    // Edits of a line of 480 characters, far longer than any a sheet prints,
    // whose layout keeps its glyphs between layouts; at is where the caret
    // starts.
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("composing");  // left in the input method's preedit
    QTest::newRow("wide letters typed at its start") << 0 << QString::fromUtf8("ＷＷ") << 0 << QString();
    QTest::newRow("typed at its end") << 480 << QString("x") << 0 << QString();
    QTest::newRow("a letter deleted near its start") << 3 << QString() << int(Qt::Key_Backspace) << QString();
    QTest::newRow("split in two") << 240 << QString() << int(Qt::Key_Return) << QString();
    QTest::newRow("composed at its start") << 0 << QString() << 0 << QString::fromUtf8("りんご");
}

void TestEditBox::aLongLineDrawsAsItReadsAfterEdits()
{
    // Drawn after the edit, the box shows what it shows when the edited text
    // is put in fresh: no glyph of the line as it was stays on the screen.
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, composing);
    QString line;
    while (line.size() < 480)
        line += QString::fromUtf8("apple りんご ");
    line.truncate(480);
    start("H1\n" + line + "\nQ3\n", 3 + at);
    m_box->setCursorWidth(0);  // no caret, so that it cannot blink between the pictures
    const auto picture = [this] {
        QApplication::processEvents();
        return m_box->viewport()->grab().toImage();
    };
    const auto compose = [this, &composing] {
        if (composing.isEmpty())
            return;
        QInputMethodEvent preedit(composing, {});
        QCoreApplication::sendEvent(m_box, &preedit);
    };
    picture();  // drawn once before the edit
    if (!typed.isEmpty())
        commit(m_box, typed);
    if (key)
        QTest::keyClick(m_box, Qt::Key(key));
    const QImage beforeComposing = picture();
    compose();
    const QImage edited = picture();
    QVERIFY(inkIn(m_box->viewport()) > 100);
    QCOMPARE(edited == beforeComposing, composing.isEmpty());  // the preedit is drawn
    const int caret = position();
    const int scrolled = m_box->horizontalScrollBar()->value();

    start(m_box->toPlainText(), caret);
    compose();
    m_box->horizontalScrollBar()->setValue(scrolled);
    QCOMPARE(picture(), edited);
}

QTEST_MAIN(TestEditBox)
#include "tst_edit_box.moc"
