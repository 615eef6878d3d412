#pragma once

#include <QLabel>

namespace window_parts {

// A sunken panel of the status bar whose text gives way when the bar is
// short of room: it is cut in the middle with "…" rather than pushing the
// panels after it off a window of fixed width, and its whole text is its
// tooltip and what a screen reader reads.
class StatusPanel : public QLabel
{
public:
    explicit StatusPanel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the text is shown cut at the panel's present width.
    bool isCut() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace window_parts
