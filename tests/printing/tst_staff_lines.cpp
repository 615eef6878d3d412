// The staves as they come out of the device: a PDF from mirovela-print turned
// into pixels by pdftoppm, where a dotted line must be dots at the pen's
// pitch and the thick baseline one solid stroke.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// PDF output is made at 600 dpi and pen widths are device pixels there. A
// dotted pen of width 1 is one pixel of ink and two of space; rendered at
// twice that resolution a dot is 2 pixels long, 6 from the next.
constexpr int kRenderDpi = 1200;
constexpr int kScale = kRenderDpi / 600;
constexpr int kDotPitch = 3 * kScale;
constexpr int kDotLength = 1 * kScale;
constexpr int kThickWidth = 3 * kScale;

struct Run
{
    int start, length;
};

QList<Run> inkRuns(const QImage &image, int y)
{
    QList<Run> runs;
    const uchar *row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
        if (row[x] >= 128)
            continue;
        if (!runs.isEmpty() && runs.last().start + runs.last().length == x)
            ++runs.last().length;
        else
            runs.append({x, 1});
    }
    return runs;
}

struct Band
{
    int top, rows;
};

// Rows that carry a line: ink on a good part of the width, neighbours joined.
QList<Band> lineBands(const QImage &image)
{
    QList<Band> bands;
    for (int y = 0; y < image.height(); ++y) {
        int ink = 0;
        for (const Run &run : inkRuns(image, y))
            ink += run.length;
        if (ink < image.width() / 6)
            continue;
        if (!bands.isEmpty() && bands.last().top + bands.last().rows == y)
            ++bands.last().rows;
        else
            bands.append({y, 1});
    }
    return bands;
}

}  // namespace

class TestStaffLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void dottedLinesAreDotsAndTheBaselineIsSolid_data();
    void dottedLinesAreDotsAndTheBaselineIsSolid();

private:
    QTemporaryDir m_dir;
};

void TestStaffLines::initTestCase()
{
    QVERIFY(!QStandardPaths::findExecutable("pdftoppm").isEmpty());
}

void TestStaffLines::dottedLinesAreDotsAndTheBaselineIsSolid_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("x1");  // the staff, in design millimetres
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("d");
    QTest::newRow("A4 sheet 1, practice staff") << QStringList{} << 1.17 << 1 << 16.0 << 160.0 << 188.0 << 5.0;
    QTest::newRow("A4 sheet 1, right column, second row") << QStringList{} << 1.17 << 1 << 110.0 << 160.0 << 78.0 << 5.0;
    QTest::newRow("B6 sheet 1, last staff") << QStringList{"--paper", "B6"} << 0.7 << 1 << 16.0 << 160.0 << 215.0 << 5.0;
    QTest::newRow("A5 practice sheet, first staff")
        << QStringList{"--paper", "A5", "--practice-sheet"} << 0.82 << 2 << 15.0 << 160.0 << 18.0 << 4.0;
}

void TestStaffLines::dottedLinesAreDotsAndTheBaselineIsSolid()
{
    QFETCH(QStringList, args);
    QFETCH(double, factor);
    QFETCH(int, page);
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, y0);
    QFETCH(double, d);

    const QString pdf = m_dir.filePath("staves.pdf");
    QProcess print;
    print.start(QStringLiteral(MIROVELA_PRINT_EXE),
                args + QStringList{"-o", pdf, QStringLiteral(MIROVELA_EXAMPLES "/animals.dat")});
    QVERIFY(print.waitForFinished(60000));
    QVERIFY2(print.exitCode() == 0, print.readAllStandardError().constData());

    // Only the staff and a margin around it, without anti-aliasing, so that
    // ink is ink.
    auto pixels = [&](double mm) { return int(std::lround(mm * factor / 25.4 * kRenderDpi)); };
    const double margin = 1.5;
    const int left = pixels(x1 + margin), top = pixels(y0 - margin);
    const int width = pixels(x2 - margin) - left, height = pixels(y0 + 3 * d + margin) - top;
    const QString png = m_dir.filePath("staff");
    QProcess render;
    render.start("pdftoppm", {"-r", QString::number(kRenderDpi), "-gray", "-aa", "no", "-aaVector", "no", "-f",
                              QString::number(page), "-l", QString::number(page), "-x", QString::number(left), "-y",
                              QString::number(top), "-W", QString::number(width), "-H", QString::number(height),
                              "-singlefile", "-png", pdf, png});
    QVERIFY(render.waitForFinished(60000));
    QVERIFY2(render.exitCode() == 0, render.readAllStandardError().constData());
    const QImage image = QImage(png + ".png").convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(image.size(), QSize(width, height));

    const QList<Band> bands = lineBands(image);
    QCOMPARE(bands.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const Band &band = bands.at(i);
        const double designY = (top + band.top + band.rows / 2.0) / double(kRenderDpi) * 25.4 / factor;
        const double wanted = y0 + i * d;
        QVERIFY2(qAbs(designY - wanted) < 0.15,
                 qPrintable(QString("line %1 of the staff is at %2 mm, designed at %3 mm").arg(i + 1).arg(designY).arg(wanted)));
        const QList<Run> runs = inkRuns(image, band.top + band.rows / 2);
        const QString where = QString("the line at %1 mm").arg(wanted);
        if (i == 2) {
            // The baseline: one solid stroke, the thick pen's width high.
            QVERIFY2(runs.size() == 1 && runs.first().length == width,
                     qPrintable(where + QString(" is not solid: %1 pieces").arg(runs.size())));
            QVERIFY2(qAbs(band.rows - kThickWidth) <= 1,
                     qPrintable(where + QString(" is %1 pixels thick, the pen %2").arg(band.rows).arg(kThickWidth)));
            continue;
        }
        // A dotted line: many short dots at the pen's pitch all along.
        int longest = 0, wrongPitch = 0;
        for (int k = 0; k < runs.size(); ++k) {
            longest = qMax(longest, runs.at(k).length);
            if (k > 0 && qAbs(runs.at(k).start - runs.at(k - 1).start - kDotPitch) > 1)
                ++wrongPitch;
        }
        QVERIFY2(longest <= kDotLength + 1,
                 qPrintable(where + QString(" has ink runs of %1 pixels where a dot is %2: dashes, not dots")
                                        .arg(longest)
                                        .arg(kDotLength)));
        QVERIFY2(runs.size() > width / kDotPitch - 2,
                 qPrintable(where + QString(": %1 dots over %2 pixels").arg(runs.size()).arg(width)));
        QVERIFY2(wrongPitch == 0,
                 qPrintable(where + QString(": %1 dots are not %2 pixels from the previous one").arg(wrongPitch).arg(kDotPitch)));
        QVERIFY2(runs.first().start < kDotPitch && width - runs.last().start <= kDotPitch + kDotLength,
                 qPrintable(where + " does not run the staff's whole length"));
        QVERIFY2(band.rows <= kDotLength + 1, qPrintable(where + QString(" is %1 pixels thick").arg(band.rows)));
    }
}

QTEST_APPLESS_MAIN(TestStaffLines)
#include "tst_staff_lines.moc"
