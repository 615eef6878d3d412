// Page images against the recording they are drawn from: every staff line
// of the design found in the image where the design puts it, at least two
// pixels wide.
#include "common/test_files.h"
#include "job/page_images.h"
#include "printing/fonts.h"
#include "printing/painter_surface.h"

#include <QImage>
#include <QtTest>

using namespace printing;
using namespace job;

Q_DECLARE_METATYPE(printing::Sheet)
Q_DECLARE_METATYPE(printing::Paper)

namespace {

// The longest run of dark pixels in column x that comes within a pixel of y.
int darkRunAt(const QImage &image, int x, double y)
{
    // best stays 0 when no dark run reaches the band around y, so the caller's check of two pixels
    // fails for a line that is missing or out of place.
    int best = 0;
    // Every start row from six above y to six below it, clipped to the image, is tried, so a run
    // that begins above the line is still measured from its start.
    for (int top = qMax(0, int(y) - 6); top <= qMin(image.height() - 1, int(y) + 6); ++top) {
        int length = 0;
        // The run grows downward while lightness stays under 128 and may go past the window;
        // smoothing lighter than that ends the run.
        while (top + length < image.height() && image.pixelColor(x, top + length).lightness() < 128)
            ++length;
        // A run counts only if it covers y within a pixel and a half: for y = 20.3, a run from row
        // 18 of length 2 ends at 20, which is at least 18.8, so it counts.
        if (length > 0 && top <= y + 1.5 && top + length >= y - 1.5)
            best = qMax(best, length);
    }
    return best;
}

}  // namespace

class TestPageImages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { registerFontSubstitutions(); }
    void staffLinesAtTheirPlaces_data();
    void staffLinesAtTheirPlaces();
};

void TestPageImages::staffLinesAtTheirPlaces_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<int>("dpi");
    QTest::newRow("sheet 1, A4, 200 dpi") << Sheet::Staves << Paper::A4 << 200;
    QTest::newRow("sheet 1, JIS B6, 72 dpi") << Sheet::Staves << Paper::B6 << 72;
    QTest::newRow("sheet 2, A5, 100 dpi") << Sheet::SingleLine << Paper::A5 << 100;
    QTest::newRow("sheet 3, JIS B5, 150 dpi") << Sheet::Trace << Paper::B5 << 150;
}

void TestPageImages::staffLinesAtTheirPlaces()
{
    QFETCH(Sheet, sheet);
    QFETCH(Paper, paper);
    QFETCH(int, dpi);
    FixedPrintOptions options;
    options.sheetValue = sheet;
    options.paperValue = paper;
    const ListSource list = listInMemory(testfiles::joinLines(testfiles::taggedLines(23), "\r\n"), "unit.dat");
    PrintCommand command;
    const PainterSurface pdfLike(QString(), paper);
    // The same job is recorded on a surface for the paper, giving each line's place in millimetres
    // to look for in the image.
    const std::unique_ptr<RecordingSurface> recording = command.record({list}, options, pdfLike);
    const QList<PageImage> images = pageImages(command, list, options, "unit", dpi);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().fileName, QString("unit-1.png"));
    const QImage image = QImage::fromData(images.first().png, "png");
    QCOMPARE(image.format(), QImage::Format_Grayscale8);

    int lines = 0;
    for (const RecordedOp &op : recording->page(1)) {
        if (op.kind != RecordedOp::Line || op.y1 != op.y2 || op.x2 - op.x1 < 20)
            continue;
        ++lines;
        // Millimetres become pixel rows at dpi / 25.4 rows a millimetre: a line at 50.8 mm on a
        // 100 dpi page sits at row 200.
        const double y = op.y1 * dpi / 25.4;
        // A dotted line has gaps: the thickest of a few columns.
        int width = 0;
        // The search starts at the line's middle column and moves right across eight columns.
        const int x = int((op.x1 + op.x2) / 2 * dpi / 25.4);
        for (int dx = 0; dx < 8; ++dx)
            width = qMax(width, darkRunAt(image, x + dx, y));
        QVERIFY2(width >= 2, qPrintable(QStringLiteral("the line at %1 mm (pen %2, style %3) is %4 px wide")
                                            .arg(op.y1)
                                            .arg(op.width)
                                            .arg(op.style)
                                            .arg(width)));
    }
    // Fewer than ten long level lines would mean the staves are missing from the recording, and
    // the loop would then have checked too little.
    QVERIFY2(lines >= 10, qPrintable(QString::number(lines)));
}

QTEST_MAIN(TestPageImages)
#include "tst_page_images.moc"
