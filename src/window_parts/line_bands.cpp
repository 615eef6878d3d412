#include "window_parts/line_bands.h"

#include "wordlist/reordering.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace window_parts {

LineBands::LineBands(QPlainTextEdit *box, const QList<Band> &bands) : QObject(box), m_box(box), m_bands(bands)
{
    setObjectName(QStringLiteral("lineBands"));
    // The box scrolled or its text laid out again: its lines moved.
    connect(box, &QPlainTextEdit::updateRequest, this, &LineBands::place);
    connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this, &LineBands::place);
    // Moved, resized or given another font: the box lays its lines out again
    // after the event, so the bands are placed once it has.
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
    place();
}

LineBands *LineBands::forWordList(QPlainTextEdit *box, QWidget *heading, QWidget *questions, QWidget *answers)
{
    using namespace wordlist;
    const int questionsStart = kHeadingLines + 1;
    const int answersStart = questionsStart + kPairs;
    return new LineBands(box, {{heading, 1, kHeadingLines},
                               {questions, questionsStart, answersStart - 1},
                               {answers, answersStart, answersStart + kPairs - 1}});
}

LineBands::Span LineBands::lineSpan(int line) const
{
    const QTextDocument *document = m_box->document();
    const int count = document->blockCount();
    if (line <= count) {
        const QTextBlock block = document->findBlockByNumber(line - 1);
        const QRect start = m_box->cursorRect(QTextCursor(block));
        const QTextBlock next = block.next();
        // A line ends where the next begins (a wrapped line holds several rows).
        const int bottom = next.isValid() ? m_box->cursorRect(QTextCursor(next)).top() : start.top() + start.height();
        return {start.top(), bottom};
    }
    // Not written yet: as high as the text's last line, one after another below it.
    const QRect last = m_box->cursorRect(QTextCursor(document->lastBlock()));
    const int pitch = last.height();
    const int below = last.top() + pitch + (line - count - 1) * pitch;
    return {below, below + pitch};
}

void LineBands::place()
{
    const QWidget *viewport = m_box->viewport();
    for (const Band &band : std::as_const(m_bands)) {
        QWidget *parent = band.widget->parentWidget();
        const QPoint origin = viewport->mapTo(parent, QPoint(0, 0));
        int top = lineSpan(band.firstLine).top;
        // The heading's band covers the room above the first line too.
        if (band.firstLine == 1)
            top -= qRound(m_box->document()->documentMargin());
        int bottom = lineSpan(band.lastLine).bottom;
        top = qMax(top, 0) + origin.y();
        bottom = qMin(bottom, viewport->height()) + origin.y();
        if (bottom <= top) {
            band.widget->hide();  // scrolled out of view
            continue;
        }
        const QRect place(band.widget->x(), top, band.widget->width(), bottom - top);
        if (band.widget->geometry() != place)
            band.widget->setGeometry(place);
        band.widget->show();
    }
}

void LineBands::placeSoon()
{
    if (m_placeQueued)
        return;
    m_placeQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_placeQueued = false;
            place();
        },
        Qt::QueuedConnection);
}

bool LineBands::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutRequest:
        placeSoon();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace window_parts
