#pragma once

// What a rendered page shows of its staves and grey models, read from a
// greyscale image of it.

#include <QImage>
#include <QList>

namespace testfiles {

// Centres of the rows that are ink across at least a quarter of the strip
// [x1, x2): the staff lines, dotted or solid.
inline QList<double> lineCentres(const QImage &page, int x1, int x2, int yFrom)
{
    QList<double> centres;
    int runStart = -1;
    for (int y = yFrom; y <= page.height(); ++y) {
        int ink = 0;
        if (y < page.height()) {
            const uchar *row = page.constScanLine(y);
            for (int x = x1; x < x2; ++x)
                ink += row[x] < 64;
        }
        const bool line = ink * 4 >= x2 - x1;
        if (line && runStart < 0)
            runStart = y;
        if (!line && runStart >= 0) {
            centres.append((runStart + y - 1) / 2.0);
            runStart = -1;
        }
    }
    return centres;
}

// A pixel of a grey model: neither the black of a line nor the paper.
inline bool isGrey(uchar v)
{
    return v > 120 && v < 230;
}

}  // namespace testfiles
