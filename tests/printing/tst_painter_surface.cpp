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

Q_DECLARE_METATYPE(printing::Paper)

namespace {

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
    recording->setScaleMode(ScaleMode::Millimetres);
    recording->setFontName(QStringLiteral("IPAGothic"));
    recording->setFontSize(14);
    recording->setCurrentX(20);
    recording->setCurrentY(30);
    recording->printLine(QStringLiteral("first page"));
    recording->drawLine(10, 50, 100, 50);
    recording->newPage();
    recording->setCurrentX(20);
    recording->setCurrentY(30);
    recording->printLine(QStringLiteral("second page"));
    recording->endDocument();
    return recording;
}

} // namespace

class TestPainterSurface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void previewWritesNothingAndItsPrintIsChecked_data();
    void previewWritesNothingAndItsPrintIsChecked();
    void printFromPreviewThatCannotBeWritten();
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
    writeBytes(pdf, "an older sheet");
    QCOMPARE(::chmod(QFile::encodeName(pdf).constData(), 0640), 0);
    std::unique_ptr<QPrinter> printer = makePdfPrinter(pdf, Paper::B5);
    printer->setCopyCount(copies);

    QPrintPreviewWidget preview(printer.get());
    int painted = 0;
    bool replayed = true;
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
    QCOMPARE(readBytes(pdf), QByteArray("an older sheet"));

    preview.print();
    QCOMPARE(painted, 2);
    QVERIFY(replayed);
    QCOMPARE(pdfPages(pdf), 2 * copies);
    QFileInfo written(pdf);
    QCOMPARE(written.permissions()
            & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                | QFile::WriteOther),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "sheet.pdf" });
}

void TestPainterSurface::printFromPreviewThatCannotBeWritten()
{
    // A folder stands where the PDF would go: the print fails with the
    // reason and the folder is untouched.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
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
    QCOMPARE(failure, QString());
    preview.print();
    QVERIFY2(failure.contains(pdf), qPrintable(failure));
    QVERIFY(QFileInfo(pdf).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "sheet.pdf" });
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
    const QRegularExpression date("<meta name=\"CreationDate\"[^>]*>");
    const QString printerWords = QString::fromUtf8(run("pdftotext", {"-bbox", byPrinter, "-"})).remove(date);
    QVERIFY(printerWords.contains("second"));
    QCOMPARE(QString::fromUtf8(run("pdftotext", {"-bbox", byWriter, "-"})).remove(date), printerWords);
    run("pdftoppm", {"-r", "72", "-gray", byPrinter, "printer"});
    run("pdftoppm", {"-r", "72", "-gray", byWriter, "writer"});
    for (int page = 1; page <= 2 * copies; ++page) {
        const QByteArray pixels = readBytes(dir.filePath(QString("printer-%1.pgm").arg(page)));
        QVERIFY(!pixels.isEmpty());
        QVERIFY2(readBytes(dir.filePath(QString("writer-%1.pgm").arg(page))) == pixels, qPrintable(QString::number(page)));
    }
}

QTEST_MAIN(TestPainterSurface)
#include "tst_painter_surface.moc"
