#pragma once

// Whether a word list's coloured bands stand on their lines of a text box,
// measured from the lines Qt draws: each shown line's middle lies in its own
// band and in no other, each band ends where the next band's first line
// begins, and bands reach no further than the box's view.

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QWidget>

#include <array>

namespace bandplaces {

// Heading lines 1 to 3, questions 4 to 13, answers 14 to 23.
inline int bandOfLine(int line)
{
    return line <= 3 ? 0 : line <= 13 ? 1 : line <= 23 ? 2 : -1;
}

// An empty string when every band stands on its lines; else what is wrong.
inline QString misplaced(const QPlainTextEdit *box, const std::array<const QWidget *, 3> &bands)
{
    const QWidget *parent = bands[0]->parentWidget();
    const QWidget *viewport = box->viewport();
    const int viewTop = viewport->mapTo(parent, QPoint(0, 0)).y();
    const int viewBottom = viewTop + viewport->height();
    auto spanOf = [](const QWidget *band) {
        return QString("%1..%2").arg(band->y()).arg(band->y() + band->height());
    };
    for (const QWidget *band : bands)
        if (band->isVisible() && (band->y() < viewTop || band->y() + band->height() > viewBottom))
            return QString("a band at %1 reaches out of the view %2..%3").arg(spanOf(band)).arg(viewTop).arg(viewBottom);
    int shownLines = 0;
    for (QTextBlock block = box->document()->firstBlock(); block.isValid() && block.blockNumber() < 23;
         block = block.next()) {
        const int line = block.blockNumber() + 1;
        const QRect rect = box->cursorRect(QTextCursor(block));
        const int middle = viewport->mapTo(parent, rect.center()).y();
        if (middle < viewTop || middle >= viewBottom)
            continue;  // scrolled away
        ++shownLines;
        for (int b = 0; b < 3; ++b) {
            const QWidget *band = bands[size_t(b)];
            const bool inside = band->isVisible() && middle >= band->y() && middle < band->y() + band->height();
            if (inside != (b == bandOfLine(line)))
                return QString("line %1 (middle at %2) %3 the band at %4")
                    .arg(line)
                    .arg(middle)
                    .arg(inside ? "is in" : "is not in")
                    .arg(spanOf(band));
        }
        // The band's edge is the line's edge: where line 4 and line 14 begin.
        if ((line == 4 || line == 14) && rect.top() >= 0) {
            const int top = viewport->mapTo(parent, rect.topLeft()).y();
            const QWidget *before = bands[size_t(bandOfLine(line) - 1)];
            const QWidget *own = bands[size_t(bandOfLine(line))];
            if (own->y() != top || (before->isVisible() && before->y() + before->height() != top))
                return QString("line %1 begins at %2, its band at %3, the band before ends at %4")
                    .arg(line)
                    .arg(top)
                    .arg(own->y())
                    .arg(before->y() + before->height());
        }
    }
    if (shownLines == 0)
        return QStringLiteral("no line of the list is in view");
    return {};
}

}  // namespace bandplaces
