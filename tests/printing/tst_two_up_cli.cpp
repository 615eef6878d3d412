// mirovela-print --two-up read back: every word of each half stands where
// it stands on the half-size page printed alone, the cut line runs down the
// middle clear of both, forms go side by side, and papers without a double
// are refused.
#include "common/pdf_words.h"
#include "common/run_program.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace testfiles;

using Sheets = QList<QList<int>>;  // per sheet the half pages left and right; 0 empty

namespace {

// The example word list; every run passes it as the last argument, after all options.
const QString kList = QStringLiteral(MIROVELA_EXAMPLES "/animals.dat");

// Runs the print tool with the given arguments and returns its exit code and standard error as a
// Run.
Run printTool(const QStringList &args)
{
    return run(QStringLiteral(MIROVELA_PRINT_EXE), args);
}

// 0.1 mm, in points.
const double kTolerance = pointsOf(0.1);

}  // namespace

class TestTwoUpCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void eachHalfIsTheHalfPage_data();
    void eachHalfIsTheHalfPage();
    void cutLineDownTheMiddle_data();
    void cutLineDownTheMiddle();
    void refused_data();
    void refused();

private:
    // One temporary folder shared by every row; each row writes over the same fixed file names in
    // it.
    QTemporaryDir m_dir;
};

// Checks that both Poppler tools are on the path before any row runs, so a missing tool fails here
// and not partway through a row; cutLineDownTheMiddle calls pdftoppm by name.
void TestTwoUpCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!QStandardPaths::findExecutable("pdftotext").isEmpty());
    QVERIFY(!QStandardPaths::findExecutable("pdftoppm").isEmpty());
}

// Each Sheets entry names, per two-up sheet, the page of the half-size print on the left and on
// the right; 0 leaves that half empty. For example {{1, 2}, {3, 0}} puts pages 1 and 2 on sheet 1,
// and page 3 alone on the left of sheet 2. Sheet sizes are landscape, in points.
void TestTwoUpCli::eachHalfIsTheHalfPage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("twoUp");
    QTest::addColumn<QSizeF>("sheet");  // points, landscape
    QTest::addColumn<Sheets>("sheets");
    const QSizeF a4(841.89, 595.28), b5(728.5, 515.91);
    QTest::newRow("A5 on A4: the page twice") << QStringList{} << "A5" << QStringList{"--two-up"} << a4 << Sheets{{1, 1}};
    QTest::newRow("JIS B6 on JIS B5: practice page and key, each twice")
        << QStringList{"--practice-sheet", "--answers", "page"} << "B6" << QStringList{"--two-up"} << b5
        << Sheets{{1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("A5 sheet 2 with answers on the right") << QStringList{"--sheet", "2", "--answers", "right"} << "A5"
                                                          << QStringList{"--two-up"} << a4 << Sheets{{1, 1}};
    QTest::newRow("forms A beside B, their keys after")
        << QStringList{"--forms", "2", "--seed", "5", "--answers", "page"} << "A5" << QStringList{"--two-up"} << a4
        << Sheets{{1, 2}, {3, 4}};
    QTest::newRow("three forms on B5: C beside itself")
        << QStringList{"--forms", "3", "--seed", "5", "--sheet", "3"} << "B6" << QStringList{"--two-up"} << b5
        << Sheets{{1, 2}, {3, 3}};
    QTest::newRow("pages in pairs (--two-up pages)")
        << QStringList{"--practice-sheet", "--answers", "practice"} << "A5" << QStringList{"--two-up", "pages"} << a4
        << Sheets{{1, 2}, {3, 0}};
    QTest::newRow("pages in pairs (--two-up=pages)") << QStringList{"--answers", "page"} << "B6"
                                                     << QStringList{"--two-up=pages"} << b5 << Sheets{{1, 2}};
}

// Prints the same arguments twice, once on the half-size paper alone and once two-up, then reads
// the words of both PDFs back and compares them half by half.
void TestTwoUpCli::eachHalfIsTheHalfPage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, paper);
    QFETCH(QStringList, twoUp);
    QFETCH(QSizeF, sheet);
    QFETCH(Sheets, sheets);
    const QString halfPdf = m_dir.filePath("half.pdf");
    const QString twoUpPdf = m_dir.filePath("two-up.pdf");
    Run r = printTool(args + QStringList{"--paper", paper, "-o", halfPdf, kList});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    r = printTool(args + QStringList{"--paper", paper} + twoUp + QStringList{"-o", twoUpPdf, kList});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));

    QList<PdfPageSize> halfPages, sheetPages;
    QList<PdfWord> halfWords, sheetWords;
    QString error;
    QVERIFY2(readPdfWords(halfPdf, &halfPages, &halfWords, &error), qPrintable(error));
    QVERIFY2(readPdfWords(twoUpPdf, &sheetPages, &sheetWords, &error), qPrintable(error));
    QCOMPARE(sheetPages.size(), sheets.size());
    // The cut position in points; on A4, 841.89 / 2 = 420.945.
    const double middle = sheet.width() / 2;
    for (int s = 0; s < sheets.size(); ++s) {
        QVERIFY(qAbs(sheetPages.at(s).width - sheet.width()) < 1 && qAbs(sheetPages.at(s).height - sheet.height()) < 1);
        const QList<PdfWord> onSheet = wordsOnPage(sheetWords, s + 1);
        // k is 0 for the left half and 1 for the right. A word belongs to the right half when its
        // centre lies past the middle, so a word centred exactly on the middle counts as left.
        for (int k = 0; k < 2; ++k) {
            const int halfPage = sheets.at(s).at(k);
            QList<PdfWord> inHalf;
            for (const PdfWord &word : onSheet)
                if (((word.xMin + word.xMax) / 2 > middle) == (k == 1))
                    inHalf.append(word);
            // A half marked 0 is compared with an empty list, so it must hold no words at all.
            const QList<PdfWord> alone = halfPage > 0 ? wordsOnPage(halfWords, halfPage) : QList<PdfWord>{};
            const QString where = QStringLiteral("sheet %1, %2 half").arg(s + 1).arg(k ? "right" : "left");
            QVERIFY2(inHalf.size() == alone.size(),
                     qPrintable(where + QStringLiteral(": %1 words, alone %2").arg(inHalf.size()).arg(alone.size())));
            // Each word of the page alone has its match, in any reading order.
            QList<PdfWord> unmatched = inHalf;
            // Words on the right half are shifted back by the middle before comparing. On A4, a
            // word at xMin 50 alone must stand at about 470.945 on the right. Each matched word is
            // erased from unmatched, so two equal words at the same place each need their own
            // match.
            for (const PdfWord &a : alone) {
                const auto match = std::find_if(unmatched.begin(), unmatched.end(), [&](const PdfWord &b) {
                    return a.text == b.text && qAbs(b.xMin - k * middle - a.xMin) <= kTolerance
                        && qAbs(b.yMin - a.yMin) <= kTolerance && qAbs(b.xMax - k * middle - a.xMax) <= kTolerance
                        && qAbs(b.yMax - a.yMax) <= kTolerance;
                });
                QVERIFY2(match != unmatched.end(),
                         qPrintable(where + QStringLiteral(": '%1' at %2, %3 pt alone is not in its place")
                                                .arg(a.text)
                                                .arg(a.xMin)
                                                .arg(a.yMin)));
                unmatched.erase(match);
            }
            // Clear of the cut line.
            for (const PdfWord &b : inHalf)
                QVERIFY2(b.xMax < middle - pointsOf(0.4) || b.xMin > middle + pointsOf(0.4), qPrintable(b.text));
        }
    }
    // Guards against a pass with nothing to check: if both PDFs had no words, every count above
    // would match trivially.
    QVERIFY(!sheetWords.isEmpty());
}

// middleMm is half the landscape sheet width and heightMm its height, in millimetres. A4 is 297 /
// 2 = 148.5 by 210; JIS B5 is 257 / 2 = 128.5 by 182.
void TestTwoUpCli::cutLineDownTheMiddle_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<double>("middleMm");
    QTest::addColumn<double>("heightMm");
    QTest::newRow("A4") << "A5" << QStringList{} << 148.5 << 210.0;
    QTest::newRow("JIS B5, sheet 2 with answers") << "B6" << QStringList{"--sheet", "2", "--answers", "right"} << 128.5
                                                  << 182.0;
}

void TestTwoUpCli::cutLineDownTheMiddle()
{
    QFETCH(QString, paper);
    QFETCH(QStringList, args);
    QFETCH(double, middleMm);
    QFETCH(double, heightMm);
    const QString pdf = m_dir.filePath("cut.pdf");
    const Run r = printTool(args + QStringList{"--paper", paper, "--two-up", "-o", pdf, kList});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const int dpi = 150;
    // Renders only page 1 at 150 dpi in grey. pdftoppm appends the page number to the prefix,
    // giving cut-1.pgm.
    const Run ppm = run("pdftoppm", {"-r", QString::number(dpi), "-gray", "-f", "1", "-l", "1", pdf, m_dir.filePath("cut")});
    QVERIFY2(ppm.exitCode == 0, qPrintable(ppm.err));
    QImage image(m_dir.filePath("cut-1.pgm"));
    QVERIFY(!image.isNull());
    image = image.convertToFormat(QImage::Format_Grayscale8);
    // 210 mm at 150 dpi gives 210 / 25.4 * 150 = 1240.16, so the image must be 1240 rows high.
    QCOMPARE(image.height(), qRound(heightMm / 25.4 * dpi));
    // Counts the pixels darker than 200 in column x, over the whole height.
    auto inkRows = [&](int x) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            rows += image.constScanLine(y)[x] < 200;
        return rows;
    };
    // On A4 this is 148.5 / 25.4 * 150, about 876.97 px.
    const double expected = middleMm / 25.4 * dpi;
    // The column of the line: dashed, so about half of it is ink.
    int lineColumn = -1;
    // Scans nine columns around the expected position and keeps the last one more than a third
    // inked; if the line covers two columns, the right one is taken.
    for (int x = int(expected) - 4; x <= int(expected) + 4; ++x)
        if (inkRows(x) > image.height() / 3)
            lineColumn = x;
    QVERIFY2(lineColumn >= 0, "no cut line near the middle");
    // Adds 0.5 to compare the pixel's centre with expected; it may be off by at most 1.5 px.
    QVERIFY2(qAbs(lineColumn + 0.5 - expected) <= 1.5, qPrintable(QString::number(lineColumn)));
    // A solid line would ink nearly every row; staying under 70% shows that it has gaps.
    QVERIFY2(inkRows(lineColumn) < image.height() * 0.7, "the cut line is not dashed");
    int dashes = 0;
    // Counts light-to-dark steps down the column, one per dash. On A4 the count must exceed 210 /
    // 4 − 3 = 49.5, so there are at least 50 dashes.
    for (int y = 1; y < image.height(); ++y)
        dashes += image.constScanLine(y)[lineColumn] < 200 && image.constScanLine(y - 1)[lineColumn] >= 200;
    QVERIFY2(dashes > heightMm / 4 - 3, qPrintable(QString::number(dashes)));
    // Nothing else within a millimetre of it.
    const int clear = qRound(dpi / 25.4);
    for (int x = lineColumn - clear; x <= lineColumn + clear; ++x)
        if (qAbs(x - lineColumn) > 1)
            QVERIFY2(inkRows(x) == 0, qPrintable(QStringLiteral("ink in column %1").arg(x)));
}

// Each row gives a substring the tool must print on standard error; the messages are in Japanese.
void TestTwoUpCli::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("B4 has no double") << QStringList{"--paper", "B4", "--two-up"} << "２枚どりは用紙が A5、B6、B5、A4";
    QTest::newRow("nor has A3") << QStringList{"--paper", "A3", "--two-up"} << "B4 と A3 を並べる用紙はありません";
    QTest::newRow("an unknown value") << QStringList{"--paper", "A5", "--two-up=both"}
                                      << "--two-up に付けられる値は pages だけです ('both' ではなく)";
}

// A refusal must end with exit code 2, print the expected message and leave no PDF behind.
void TestTwoUpCli::refused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    const QString pdf = m_dir.filePath("refused.pdf");
    const Run r = printTool(args + QStringList{"-o", pdf, kList});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    QVERIFY(!QFile::exists(pdf));
}

QTEST_GUILESS_MAIN(TestTwoUpCli)
#include "tst_two_up_cli.moc"
