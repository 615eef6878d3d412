#include "window_parts/staff_style_settings.h"

#include <QSettings>

#include <cmath>

namespace window_parts {

namespace {
const QString kBands = QStringLiteral("staff/bands");
const QString kMiddle = QStringLiteral("staff/middleMm");
const QString kBaseline = QStringLiteral("staff/baseline");
}  // namespace

printing::StaffStyle staffStyleFromSettings(QSettings &settings)
{
    const QString bands = settings.value(kBands).toString();
    const QString middle = settings.value(kMiddle).toString();
    const QString baseline = settings.value(kBaseline, QStringLiteral("black")).toString();
    const bool preset = bands == QLatin1String("1:1:1") || bands == QLatin1String("5:9:5");
    // A settings file edited by hand may hold "nan" or "inf": a damaged
    // value like any other, whatever the range check makes of it.
    if (preset && !std::isfinite(middle.toDouble()))
        return printing::StaffStyle();
    // Any other damaged value gives the default staff as well.
    const auto style = printing::staffStyleFromOptions(bands.isEmpty() ? QStringLiteral("1:1:1") : bands,
                                                       preset && !middle.isEmpty() ? &middle : nullptr, baseline);
    printing::StaffStyle remembered = style.value_or(printing::StaffStyle());
    // Bands never chosen leave the trace sheet its own.
    remembered.ratioChosen = style && !bands.isEmpty();
    return remembered;
}

void saveStaffStyle(QSettings &settings, const printing::StaffStyle &style)
{
    settings.setValue(kBands, printing::staffBandsText(style));
    settings.setValue(kMiddle, QString::number(style.middleMm, 'g', 6));
    settings.setValue(kBaseline, printing::baselineText(style.baseline));
}

}  // namespace window_parts
