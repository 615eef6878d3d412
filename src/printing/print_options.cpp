#include "printing/print_options.h"

namespace printing {

double paperFactor(Paper paper)
{
    switch (paper) {
    case Paper::A4:
        return 1.17;
    case Paper::A5:
        return 0.82;
    case Paper::B5:
        return 1;
    case Paper::B6:
        return 0.7;
    }
    return 1;
}

double paperHeightMm(Paper paper)
{
    switch (paper) {
    case Paper::A4:
        return 297;
    case Paper::A5:
        return 210;
    case Paper::B5:
        return 257;
    case Paper::B6:
        return 182;
    }
    return 257;
}

QString nameLabelText(NameLabel label)
{
    switch (label) {
    case NameLabel::Name:
        return QStringLiteral("Name");
    case NameLabel::Namae:
        return QStringLiteral("Namae");
    case NameLabel::Unset:
        break;
    }
    return {};
}

}  // namespace printing
