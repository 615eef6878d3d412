/*
 * Converts the printing-machine look to and from three settings keys. Reading starts from
 * MachineLook's defaults and overrides a field only when its stored value is recognised, so a
 * missing or misspelt value leaves that field at its default. Saving writes every field each time.
 */
#include "window_parts/machine_look.h"

namespace window_parts {

namespace {

const QString kLinesKey = QStringLiteral("machine/lines");
const QString kModelKey = QStringLiteral("machine/modelStyle");
const QString kGreyKey = QStringLiteral("machine/modelGrey");

} // namespace

MachineLook machineLookFromSettings(QSettings &settings)
{
    MachineLook look;
    if (settings.value(kLinesKey).toString() == QLatin1String("bold"))
        look.lines = printing::LineWeight::Bold;
    const QString model = settings.value(kModelKey).toString();
    if (model == QLatin1String("outline"))
        look.model = printing::ModelStyle::Outline;
    else if (model == QLatin1String("dots"))
        look.model = printing::ModelStyle::Dots;
    bool number = false;
    const int grey = settings.value(kGreyKey).toInt(&number);
    // A grey that is not a number, such as "abc", fails toInt. A number outside the
    // darkest-to-lightest range is ignored too. Both cases keep kDefaultModelGrey.
    if (number && grey >= printing::kDarkestModelGrey && grey <= printing::kLightestModelGrey)
        look.grey = grey;
    return look;
}

void saveMachineLook(QSettings &settings, const MachineLook &look)
{
    settings.setValue(
        kLinesKey, look.lines == printing::LineWeight::Bold ? QStringLiteral("bold") : QStringLiteral("fine"));
    // Any style other than Outline or Dots is written as "grey". On reading, "grey" matches
    // neither branch and so comes back as the default Grey.
    const char *model = look.model == printing::ModelStyle::Outline ? "outline"
        : look.model == printing::ModelStyle::Dots                  ? "dots"
                                                                    : "grey";
    settings.setValue(kModelKey, QString::fromLatin1(model));
    settings.setValue(kGreyKey, look.grey);
}

} // namespace window_parts
