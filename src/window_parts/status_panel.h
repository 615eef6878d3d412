#pragma once

#include <QLabel>

namespace window_parts {

// A sunken panel of the status bar whose text gives way when the bar is
// short of room: it is cut with "…" (in the middle unless told otherwise)
// rather than pushing the panels after it off a window of fixed width, and
// its whole text is its tooltip and what a screen reader reads.
class StatusPanel : public QLabel
{
public:
    explicit StatusPanel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the text is shown cut at the panel's present width.
    bool isCut() const;
    // Where a text too long is cut: a path keeps its end, the file's name.
    void setElideMode(Qt::TextElideMode mode) { m_elide = mode; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::TextElideMode m_elide = Qt::ElideMiddle;
};

}  // namespace window_parts
