/*
 * Draws the program's pictures as vector shapes on a 16 by 16 grid and wraps them in a QIcon
 * engine. icon hands QIcon a PictureEngine that holds the chosen picture. The engine scales its
 * painter to whatever rectangle Qt asks for and calls paintPicture, so each size is painted afresh
 * rather than scaled from a bitmap. Pixmaps are made by painting onto a transparent one.
 */
#include "window_parts/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace window_parts {
namespace {

// Four lines d apart from y0: the third, at y0 + 2d, is solid, darker and thicker, and the others
// are thin and dotted. With y0 = 3 and d = 1.5 they fall at 3, 4.5, 6 (solid) and 7.5.
void drawStaffLines(QPainter &p, double x1, double x2, double y0, double d)
{
    p.setPen(QPen(QColor("#1a4f9c"), 1.2));
    p.drawLine(QPointF(x1, y0 + 2 * d), QPointF(x2, y0 + 2 * d));
    p.setPen(QPen(QColor("#6f8fc0"), 0.6, Qt::DotLine, Qt::FlatCap));
    for (double y : {y0, y0 + d, y0 + 3 * d})
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

// Every picture is drawn on a 16 x 16 design grid.
void paintPicture(QPainter &p, Picture picture)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink("#303030");
    // No default case: each of the nine Picture values has its own case, and a value without one
    // would draw nothing.
    switch (picture) {
    case Picture::App: {
        p.setPen(QPen(ink, 0.6));
        p.setBrush(QColor("#fffdf0"));
        p.drawRoundedRect(QRectF(1.5, 0.5, 13, 15), 1.2, 1.2);
        drawStaffLines(p, 3, 13, 3, 1.5);
        drawStaffLines(p, 3, 13, 9.5, 1.5);
        p.setPen(QPen(QColor("#c000c0"), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 14), QPointF(14.5, 8.5));
        break;
    }
    case Picture::Shuffle: {
        p.setPen(QPen(QColor("#2a7a2a"), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Two curves from the left edge that cross in the middle: one runs from the top row down
        // to the bottom, the other from the bottom up to the top.
        QPainterPath a(QPointF(1.5, 4));
        a.cubicTo(7, 4, 8, 12, 13, 12);
        QPainterPath b(QPointF(1.5, 12));
        b.cubicTo(7, 12, 8, 4, 13, 4);
        p.drawPath(a);
        p.drawPath(b);
        p.setBrush(QColor("#2a7a2a"));
        p.setPen(Qt::NoPen);
        // Arrowheads at the right-hand ends of the curves, at heights 4 and 12, drawn filled and
        // without an outline.
        p.drawPolygon(QPolygonF({QPointF(12, 1.5), QPointF(15.5, 4), QPointF(12, 6.5)}));
        p.drawPolygon(QPolygonF({QPointF(12, 9.5), QPointF(15.5, 12), QPointF(12, 14.5)}));
        break;
    }
    case Picture::Print: {
        p.setPen(QPen(ink, 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1, 8, 5));
        p.setBrush(QColor("#8a9bb0"));
        p.drawRoundedRect(QRectF(1, 6, 14, 6), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 10, 8, 5));
        drawStaffLines(p, 5, 11, 11, 1);
        break;
    }
    case Picture::Font: {
        // The font's pixel size is in grid units, so the letter grows with the icon; 14 nearly
        // fills the 16-unit height.
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(14);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor("#b03060"));
        p.drawText(QRectF(0, 0, 11, 16), Qt::AlignCenter, QStringLiteral("A"));
        p.setPen(QColor("#304080"));
        font.setPixelSize(10);
        p.setFont(font);
        // The smaller letter's box starts at x = 8, overlapping the capital's box, which ends at
        // 11.
        p.drawText(QRectF(8, 4, 8, 12), Qt::AlignCenter, QStringLiteral("a"));
        break;
    }
    case Picture::Edit: {
        p.setPen(QPen(ink, 0.6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 10, 13));
        p.setPen(QPen(QColor("#909090"), 0.8));
        for (double y : {4.5, 7.0, 9.5, 12.0})
            p.drawLine(QPointF(3, y), QPointF(10, y));
        p.setPen(QPen(QColor("#e0a000"), 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(7, 13), QPointF(14.5, 5.5));
        p.setPen(QPen(ink, 1.2));
        // A thick dot at the lower-left end of the slanted stroke.
        p.drawPoint(QPointF(6.7, 13.3));
        break;
    }
    case Picture::Exit: {
        p.setPen(QPen(ink, 0.8));
        p.setBrush(QColor("#a0703a"));
        p.drawRect(QRectF(2, 1.5, 8, 13));
        p.setPen(QPen(QColor("#c03030"), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(8, 8), QPointF(15, 8));
        p.drawPolyline(QPolygonF({QPointF(12.5, 5.5), QPointF(15, 8), QPointF(12.5, 10.5)}));
        break;
    }
    case Picture::Help: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#2a6ac0"));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        // The text uses the circle's own rectangle, so AlignCenter puts the mark at the circle's
        // centre.
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Picture::Save: {
        p.setPen(QPen(ink, 0.7));
        p.setBrush(QColor("#3a5fa0"));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor("#d0d8e8"));
        p.drawRect(QRectF(4, 9, 8, 5.5));
        break;
    }
    case Picture::Delete: {
        p.setPen(QPen(ink, 0.7));
        p.setBrush(QColor("#c8c8c8"));
        p.drawRect(QRectF(3.5, 4, 9, 11));
        // A thin bar above the box, wider than it.
        p.drawRect(QRectF(2, 2.5, 12, 1.5));
        p.setPen(QPen(QColor("#606060"), 0.8));
        for (double x : {6.0, 8.0, 10.0})
            p.drawLine(QPointF(x, 6), QPointF(x, 13));
        break;
    }
    }
}

class PictureEngine : public QIconEngine
{
public:
    explicit PictureEngine(Picture picture) : m_picture(picture) {}

    // save and restore around the drawing, so the translation, scale and opacity set here do not
    // reach the caller's painter.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->translate(rect.topLeft());
        // Maps the 16-unit grid onto the rectangle: a 32 by 32 rectangle gives a factor of 2 on
        // each axis, and a rectangle that is not square stretches the picture.
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        // Only the Disabled mode looks different; the other modes and the icon's state are drawn
        // alike.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        paintPicture(*painter, m_picture);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // Filled first, because a new QPixmap's contents are undefined and the pictures leave
        // their corners unpainted.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // QIcon asks for a copy of its engine when it needs one of its own, so the copy carries the
    // same picture.
    QIconEngine *clone() const override { return new PictureEngine(m_picture); }

private:
    Picture m_picture;
};

}  // namespace

QIcon icon(Picture picture)
{
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new PictureEngine(picture));
}

}  // namespace window_parts
