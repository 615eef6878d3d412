// mirovela-print --png: one PNG a page, named after the list, of the
// paper's size at the resolution asked (in pixels and in the file's header),
// greyscale, or 8-bit colour with a palette where a red or blue baseline
// is on the page, the same pages as the PDF
// (compared pixel by pixel with pdftoppm's rendering of it), written all
// or nothing.
#include "common/run_program.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace testfiles;

namespace {

// Every output name in the rows below starts with animals, the list's base name.
const QString kList = QStringLiteral(MIROVELA_EXAMPLES "/animals.dat");

Run printTool(const QStringList &args)
{
    return run(QStringLiteral(MIROVELA_PRINT_EXE), args);
}

// Whatever format a page is read in, palette PNG or pdftoppm's PGM, it is brought to 8-bit grey so
// both sides are compared on one scale.
QImage grey(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_Grayscale8);
}

// The share of one image's ink (dark pixels) that has some mark of the
// other within two pixels: the same drawing, smoothed differently.
double inkMatched(const QImage &ink, const QImage &marks)
{
    int dark = 0, matched = 0;
    for (int y = 0; y < ink.height(); ++y) {
        const uchar *row = ink.constScanLine(y);
        for (int x = 0; x < ink.width(); ++x) {
            // Ink is strict (below 96) and a mark is loose (below 224). An edge that one renderer
            // smooths to a light grey, say 200, still counts as a mark for a dark pixel of the
            // other, say 40.
            if (row[x] >= 96)
                continue;
            ++dark;
            bool found = false;
            // Searches the 5 by 5 square around the pixel and stops at the first mark. Points
            // outside the other image count as no mark.
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx) {
                    const int u = x + dx, v = y + dy;
                    found = u >= 0 && v >= 0 && u < marks.width() && v < marks.height()
                         && marks.constScanLine(v)[u] < 224;
                }
            matched += found;
        }
    }
    // A page without ink gives 0, not 1, so a blank image fails the 0.995 checks that use this.
    return dark ? double(matched) / dark : 0;
}

}  // namespace

class TestPageImagesCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void namedSizedAndCoded_data();
    void namedSizedAndCoded();
    void samePagesAsThePdf_data();
    void samePagesAsThePdf();
    void refused_data();
    void refused();
    void allOrNothing();

private:
    QTemporaryDir m_dir;
};

void TestPageImagesCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!QStandardPaths::findExecutable("pdftoppm").isEmpty());
    QImageReader::setAllocationLimit(512);  // an A4 page at 600 dpi
}

void TestPageImagesCli::namedSizedAndCoded_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("colourType");  // the PNG's: 0 greyscale, 3 palette
    // Sizes are the paper's millimetres at the dpi asked, rounded to the nearest pixel: A4's 210
    // by 297 mm at 200 dpi are 1653.5 and 2338.6 pixels, so 1654 by 2339.
    QTest::newRow("A4 at the default 200 dpi") << QStringList{} << QStringList{"animals-1.png"} << QSize(1654, 2339)
                                               << 200 << 0;
    // JIS B6 is 128 by 182 mm, which is 362.8 and 515.9 pixels at 72 dpi. The practice sheet adds
    // the second page.
    QTest::newRow("JIS B6 at 72 dpi, with the practice page")
        << QStringList{"--paper", "B6", "--practice-sheet", "--dpi", "72"}
        << QStringList{"animals-1.png", "animals-2.png"} << QSize(363, 516) << 72 << 0;
    // Each form carries its letter in the names, and --answers page gives each form a second page,
    // hence four files in two pairs.
    QTest::newRow("two forms with their keys, A5 at 100 dpi")
        << QStringList{"--forms", "2", "--answers", "page", "--paper", "A5", "--dpi", "100"}
        << QStringList{"animals-A-1.png", "animals-A-2.png", "animals-B-1.png", "animals-B-2.png"} << QSize(583, 827)
        << 100 << 0;
    // 1169 is 297 mm at 100 dpi: two A5 pages side by side make one A4 sheet across, 297 by 210
    // mm.
    QTest::newRow("two up: one image a sheet")
        << QStringList{"--paper", "A5", "--two-up", "--practice-sheet", "--dpi", "100"}
        << QStringList{"animals-1.png", "animals-2.png"} << QSize(1169, 827) << 100 << 0;
    QTest::newRow("A4 at 600 dpi") << QStringList{"--dpi", "600", "--sheet", "2"} << QStringList{"animals-1.png"}
                                   << QSize(4961, 7016) << 600 << 0;
    QTest::newRow("red baseline, A4 at the default 200 dpi, with the practice page")
        << QStringList{"--baseline", "red", "--practice-sheet"} << QStringList{"animals-1.png", "animals-2.png"}
        << QSize(1654, 2339) << 200 << 3;
    QTest::newRow("blue baseline on sheet 3, JIS B5 at 150 dpi")
        << QStringList{"--baseline", "blue", "--sheet", "3", "--paper", "B5", "--dpi", "150"}
        << QStringList{"animals-1.png"} << QSize(1075, 1518) << 150 << 3;
    // Sheet 2 has no baseline: nothing on it is red.
    QTest::newRow("red baseline on sheet 2, A5 at 120 dpi")
        << QStringList{"--baseline", "red", "--sheet", "2", "--paper", "A5", "--dpi", "120"}
        << QStringList{"animals-1.png"} << QSize(699, 992) << 120 << 0;
}

void TestPageImagesCli::namedSizedAndCoded()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, files);
    QFETCH(QSize, pixels);
    QFETCH(int, dpi);
    QFETCH(int, colourType);
    // Each row writes into its own folder, named after its data tag.
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const Run r = printTool(args + QStringList{"--png", folder, kList});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Hidden and system files are listed too, so any leftover temporary file beside the pages
    // fails the comparison.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), files);
    for (const QString &name : files) {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The header: 8 bits a pixel (byte 24), greyscale or palette (25).
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        // Bytes 24 and 25 are IHDR's bit depth and colour type. Before them come the 8-byte
        // signature, the chunk's length and type (4 bytes each), and then width and height (4
        // bytes each).
        QCOMPARE(int(bytes.at(24)), 8);
        QCOMPARE(int(bytes.at(25)), colourType);
        const QImage image = QImage::fromData(bytes, "png");
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.isGrayscale(), colourType == 0);
        if (colourType == 3) {
            QCOMPARE(image.format(), QImage::Format_Indexed8);
            QVERIFY(image.colorCount() <= 256);
        }
        // The resolution asked, so that a tablet or a printer shows the
        // page at its paper's size.
        QCOMPARE(image.dotsPerMeterX(), int(std::lround(dpi / 0.0254)));
        QCOMPARE(image.dotsPerMeterY(), int(std::lround(dpi / 0.0254)));
        // Modest, in colour too: an A4 page at 200 dpi under 300 KB.
        if (pixels == QSize(1654, 2339))
            QVERIFY2(bytes.size() < 300 * 1024, qPrintable(QString::number(bytes.size())));
    }
}

void TestPageImagesCli::samePagesAsThePdf_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("dpi");
    QTest::newRow("sheet 1 with answers below, A4, 200 dpi") << QStringList{"--answers", "bottom"} << 200;
    QTest::newRow("sheet 2, JIS B5, 150 dpi") << QStringList{"--sheet", "2", "--paper", "B5"} << 150;
    QTest::newRow("sheet 3 two up on A4, 120 dpi") << QStringList{"--sheet", "3", "--paper", "A5", "--two-up"} << 120;
    QTest::newRow("answer page, A5, 300 dpi") << QStringList{"--answers", "page", "--paper", "A5"} << 300;
}

void TestPageImagesCli::samePagesAsThePdf()
{
    QFETCH(QStringList, args);
    QFETCH(int, dpi);
    // The rows share this folder and clear it first. Otherwise a row with fewer pages would also
    // count an earlier row's extra images.
    const QString folder = m_dir.filePath("compare");
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString pdf = m_dir.filePath("compare.pdf");
    Run r = printTool(args + QStringList{"-o", pdf, kList});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    r = printTool(args + QStringList{"--png", folder, "--dpi", QString::number(dpi), kList});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QStringList images = QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name);
    QVERIFY(!images.isEmpty());
    // Without -png, pdftoppm with -gray writes PGM files named rendered-N.pgm into the test
    // folder, at the same dpi as the PNGs.
    r = run("pdftoppm", {"-r", QString::number(dpi), "-gray", pdf, m_dir.filePath("rendered")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    for (int page = 1; page <= images.size(); ++page) {
        const QImage ours = grey(QDir(folder).filePath(QStringLiteral("animals-%1.png").arg(page)));
        QString rendered = m_dir.filePath(QStringLiteral("rendered-%1.pgm").arg(page));
        // pdftoppm pads the page number with zeros to the width of the page count, so a document
        // of ten or more pages gives rendered-01.pgm and so on. This falls back to two digits.
        if (!QFile::exists(rendered))
            rendered = m_dir.filePath(QStringLiteral("rendered-%1.pgm").arg(page, 2, 10, QLatin1Char('0')));
        const QImage theirs = grey(rendered);
        QVERIFY2(!ours.isNull() && !theirs.isNull(), qPrintable(rendered));
        // The PDF's page is its paper in whole points.
        const int slack = 1 + dpi / 144;
        QVERIFY2(qAbs(ours.width() - theirs.width()) <= slack && qAbs(ours.height() - theirs.height()) <= slack,
                 qPrintable(QStringLiteral("%1x%2 against %3x%4")
                                .arg(ours.width()).arg(ours.height()).arg(theirs.width()).arg(theirs.height())));
        // The check runs both ways, so ink found only in the image or only in the PDF fails either
        // way.
        const double oursInTheirs = inkMatched(ours, theirs);
        const double theirsInOurs = inkMatched(theirs, ours);
        QVERIFY2(oursInTheirs > 0.995 && theirsInOurs > 0.995,
                 qPrintable(QStringLiteral("page %1: %2 of the image's ink is in the PDF, %3 of the PDF's in the image")
                                .arg(page)
                                .arg(oursInTheirs)
                                .arg(theirsInOurs)));
    }
    // Removes this row's PDF and renders, so the next row cannot read a stale page, for example a
    // rendered-1.pgm left by an earlier row when the next one writes padded names.
    QDir(m_dir.path()).remove("compare.pdf");
    for (const QString &name : QDir(m_dir.path()).entryList({"rendered-*"}))
        QFile::remove(m_dir.filePath(name));
}

void TestPageImagesCli::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    // Each expected text is matched as a substring of the error output, so rows that quote only
    // the refused value still check that it is named.
    QTest::newRow("below 72 dpi") << QStringList{"--png", "FOLDER", "--dpi", "71"} << "--dpi は 72 から 600 までの数です";
    QTest::newRow("above 600 dpi") << QStringList{"--png", "FOLDER", "--dpi", "601"} << "('601' ではなく)";
    QTest::newRow("not a number") << QStringList{"--png", "FOLDER", "--dpi", "high"} << "('high' ではなく)";
    QTest::newRow("--dpi alone") << QStringList{"--dpi", "100"} << "--dpi は --png と一緒にだけ使います";
    QTest::newRow("with -o") << QStringList{"--png", "FOLDER", "-o", "FOLDER/x.pdf"} << "--output や --printer とは一緒に使えません";
    QTest::newRow("with -P") << QStringList{"--png", "FOLDER", "-P", "somewhere"} << "--png は PDF や印刷の代わりに";
    // Names a second list that also has the base name animals. Both lists would write
    // animals-1.png, so the run is refused.
    QTest::newRow("two lists of one name") << QStringList{"--png", "FOLDER", "FOLDER/../animals.txt"}
                                           << "animals-1.png として書かれてしまいます";
    QTest::newRow("with --copies") << QStringList{"--png", "FOLDER", "--copies", "3"} << "--copies は --png と一緒に使えません";
}

void TestPageImagesCli::refused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    const QString folder = m_dir.filePath("refused");
    QVERIFY(QDir().mkpath(folder));
    // FOLDER stands for the folder made at run time, and every occurrence in the row's arguments
    // is replaced.
    args.replaceInStrings("FOLDER", folder);
    const Run r = printTool(args + QStringList{kList});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    // The folder is shared by every row and must be empty, hidden files included, after each
    // refusal, so one row's stray output would also fail the later rows.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void TestPageImagesCli::allOrNothing()
{
    const QString folder = m_dir.filePath("batch");
    QVERIFY(QDir().mkpath(folder));
    const QString first = QDir(folder).filePath("animals-1.png");
    QFile old(first);
    // An earlier first page that must survive the failed run unchanged.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an earlier image") > 0);
    old.close();
    // The second page's file cannot be written: a folder stands in its place.
    QVERIFY(QDir(folder).mkdir("animals-2.png"));
    // --practice-sheet makes two pages, so the run reaches animals-2.png.
    Run r = printTool({"--practice-sheet", "--png", folder, kList});
    // Exit 1 here, not the usage error 2: the options are valid and only the writing fails. The
    // error names the file that could not be written.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("animals-2.png"), qPrintable(r.err));
    // The earlier animals-1.png still holds its old bytes, even though the first page itself could
    // have been written.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an earlier image"));
    old.close();
    // Only the two entries made above remain: no temporary or partial files are left behind.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"animals-1.png", "animals-2.png"}));
    // A folder that is not there is said, and nothing is made.
    r = printTool({"--png", m_dir.filePath("nowhere"), kList});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(m_dir.filePath("nowhere")), qPrintable(r.err));
    // The missing folder is not created by the run.
    QVERIFY(!QFileInfo::exists(m_dir.filePath("nowhere")));
}

QTEST_GUILESS_MAIN(TestPageImagesCli)
#include "tst_page_images_cli.moc"
