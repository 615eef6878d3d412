#include "printing/print_options.h"

#include <cmath>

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
    // The big papers are the double of the small ones, and so their pages
    // the same pages √2 larger: a B4 test is a B5 test enlarged.
    case Paper::B4:
        return paperFactor(Paper::B5) * M_SQRT2;
    case Paper::A3:
        return paperFactor(Paper::A4) * M_SQRT2;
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
    case Paper::B4:
        return 364;
    case Paper::A3:
        return 420;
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
