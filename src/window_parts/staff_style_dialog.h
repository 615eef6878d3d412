#pragma once

#include "printing/staff_style.h"

#include <QWidget>

#include <optional>

// The 罫線 dialog: the staff style's bands, middle band and baseline, with
// a drawn sample of the staff as chosen.
namespace window_parts {

// A staff drawn in a style, at its size on B5 paper, with a sample word.
class StaffSample : public QWidget
{
public:
    explicit StaffSample(QWidget *parent = nullptr);
    void setStaffStyle(const printing::StaffStyle &style);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    printing::StaffStyle m_style;
};

// Opens the dialog on current; no value when cancelled.
std::optional<printing::StaffStyle> askStaffStyle(QWidget *owner, const printing::StaffStyle &current);

}  // namespace window_parts
