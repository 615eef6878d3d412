// What a screen reader reads of the edit box: its name and description, its
// text, the caret and the selection, through Qt's accessibility interfaces.
#include "window_parts/list_edit_box.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBoundaryFinder>

namespace window_parts {

class ListEditBoxAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface
{
public:
    explicit ListEditBoxAccessible(ListEditBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->toPlainText();
        return QAccessibleWidget::text(kind);
    }

    // Text
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelection()) {
            *start = int(qMin(box()->cursorPosition(), box()->anchorPosition()));
            *end = int(qMax(box()->cursorPosition(), box()->anchorPosition()));
        }
    }
    int selectionCount() const override { return box()->hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { box()->setSelection(start, end); }
    void removeSelection(int) override { box()->setCursorPosition(box()->cursorPosition()); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end); }
    int cursorPosition() const override { return int(box()->cursorPosition()); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // Reads straight from the buffer's text, so line ends appear as they are stored there and
    // offsets match those of the other methods.
    QString text(int start, int end) const override { return box()->buffer().text().mid(start, end - start); }
    int characterCount() const override { return int(box()->buffer().length()); }

    // The segment of the given kind that holds the offset, with its bounds written to start and
    // end.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        segment(offset, type, start, end);
        return text(*start, *end);
    }
    // Finds the segment holding the offset, then the segment holding the character just before
    // that segment's start. For a word spanning 8..12 and offset 10, the lookup goes to offset 7.
    // At the start of the text, or with NoBoundary, nothing precedes, so the range is 0..0 and the
    // text is empty.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        int at = 0, after = 0;
        segment(offset, type, &at, &after);
        if (type == QAccessible::NoBoundary || at <= 0) {
            *start = *end = 0;
            return {};
        }
        segment(at - 1, type, start, end);
        return text(*start, *end);
    }
    // Finds the segment holding the offset, then the segment that starts right after it. When that
    // segment already reaches the end of the text, or with NoBoundary, both bounds become the
    // character count and the text is empty.
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        int at = 0, after = 0;
        segment(offset, type, &at, &after);
        if (type == QAccessible::NoBoundary || after >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        segment(after, type, start, end);
        return text(*start, *end);
    }

    // Finds the line and column for the offset, then takes x from the line's start through xOf.
    // The width is the advance of the one UTF-16 unit at the column, or 1 at a line end. The point
    // is shifted by a fixed 4 and by the horizontal scroll, then mapped from viewport to screen
    // coordinates. The height is the line's height.
    QRect characterRect(int offset) const override
    {
        const wordlist::TextBuffer &buffer = box()->buffer();
        const int line = buffer.lineAt(offset);
        const qsizetype column = offset - buffer.lineStart(line);
        const qreal x = box()->xOf(line, column);
        const qreal width = column < buffer.lineLength(line) ? box()->advanceOf(buffer.lineText(line).mid(column, 1)) : 1;
        const QRect row = box()->lineRect(line);
        const QPoint topLeft(qRound(x) + 4 - box()->horizontalScrollBar()->value(), row.top());
        return QRect(box()->viewport()->mapToGlobal(topLeft), QSize(qMax(1, qRound(width)), row.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // The reader's point is in screen coordinates, so it is mapped into the viewport before
        // positionAt picks the nearest caret place.
        return int(box()->positionAt(box()->viewport()->mapFromGlobal(point)));
    }
    // Places the caret at start; the end of the substring is not used.
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    // Reports no attributes, as one empty run that covers the whole text.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Editable text
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // Selecting the range first lets insertPlainText replace it as one undo step. deleteText and
    // insertText both come through here with an empty text or an empty range.
    void replaceText(int start, int end, const QString &text) override
    {
        box()->setSelection(start, end);
        box()->insertPlainText(text);
    }

private:
    // The static_cast holds because the factory builds this interface only for a ListEditBox.
    ListEditBox *box() const { return static_cast<ListEditBox *>(widget()); }

    // The piece of text of that kind around the offset: a character, a word
    // or sentence (found in the line), a line with its line end, or all.
    void segment(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const
    {
        const wordlist::TextBuffer &buffer = box()->buffer();
        const int count = characterCount();
        // Offsets from the reader are clamped into 0..count, so the buffer lookups below always
        // get a valid position.
        offset = qBound(0, offset, count);
        const int line = buffer.lineAt(offset);
        const int lineStart = int(buffer.lineStart(line));
        const int lineEnd = lineStart + int(buffer.lineLength(line));
        switch (type) {
        case QAccessible::CharBoundary:
            *start = offset;
            *end = qMin(count, offset + (offset < count && buffer.text().at(offset).isHighSurrogate() ? 2 : 1));
            return;
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary: {
            // The search sees at most 256 characters on each side, inside the offset's line only,
            // so a very long line costs little. For offset 1000 in a line spanning 0..5000, the
            // finder sees 744..1256 and starts at 256.
            constexpr int around = 256;
            const int from = qMax(lineStart, offset - around);
            const int to = qMin(lineEnd, offset + around);
            QTextBoundaryFinder finder(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                        : QTextBoundaryFinder::Sentence,
                                       buffer.text().constData() + from, to - from);
            finder.setPosition(offset - from);
            // On a boundary the segment starts there; otherwise it starts at the previous
            // boundary. -1 (none in the window) is clamped to 0, the window's start.
            const qsizetype before = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
            finder.setPosition(offset - from);
            const qsizetype after = finder.toNextBoundary();
            *start = from + int(qMax<qsizetype>(0, before));
            *end = after < 0 ? to : from + int(after);
            if (*start == *end)
                *end = qMin(count, *end + 1);  // the line end
            return;
        }
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            *start = lineStart;
            *end = qMin(count, lineEnd + 1);
            return;
        case QAccessible::NoBoundary:
            break;
        }
        *start = 0;
        *end = count;
    }
};

namespace {
// Qt asks each installed factory by class name. This one answers only for a ListEditBox widget;
// returning nullptr leaves every other object to the other factories.
QAccessibleInterface *accessibleListEditBox(const QString &className, QObject *object)
{
    if (className == QLatin1String(ListEditBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new ListEditBoxAccessible(static_cast<ListEditBox *>(object));
    return nullptr;
}
}  // namespace

void ListEditBox::installAccessibility()
{
    // A function-local static is initialised once, so the factory is installed a single time
    // however many boxes call this.
    static const bool installed = (QAccessible::installFactory(accessibleListEditBox), true);
    Q_UNUSED(installed);
}

void ListEditBox::notifyAccessibility(qsizetype position, const QString &removed, const QString &added)
{
    // No event is built when no assistive tool is listening, or when the edit neither removed nor
    // added text.
    if (!QAccessible::isActive() || (removed.isEmpty() && added.isEmpty()))
        return;
    // The position is where the removed text began and where the added text now starts.
    QAccessibleTextUpdateEvent event(this, int(position), removed, added);
    QAccessible::updateAccessibility(&event);
}

}  // namespace window_parts
