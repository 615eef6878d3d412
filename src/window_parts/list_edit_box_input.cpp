// What the edit box does with keys, the mouse, input methods and the clipboard.
#include "window_parts/list_edit_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>

namespace window_parts {

using EditKind = wordlist::TextBuffer::EditKind;

namespace {
// How much of a line around the caret a word search or an input method sees:
// enough for any word, little of a line a megabyte long.
constexpr qsizetype kAround = 256;

bool isRedo(const QKeyEvent *event)
{
    // Ctrl+Y with no other modifier also redoes, on top of the platform's own Redo keys.
    return event->matches(QKeySequence::Redo)
           || (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier);
}

// Text a key types: printable, not a shortcut (Alt with a letter presses the
// window's button of that letter).
bool typesText(const QKeyEvent *event)
{
    const QString text = event->text();
    // Any text typed with Ctrl, Meta or Alt held counts as a shortcut. Shift is allowed, so
    // capitals and symbols still type.
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)))
        return false;
    for (QChar c : text)
        if (!c.isPrint() && c != QLatin1Char('\t'))
            return false;
    // A tab character passes the character check above, but the Tab and Backtab keys themselves
    // are refused here, so they still reach the window and move the focus.
    return event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab;
}

// The standard keys that event() claims on ShortcutOverride, so that no window shortcut bound to
// the same keys fires instead. A key handled in handleShortcutKey needs its entry here as well.
constexpr QKeySequence::StandardKey kEditingKeys[] = {
    QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
    QKeySequence::SelectAll, QKeySequence::Delete, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
    QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord, QKeySequence::MoveToNextLine, QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage, QKeySequence::MoveToPreviousPage, QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar, QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord, QKeySequence::SelectNextLine, QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage, QKeySequence::SelectPreviousPage, QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
    QKeySequence::InsertParagraphSeparator, QKeySequence::InsertLineSeparator};
}  // namespace

bool ListEditBox::event(QEvent *event)
{
    // The box's own keys win over the window's shortcuts, as in any text box.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        bool ours = typesText(key) || isRedo(key) || key->key() == Qt::Key_Backspace;
        for (QKeySequence::StandardKey standard : kEditingKeys)
            ours = ours || key->matches(standard);
        if (ours) {
            // Accepting the override makes Qt send the key on as an ordinary key press to
            // keyPressEvent.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

qsizetype ListEditBox::wordBoundary(qsizetype position, bool forward) const
{
    // At a line end, a forward move steps over the line end to the next line's start. At column 0,
    // a backward move steps to the previous line's end. Both are clamped to 0..length. Otherwise
    // the word search looks at most kAround characters each side of the caret within its line: at
    // column 300 of a 1000-character line, it sees 44..556 and starts at 256.
    const int line = m_buffer.lineAt(position);
    const qsizetype column = position - m_buffer.lineStart(line);
    const QStringView text = m_buffer.lineText(line);
    if (forward && column == text.size())
        return qMin(position + 1, m_buffer.length());  // over the line end
    if (!forward && column == 0)
        return qMax<qsizetype>(position - 1, 0);
    const qsizetype from = qMax<qsizetype>(0, column - kAround);
    const qsizetype to = qMin(text.size(), column + kAround);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.constData() + from, to - from);
    finder.setPosition(column - from);
    qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    // The caret stops where words start, and at the line's ends.
    while (found > 0 && found < to - from && !(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
        found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    if (found < 0)
        found = forward ? to - from : 0;
    return m_buffer.lineStart(line) + from + found;
}

void ListEditBox::selectWordAt(qsizetype position)
{
    const int line = m_buffer.lineAt(position);
    const qsizetype start = m_buffer.lineStart(line);
    const QStringView text = m_buffer.lineText(line);
    const qsizetype column = position - start;
    const qsizetype from = qMax<qsizetype>(0, column - kAround);
    const qsizetype to = qMin(text.size(), column + kAround);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.constData() + from, to - from);
    finder.setPosition(column - from);
    // When the position is on a word's start, the word ends at the next boundary; otherwise the
    // next boundary is taken as the end. The start is then the boundary before that end. For a
    // click at column 5 of "foo bar", the end is 7 and the start is 4, so "bar" is selected.
    qsizetype end = finder.isAtBoundary() && (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                        ? finder.toNextBoundary()
                        : (finder.toNextBoundary(), finder.position());
    if (end < 0)
        end = to - from;
    finder.setPosition(end);
    qsizetype begin = finder.toPreviousBoundary();
    if (begin < 0)
        begin = 0;
    setSelection(start + from + begin, start + from + end);
}

void ListEditBox::keyPressEvent(QKeyEvent *event)
{
    // Editing and moving keys go first; only a key they leave unhandled may type text.
    if (handleShortcutKey(event))
        return;
    if (typesText(event)) {
        const bool selection = hasSelection();
        // Typed text replaces the selection, or is inserted at the caret when there is none. It is
        // marked Typing only without a selection; replacing a selection is marked Other.
        edit(qMin(m_cursor, m_anchor), qAbs(m_cursor - m_anchor), event->text(),
             selection ? EditKind::Other : EditKind::Typing);
        return;
    }
    // Tab, Esc and the window's keys go on to the window.
    event->ignore();
}

bool ListEditBox::handleShortcutKey(QKeyEvent *event)
{
    // The caret's line and line start are read once, before any move, and all the lambdas below
    // use them.
    const qsizetype length = m_buffer.length();
    const int line = m_buffer.lineAt(m_cursor);
    const qsizetype lineStart = m_buffer.lineStart(line);
    const auto lineMove = [&](int lines, bool keep) {
        // The first Up or Down records the caret's x; later vertical moves reuse it. Going from
        // column 20 through a 5-character line onto a 30-character line, the caret comes back to
        // near the x of column 20.
        if (m_wantedX < 0)
            m_wantedX = xOf(line, m_cursor - lineStart);
        const qreal wanted = m_wantedX;
        const int target = line + lines;
        // A move above the first line goes to the start of the text; a move below the last line
        // goes to the end.
        if (target < 0)
            moveCursor(0, keep);
        else if (target >= m_buffer.lineCount())
            moveCursor(length, keep);
        else
            moveCursor(m_buffer.lineStart(target) + columnAt(target, wanted), keep);
        // The wanted x is set again after the move, so the next Up or Down aims at the same x.
        m_wantedX = wanted;
    };
    const auto charStep = [&](bool forward) {
        const QString &text = m_buffer.text();
        // One step covers both units of a complete surrogate pair and is clamped to 0..length.
        if (forward)
            return qMin(length, m_cursor + (m_cursor + 1 < length && text.at(m_cursor).isHighSurrogate()
                                                    && text.at(m_cursor + 1).isLowSurrogate()
                                                ? 2
                                                : 1));
        return qMax<qsizetype>(0, m_cursor - (m_cursor > 1 && text.at(m_cursor - 1).isLowSurrogate()
                                                      && text.at(m_cursor - 2).isHighSurrogate()
                                                  ? 2
                                                  : 1));
    };
    // Closes the buffer's current step before moving. It also forgets the wanted x, so the next Up
    // or Down measures from the new place.
    const auto sideways = [&](qsizetype to, bool keep) {
        m_buffer.closeStep();
        moveCursor(to, keep);
        m_wantedX = -1;
    };
    const auto remove = [&](qsizetype from, qsizetype to, EditKind kind) {
        // With a selection, any deleting key removes just the selection. Without one, it removes
        // the range between the two positions in either order, and an empty range (Backspace at 0,
        // Delete at the end) does nothing.
        if (hasSelection())
            edit(qMin(m_cursor, m_anchor), qAbs(m_cursor - m_anchor), QString(), EditKind::Other);
        else if (from != to)
            edit(qMin(from, to), qAbs(to - from), QString(), kind);
    };
    // The selection bounds are taken once, before any branch below changes the caret.
    const qsizetype selectionStart = qMin(m_cursor, m_anchor);
    const qsizetype selectionEnd = qMax(m_cursor, m_anchor);

    if (event->matches(QKeySequence::Undo))
        undo();
    else if (isRedo(event))
        redo();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator))
        edit(selectionStart, selectionEnd - selectionStart, QStringLiteral("\n"), EditKind::Other);
    else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        remove(charStep(false), m_cursor, EditKind::Backspace);
    else if (event->matches(QKeySequence::Delete))
        remove(m_cursor, charStep(true), EditKind::Delete);
    else if (event->matches(QKeySequence::DeleteStartOfWord))
        remove(wordBoundary(m_cursor, false), m_cursor, EditKind::Other);
    else if (event->matches(QKeySequence::DeleteEndOfWord))
        remove(m_cursor, wordBoundary(m_cursor, true), EditKind::Other);
    else if (event->matches(QKeySequence::MoveToNextChar))
        sideways(hasSelection() ? selectionEnd : charStep(true), false);
    else if (event->matches(QKeySequence::MoveToPreviousChar))
        sideways(hasSelection() ? selectionStart : charStep(false), false);
    else if (event->matches(QKeySequence::SelectNextChar))
        sideways(charStep(true), true);
    else if (event->matches(QKeySequence::SelectPreviousChar))
        sideways(charStep(false), true);
    else if (event->matches(QKeySequence::MoveToNextWord) || event->matches(QKeySequence::SelectNextWord))
        sideways(wordBoundary(m_cursor, true), event->matches(QKeySequence::SelectNextWord));
    else if (event->matches(QKeySequence::MoveToPreviousWord) || event->matches(QKeySequence::SelectPreviousWord))
        sideways(wordBoundary(m_cursor, false), event->matches(QKeySequence::SelectPreviousWord));
    else if (event->matches(QKeySequence::MoveToStartOfLine) || event->matches(QKeySequence::SelectStartOfLine))
        sideways(lineStart, event->matches(QKeySequence::SelectStartOfLine));
    else if (event->matches(QKeySequence::MoveToEndOfLine) || event->matches(QKeySequence::SelectEndOfLine))
        sideways(lineStart + m_buffer.lineLength(line), event->matches(QKeySequence::SelectEndOfLine));
    else if (event->matches(QKeySequence::MoveToStartOfDocument) || event->matches(QKeySequence::SelectStartOfDocument))
        sideways(0, event->matches(QKeySequence::SelectStartOfDocument));
    else if (event->matches(QKeySequence::MoveToEndOfDocument) || event->matches(QKeySequence::SelectEndOfDocument))
        sideways(length, event->matches(QKeySequence::SelectEndOfDocument));
    else if (event->matches(QKeySequence::MoveToNextLine) || event->matches(QKeySequence::SelectNextLine))
        lineMove(1, event->matches(QKeySequence::SelectNextLine));
    else if (event->matches(QKeySequence::MoveToPreviousLine) || event->matches(QKeySequence::SelectPreviousLine))
        lineMove(-1, event->matches(QKeySequence::SelectPreviousLine));
    else if (event->matches(QKeySequence::MoveToNextPage) || event->matches(QKeySequence::SelectNextPage)) {
        // The view scrolls by a page first, then the caret moves the same number of lines, so it
        // keeps its place on the screen.
        verticalScrollBar()->setValue(verticalScrollBar()->value() + visibleLines());
        lineMove(visibleLines(), event->matches(QKeySequence::SelectNextPage));
    } else if (event->matches(QKeySequence::MoveToPreviousPage) || event->matches(QKeySequence::SelectPreviousPage)) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() - visibleLines());
        lineMove(-visibleLines(), event->matches(QKeySequence::SelectPreviousPage));
    } else
        return false;
    event->accept();
    return true;
}

void ListEditBox::cut()
{
    if (!hasSelection())
        return;
    // Copy first, then remove the selection through insertPlainText, which makes the removal one
    // undo step.
    copy();
    insertPlainText(QString());
}

void ListEditBox::copy() const
{
    // Without a selection, the clipboard is left as it is.
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void ListEditBox::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    // An empty clipboard is ignored, so pasting it makes no edit.
    if (!text.isEmpty())
        insertPlainText(text);
}

QMenu *ListEditBox::createStandardContextMenu()
{
    // A new menu is built for each request, so every action's enabled state matches the box at
    // that moment. The shortcuts on the actions are what the menu shows beside them.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("editMenu"));
    const auto add = [&](const QString &text, QKeySequence::StandardKey key, bool enabled, auto slot) {
        QAction *action = menu->addAction(text, this, slot);
        action->setShortcut(key);
        action->setEnabled(enabled);
        return action;
    };
    add(tr("元に戻す(&U)"), QKeySequence::Undo, m_buffer.canUndo(), &ListEditBox::undo);
    add(tr("やり直し(&R)"), QKeySequence::Redo, m_buffer.canRedo(), &ListEditBox::redo);
    menu->addSeparator();
    add(tr("切り取り(&T)"), QKeySequence::Cut, hasSelection(), &ListEditBox::cut);
    add(tr("コピー(&C)"), QKeySequence::Copy, hasSelection(), &ListEditBox::copy);
    add(tr("貼り付け(&P)"), QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(), &ListEditBox::paste);
    // Delete removes the selection by replacing it with nothing.
    add(tr("削除"), QKeySequence::Delete, hasSelection(), [this] { insertPlainText(QString()); });
    menu->addSeparator();
    add(tr("すべて選択(&A)"), QKeySequence::SelectAll, m_buffer.length() > 0, &ListEditBox::selectAll);
    return menu;
}

void ListEditBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The menu is deleted once it closes, since the next request builds a fresh one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Text dragged in from another program lands where it is dropped, as one edit.
void ListEditBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void ListEditBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasText())
        return;
    // While text is dragged over the box, the caret follows the pointer to show where it would
    // land.
    m_buffer.closeStep();
    moveCursor(positionAt(event->position().toPoint()), false);
    event->acceptProposedAction();
}

void ListEditBox::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasText())
        return;
    // The caret is moved without keeping the anchor, so the dropped text is inserted there rather
    // than replacing a selection.
    moveCursor(positionAt(event->position().toPoint()), false);
    insertPlainText(event->mimeData()->text());
    // A copy action keeps the source program from deleting the text it dragged out.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setFocus();
}

void ListEditBox::mousePressEvent(QMouseEvent *event)
{
    const qsizetype position = positionAt(event->position().toPoint());
    // The buffer's current step is closed before any click moves the caret or inserts text.
    m_buffer.closeStep();
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Shift with a left click stretches the selection from the anchor; the press also starts a
        // drag selection.
        moveCursor(position, event->modifiers() & Qt::ShiftModifier);
        m_wantedX = -1;
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
        moveCursor(position, false);
        if (!text.isEmpty())
            insertPlainText(text);
    } else if (event->button() == Qt::RightButton && !hasSelection()) {
        moveCursor(position, false);
    }
    event->accept();
}

void ListEditBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        // The point is kept so that, while the pointer is outside the view, the 50 ms timer goes
        // on extending the selection.
        m_dragPoint = event->position().toPoint();
        moveCursor(positionAt(m_dragPoint), true);
        m_wantedX = -1;
        // Held above or below the view, the selection goes on growing.
        if (viewport()->rect().contains(m_dragPoint))
            m_dragScroll.stop();
        else if (!m_dragScroll.isActive())
            m_dragScroll.start(50, this);
    }
}

void ListEditBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_dragScroll.stop();
        // A finished selection is also copied to the primary selection, so a later middle click
        // can paste it.
        if (hasSelection() && QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
    }
}

void ListEditBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selectWordAt(positionAt(event->position().toPoint()));
    // The drag flag is cleared so that a following move does not stretch the word selection to a
    // drag selection.
    m_dragging = false;
}

void ListEditBox::focusInEvent(QFocusEvent *event)
{
    // The caret starts blinking only with focus; losing focus stops the blink timer, and both
    // cases repaint.
    restartBlink();
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void ListEditBox::focusOutEvent(QFocusEvent *event)
{
    m_blink.stop();
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

// An input method (Mozc through fcitx or IBus) sends what is being composed as
// preedit, shown at the caret and underlined as it asks, then the chosen text
// as the commit.
void ListEditBox::inputMethodEvent(QInputMethodEvent *event)
{
    // An event commits when it brings text, or when it asks to replace existing text around the
    // caret.
    const bool committing = !event->commitString().isEmpty() || event->replacementLength() > 0;
    if (committing) {
        qsizetype start = qMin(m_cursor, m_anchor);
        qsizetype length = qAbs(m_cursor - m_anchor);
        // The input method's replacement range, relative to the caret, is used only without a
        // selection. With the caret at 50, a start of -2 and a length of 2, the edit replaces
        // 48..50.
        if (length == 0 && event->replacementLength() > 0) {
            start = m_cursor + event->replacementStart();
            length = event->replacementLength();
        }
        // A commit counts as typing only when it replaces nothing and holds no line break.
        const bool typing = length == 0 && !event->commitString().contains(QLatin1Char('\n'));
        m_preedit.clear();
        edit(start, length, event->commitString(), typing ? EditKind::Typing : EditKind::Other);
    } else if (hasSelection() && !event->preeditString().isEmpty()) {
        // When composing starts over a selection, the selection is removed first.
        insertPlainText(QString());  // composing replaces the selection, as typing does
    }
    m_preedit = event->preeditString();
    m_preeditAttributes = event->attributes();
    // The preedit caret defaults to the end of the preedit. A Cursor attribute moves it, and a
    // length of 0 hides it.
    m_preeditCursor = int(m_preedit.size());
    m_preeditCursorShown = true;
    // The line start is read after the commit, so a Selection attribute is placed relative to the
    // caret's current line.
    const qsizetype lineStart = m_buffer.lineStart(m_buffer.lineAt(m_cursor));
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preeditCursor = attribute.start;
            m_preeditCursorShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::Selection && m_preedit.isEmpty()) {
            setSelection(lineStart + attribute.start, lineStart + attribute.start + attribute.length);
        }
    }
    ensureCursorVisible();
    viewport()->update();
    // Tells the input method that the caret has moved, so it can reposition its candidate window.
    updateMicroFocus();
    event->accept();
}

QVariant ListEditBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int line = m_buffer.lineAt(m_cursor);
    const qsizetype lineStart = m_buffer.lineStart(line);
    const QStringView text = m_buffer.lineText(line);
    const qsizetype column = m_cursor - lineStart;
    // The input method sees the caret's part of its line.
    const qsizetype from = qMax<qsizetype>(0, column - kAround);
    const qsizetype to = qMin(text.size(), column + kAround);
    // An anchor outside the window, or on another line, is reported at the window's nearer edge.
    const qsizetype anchor = qBound(from, m_anchor - lineStart, to);
    // cursorRect is in viewport coordinates; the input method expects widget coordinates, so the
    // viewport's offset is added.
    const QPoint offset = viewport()->geometry().topLeft();
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
        return cursorRect().translated(offset);
    case Qt::ImAnchorRectangle:
        return cursorRect().translated(offset);
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return int(column - from);
    case Qt::ImAnchorPosition:
        return int(anchor - from);
    case Qt::ImSurroundingText:
        return text.mid(from, to - from).toString();
    case Qt::ImTextBeforeCursor:
        return text.mid(from, column - from).toString();
    case Qt::ImTextAfterCursor:
        return text.mid(column, to - column).toString();
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImAbsolutePosition:
        // Only the absolute position counts from the start of the whole text.
        return int(m_cursor);
    case Qt::ImMaximumTextLength:
        // An empty value sets no limit on the text's length.
        return QVariant();
    case Qt::ImHints:
        // The multi-line hint is always added to whatever hints the widget has set.
        return int(inputMethodHints() | Qt::ImhMultiLine);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

}  // namespace window_parts
