// The edit box as a teacher uses it, on the offscreen platform: keys, the
// input method with its preedit, the mouse, the clipboard, undo, a screen
// reader's view, and lists too large for Qt's text boxes.
#include "window_parts/list_edit_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QtTest>

using window_parts::ListEditBox;

namespace {

// Sends an input method event that carries only a commit string, as an input method does when it
// finishes a composition, so text such as "ねこ" reaches the box without key events.
void commit(QWidget *box, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

// How many pixels of the view are dark: text drawn there.
int inkIn(QWidget *view)
{
    // Converting to 8-bit grey makes qGray a plain brightness, and anything below the midpoint 128
    // counts as ink; callers only compare counts taken before and after a change, never an
    // absolute number.
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

}  // namespace

// init() runs before every slot, so each test gets a new, focused box of the same size.
class TestListEditBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void keysMoveAndSelect_data();
    void keysMoveAndSelect();
    void keysEdit_data();
    void keysEdit();
    void undoAndRedoKeys();
    void theBoxKeepsItsKeysFromTheWindowsShortcuts_data();
    void theBoxKeepsItsKeysFromTheWindowsShortcuts();
    void inputMethodComposesAtTheCaret();
    void clipboardKeysAndMenu();
    void mouseSetsTheCaretAndSelects();
    void droppedTextLandsWhereItIsDropped();
    void aMillionLinesScrollToTheCaret();
    void theEndOfAVeryLongLineIsDrawn();
    void screenReaderReadsTheText();

private:
    // Replaced in init(), so one test's text, undo history and scroll position never reach the
    // next.
    std::unique_ptr<ListEditBox> m_box;
    // The text is set first, so the caret position indexes into the new text.
    void start(const QString &text, qsizetype position)
    {
        m_box->setPlainText(text);
        m_box->setCursorPosition(position);
    }
};

void TestListEditBox::init()
{
    m_box = std::make_unique<ListEditBox>();
    // The screen reader test reads this name back.
    m_box->setAccessibleName(QStringLiteral("ワードリストの内容"));
    m_box->resize(240, 160);
    m_box->show();
    m_box->activateWindow();
    // Key and input method events go to the focused widget; qWaitForWindowActive fails the test if
    // the window never becomes active, instead of letting later key checks fail for no clear
    // reason.
    m_box->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_box.get()));
}

void TestListEditBox::keysMoveAndSelect_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("anchor");
    // "abc\ndefgh\n\nxyz": lines start at 0, 4, 10 and 11.
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("Right") << 0 << int(Qt::Key_Right) << none << 2 << 2 << 2;
    QTest::newRow("Right over a line end") << 3 << int(Qt::Key_Right) << none << 1 << 4 << 4;
    QTest::newRow("Left stops at the start") << 1 << int(Qt::Key_Left) << none << 3 << 0 << 0;
    // From 2, column 2 of "abc", Down lands at 4 + 2 = 6 in "defgh".
    QTest::newRow("Down keeps the column") << 2 << int(Qt::Key_Down) << none << 1 << 6 << 6;
    // From 6, column 2 of "defgh", two Downs pass the empty line at 10 and land at 11 + 2 = 13:
    // the empty line must not reset the column.
    QTest::newRow("Down through an empty line keeps it") << 6 << int(Qt::Key_Down) << none << 2 << 13 << 13;
    // From 8, column 4 of "defgh", Up finds "abc" too short and stops at its end, 3.
    QTest::newRow("Down from a long line to a short one") << 8 << int(Qt::Key_Up) << none << 1 << 3 << 3;
    QTest::newRow("Up on the first line goes to its start") << 2 << int(Qt::Key_Up) << none << 1 << 0 << 0;
    QTest::newRow("Home") << 7 << int(Qt::Key_Home) << none << 1 << 4 << 4;
    QTest::newRow("End") << 5 << int(Qt::Key_End) << none << 1 << 9 << 9;
    // The whole text is 4 + 6 + 1 + 3 = 14 characters, so 14 is the end.
    QTest::newRow("Ctrl+End") << 1 << int(Qt::Key_End) << ctrl << 1 << 14 << 14;
    QTest::newRow("Ctrl+Home") << 12 << int(Qt::Key_Home) << ctrl << 1 << 0 << 0;
    // With only four lines, a page step overshoots, and the caret clamps to the text's end instead
    // of failing.
    QTest::newRow("PgDn past the last line: to the end") << 1 << int(Qt::Key_PageDown) << none << 1 << 14 << 14;
    QTest::newRow("PgUp past the first line: to the start") << 13 << int(Qt::Key_PageUp) << none << 1 << 0 << 0;
    // From 0 the caret stops at 3, the end of "abc", before the line break.
    QTest::newRow("Ctrl+Right to the next word") << 0 << int(Qt::Key_Right) << ctrl << 1 << 3 << 3;
    // Shift keeps the anchor where the caret started (1) while the caret moves two places to 3.
    QTest::newRow("Shift+Right selects") << 1 << int(Qt::Key_Right) << shift << 2 << 3 << 1;
    // From column 1, two Shift+Downs reach 5, then the empty line at 10; the anchor stays at 1.
    QTest::newRow("Shift+Down selects lines") << 1 << int(Qt::Key_Down) << shift << 2 << 10 << 1;
    QTest::newRow("Shift+End selects to the line's end") << 5 << int(Qt::Key_End) << shift << 1 << 9 << 5;
    QTest::newRow("Shift+Ctrl+End selects to the end") << 4 << int(Qt::Key_End) << (shift | ctrl) << 1 << 14 << 4;
}

void TestListEditBox::keysMoveAndSelect()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, times);
    QFETCH(int, to);
    QFETCH(int, anchor);
    start("abc\ndefgh\n\nxyz", from);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(m_box.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_box->cursorPosition(), to);
    QCOMPARE(m_box->anchorPosition(), anchor);
    // Every row only moves the caret, so the text must come out unchanged.
    QCOMPARE(m_box->toPlainText(), QString("abc\ndefgh\n\nxyz"));
}

void TestListEditBox::keysEdit_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");  // 0: type "x"
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    // Typing at 1 gives "a" + "x" + "bc", with the caret after the x at 2.
    QTest::newRow("typing") << 1 << 1 << 0 << none << "axbc\ndef" << 2;
    // The selection 1..6 covers "bc\nde", so one typed x leaves "a" + "x" + "f".
    QTest::newRow("typing over a selection across lines") << 1 << 6 << 0 << none << "axf" << 2;
    QTest::newRow("Enter splits the line") << 2 << 2 << int(Qt::Key_Return) << none << "ab\nc\ndef" << 3;
    // The caret at 4 removes the line break at 3, so the caret ends at 3.
    QTest::newRow("Backspace at a line's start joins it") << 4 << 4 << int(Qt::Key_Backspace) << none << "abcdef" << 3;
    QTest::newRow("Delete at a line's end joins the next") << 3 << 3 << int(Qt::Key_Delete) << none << "abcdef" << 3;
    QTest::newRow("Backspace at the start does nothing") << 0 << 0 << int(Qt::Key_Backspace) << none << "abc\ndef" << 0;
    // The anchor after the position (5, 2) is a backwards selection; "c\nd" goes either way and
    // the caret lands at its start, 2.
    QTest::newRow("Delete removes the selection") << 5 << 2 << int(Qt::Key_Delete) << none << "abef" << 2;
    // At 3, the word to delete is "abc", which leaves the line break and the caret at 0.
    QTest::newRow("Ctrl+Backspace deletes the word") << 3 << 3 << int(Qt::Key_Backspace) << ctrl << "\ndef" << 0;
}

void TestListEditBox::keysEdit()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QFETCH(int, caret);
    start("abc\ndef", 0);
    m_box->setSelection(anchor, position);
    QSignalSpy changes(m_box.get(), &ListEditBox::textChanged);
    // A key of 0 means the row types "x" as text through keyClicks.
    if (key == 0)
        QTest::keyClicks(m_box.get(), "x");
    else
        QTest::keyClick(m_box.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_box->toPlainText(), after);
    QCOMPARE(m_box->cursorPosition(), caret);
    QVERIFY(!m_box->hasSelection());
    // Only the Backspace-at-start row leaves the text as it was; it must emit no textChanged and
    // stay unmodified, and every other row must emit exactly one change, even when a selection is
    // replaced.
    QCOMPARE(changes.size(), after == "abc\ndef" ? 0 : 1);
    QCOMPARE(m_box->isModified(), after != "abc\ndef");
}

void TestListEditBox::undoAndRedoKeys()
{
    start("cat\n", 3);
    QTest::keyClicks(m_box.get(), "s!");
    // Typed keys and a committed input method string must merge into one undo step, so the single
    // Ctrl+Z below removes all of "s!ねこ".
    commit(m_box.get(), "ねこ");
    QTest::keyClick(m_box.get(), Qt::Key_Z, Qt::ControlModifier);  // the typed word at once
    QCOMPARE(m_box->toPlainText(), QString("cat\n"));
    QCOMPARE(m_box->cursorPosition(), 3);
    // Undoing back to the loaded text clears the modified flag, so that flag follows the undo
    // history.
    QVERIFY(!m_box->isModified());
    QTest::keyClick(m_box.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_box->toPlainText(), QString("cats!ねこ\n"));
    // Caret 7 is 3 + 2 for "s!" + 2 for "ねこ".
    QCOMPARE(m_box->cursorPosition(), 7);
    QTest::keyClick(m_box.get(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z must redo just like Ctrl+Y.
    QTest::keyClick(m_box.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_box->toPlainText(), QString("cats!ねこ\n"));
    QVERIFY(m_box->isModified());
}

void TestListEditBox::theBoxKeepsItsKeysFromTheWindowsShortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a letter") << int(Qt::Key_S) << int(Qt::NoModifier) << "s" << true;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "" << true;
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier) << "" << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "" << true;
    QTest::newRow("Alt+S presses the window's 保存(&S)") << int(Qt::Key_S) << int(Qt::AltModifier) << "s" << false;
    QTest::newRow("Ctrl+Shift+V pastes a table") << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                                 << "" << false;
    QTest::newRow("Esc goes back") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "" << false;
}

void TestListEditBox::theBoxKeepsItsKeysFromTheWindowsShortcuts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, kept);
    // A ShortcutOverride event that the focused widget accepts keeps the window's shortcut from
    // firing; ignore() first means only the box can accept it. The text argument is the text that
    // key would type.
    QKeyEvent override(QEvent::ShortcutOverride, key, Qt::KeyboardModifiers(modifiers), text);
    override.ignore();
    QCoreApplication::sendEvent(m_box.get(), &override);
    QCOMPARE(override.isAccepted(), kept);
}

void TestListEditBox::inputMethodComposesAtTheCaret()
{
    // Caret 9 is the end: 6 for "apple\n" + 3 for "りんご".
    start("apple\nりんご", 9);
    const int inkBefore = inkIn(m_box->viewport());
    // Mozc shows the reading underlined at the caret while the teacher types.
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    // A preedit underlined over all four characters, with the input method's cursor at its end
    // (4).
    QInputMethodEvent composing(QStringLiteral("じゅーす"),
                                {{QInputMethodEvent::TextFormat, 0, 4, underlined},
                                 {QInputMethodEvent::Cursor, 4, 1, QVariant()}});
    QCoreApplication::sendEvent(m_box.get(), &composing);
    QCOMPARE(m_box->preeditText(), QString("じゅーす"));
    QCOMPARE(m_box->toPlainText(), QString("apple\nりんご"));  // not in the text yet
    QVERIFY(!m_box->isModified());
    // The preedit is only drawn, so ink must rise even though the text and the modified flag do
    // not change.
    QVERIFY2(inkIn(m_box->viewport()) > inkBefore, "the preedit is not drawn");
    // The input method sees the caret's line and places its window by the caret.
    QCOMPARE(m_box->inputMethodQuery(Qt::ImSurroundingText).toString(), QString("りんご"));
    // The surrounding text is only the caret's line, so the cursor position counts from that
    // line's start: 3, not 9.
    QCOMPARE(m_box->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
    const QRect caret = m_box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(m_box->rect().contains(caret.center()));
    // The rectangle is in box coordinates, so the viewport's left edge plus the width of "りんご" is
    // the least x that lies past the drawn line.
    QVERIFY(caret.left() > m_box->viewport()->geometry().left() + QFontMetrics(m_box->font()).horizontalAdvance("りんご"));

    commit(m_box.get(), QStringLiteral("ジュース"));
    QCOMPARE(m_box->preeditText(), QString());
    QCOMPARE(m_box->toPlainText(), QString("apple\nりんごジュース"));
    // 9 + 4 characters of "ジュース" = 13.
    QCOMPARE(m_box->cursorPosition(), 13);
    // A commit that replaces text before the caret (a reconversion).
    QInputMethodEvent reconverted;
    // The replacement starts 7 before the caret at 13, that is at 6, and covers 3 characters:
    // "りんご" becomes "林檎".
    reconverted.setCommitString(QStringLiteral("林檎"), -7, 3);
    QCoreApplication::sendEvent(m_box.get(), &reconverted);
    QCOMPARE(m_box->toPlainText(), QString("apple\n林檎ジュース"));
}

void TestListEditBox::clipboardKeysAndMenu()
{
    start("one\ntwo\n", 0);
    // Shift+End from 0 selects "one" without its line break.
    QTest::keyClick(m_box.get(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(m_box.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("one"));
    // Shift+Down extends the selection from 3 to 7, so the cut takes "one\ntwo" and leaves "\n".
    QTest::keyClick(m_box.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(m_box.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("one\ntwo"));
    QCOMPARE(m_box->toPlainText(), QString("\n"));
    // CR LF on the clipboard must become a single LF when pasted.
    QGuiApplication::clipboard()->setText("a\r\nb");
    QTest::keyClick(m_box.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_box->toPlainText(), QString("a\nb\n"));

    // The menu offers what can be done now.
    std::unique_ptr<QMenu> menu(m_box->createStandardContextMenu());
    // Actions are found by their shown text, so these checks depend on the menu's Japanese labels.
    QMap<QString, QAction *> actions;
    for (QAction *action : menu->actions())
        actions[action->text()] = action;
    // Undo is offered because the cut and the paste above are in the history.
    QVERIFY(actions.value("元に戻す(&U)")->isEnabled());
    QVERIFY(!actions.value("コピー(&C)")->isEnabled());  // nothing selected
    actions.value("すべて選択(&A)")->trigger();
    QCOMPARE(m_box->selectedText(), QString("a\nb\n"));
    // A new menu is built after Select All, so its Cut action sees the selection that now exists.
    menu.reset(m_box->createStandardContextMenu());
    for (QAction *action : menu->actions())
        if (action->text() == "切り取り(&T)")
            action->trigger();
    QCOMPARE(m_box->toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("a\nb\n"));
}

void TestListEditBox::mouseSetsTheCaretAndSelects()
{
    start("first line\nsecond line\nthird", 0);
    QWidget *view = m_box->viewport();
    // lineRect gives the y of each line, so the clicks need not assume a line height.
    const QRect second = m_box->lineRect(1);
    // A click far right of a line puts the caret at its end.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() - 5, second.center().y()));
    QCOMPARE(m_box->cursorPosition(), 22);
    // A click on the third line's start, then Shift+click at the first line's start.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(1, m_box->lineRect(2).center().y()));
    // The third line starts right after the second line break, at 23.
    QCOMPARE(m_box->cursorPosition(), 23);
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(1, m_box->lineRect(0).center().y()));
    // Shift+click keeps the anchor at 23 and moves the caret to 0, so the selection is 0..23.
    QCOMPARE(m_box->selectedText(), QString("first line\nsecond line\n"));
    // The caret's own place, clicked, keeps it there: drawing and hit-testing agree.
    m_box->setCursorPosition(17);
    QTest::mouseClick(view, Qt::LeftButton, {}, m_box->cursorRect().center());
    QCOMPARE(m_box->cursorPosition(), 17);
    // A drag held below the view selects on, scrolling.
    m_box->setPlainText(QString("line\n").repeated(100));
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(1, m_box->lineRect(0).center().y()));
    // Sent directly rather than through QTest so that the event carries the held left button; the
    // pointer stays below the view, so only scrolling by the box can move the caret further.
    QMouseEvent below(QEvent::MouseMove, QPointF(5, view->height() + 10), view->mapToGlobal(QPointF(5, view->height() + 10)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &below);
    const int firstReached = m_box->buffer().lineAt(m_box->cursorPosition());
    // QTRY keeps polling, so this proves that the selection keeps growing while the button is
    // held, not only at the first move.
    QTRY_VERIFY(m_box->buffer().lineAt(m_box->cursorPosition()) > firstReached + 3);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(5, view->height() - 1));
    QCOMPARE(m_box->anchorPosition(), 0);
    QVERIFY(m_box->firstVisibleLine() > 0);
    // The text is reset so that positions refer to the short three-line text again.
    m_box->setPlainText("first line\nsecond line\nthird");
    m_box->setCursorPosition(17);
    // A double click selects the word.
    QTest::mouseDClick(view, Qt::LeftButton, {}, m_box->cursorRect().center() + QPoint(3, 0));
    QCOMPARE(m_box->selectedText(), QString("line"));
}

void TestListEditBox::droppedTextLandsWhereItIsDropped()
{
    start("cat\ndog\n", 0);
    QMimeData data;
    data.setText("ねこ\r\n");
    const QPoint at(1, m_box->lineRect(1).center().y());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_box->viewport(), &enter);
    // The drop is only delivered to a widget that accepted the drag enter.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_box->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    // The dropped "ねこ\r\n" is inserted at 4, with its CR LF turned into LF.
    QCOMPARE(m_box->toPlainText(), QString("cat\nねこ\ndog\n"));
    // One undo removes the whole drop.
    m_box->undo();
    QCOMPARE(m_box->toPlainText(), QString("cat\ndog\n"));
}

void TestListEditBox::aMillionLinesScrollToTheCaret()
{
    // 1 << 20 = 1048576 line breaks make 1048577 empty lines.
    start(QString(1 << 20, QLatin1Char('\n')), 0);
    QCOMPARE(m_box->buffer().lineCount(), (1 << 20) + 1);
    QTest::keyClick(m_box.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(m_box->cursorPosition(), 1 << 20);
    // Ctrl+End must scroll all the way, even with a scroll range this large.
    QCOMPARE(m_box->verticalScrollBar()->value(), m_box->verticalScrollBar()->maximum());
    QVERIFY(m_box->viewport()->rect().contains(m_box->cursorRect()));
    QTest::keyClicks(m_box.get(), "end");
    QTest::keyClick(m_box.get(), Qt::Key_PageUp);
    QTest::keyClick(m_box.get(), Qt::Key_PageUp);
    QCOMPARE(m_box->buffer().lineAt(m_box->cursorPosition()), (1 << 20) - 2 * m_box->verticalScrollBar()->pageStep());
    QVERIFY(m_box->viewport()->rect().contains(m_box->cursorRect()));
    QCOMPARE(m_box->toPlainText().right(4), QString("\nend"));
    // 1048576 line breaks + 3 for "end".
    QCOMPARE(m_box->toPlainText().size(), (1 << 20) + 3);
}

void TestListEditBox::theEndOfAVeryLongLineIsDrawn()
{
    QString line;
    // Each piece is 10 characters, so the loop stops at exactly 700000; with "END" the line is
    // 700003.
    while (line.size() < 700000)
        line += QString("apple りんご ");
    line += QString("END");
    start(line, 0);
    const int inkAtStart = inkIn(m_box->viewport());
    QVERIFY(inkAtStart > 0);
    QTest::keyClick(m_box.get(), Qt::Key_End);
    QCOMPARE(m_box->cursorPosition(), line.size());
    // The scroll value is well past 100000, so horizontal scrolling is in pixels across the whole
    // line.
    QVERIFY(m_box->horizontalScrollBar()->value() > 100000);
    QVERIFY(m_box->viewport()->rect().contains(m_box->cursorRect()));
    // Drawing must still produce ink this far along the line; a quarter of the starting ink allows
    // for the shorter "END" and the blank space after it.
    QVERIFY2(inkIn(m_box->viewport()) > inkAtStart / 4, "nothing is drawn at the end of the line");
    // The caret's place, clicked, is the caret's place, there too.
    QTest::keyClick(m_box.get(), Qt::Key_Left);
    QTest::keyClick(m_box.get(), Qt::Key_Left);
    // Two Lefts put the caret inside "END", where clicking must give back the same position.
    const qsizetype there = m_box->cursorPosition();
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, m_box->cursorRect().center());
    QCOMPARE(m_box->cursorPosition(), there);
}

void TestListEditBox::screenReaderReadsTheText()
{
    start("H1\nねこ cat\n", 4);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(m_box.get());
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::EditableText);
    QCOMPARE(read->text(QAccessible::Name), QString("ワードリストの内容"));
    QVERIFY(read->state().editable && read->state().multiLine && read->state().focusable);
    QAccessibleTextInterface *text = read->textInterface();
    QVERIFY(text);
    // "H1\n" (3) + "ねこ cat\n" (7) = 10 characters.
    QCOMPARE(text->characterCount(), 10);
    QCOMPARE(text->cursorPosition(), 4);
    int start = 0, end = 0;
    // Offset 4 lies on the second line, which runs from 3 and keeps its line break.
    QCOMPARE(text->textAtOffset(4, QAccessible::LineBoundary, &start, &end), QString("ねこ cat\n"));
    QCOMPARE(start, 3);
    // Offset 7 is the "a" in "cat" (c is 6), so the word is "cat".
    QCOMPARE(text->textAtOffset(7, QAccessible::WordBoundary, &start, &end), QString("cat"));
    QCOMPARE(text->textBeforeOffset(4, QAccessible::LineBoundary, &start, &end), QString("H1\n"));
    // Offsets 3..5 cover "ねこ".
    text->setSelection(0, 3, 5);
    QCOMPARE(m_box->selectedText(), QString("ねこ"));
    QVERIFY(read->editableTextInterface());
    // Replacing 0..2 swaps "H1" for "見出し" through the accessible editable text interface.
    read->editableTextInterface()->replaceText(0, 2, "見出し");
    QCOMPARE(m_box->toPlainText(), QString("見出し\nねこ cat\n"));
    QVERIFY(text->characterRect(1).width() > 0);
}

QTEST_MAIN(TestListEditBox)
#include "tst_list_edit_box.moc"
