/*
 * A plain-text editor on a scroll area that draws its buffer itself, one unwrapped row per line:
 * the vertical scroll bar counts whole lines and the horizontal one counts pixels. Each paint
 * shapes only the visible lines with QTextLayout. A line longer than kLongLine is shaped only
 * around the view and measured from a cache of per-character advances. Every change of the text
 * goes through edit or stepHistory and then afterEdit, which refreshes the scroll ranges, scrolls
 * to the caret, repaints and emits the signals; caret moves go through moveCursor. Assistive tools
 * are told what was removed and inserted only while QAccessible is active.
 */
#include "window_parts/list_edit_box.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace window_parts {

namespace {
constexpr int kMargin = 4;  // around the text, as Qt's text boxes leave
// A line longer than this is laid out only where it is in view.
constexpr qsizetype kLongLine = 1000;
// How far beyond the view a long line's part is laid out, so that a
// character cut by the edge is drawn whole.
constexpr qreal kSlack = 64;

// True only when i starts a complete surrogate pair; a lone high surrogate at the end counts as
// one character.
bool startsPair(QStringView text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}
}  // namespace

// One line, or for a long line only its part around the view, laid out as a single row.
struct ListEditBox::Shaped
{
    std::unique_ptr<QTextLayout> layout;
    qsizetype from = 0;  // the first character of the line laid out
    qsizetype to = 0;    // after the last
    qreal x = 0;         // where `from` stands in the line
    // -1 when the preedit is not inside this layout.
    int preeditAt = -1;  // the caret's place in the layout when it holds the preedit
    QTextLine line() const { return layout->lineAt(0); }
};

ListEditBox::ListEditBox(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setInputMethodHints(Qt::ImhMultiLine);
    // One step is one line, because the vertical value is the first line in view.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);
    // Sets the ranges for the empty buffer before anything is typed.
    updateScrollBars();
    installAccessibility();
}

ListEditBox::~ListEditBox() = default;

void ListEditBox::setPlainText(const QString &text)
{
    // The old text is read only when assistive tools listen, because it is needed only for the
    // notification.
    const QString removed = QAccessible::isActive() ? m_buffer.text() : QString();
    m_buffer.setText(text);
    m_cursor = m_anchor = 0;
    m_wantedX = -1;
    m_preedit.clear();
    // The widest line must be measured again for the new text.
    m_widestKnown = false;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
    notifyAccessibility(0, removed, QAccessible::isActive() ? m_buffer.text() : QString());
    Q_EMIT textChanged();
    Q_EMIT cursorPositionChanged();
}

QString ListEditBox::toPlainText() const
{
    QString text = m_buffer.text();
    // The buffer keeps its no-break spaces; only the copy handed out has ordinary spaces.
    if (text.contains(QChar(QChar::Nbsp)))
        text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    return text;
}

QString ListEditBox::selectedText() const
{
    const qsizetype start = qMin(m_cursor, m_anchor);
    // Works whichever side of the caret the anchor lies; with no selection the length is 0 and the
    // result is empty.
    return m_buffer.text().mid(start, qAbs(m_cursor - m_anchor));
}

void ListEditBox::setCursorPosition(qsizetype position, bool keepAnchor)
{
    m_buffer.closeStep();
    moveCursor(position, keepAnchor);
}

void ListEditBox::setSelection(qsizetype anchor, qsizetype position)
{
    m_buffer.closeStep();
    // The first move puts the anchor, and the second extends the selection from it to position.
    moveCursor(anchor, false);
    moveCursor(position, true);
}

void ListEditBox::insertPlainText(const QString &text)
{
    // Whatever is selected is replaced; with no selection the text goes in at the caret.
    edit(qMin(m_cursor, m_anchor), qAbs(m_cursor - m_anchor), text, wordlist::TextBuffer::EditKind::Other);
}

// Every change of the text passes here: the caret goes after what came in.
void ListEditBox::edit(qsizetype position, qsizetype length, const QString &text,
                       wordlist::TextBuffer::EditKind kind)
{
    const qsizetype before = m_buffer.length();
    // Out-of-range input is clamped: with 10 characters, position 8 and length 5 become position 8
    // and length 2.
    position = qBound<qsizetype>(0, position, before);
    length = qBound<qsizetype>(0, length, before - position);
    const bool telling = QAccessible::isActive();
    const QString removed = telling ? m_buffer.text().mid(position, length) : QString();
    m_buffer.replace(position, length, text, kind);
    // Measured from the buffer: replacing 2 of 10 characters with "abc" leaves 11, and 11 - (10 -
    // 2) gives 3 added.
    const qsizetype added = m_buffer.length() - (before - length);
    m_cursor = m_anchor = position + added;
    m_wantedX = -1;
    if (telling)
        notifyAccessibility(position, removed, m_buffer.text().mid(position, added));
    afterEdit();
}

void ListEditBox::afterEdit()
{
    m_widestKnown = false;
    // The ranges are set for the new text first, so the scrolling in ensureCursorVisible is not
    // clamped to the old ranges.
    updateScrollBars();
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    updateMicroFocus();
    Q_EMIT textChanged();
    Q_EMIT cursorPositionChanged();
}

void ListEditBox::undo()
{
    if (m_buffer.canUndo())
        stepHistory(false);
}

void ListEditBox::redo()
{
    if (m_buffer.canRedo())
        stepHistory(true);
}

// The caret goes after what the undo or redo put back.
void ListEditBox::stepHistory(bool forward)
{
    const QString before = QAccessible::isActive() ? m_buffer.text() : QString();
    const qsizetype lengthBefore = m_buffer.length();
    // change.position and change.length give the span the step put back, so the caret lands after
    // it.
    const wordlist::TextBuffer::Change change = forward ? m_buffer.redo() : m_buffer.undo();
    m_cursor = m_anchor = change.position + change.length;
    m_wantedX = -1;
    if (QAccessible::isActive()) {
        // The text removed is the span put back less the growth: undoing the typing of "abc" puts
        // back nothing and shrinks the text by 3, so 0 - (-3) gives 3.
        const qsizetype removed = change.length - (m_buffer.length() - lengthBefore);
        notifyAccessibility(change.position, before.mid(change.position, removed),
                            m_buffer.text().mid(change.position, change.length));
    }
    afterEdit();
}

void ListEditBox::selectAll()
{
    setSelection(0, m_buffer.length());
}

void ListEditBox::moveCursor(qsizetype position, bool keepAnchor)
{
    position = qBound<qsizetype>(0, position, m_buffer.length());
    // Never between the two halves of a character outside the basic plane.
    if (position > 0 && position < m_buffer.length() && m_buffer.text().at(position).isLowSurrogate()
        && m_buffer.text().at(position - 1).isHighSurrogate())
        --position;
    // Also counts as a change when the caret stays but a selection collapses onto it.
    const bool changed = position != m_cursor || (!keepAnchor && m_anchor != position);
    const bool hadSelection = hasSelection();
    m_cursor = position;
    if (!keepAnchor)
        m_anchor = position;
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    if (changed) {
        updateMicroFocus();
        if (QAccessible::isActive()) {
            QAccessibleTextCursorEvent moved(this, int(m_cursor));
            QAccessible::updateAccessibility(&moved);
            // Selection news goes out while extending, and also when a move has just cleared an
            // earlier selection.
            if (keepAnchor || hadSelection) {
                QAccessibleTextSelectionEvent selected(this, int(qMin(m_cursor, m_anchor)), int(qMax(m_cursor, m_anchor)));
                QAccessible::updateAccessibility(&selected);
            }
        }
        Q_EMIT cursorPositionChanged();
    }
}

// --- Measuring and laying out ---------------------------------------------

qreal ListEditBox::advanceOf(QStringView text) const
{
    // One entry per UTF-16 code unit, -1 while unmeasured; it is filled lazily and emptied when
    // the font changes. Surrogate pairs are measured anew each time and are not cached.
    if (m_advances.empty())
        m_advances.assign(0x10000, -1.0f);
    const QFontMetricsF metrics(font());
    qreal width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (startsPair(text, i)) {
            width += metrics.horizontalAdvance(text.mid(i, 2).toString());
            ++i;
            continue;
        }
        float &advance = m_advances[text.at(i).unicode()];
        if (advance < 0)
            advance = float(metrics.horizontalAdvance(text.at(i)));
        width += advance;
    }
    return width;
}

ListEditBox::Shaped ListEditBox::shape(int line, qreal fromX, qreal toX, bool withPreedit) const
{
    const QStringView text = m_buffer.lineText(line);
    Shaped shaped;
    shaped.to = text.size();
    // Only a long line is cut to a window; a shorter one is laid out whole whatever fromX and toX
    // say.
    if (text.size() > kLongLine) {
        qreal x = 0;
        qsizetype i = 0;
        const auto step = [&] {
            const qsizetype size = startsPair(text, i) ? 2 : 1;
            const qreal width = advanceOf(text.mid(i, size));
            return std::pair<qsizetype, qreal>(size, width);
        };
        while (i < text.size()) {
            const auto [size, width] = step();
            // Stops at the first character whose right edge passes fromX - kSlack: with fromX
            // 5000, that is the character reaching past 4936, so shaped.x is its left edge.
            if (x + width > fromX - kSlack)
                break;
            x += width;
            i += size;
        }
        shaped.from = i;
        shaped.x = x;
        // Takes characters until their left edge passes toX + kSlack, or until the line ends.
        while (i < text.size() && x < toX + kSlack) {
            const auto [size, width] = step();
            x += width;
            i += size;
        }
        shaped.to = i;
    }
    shaped.layout = std::make_unique<QTextLayout>(text.mid(shaped.from, shaped.to - shaped.from).toString(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    shaped.layout->setTextOption(option);
    const int caretLine = m_buffer.lineAt(m_cursor);
    const qsizetype caretColumn = m_cursor - m_buffer.lineStart(caretLine);
    // The preedit goes in only on the caret's line and only when the caret lies inside the
    // laid-out window.
    if (withPreedit && !m_preedit.isEmpty() && line == caretLine && caretColumn >= shaped.from
        && caretColumn <= shaped.to) {
        shaped.preeditAt = int(caretColumn - shaped.from);
        shaped.layout->setPreeditArea(shaped.preeditAt, m_preedit);
        QList<QTextLayout::FormatRange> formats;
        for (const QInputMethodEvent::Attribute &attribute : m_preeditAttributes) {
            if (attribute.type != QInputMethodEvent::TextFormat)
                continue;
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid())
                formats.append({shaped.preeditAt + attribute.start, attribute.length, format});
        }
        shaped.layout->setFormats(formats);
    }
    shaped.layout->beginLayout();
    QTextLine textLine = shaped.layout->createLine();
    // A width no line reaches, so the one row is never cut short.
    textLine.setLineWidth(1e7);
    textLine.setPosition(QPointF(0, 0));
    shaped.layout->endLayout();
    return shaped;
}

qreal ListEditBox::xOf(int line, qsizetype column) const
{
    // A long line is measured by summing advances, so the whole line is not shaped just to place
    // the caret.
    if (m_buffer.lineLength(line) > kLongLine)
        return advanceOf(m_buffer.lineText(line).left(column));
    return shape(line, 0, 0, false).line().cursorToX(int(column));
}

qsizetype ListEditBox::columnAt(int line, qreal x) const
{
    // For a long line the window is centred on x, so the column is found in the window and shifted
    // by its start.
    const Shaped shaped = shape(line, x, x, false);
    return shaped.from + shaped.line().xToCursor(x - shaped.x, QTextLine::CursorBetweenCharacters);
}

int ListEditBox::lineHeight() const
{
    // Rounded up and at least 1, so rows never overlap and divisions by it cannot be by zero.
    return qMax(1, qCeil(QFontMetricsF(font()).height()));
}

int ListEditBox::visibleLines() const
{
    // Counts only whole rows: a 200-pixel viewport with 19-pixel lines gives (200 - 4) / 19 = 10.
    return qMax(1, (viewport()->height() - kMargin) / lineHeight());
}

int ListEditBox::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

QRect ListEditBox::lineRect(int line) const
{
    // Negative for lines above the view.
    const int top = kMargin + (line - firstVisibleLine()) * lineHeight();
    return QRect(0, top, viewport()->width(), lineHeight());
}

qsizetype ListEditBox::positionAt(const QPoint &point) const
{
    // qFloor makes a point above the first row give the line before it: y = -5 gives floor(-9 /
    // 19) = -1. The result is bounded to the buffer's lines.
    const int line = qBound(0, firstVisibleLine() + qFloor(qreal(point.y() - kMargin) / lineHeight()),
                            m_buffer.lineCount() - 1);
    const qreal x = point.x() - kMargin + horizontalScrollBar()->value();
    return m_buffer.lineStart(line) + columnAt(line, x);
}

QRect ListEditBox::cursorRect() const
{
    const int line = m_buffer.lineAt(m_cursor);
    const qsizetype column = m_cursor - m_buffer.lineStart(line);
    qreal x = xOf(line, column);
    // While composing, the caret stands inside the preedit at the input method's own cursor.
    if (!m_preedit.isEmpty()) {
        const Shaped shaped = shape(line, x, x, true);
        if (shaped.preeditAt >= 0)
            x = shaped.x + shaped.line().cursorToX(shaped.preeditAt + m_preeditCursor);
    }
    const int left = qRound(x) + kMargin - horizontalScrollBar()->value();
    const QRect row = lineRect(line);
    return QRect(left, row.top(), 1, row.height());
}

void ListEditBox::updateScrollBars()
{
    const int lines = visibleLines();
    // The last value puts the final line at the bottom: 30 lines with 10 in view give 0 to 20.
    verticalScrollBar()->setRange(0, qMax(0, m_buffer.lineCount() - lines));
    verticalScrollBar()->setPageStep(lines);
    if (!m_widestKnown) {
        // One pass over the text: the widest line sets how far the view scrolls sideways.
        qreal widest = 0;
        const QString &text = m_buffer.text();
        qsizetype start = 0;
        // Runs to i == text.size() so the last line, which has no newline after it, is measured
        // too.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text.at(i) == QLatin1Char('\n')) {
                if (i > start)
                    widest = qMax(widest, advanceOf(QStringView(text).mid(start, i - start)));
                start = i + 1;
            }
        }
        m_widest = widest;
        m_widestKnown = true;
    }
    const int room = viewport()->width();
    // The widest line plus both margins and one pixel for the caret, less the view: widest 500.3
    // and room 300 give 501 + 8 + 1 - 300 = 210.
    horizontalScrollBar()->setRange(0, qMax(0, qCeil(m_widest) + 2 * kMargin + 1 - room));
    horizontalScrollBar()->setPageStep(qMax(1, room));
}

void ListEditBox::ensureCursorVisible()
{
    const int line = m_buffer.lineAt(m_cursor);
    const int first = firstVisibleLine();
    const int lines = visibleLines();
    if (line < first)
        verticalScrollBar()->setValue(line);
    else if (line >= first + lines)
        verticalScrollBar()->setValue(line - lines + 1);
    const qreal x = xOf(line, m_cursor - m_buffer.lineStart(line));
    QScrollBar *bar = horizontalScrollBar();
    // The width left for text once both margins and the caret's pixel are taken off.
    const int room = viewport()->width() - 2 * kMargin - 1;
    if (x < bar->value())
        bar->setValue(qFloor(x));
    else if (x > bar->value() + room) {
        // The caret can stand beyond the measured widest line, so the range is stretched to reach
        // it until updateScrollBars next sets it from m_widest.
        if (bar->maximum() < qCeil(x) - room)
            bar->setMaximum(qCeil(x) - room);
        bar->setValue(qCeil(x) - room);
    }
}

// The paint reads the scroll values itself, so the whole viewport is redrawn; the input method is
// told that the caret moved.
void ListEditBox::scrollContentsBy(int, int)
{
    viewport()->update();
    updateMicroFocus();
}

void ListEditBox::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ListEditBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The cached advances belong to the old font.
        m_advances.clear();
        m_widestKnown = false;
        updateScrollBars();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(event);
}

void ListEditBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    painter.setPen(palette().text().color());
    const int height = lineHeight();
    const int scrolled = horizontalScrollBar()->value();
    const qreal left = kMargin - scrolled;
    // The visible stretch in line coordinates, widened on the left by the margin.
    const qreal fromX = scrolled - kMargin;
    const qreal toX = scrolled + viewport()->width();
    const qsizetype selectionStart = qMin(m_cursor, m_anchor);
    const qsizetype selectionEnd = qMax(m_cursor, m_anchor);
    const int caretLine = m_buffer.lineAt(m_cursor);
    // While composing, the caret shows only when the input method asks for its cursor to be seen.
    const bool caretShown = hasFocus() && m_caretShown && (m_preedit.isEmpty() || m_preeditCursorShown);
    QTextCharFormat selected;
    selected.setBackground(palette().highlight());
    selected.setForeground(palette().highlightedText());

    for (int line = firstVisibleLine(), top = kMargin;
         line < m_buffer.lineCount() && top < event->rect().bottom() + 1; ++line, top += height) {
        // Rows wholly above the area to repaint are skipped; the loop ends below it.
        if (top + height < event->rect().top())
            continue;
        const Shaped shaped = shape(line, fromX, toX, line == caretLine);
        const qsizetype start = m_buffer.lineStart(line);
        const qsizetype length = m_buffer.lineLength(line);
        QList<QTextLayout::FormatRange> selection;
        // The selection touches this line, including its end, where the newline stands.
        if (selectionStart < selectionEnd && selectionStart <= start + length && selectionEnd > start) {
            const qsizetype from = qMax(selectionStart - start, shaped.from);
            const qsizetype to = qMin(selectionEnd - start, shaped.to);
            if (to > from)
                selection.append({int(from - shaped.from), int(to - from), selected});
        }
        const QPointF at(left + shaped.x, top);
        shaped.layout->draw(&painter, at, selection);
        // A selected line end shows as a narrow band after the line.
        if (selectionStart <= start + length && selectionEnd > start + length && shaped.to == length) {
            const qreal end = at.x() + shaped.line().naturalTextWidth();
            painter.fillRect(QRectF(end, top, fontMetrics().averageCharWidth() / 2.0, height), palette().highlight());
        }
        if (line == caretLine && caretShown) {
            const qsizetype column = m_cursor - start;
            if (column >= shaped.from && column <= shaped.to) {
                // Inside a preedit the caret is placed at the input method's cursor; otherwise it
                // goes at the caret's column within the window.
                const int at_ = shaped.preeditAt >= 0 ? shaped.preeditAt + m_preeditCursor : int(column - shaped.from);
                shaped.layout->drawCursor(&painter, at, at_, 1);
            }
        }
    }
}

void ListEditBox::restartBlink()
{
    // Shown at once after any move or edit; each toggle takes half the flash time, and a flash
    // time of 0 leaves the caret steady.
    m_caretShown = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void ListEditBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_dragScroll.timerId()) {
        // The caret goes to the line past the view's edge, which scrolls it by one.
        moveCursor(positionAt(m_dragPoint), true);
        return;
    }
    if (event->timerId() != m_blink.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    m_caretShown = !m_caretShown;
    // Only the caret's strip is repainted, widened by 2 pixels on each side.
    viewport()->update(cursorRect().adjusted(-2, 0, 2, 0));
}

}  // namespace window_parts
