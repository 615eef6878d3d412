// Two up on a printer with margins (the tests' own CUPS scheduler): both
// halves of every sheet, and the cut line, stay inside the printable area
// the queue reports, each half the half-size page shrunk alike and only as
// much as that area needs, whether its width or its height binds.
#include "common/pdf_words.h"
#include "common/private_cups.h"
#include "common/run_program.h"
#include "printing/painter_surface.h"

#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QtTest>

using namespace testfiles;

Q_DECLARE_METATYPE(printing::Paper)

namespace {

Run printTool(const QStringList &args)
{
    return run(QStringLiteral(MIROVELA_PRINT_EXE), args + QStringList{QStringLiteral(MIROVELA_EXAMPLES "/animals.dat")});
}

// The margin queue's PPD with other margins: 55 pt left and right, 10 pt
// top and bottom (portrait). Whichever way the printable area of the
// landscape sheet is reported (Qt 6.4 keeps the portrait margins' sides,
// a turned sheet would swap them), on one of the two queues the halves'
// height binds and on the other their width.
QByteArray sideMarginsPpd(const QByteArray &marginsPpd)
{
    QByteArray ppd;
    const QRegularExpression area(R"re(^\*ImageableArea (\S+): "20 30 (\d+) (\d+)"$)re");
    for (QByteArray line : marginsPpd.split('\n')) {
        const QRegularExpressionMatch m = area.match(QString::fromLatin1(line));
        if (m.hasMatch()) {
            const int width = m.captured(2).toInt() + 25, height = m.captured(3).toInt() + 40;
            ppd += QStringLiteral("*ImageableArea %1: \"55 10 %2 %3\"\n").arg(m.captured(1)).arg(width - 55).arg(height - 10).toLatin1();
        } else {
            ppd += line.replace("Capture with margins", "Capture with side margins") + '\n';
        }
    }
    return ppd;
}

}  // namespace

class TestTwoUpCups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_cups.stop(); }
    void halvesInsideThePrintableArea_data();
    void halvesInsideThePrintableArea();

private:
    PrivateCups m_cups;
    QTemporaryDir m_dir;
};

void TestTwoUpCups::initTestCase()
{
    START_PRIVATE_CUPS_OR_SKIP(m_cups, {}, {"margins"}, "margins");
    QFile margins(QDir(m_cups.folder()).filePath("margins.ppd"));
    QVERIFY(margins.open(QIODevice::ReadOnly));
    const QByteArray sides = sideMarginsPpd(margins.readAll());
    QCOMPARE(sides.count("\"55 10 "), 6);  // every paper's area
    const QString sidesPpd = QDir(m_cups.folder()).filePath("sides.ppd");
    QFile file(sidesPpd);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(sides) == sides.size());
    file.close();
    QString said;
    QCOMPARE(m_cups.client("lpadmin", {"-p", "sides", "-E", "-v", "mvcapture:" + m_cups.outputFolder("sides"), "-P", sidesPpd},
                           &said),
             0);
    QVERIFY(QDir().mkpath(m_cups.outputFolder("sides")));
}

void TestTwoUpCups::halvesInsideThePrintableArea_data()
{
    QTest::addColumn<QString>("half");
    QTest::addColumn<printing::Paper>("sheet");
    QTest::addColumn<QString>("queue");
    QTest::newRow("A5 on A4, margins 20/40/25/30 pt") << "A5" << printing::Paper::A4 << "margins";
    QTest::newRow("JIS B6 on JIS B5, margins 20/40/25/30 pt") << "B6" << printing::Paper::B5 << "margins";
    QTest::newRow("A5 on A4, margins 55/10/55/10 pt") << "A5" << printing::Paper::A4 << "sides";
    QTest::newRow("JIS B6 on JIS B5, margins 55/10/55/10 pt") << "B6" << printing::Paper::B5 << "sides";
    QTest::newRow("JIS B5 on JIS B4, margins 20/40/25/30 pt") << "B5" << printing::Paper::B4 << "margins";
    QTest::newRow("A4 on A3, margins 55/10/55/10 pt") << "A4" << printing::Paper::A3 << "sides";
}

void TestTwoUpCups::halvesInsideThePrintableArea()
{
    QFETCH(QString, half);
    QFETCH(printing::Paper, sheet);
    QFETCH(QString, queue);
    // The printable area as the queue reports it for the sheet, sideways.
    std::unique_ptr<QPrinter> printer = printing::makeDevicePrinter(queue, sheet);
    QVERIFY(printer);
    printer->setPageOrientation(QPageLayout::Landscape);
    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Point);
    const QRectF paper = printer->pageLayout().fullRect(QPageLayout::Point);
    QVERIFY2(area.left() > 1 && area.top() > 1 && area.right() < paper.right() - 1 && area.bottom() < paper.bottom() - 1,
             "the queue reports no margins");

    const QString alonePdf = m_dir.filePath("alone.pdf");
    Run r = printTool({"--paper", half, "-o", alonePdf});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const int before = m_cups.documents(queue).size();
    r = printTool({"-P", queue, "--paper", half, "--two-up"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QStringList documents = m_cups.waitForDocuments(queue, before + 1);
    QVERIFY2(documents.size() == before + 1, qPrintable("no document reached the queue\n" + m_cups.errorLog()));

    QList<PdfPageSize> pages, alonePages;
    QList<PdfWord> words, aloneWords;
    QString error;
    QVERIFY2(readPdfWords(documents.last(), &pages, &words, &error), qPrintable(error));
    QVERIFY2(readPdfWords(alonePdf, &alonePages, &aloneWords, &error), qPrintable(error));
    QCOMPARE(pages.size(), 1);
    QVERIFY(qAbs(pages.first().width - paper.width()) < 1 && qAbs(pages.first().height - paper.height()) < 1);
    const double middle = paper.width() / 2;
    int left = 0, right = 0;
    double aloneHeight = 0, height = 0;
    for (const PdfWord &word : aloneWords)
        aloneHeight += word.yMax - word.yMin;
    for (const PdfWord &word : words) {
        QVERIFY2(area.contains(QRectF(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax))),
                 qPrintable(QStringLiteral("'%1' at %2,%3 outside the printable area").arg(word.text).arg(word.xMin).arg(word.yMin)));
        QVERIFY2(word.xMax < middle || word.xMin > middle, qPrintable(word.text));
        (word.xMin > middle ? right : left) += 1;
        height += word.yMax - word.yMin;
    }
    // Every word of the page on each half, shrunk as much as the tighter
    // of the two halves' printable parts needs, in width or in height.
    QCOMPARE(left, aloneWords.size());
    QCOMPARE(right, aloneWords.size());
    QCOMPARE(alonePages.size(), 1);
    double scale = 1;
    for (const QRectF &halfSheet : {QRectF(0, 0, middle, paper.height()), QRectF(middle, 0, middle, paper.height())}) {
        const QRectF usable = halfSheet.intersected(area);
        scale = qMin(scale, qMin(usable.width() / alonePages.first().width, usable.height() / alonePages.first().height));
    }
    QVERIFY2(qAbs(height / 2 - aloneHeight * scale) < aloneHeight * 0.02,
             qPrintable(QStringLiteral("the words are %1 pt high in all, alone %2, shrunk by %3 should be %4")
                            .arg(height / 2)
                            .arg(aloneHeight)
                            .arg(scale)
                            .arg(aloneHeight * scale)));

    // The cut line: down the middle, within the printable area.
    const int dpi = 72;
    r = run("pdftoppm", {"-r", QString::number(dpi), "-gray", documents.last(), m_dir.filePath("sheet")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QImage image(m_dir.filePath("sheet-1.pgm"));
    QVERIFY(!image.isNull());
    image = image.convertToFormat(QImage::Format_Grayscale8);
    const int column = int(middle);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = column - 1; x <= column + 1; ++x)
            if (image.constScanLine(y)[x] < 200) {
                top = top < 0 ? y : top;
                bottom = y;
            }
    QVERIFY2(top >= 0, "no cut line in the middle");
    QVERIFY2(top >= area.top() - 1 && bottom <= area.bottom() + 1 && bottom - top > area.height() * 0.9,
             qPrintable(QStringLiteral("%1 to %2").arg(top).arg(bottom)));
    QCOMPARE(m_cups.jobsLeft(), QStringList{});
}

QTEST_MAIN(TestTwoUpCups)
#include "tst_two_up_cups.moc"
