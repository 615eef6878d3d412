// The PDF drawn with QtGui alone: its copies, its papers, and the
// compression buffers Qt's writer takes for every page kept for the next.
#include "printing/pdf_surface.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

using namespace printing;

namespace {

// What pdfinfo reads of a PDF: its pages and the first page's size in points.
struct PdfInfo
{
    int pages = -1;
    QSizeF size;
};

PdfInfo pdfInfo(const QString &pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    PdfInfo read;
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return read;
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(out);
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(out);
    if (pages.hasMatch())
        read.pages = pages.captured(1).toInt();
    if (size.hasMatch())
        read.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return read;
}

double mmOf(double points)
{
    return points / 72 * 25.4;
}

}  // namespace

class TestPdfSurface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // First, while the C library's thresholds are its own.
    void pageBuffersStayForTheNextPage();
    void everyCopyWhole_data();
    void everyCopyWhole();
    void papers_data();
    void papers();
};

void TestPdfSurface::pageBuffersStayForTheNextPage()
{
    QTemporaryDir dir;
    PdfSurface pdf(dir.filePath("buffers.pdf"), Paper::A4);
    pdf.drawLine(10, 10, 100, 10);
    // A block the size of the writer's buffers comes from the heap, not
    // from memory mapped for it alone, and freed it stays in the process.
    constexpr size_t kBuffer = 16 * 1024 * 1024;
    const struct mallinfo2 before = mallinfo2();
    void *block = std::malloc(kBuffer);
    QVERIFY(block);
    std::memset(block, 1, kBuffer);
    const struct mallinfo2 held = mallinfo2();
    std::free(block);
    const struct mallinfo2 after = mallinfo2();
    QCOMPARE(held.hblks, before.hblks);
    QVERIFY2(after.arena >= held.arena,
             qPrintable(QString("the heap shrank from %1 to %2 bytes").arg(held.arena).arg(after.arena)));
    pdf.endDocument();
}

void TestPdfSurface::everyCopyWhole_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pages");
    QTest::newRow("one copy of two pages") << 1 << 2;
    QTest::newRow("two copies of one page") << 2 << 1;
    QTest::newRow("three copies of two pages") << 3 << 2;
    QTest::newRow("no copies asked: one") << 0 << 2;
}

void TestPdfSurface::everyCopyWhole()
{
    QFETCH(int, copies);
    QFETCH(int, pages);
    QTemporaryDir dir;
    const QString file = dir.filePath("copies.pdf");
    {
        PdfSurface pdf(file, Paper::A5);
        pdf.setCopies(int16_t(copies));
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                pdf.newPage();
            pdf.drawLine(10, 10 * page, 100, 10 * page);
        }
        pdf.endDocument();
    }
    QCOMPARE(pdfInfo(file).pages, qMax(1, copies) * pages);
}

void TestPdfSurface::papers_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<QSizeF>("mm");
    QTest::newRow("A4") << Paper::A4 << QSizeF(210, 297);
    QTest::newRow("A5") << Paper::A5 << QSizeF(148, 210);
    // The B papers of Japanese schools are JIS, not ISO.
    QTest::newRow("B5") << Paper::B5 << QSizeF(182, 257);
    QTest::newRow("B6") << Paper::B6 << QSizeF(128, 182);
    QTest::newRow("B4") << Paper::B4 << QSizeF(257, 364);
    QTest::newRow("A3") << Paper::A3 << QSizeF(297, 420);
}

void TestPdfSurface::papers()
{
    QFETCH(Paper, paper);
    QFETCH(QSizeF, mm);
    QTemporaryDir dir;
    const QString file = dir.filePath("paper.pdf");
    {
        PdfSurface pdf(file, paper);
        pdf.drawLine(10, 10, 100, 10);
        pdf.endDocument();
    }
    const PdfInfo info = pdfInfo(file);
    QVERIFY2(qAbs(mmOf(info.size.width()) - mm.width()) < 0.5 && qAbs(mmOf(info.size.height()) - mm.height()) < 0.5,
             qPrintable(QString("%1 x %2 mm").arg(mmOf(info.size.width())).arg(mmOf(info.size.height()))));
}

QTEST_MAIN(TestPdfSurface)
#include "tst_pdf_surface.moc"
