#pragma once

#include "wordlist/text_buffer.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QInputMethodEvent>
#include <QList>

class QMenu;
class QTextLayout;

namespace window_parts {

// A plain-text edit box for a whole word list, however it is shaped: it
// keeps the text in a wordlist::TextBuffer and lays out and draws only the
// lines in view, and of a very long line only the part in view, so that a
// list of a million lines opens at once. Lines do not wrap. It types, takes
// input methods (with their preedit), moves and selects with the keys and
// the mouse, cuts, copies, pastes and undoes as a text box does.
class ListEditBox : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit ListEditBox(QWidget *parent = nullptr);
    ~ListEditBox() override;

    // Replaces the text, forgets the undo history and counts as unmodified.
    void setPlainText(const QString &text);
    // The text with "\n" line ends; a no-break space is given back as a
    // plain space, as Qt's text boxes do.
    QString toPlainText() const;
    const wordlist::TextBuffer &buffer() const { return m_buffer; }
    bool isModified() const { return m_buffer.isModified(); }
    void setModified(bool modified) { m_buffer.setModified(modified); }

    qsizetype cursorPosition() const { return m_cursor; }
    qsizetype anchorPosition() const { return m_anchor; }
    // Moves the caret; with keepAnchor the selection stretches to it.
    void setCursorPosition(qsizetype position, bool keepAnchor = false);
    void setSelection(qsizetype anchor, qsizetype position);
    bool hasSelection() const { return m_cursor != m_anchor; }
    QString selectedText() const;
    QString preeditText() const { return m_preedit; }
    // Replaces the selection (or inserts at the caret) as one undo step.
    void insertPlainText(const QString &text);

    // The line's place in the viewport (lines from 0); its top may be
    // outside the viewport when the line is scrolled away.
    QRect lineRect(int line) const;
    QRect cursorRect() const;
    int firstVisibleLine() const;

    // Undo, redo, cut, copy, paste, delete and select all, with their keys.
    QMenu *createStandardContextMenu();
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public Q_SLOTS:
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    void selectAll();

Q_SIGNALS:
    void textChanged();
    void cursorPositionChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class ListEditBoxAccessible;

    // A line laid out from `from` (a character of the line) with `x` the
    // place of that character in the whole line: all of an ordinary line,
    // the part in view of a very long one.
    struct Shaped;
    Shaped shape(int line, qreal fromX, qreal toX, bool withPreedit) const;
    qreal advanceOf(QStringView text) const;
    qreal xOf(int line, qsizetype column) const;         // in the line, from its start
    qsizetype columnAt(int line, qreal x) const;         // the nearest caret place
    qsizetype positionAt(const QPoint &viewportPoint) const;
    int lineHeight() const;
    int visibleLines() const;

    void edit(qsizetype position, qsizetype length, const QString &text, wordlist::TextBuffer::EditKind kind);
    void afterEdit();
    void stepHistory(bool forward);
    void moveCursor(qsizetype position, bool keepAnchor);
    void ensureCursorVisible();
    void updateScrollBars();
    void restartBlink();
    bool handleShortcutKey(QKeyEvent *event);
    qsizetype wordBoundary(qsizetype position, bool forward) const;
    void selectWordAt(qsizetype position);
    static void installAccessibility();
    void notifyAccessibility(qsizetype position, const QString &removed, const QString &added);

    wordlist::TextBuffer m_buffer;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    qreal m_wantedX = -1;  // where Up and Down keep the caret; -1 once it moved sideways
    QString m_preedit;
    QList<QInputMethodEvent::Attribute> m_preeditAttributes;
    int m_preeditCursor = 0;
    bool m_preeditCursorShown = true;
    bool m_caretShown = true;
    bool m_dragging = false;
    qreal m_widest = 0;
    bool m_widestKnown = false;
    mutable std::vector<float> m_advances;  // a character's width in the font, once measured
    QBasicTimer m_blink;
    QBasicTimer m_dragScroll;  // while a drag selection is held outside the view
    QPoint m_dragPoint;
};

}  // namespace window_parts
