#pragma once

#include "common/test_files.h"
#include "printing/job_input.h"
#include "printing/print_job.h"
#include "printing/recording_surface.h"

#include <QtTest>

// What a page kind is expected to draw, in B5 design values.
struct Expected
{
    enum Kind { Text, Line, Box };
    Kind kind;
    double x1, y1, x2, y2;  // text: position in x1, y1
    double size;            // text: points
    int width, style;       // strokes
    QString text;
};

inline Expected text(double x, double y, double size, const QString &s)
{
    return {Expected::Text, x, y, 0, 0, size, 0, 0, s};
}
inline Expected line(double x1, double y1, double x2, double y2, int width, int style)
{
    return {Expected::Line, x1, y1, x2, y2, 0, width, style, {}};
}
inline Expected box(double x1, double y1, double x2, double y2, int width, int style)
{
    return {Expected::Box, x1, y1, x2, y2, 0, width, style, {}};
}

// The four-line staff: baseline (y0 + 2d) thick and solid, then the top,
// second and bottom lines thin and dotted.
inline QList<Expected> staff(double x1, double x2, double y0, double d)
{
    return {line(x1, y0 + 2 * d, x2, y0 + 2 * d, 3, 0), line(x1, y0, x2, y0, 1, 2), line(x1, y0 + d, x2, y0 + d, 1, 2),
            line(x1, y0 + 3 * d, x2, y0 + 3 * d, 1, 2)};
}

inline QString circled(int n)
{
    return QString(QChar(0x2460 + n - 1));
}

// Compares recorded operations with the design values times the paper
// factor, formed in double precision and handed on as single precision.
inline void compareOps(const QList<printing::RecordedOp> &ops, const QList<Expected> &expected, double f)
{
    const int n = int(qMin(ops.size(), expected.size()));
    for (int i = 0; i < n; ++i) {
        const printing::RecordedOp &op = ops.at(i);
        const Expected &e = expected.at(i);
        const QByteArray where = QByteArray("item ") + QByteArray::number(i + 1) + " (" + e.text.toUtf8() + ")";
        const int kind = op.kind == printing::RecordedOp::Text ? Expected::Text
                       : op.kind == printing::RecordedOp::Box  ? Expected::Box
                                                               : Expected::Line;
        QVERIFY2(kind == e.kind, where.constData());
        QVERIFY2(op.x1 == float(e.x1 * f) && op.y1 == float(e.y1 * f),
                 (where + " at " + QByteArray::number(op.x1) + ", " + QByteArray::number(op.y1)).constData());
        if (e.kind == Expected::Text) {
            QVERIFY2(op.text == e.text, (where + " reads " + op.text.toUtf8()).constData());
            QVERIFY2(op.size == float(e.size * f), (where + " size " + QByteArray::number(op.size)).constData());
        } else {
            QVERIFY2(op.x2 == float(e.x2 * f) && op.y2 == float(e.y2 * f), where.constData());
            QVERIFY2(op.width == e.width && op.style == e.style,
                     (where + " pen " + QByteArray::number(op.width) + "/" + QByteArray::number(op.style)).constData());
        }
    }
    QCOMPARE(ops.size(), expected.size());
}
