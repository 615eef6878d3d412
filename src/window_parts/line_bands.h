#pragma once

#include <QList>
#include <QObject>

class QPlainTextEdit;
class QWidget;

namespace window_parts {

// Coloured bands beside a word list's text box that show which of its lines
// are the heading, the questions and the answers. A band's top and bottom
// are taken from the box's own line rectangles (never from a line height
// assumed in a form), so the bands stay on their lines whatever font, screen
// scale or interface language the box is shown in, as it scrolls and as the
// window moves the box. A band keeps the left edge and width its form gave
// it; its part outside the box's view is cut off.
class LineBands : public QObject
{
    Q_OBJECT
public:
    struct Band
    {
        QWidget *widget;
        int firstLine;  // counted from 1
        int lastLine;
    };

    // The bands must share a parent that holds the box (directly or further down).
    LineBands(QPlainTextEdit *box, const QList<Band> &bands);

    // The word list's three bands: heading (lines 1 to 3), questions (4 to
    // 13), answers (14 to 23).
    static LineBands *forWordList(QPlainTextEdit *box, QWidget *heading, QWidget *questions, QWidget *answers);

    // Where a line (from 1) stands in the box's viewport: its top and one past
    // its bottom. Lines after the text's last are placed below it, one line
    // height each, so an empty box shows its bands where the lines will be.
    struct Span
    {
        int top;
        int bottom;
    };
    Span lineSpan(int line) const;

    // Puts every band in its place now; done by itself whenever the box's
    // lines may have moved.
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeSoon();

    QPlainTextEdit *m_box;
    QList<Band> m_bands;
    bool m_placeQueued = false;
};

}  // namespace window_parts
