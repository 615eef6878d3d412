#pragma once

#include "printing/print_options.h"
#include "printing/staff_style.h"

#include <QWidget>

#include <optional>

// The 罫線 dialog: the staff style's bands, middle band and baseline, with
// a drawn sample of the staff as chosen.
namespace window_parts {

// The word the sample shows: a capital, ascenders and descenders.
inline const QString kSampleWord = QStringLiteral("Apple bay");

// A staff drawn in a style, at its size on B5 paper, with a sample word.
class StaffSample : public QWidget
{
public:
    explicit StaffSample(QWidget *parent = nullptr);
    void setStaffStyle(const printing::StaffStyle &style);
    // The learner's font the sample word is set in, as sheet 3's models.
    void setModelFont(const QString &family);
    // The word shown (kSampleWord unless set; empty: the staff alone).
    void setWord(const QString &word);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    printing::StaffStyle m_style;
    QString m_modelFont = printing::kAndikaFont;
    QString m_word = kSampleWord;
};

// Opens the dialog on current, its sample in the learner's font; no value
// when cancelled. A style chosen here is the teacher's choice, kept on
// every sheet.
std::optional<printing::StaffStyle> askStaffStyle(QWidget *owner, const printing::StaffStyle &current,
                                                  const QString &modelFont = printing::kAndikaFont);

}  // namespace window_parts
