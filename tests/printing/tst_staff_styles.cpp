// Staff styles as they come out of mirovela-print: sheet 1 rendered by
// pdftoppm on A4, JIS B5 and JIS B6, the four lines of items ① and ⑩ found
// in the pixels and measured against the style times the paper factor, the
// baseline's colour read back, and every staff checked clear of every word
// (pdftotext -bbox) and of the paper's edge.
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kDpi = 1200;
constexpr double kMmPerPixel = 25.4 / kDpi;
constexpr double kPointMm = 25.4 / 72;

// Two narrow strips down the page, near the right end of each column's
// staves (design mm at B5), where no question reaches: every line there
// belongs to a staff of that column or to a practice staff under both.
constexpr double kLeftStripX = 75, kRightStripX = 150, kStripWidth = 9, kStripTop = 45;

struct Line
{
    double y;  // mm from the page's top edge
    int top, rows;
    QRgb colour;  // in the middle of the line's thickest row
};

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// Rows with ink on a good part of the strip (a dotted line has a third),
// neighbours joined into one line.
QList<Line> linesIn(const QImage &strip, double topMm)
{
    QList<Line> lines;
    for (int y = 0; y < strip.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < strip.width(); ++x)
            ink += isInk(strip.pixel(x, y));
        if (ink < strip.width() / 6)
            continue;
        if (!lines.isEmpty() && lines.last().top + lines.last().rows == y)
            ++lines.last().rows;
        else
            lines.append({0, y, 1, 0});
    }
    for (Line &line : lines) {
        line.y = topMm + (line.top + line.rows / 2.0) * kMmPerPixel;
        // The colour of the line: the most saturated inked pixel of its middle row.
        const int row = line.top + line.rows / 2;
        int best = -1;
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb p = strip.pixel(x, row);
            if (!isInk(p))
                continue;
            const int spread = qMax(qRed(p), qMax(qGreen(p), qBlue(p))) - qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
            if (spread > best)
                best = spread, line.colour = p;
        }
    }
    return lines;
}

struct Word
{
    QRectF box;  // mm
    QString text;
};

}  // namespace

class TestStaffStyles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void sheetOneOnEveryPaper_data();
    void sheetOneOnEveryPaper();

private:
    QImage render(const QString &pdf, double factor, double xMm, double widthMm, bool gray);
    QList<Word> words(const QString &pdf);
    QTemporaryDir m_dir;
    double m_pageWidthMm = 0, m_pageHeightMm = 0;
};

void TestStaffStyles::initTestCase()
{
    QVERIFY(!QStandardPaths::findExecutable("pdftoppm").isEmpty());
    QVERIFY(!QStandardPaths::findExecutable("pdftotext").isEmpty());
}

QImage TestStaffStyles::render(const QString &pdf, double factor, double xMm, double widthMm, bool gray)
{
    auto pixels = [&](double mm) { return int(std::lround(mm * factor / kMmPerPixel)); };
    const int left = pixels(xMm), top = pixels(kStripTop);
    const int width = pixels(xMm + widthMm) - left;
    const int height = int(m_pageHeightMm / kMmPerPixel) - top;
    const QString png = m_dir.filePath(gray ? "gray" : "colour");
    QStringList args{"-r", QString::number(kDpi), "-aa", "no", "-aaVector", "no", "-f", "1", "-l", "1",
                     "-x", QString::number(left), "-y", QString::number(top), "-W", QString::number(width),
                     "-H", QString::number(height), "-singlefile", "-png", pdf, png};
    if (gray)
        args.prepend("-gray");
    QProcess render;
    render.start("pdftoppm", args);
    if (!render.waitForFinished(120000) || render.exitCode() != 0)
        return {};
    return QImage(png + ".png").convertToFormat(QImage::Format_RGB32);
}

QList<Word> TestStaffStyles::words(const QString &pdf)
{
    QProcess text;
    text.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    text.waitForFinished(60000);
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    const auto size = page.match(html);
    m_pageWidthMm = size.captured(1).toDouble() * kPointMm;
    m_pageHeightMm = size.captured(2).toDouble() * kPointMm;
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> list;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        list.append({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * kPointMm,
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * kPointMm),
                     m.captured(5)});
    }
    return list;
}

void TestStaffStyles::sheetOneOnEveryPaper_data()
{
    QTest::addColumn<QStringList>("style");  // mirovela-print's options
    QTest::addColumn<QList<double>>("bands");  // top, middle, bottom at B5 in mm
    QTest::addColumn<QString>("baseline");     // black, red, blue
    QTest::addColumn<int>("staves");           // per column strip: five items, and the practice staves that fit
    QTest::addColumn<QString>("says");         // on stderr; empty: nothing
    QTest::addColumn<double>("factor");        // the paper's
    struct Style
    {
        const char *name;
        QStringList args;
        QList<double> bands;
        const char *baseline;
        int staves;
        const char *says;
    };
    const Style styles[] = {
        {"1:1:1", {}, {5, 5, 5}, "black", 7, ""},
        {"5:9:5 band 7 red", {"--staff", "5:9:5", "--band", "7", "--baseline", "red"}, {35 / 9.0, 7, 35 / 9.0}, "red", 7, ""},
        {"3:6:2 mm blue", {"--staff", "3:6:2", "--baseline", "blue"}, {3, 6, 2}, "blue", 7, ""},
        // Taller than a row: the rows below the first move down.
        {"1:1:1 band 7", {"--band", "7"}, {7, 7, 7}, "black", 7, "③、④、⑤、⑥、⑦、⑧、⑨、⑩、練習の見出し、練習の罫線 1 段目、練習の罫線 2 段目 を下へずらしました"},
        // Taller still: the practice staves no longer fit on the paper.
        {"10:10:10 mm", {"--staff", "10:10:10"}, {10, 10, 10}, "black", 5, "練習の罫線 1 段目、練習の罫線 2 段目 は用紙に入らず"},
    };
    const std::pair<const char *, double> papers[] = {{"A4", 1.17}, {"B5", 1.0}, {"B6", 0.7}};
    for (const Style &s : styles)
        for (const auto &[paper, factor] : papers)
            QTest::addRow("%s on %s", s.name, paper)
                << (s.args + QStringList{"--paper", paper}) << QList<double>{s.bands[0] * factor, s.bands[1] * factor,
                                                                               s.bands[2] * factor}
                << s.baseline << s.staves << QString::fromUtf8(s.says) << factor;
}

void TestStaffStyles::sheetOneOnEveryPaper()
{
    QFETCH(QStringList, style);
    QFETCH(QList<double>, bands);
    QFETCH(QString, baseline);
    QFETCH(int, staves);
    QFETCH(QString, says);
    QFETCH(double, factor);

    const QString pdf = m_dir.filePath("sheet.pdf");
    QProcess print;
    print.start(QStringLiteral(MIROVELA_PRINT_EXE),
                style + QStringList{"-o", pdf, QStringLiteral(MIROVELA_EXAMPLES "/animals.dat")});
    QVERIFY(print.waitForFinished(60000));
    const QString err = QString::fromUtf8(print.readAllStandardError());
    QVERIFY2(print.exitCode() == 0, qPrintable(err));
    if (says.isEmpty())
        QVERIFY2(err.isEmpty(), qPrintable(err));
    else
        QVERIFY2(err.contains(says), qPrintable(err));

    const QList<Word> printed = words(pdf);
    QVERIFY(m_pageHeightMm > 100);

    QList<QList<Line>> columns;
    for (double x : {kLeftStripX, kRightStripX}) {
        const QImage strip = render(pdf, factor, x, kStripWidth, false);
        QVERIFY(!strip.isNull());
        const QList<Line> lines = linesIn(strip, kStripTop * factor);
        QCOMPARE(lines.size(), 4 * staves);
        columns.append(lines);
    }

    // Items ① (left column, first staff) and ⑩ (right column, fifth).
    for (const auto &[column, staff, item] : {std::tuple{0, 0, "①"}, std::tuple{1, 4, "⑩"}}) {
        const QList<Line> lines = columns.at(column).mid(4 * staff, 4);
        for (int band = 0; band < 3; ++band) {
            const double gap = lines.at(band + 1).y - lines.at(band).y;
            QVERIFY2(qAbs(gap - bands.at(band)) <= 0.05,
                     qPrintable(QString("%1: band %2 is %3 mm, the style %4 mm").arg(item).arg(band + 1).arg(gap).arg(bands.at(band))));
        }
        const QRgb base = lines.at(2).colour;
        const bool red = qRed(base) > 180 && qGreen(base) < 90 && qBlue(base) < 90;
        const bool blue = qBlue(base) > 180 && qRed(base) < 90 && qGreen(base) < 140;
        const bool black = qRed(base) < 60 && qGreen(base) < 60 && qBlue(base) < 60;
        QVERIFY2(baseline == "red" ? red : baseline == "blue" ? blue : black,
                 qPrintable(QString("%1: the baseline is #%2, not %3").arg(item).arg(base, 6, 16, QChar('0')).arg(baseline)));
        for (int i : {0, 1, 3}) {
            const QRgb dotted = lines.at(i).colour;
            QVERIFY2(qRed(dotted) < 60 && qGreen(dotted) < 60 && qBlue(dotted) < 60,
                     qPrintable(QString("%1: line %2 is not black").arg(item).arg(i + 1)));
        }
    }

    // On a grey-scale device a coloured baseline is a mid grey, plainly
    // lighter than the black dots.
    if (baseline != "black") {
        const QImage strip = render(pdf, factor, kLeftStripX, kStripWidth, true);
        const QList<Line> lines = linesIn(strip, kStripTop * factor);
        QCOMPARE(lines.size(), 4 * staves);
        const int shade = qGray(lines.at(2).colour), dots = qGray(lines.at(1).colour);
        QVERIFY2(shade - dots >= 70 && shade <= 150,
                 qPrintable(QString("the baseline prints grey %1, the dots %2").arg(shade).arg(dots)));
    }

    // Every staff clear of the paper's edge, of the staff below it and of
    // every word that stands across its width.
    for (int column = 0; column < 2; ++column) {
        const QList<Line> &lines = columns.at(column);
        for (int s = 0; s < staves; ++s) {
            const double top = lines.at(4 * s).y, bottom = lines.at(4 * s + 3).y;
            QVERIFY2(bottom < m_pageHeightMm - 5, qPrintable(QString("a staff ends at %1 mm").arg(bottom)));
            if (s + 1 < staves)
                QVERIFY(lines.at(4 * s + 4).y > bottom + 1);
            const double staffLeft = s < 5 ? (column ? 110 : 35) * factor : 16 * factor;
            const double staffRight = s < 5 ? (column ? 160 : 85) * factor : 160 * factor;
            for (const Word &word : printed) {
                QVERIFY2(word.box.left() >= 0 && word.box.right() <= m_pageWidthMm && word.box.bottom() <= m_pageHeightMm,
                         qPrintable(word.text + " leaves the page"));
                if (word.box.right() <= staffLeft || word.box.left() >= staffRight)
                    continue;
                QVERIFY2(word.box.bottom() <= top || word.box.top() >= bottom,
                         qPrintable(QString("\"%1\" (%2 to %3 mm) runs into the staff from %4 to %5 mm")
                                        .arg(word.text)
                                        .arg(word.box.top())
                                        .arg(word.box.bottom())
                                        .arg(top)
                                        .arg(bottom)));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestStaffStyles)
#include "tst_staff_styles.moc"
