// The floor for mirovela-print's PDFs: the same strokes and text, read from
// a list of drawing operations (one a line, as bench_printing writes them
// from our job's recording), drawn with QPdfWriter onto A4 at 600 dpi by a
// program of QtCore and QtGui alone, with nothing else to do.
//   floor_pdf OPERATIONS OUT.pdf
// Operations, tab-separated: "P" a new page; "L"/"B" x1 y1 x2 y2 (mm) pen
// (device pixels) style (0 solid, 1 dashed, 2 dotted) colour (#rrggbb);
// "T" x y (mm, the top of the text's cell) points bold italic colour family
// text.
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QFile operations(QString::fromLocal8Bit(argv[1]));
    if (!operations.open(QIODevice::ReadOnly))
        return 1;
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    const double dotsPerMm = 600 / 25.4;
    for (const QByteArray &line : operations.readAll().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.first() == "P") {
            writer.newPage();
        } else if ((f.first() == "L" || f.first() == "B") && f.size() == 8) {
            QPen pen { QColor(QString::fromLatin1(f[7])) };
            pen.setWidthF(f[5].toDouble());
            if (f[6] == "1")
                pen.setDashPattern(
                    { 2 * dotsPerMm / qMax(1.0, f[5].toDouble()), 2 * dotsPerMm / qMax(1.0, f[5].toDouble()) });
            else if (f[6] == "2")
                pen.setStyle(Qt::DotLine);
            painter.setPen(pen);
            const QPointF from(f[1].toDouble() * dotsPerMm, f[2].toDouble() * dotsPerMm);
            const QPointF to(f[3].toDouble() * dotsPerMm, f[4].toDouble() * dotsPerMm);
            if (f.first() == "B")
                painter.drawRect(QRectF(from, to).normalized());
            else
                painter.drawLine(from, to);
        } else if (f.first() == "T" && f.size() == 9) {
            QFont font(QString::fromUtf8(f[7]));
            font.setPointSizeF(f[3].toDouble());
            font.setBold(f[4] == "1");
            font.setItalic(f[5] == "1");
            font = QFont(font, &writer);
            painter.setFont(font);
            painter.setPen(QColor(QString::fromLatin1(f[6])));
            const double ascent = QFontMetricsF(font, &writer).ascent();
            painter.drawText(
                QPointF(f[1].toDouble() * dotsPerMm, f[2].toDouble() * dotsPerMm + ascent), QString::fromUtf8(f[8]));
        }
    }
    return painter.end() ? 0 : 1;
}
