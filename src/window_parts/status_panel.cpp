/*
 * A QLabel that paints its own elided text, with the whole text as a tooltip only when it is cut.
 * An ignored horizontal size policy lets the bar shrink it to minimumSizeHint. paintEvent and
 * isCut both measure against contentsRect's width, so the tooltip appears exactly when the text is
 * shortened.
 */
#include "window_parts/status_panel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace window_parts {

StatusPanel::StatusPanel(QWidget *parent) : QLabel(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setContentsMargins(4, 0, 4, 0);
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize StatusPanel::minimumSizeHint() const
{
    // Room for a few characters and the "…".
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("MMMM…")), QLabel::minimumSizeHint().height());
}

bool StatusPanel::isCut() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

bool StatusPanel::event(QEvent *event)
{
    // A tooltip set by the caller takes over. Otherwise the event is consumed either way, so
    // QLabel shows no tooltip of its own.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (isCut())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void StatusPanel::paintEvent(QPaintEvent *event)
{
    // QFrame draws only the sunken frame. Skipping QLabel::paintEvent keeps the full, unelided
    // text from being drawn over the elided one.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), m_elide, room.width());
    style()->drawItemText(&painter, room, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), shown,
                          foregroundRole());
}

}  // namespace window_parts
