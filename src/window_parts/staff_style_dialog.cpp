/*
 * Provides the 罫線 dialog and the sample widget it shows. askStaffStyle fills the controls from
 * current and connects every combo box and spin box to one refresh lambda. Refresh rebuilds the
 * style through chosen() and updates the sample and the summary. For a fixed preset it also
 * rewrites the outer band boxes from the preset's ratio. StaffSample keeps a style, a font and a
 * word, repainting on each change. It draws the four staff lines and the word's outline scaled to
 * millimetres.
 */
#include "window_parts/staff_style_dialog.h"

#include "layouts/model_type.h"
#include "printing/fonts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace window_parts {

using printing::BaselineLook;
using printing::StaffPreset;
using printing::StaffStyle;

StaffSample::StaffSample(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("staffSample"));
    setAutoFillBackground(true);
    // The Window role is painted white, so the sample looks like paper whatever the desktop theme.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void StaffSample::setStaffStyle(const StaffStyle &style)
{
    m_style = style;
    update();
}

void StaffSample::setModelFont(const QString &family)
{
    m_modelFont = family;
    update();
}

void StaffSample::setWord(const QString &word)
{
    m_word = word;
    update();
}

QSize StaffSample::sizeHint() const
{
    return {320, 150};
}

void StaffSample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const printing::StaffGeometry staff = printing::staffGeometry(m_style);
    // The tallest staff offered (30 mm) fills the height; smaller ones keep
    // their size against it, so that 5 mm and 7 mm bands look different.
    const double pxPerMm = (height() - 20) / 30.0;
    // Centres the staff vertically. In a 150 px high widget, pxPerMm = 130/30 ≈ 4.33. A 19 mm
    // staff then gives top = 10 + 11 × 4.33 / 2 ≈ 33.8 px.
    const double top = 10 + (30 - staff.height()) * pxPerMm / 2;
    const double left = 10, right = width() - 10;
    // lines holds four offsets in mm from the staff's top, and index 2 is the baseline. It is
    // drawn solid, 2.5 px wide, in the baseline colour; the other three lines are 1 px dotted
    // black.
    for (int i = 0; i < 4; ++i) {
        const double y = top + staff.lines[size_t(i)] * pxPerMm;
        QPen pen(i == 2 ? QColor(printing::baselineColor(m_style.baseline)) : QColor(Qt::black));
        pen.setWidthF(i == 2 ? 2.5 : 1);
        if (i != 2)
            pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
    // A word as the trace sheet sets its models: in the learner's font,
    // its x-height filling the middle band, its ascenders and descenders
    // inside the top and bottom lines, whatever the bands.
    const layouts::ModelType type(m_modelFont, staff);
    constexpr int kUnits = 1000;  // the outline is taken large, then scaled
    QFont font = printing::withoutLigatures(QFont(m_modelFont));
    font.setPixelSize(kUnits);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath word;
    word.addText(0, 0, font, m_word);
    // Since the font's pixel size is kUnits, one path unit is one thousandth of an em. For a 36 pt
    // model, the em is 36 × 25.4 / 72 = 12.7 mm, so one unit is 0.0127 mm.
    const double mmPerUnit = type.pointSize() * 25.4 / 72 / kUnits;
    QTransform place;
    // addText put the word's baseline at y = 0, so this translation sets the word on the drawn
    // baseline, 12 px in from the lines' left end.
    place.translate(left + 12, top + staff.lines[2] * pxPerMm);
    place.scale(mmPerUnit * pxPerMm, mmPerUnit * pxPerMm);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xb0, 0xb0, 0xb0));
    painter.drawPath(place.map(word));
}

std::optional<StaffStyle> askStaffStyle(QWidget *owner, const StaffStyle &current, const QString &modelFont)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("staffStyleDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("StaffStyleDialog", "罫線"));

    auto *preset = new QComboBox(&dialog);
    preset->setObjectName(QStringLiteral("staffPreset"));
    for (StaffPreset p : {StaffPreset::Even, StaffPreset::Elementary, StaffPreset::Free})
        preset->addItem(printing::presetName(p), int(p));
    auto millimetres = [&](const char *name, double low, double high) {
        auto *box = new QDoubleSpinBox(&dialog);
        box->setObjectName(QLatin1String(name));
        box->setRange(low, high);
        box->setDecimals(1);
        box->setSingleStep(0.5);
        box->setSuffix(QStringLiteral(" mm"));
        return box;
    };
    auto *topBand = millimetres("topBand", StaffStyle::kMinOuterMm, StaffStyle::kMaxOuterMm);
    auto *middleBand = millimetres("middleBand", StaffStyle::kMinMiddleMm, StaffStyle::kMaxMiddleMm);
    auto *bottomBand = millimetres("bottomBand", StaffStyle::kMinOuterMm, StaffStyle::kMaxOuterMm);
    auto *baseline = new QComboBox(&dialog);
    baseline->setObjectName(QStringLiteral("baselineLook"));
    baseline->addItem(QCoreApplication::translate("StaffStyleDialog", "太線（黒）"), int(BaselineLook::Black));
    baseline->addItem(QCoreApplication::translate("StaffStyleDialog", "赤"), int(BaselineLook::Red));
    baseline->addItem(QCoreApplication::translate("StaffStyleDialog", "青"), int(BaselineLook::Blue));
    auto *sample = new StaffSample(&dialog);
    sample->setModelFont(modelFont);
    auto *summary = new QLabel(&dialog);
    summary->setObjectName(QStringLiteral("staffSummary"));

    // The top band is lines[1], and the bottom band is the staff height minus lines[2]. The middle
    // band is taken straight from middleMm. QDoubleSpinBox clamps any value outside its range.
    const printing::StaffGeometry bands = printing::staffGeometry(current);
    preset->setCurrentIndex(preset->findData(int(printing::presetOf(current))));
    topBand->setValue(bands.lines[1]);
    middleBand->setValue(current.middleMm);
    bottomBand->setValue(bands.height() - bands.lines[2]);
    baseline->setCurrentIndex(baseline->findData(int(current.baseline)));

    // A fixed preset takes its band ratio from StaffStyle::preset, and only Free copies the three
    // boxes. middleMm always comes from the middle box. ratioChosen marks the style as the
    // teacher's own choice.
    auto chosen = [&] {
        const auto chosenPreset = StaffPreset(preset->currentData().toInt());
        StaffStyle style = StaffStyle::preset(chosenPreset);
        if (chosenPreset == StaffPreset::Free)
            style.top = topBand->value(), style.middle = middleBand->value(), style.bottom = bottomBand->value();
        style.middleMm = middleBand->value();
        style.baseline = BaselineLook(baseline->currentData().toInt());
        style.ratioChosen = true;
        return style;
    };
    auto refresh = [&] {
        const bool free = StaffPreset(preset->currentData().toInt()) == StaffPreset::Free;
        topBand->setEnabled(free);
        bottomBand->setEnabled(free);
        const StaffStyle style = chosen();
        if (!free) {
            // The outer bands follow the preset's ratio.
            const printing::StaffGeometry g = printing::staffGeometry(style);
            // Without the blockers, each setValue would emit valueChanged and re-enter refresh
            // while the boxes are still being rewritten.
            const QSignalBlocker blockTop(topBand), blockBottom(bottomBand);
            topBand->setValue(g.lines[1]);
            bottomBand->setValue(g.height() - g.lines[2]);
        }
        sample->setStaffStyle(style);
        summary->setText(printing::staffStyleSummary(style));
    };
    // The lambdas capture local widgets by reference. Using the dialog as the connection context
    // ends the connections with the dialog, within this function's lifetime.
    for (QComboBox *box : {preset, baseline})
        QObject::connect(box, &QComboBox::currentIndexChanged, &dialog, refresh);
    for (QDoubleSpinBox *box : {topBand, middleBand, bottomBand})
        QObject::connect(box, &QDoubleSpinBox::valueChanged, &dialog, refresh);
    // Sets the enabled state of the band boxes and draws the first sample before the dialog shows.
    refresh();

    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("StaffStyleDialog", "線の間隔(&R)"), preset);
    form->addRow(QCoreApplication::translate("StaffStyleDialog", "上の段(&T)"), topBand);
    form->addRow(QCoreApplication::translate("StaffStyleDialog", "中の段（B5）(&M)"), middleBand);
    form->addRow(QCoreApplication::translate("StaffStyleDialog", "下の段(&U)"), bottomBand);
    form->addRow(QCoreApplication::translate("StaffStyleDialog", "基線(&L)"), baseline);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(sample);
    layout->addWidget(summary);
    layout->addWidget(buttons);

    // The controls are the dialog's children, so after exec returns chosen() can still read them.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen();
}

}  // namespace window_parts
