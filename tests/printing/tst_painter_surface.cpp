// The painter surface on a printer it borrows, as the print preview lends
// one: showing the job writes nothing; printing it from the preview into a
// PDF goes through the same checked write as any other PDF.
#include "common/test_files.h"
#include "printing/painter_surface.h"
#include "printing/recording_surface.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace printing;
using namespace testfiles;

// Lets Paper be a QTest data column, as pdfWriterAloneDrawsAsThePdfPrinter_data needs.
Q_DECLARE_METATYPE(printing::Paper)

namespace {

// Returns -1 when pdfinfo fails or prints no Pages line, so a missing or broken file never matches
// a real page count.
int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start("pdfinfo", { pdf });
    info.waitForFinished();
    const QRegularExpressionMatch m
        = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(info.readAllStandardOutput()));
    return info.exitCode() == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A two-page job, recorded as the print command records one.
std::unique_ptr<RecordingSurface> twoPages(const PageSurface &device)
{
    auto recording = std::make_unique<RecordingSurface>(&device);
    // With millimetre scale, every coordinate below is in millimetres on the page.
    recording->setScaleMode(ScaleMode::Millimetres);
    recording->setFontName(QStringLiteral("IPAGothic"));
    recording->setFontSize(14);
    recording->setCurrentX(20);
    recording->setCurrentY(30);
    recording->printLine(QStringLiteral("first page"));
    recording->drawLine(10, 50, 100, 50);
    // The job is exactly two pages, which the tests count against 2 * copies.
    recording->newPage();
    recording->setCurrentX(20);
    recording->setCurrentY(30);
    recording->printLine(QStringLiteral("second page"));
    recording->endDocument();
    return recording;
}

// A dotted line, a thick line and a thin solid one across an A4 page, as
// the staves draw them.
std::unique_ptr<RecordingSurface> threeLines(const PageSurface &device)
{
    auto recording = std::make_unique<RecordingSurface>(&device);
    recording->setScaleMode(ScaleMode::Millimetres);
    recording->setDrawWidth(1);
    recording->setDrawStyle(DrawStyle::Dotted);
    // The three lines lie at 100, 150 and 200 mm from 20 to 190 mm; the preview test samples those
    // rows between 30 and 180 mm.
    recording->drawLine(20, 100, 190, 100);
    recording->setDrawStyle(DrawStyle::Solid);
    recording->setDrawWidth(3);
    recording->drawLine(20, 150, 190, 150);
    recording->setDrawWidth(1);
    recording->drawLine(20, 200, 190, 200);
    recording->endDocument();
    return recording;
}

// The ink along one row of pixels, as inkAcross measures it.
struct RowInk
{
    int inked = 0;  // pixels darker than mid-grey
    int runs = 0;   // separate stretches of them
};

// Walks x from left to right inclusive; a run starts at each dark pixel that follows a light one
// or the left edge. For light, dark, dark, light, dark it gives inked 3 and runs 2.
RowInk inkAcross(const QImage &image, int y, int left, int right)
{
    RowInk ink;
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 128;
        ink.inked += dark;
        ink.runs += dark && !inRun;
        inRun = dark;
    }
    return ink;
}

} // namespace

class TestPainterSurface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void previewWritesNothingAndItsPrintIsChecked_data();
    void previewWritesNothingAndItsPrintIsChecked();
    void printFromPreviewThatCannotBeWritten();
    void previewShowsDotsAndThickLinesWhenSmall_data();
    void previewShowsDotsAndThickLinesWhenSmall();
    void pdfWriterAloneDrawsAsThePdfPrinter_data();
    void pdfWriterAloneDrawsAsThePdfPrinter();
};

void TestPainterSurface::previewWritesNothingAndItsPrintIsChecked_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("one copy") << 1;
    QTest::newRow("three copies, one after the other") << 3;
}

void TestPainterSurface::previewWritesNothingAndItsPrintIsChecked()
{
    QFETCH(int, copies);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    // An older file stands at the PDF path so the test can see that the preview leaves it alone
    // and the print replaces it.
    writeBytes(pdf, "an older sheet");
    // Mode 0640 is set here so the test can check that the rewritten file keeps the same
    // permission bits.
    QCOMPARE(::chmod(QFile::encodeName(pdf).constData(), 0640), 0);
    std::unique_ptr<QPrinter> printer = makePdfPrinter(pdf, Paper::B5);
    // The print must hold the two pages once per copy: three copies gives six pages.
    printer->setCopyCount(copies);

    QPrintPreviewWidget preview(printer.get());
    int painted = 0;
    bool replayed = true;
    // paintRequested fires once for updatePreview and once for print, which painted counts; a
    // PrintFailure is logged and recorded rather than escaping the slot.
    connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter *target) {
        ++painted;
        PainterSurface surface(*target);
        try {
            replay(*twoPages(surface), surface);
        } catch (const PrintFailure &failure) {
            qWarning("%s", qPrintable(failure.reason()));
            replayed = false;
        }
    });
    preview.updatePreview();
    QCOMPARE(painted, 1);
    QVERIFY(replayed);
    QCOMPARE(preview.pageCount(), 2);
    // Drawing the preview wrote nothing, so the file still holds the older bytes.
    QCOMPARE(readBytes(pdf), QByteArray("an older sheet"));

    preview.print();
    QCOMPARE(painted, 2);
    QVERIFY(replayed);
    QCOMPARE(pdfPages(pdf), 2 * copies);
    QFileInfo written(pdf);
    // Only the read and write bits are compared, and they must still be 0640 after the write.
    QCOMPARE(written.permissions()
            & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                | QFile::WriteOther),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Only the PDF is left in the folder, with no other file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "sheet.pdf" });
}

void TestPainterSurface::printFromPreviewThatCannotBeWritten()
{
    // A folder stands where the PDF would go: the print fails with the
    // reason and the folder is untouched.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    // A folder at the PDF's path makes the write fail.
    QVERIFY(QDir(dir.path()).mkdir("sheet.pdf"));
    std::unique_ptr<QPrinter> printer = makePdfPrinter(pdf, Paper::A4);
    QPrintPreviewWidget preview(printer.get());
    QString failure;
    connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter *target) {
        PainterSurface surface(*target);
        try {
            replay(*twoPages(surface), surface);
        } catch (const PrintFailure &error) {
            failure = error.reason();
            surface.abort();
        }
    });
    preview.updatePreview();
    // Drawing the preview writes nothing, so no failure is raised until print.
    QCOMPARE(failure, QString());
    preview.print();
    // The reason names the path that could not be written.
    QVERIFY2(failure.contains(pdf), qPrintable(failure));
    QVERIFY(QFileInfo(pdf).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "sheet.pdf" });
}

void TestPainterSurface::previewShowsDotsAndThickLinesWhenSmall_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::newRow("a small window, fit to page") << 300;
    QTest::newRow("a screen's height, fit to page") << 700;
}

void TestPainterSurface::previewShowsDotsAndThickLinesWhenSmall()
{
    // What the teacher sees: the preview's page turned into pixels.
    QFETCH(int, pageHeight);
    // An empty path: this printer only backs the preview, and nothing is printed.
    std::unique_ptr<QPrinter> printer = makePdfPrinter(QString(), Paper::A4);
    QPrintPreviewWidget preview(printer.get());
    connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter *target) {
        PainterSurface surface(*target);
        replay(*threeLines(surface), surface);
    });
    // The widget gets A4's 210:297 ratio plus a 60-pixel margin: for 300, 300 * 210 / 297 is 212,
    // so 272 by 360 pixels.
    preview.resize(pageHeight * 210 / 297 + 60, pageHeight + 60);
    preview.setZoomMode(QPrintPreviewWidget::FitInView);
    preview.show();
    preview.updatePreview();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const QImage image = preview.grab().toImage();
    // The page is the white part of the picture.
    QRect page;
    // The bounding box of all pure-white pixels is taken as the page; anything around it that is
    // not pure white is left out.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                page |= QRect(x, y, 1, 1);
    // A page shorter than half the asked height means the white area was not found as expected.
    QVERIFY(page.height() > pageHeight / 2);
    // Maps millimetres down A4's 297 to a pixel row: on a 300-pixel page, 100 mm is top + 101.
    const auto rowsOf = [&](double mm) { return page.top() + int(mm / 297 * page.height()); };
    // Sampling from 30 to 180 mm keeps inside the lines' ends at 20 and 190 mm.
    const int left = page.left() + int(30.0 / 210 * page.width());
    const int right = page.left() + int(180.0 / 210 * page.width());
    // Scans the seven rows within three pixels of the line, keeps the row with most ink and counts
    // rows more than half inked; a thicker line covers more such rows.
    const auto strongest = [&](double mm) {
        RowInk best;
        int inkedRows = 0;
        for (int y = rowsOf(mm) - 3; y <= rowsOf(mm) + 3; ++y) {
            const RowInk ink = inkAcross(image, y, left, right);
            inkedRows += ink.inked > (right - left) / 2;
            if (ink.inked > best.inked)
                best = ink;
        }
        return std::make_pair(best, inkedRows);
    };
    const int width = right - left + 1;
    // The dotted line: ink, in dots with space between.
    const RowInk dotted = strongest(100).first;
    // A dotted line must ink between a fifth and four fifths of the width and break into many
    // runs: at width 151, more than 30 and fewer than 120 pixels, and more than 18 runs.
    QVERIFY2(dotted.inked > width / 5 && dotted.inked < width * 4 / 5,
             qPrintable(QString("%1 of %2 pixels inked").arg(dotted.inked).arg(width)));
    QVERIFY2(dotted.runs > width / 8, qPrintable(QString("%1 dots").arg(dotted.runs)));
    // The thick line: solid, and more rows of it than of the thin one.
    const auto [thick, thickRows] = strongest(150);
    const auto [thin, thinRows] = strongest(200);
    // A solid line shows as one unbroken run in its most inked row.
    QCOMPARE(thick.runs, 1);
    QCOMPARE(thin.runs, 1);
    QVERIFY2(thickRows > thinRows, qPrintable(QString("thick %1 rows, thin %2").arg(thickRows).arg(thinRows)));
}

void TestPainterSurface::pdfWriterAloneDrawsAsThePdfPrinter_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("orientation");
    QTest::newRow("A4") << Paper::A4 << 1 << 1;
    QTest::newRow("B6, two copies") << Paper::B6 << 2 << 1;
    QTest::newRow("A5 landscape") << Paper::A5 << 1 << 2;
}

// The PDF that mirovela-print writes without a QPrinter: the same recording
// gives the same pages, word for word, place for place and pixel for pixel.
void TestPainterSurface::pdfWriterAloneDrawsAsThePdfPrinter()
{
    QFETCH(Paper, paper);
    QFETCH(int, copies);
    QFETCH(int, orientation);
    QTemporaryDir dir;
    const QString byPrinter = dir.filePath("printer.pdf");
    const QString byWriter = dir.filePath("writer.pdf");
    // One surface draws through a QPrinter writing PDF, the other writes the file itself; both get
    // the same settings and the same recording.
    PainterSurface printer(makePdfPrinter(byPrinter, paper));
    PainterSurface writer(byWriter, paper);
    for (PainterSurface *surface : {&printer, &writer}) {
        surface->setCopies(int16_t(copies));
        surface->setOrientation(int16_t(orientation));
        replay(*twoPages(*surface), *surface);
    }
    QCOMPARE(pdfPages(byWriter), 2 * copies);
    auto run = [&](const QString &program, const QStringList &args) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(program, args);
        process.waitForFinished();
        return process.readAllStandardOutput();
    };
    // The CreationDate meta element is cut from both -bbox outputs, since the creation time would
    // make otherwise equal text differ.
    const QRegularExpression date("<meta name=\"CreationDate\"[^>]*>");
    const QString printerWords = QString::fromUtf8(run("pdftotext", {"-bbox", byPrinter, "-"})).remove(date);
    // The second page's word must be present, so the comparison cannot pass on two empty outputs.
    QVERIFY(printerWords.contains("second"));
    QCOMPARE(QString::fromUtf8(run("pdftotext", {"-bbox", byWriter, "-"})).remove(date), printerWords);
    // pdftoppm writes one grey image per page, named printer-1.pgm and so on, into the working
    // directory that run sets.
    run("pdftoppm", {"-r", "72", "-gray", byPrinter, "printer"});
    run("pdftoppm", {"-r", "72", "-gray", byWriter, "writer"});
    for (int page = 1; page <= 2 * copies; ++page) {
        const QByteArray pixels = readBytes(dir.filePath(QString("printer-%1.pgm").arg(page)));
        // An empty read means the page image was never written.
        QVERIFY(!pixels.isEmpty());
        QVERIFY2(readBytes(dir.filePath(QString("writer-%1.pgm").arg(page))) == pixels, qPrintable(QString::number(page)));
    }
}

QTEST_MAIN(TestPainterSurface)
#include "tst_painter_surface.moc"
