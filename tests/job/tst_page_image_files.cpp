// Page images against the recording they are drawn from: every staff line
// of every page found in the image where the design puts it, at least two
// pixels wide, the baseline heavier than the dotted guides and in its
// colour; and the images' write, which reads every file back before it
// replaces one.
#include "common/scripted_ports.h"
#include "common/test_files.h"
#include "job/page_image_files.h"
#include "printing/fonts.h"
#include "printing/pdf_surface.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace printing;
using namespace job;

Q_DECLARE_METATYPE(printing::Sheet)
Q_DECLARE_METATYPE(printing::Paper)
Q_DECLARE_METATYPE(printing::AnswerPlacement)
Q_DECLARE_METATYPE(printing::BaselineLook)
Q_DECLARE_METATYPE(printing::LineWeight)

namespace {

// Ink, whatever its colour (a red or blue baseline is as much a line as a
// black one), and dark: a dot smoothed into two grey pixels is a line that
// fades on a tablet, not one of the line's pixels.
bool isInk(const QImage &image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel))) < 96;
}

// The rows of the longest run of ink in column x that comes within a pixel
// of y (empty when there is none).
QPair<int, int> inkRunAt(const QImage &image, int x, double y)
{
    QPair<int, int> best(0, 0);
    for (int top = qMax(0, int(y) - 6); top <= qMin(image.height() - 1, int(y) + 6); ++top) {
        int length = 0;
        while (top + length < image.height() && isInk(image, x, top + length))
            ++length;
        if (length > best.second - best.first && top <= y + 1.5 && top + length >= y - 1.5)
            best = {top, top + length};
    }
    return best;
}

struct Measured
{
    int width = 0;     // the thickest run over a few columns (a dotted line has gaps)
    QRgb colour = 0;   // the most saturated pixel of that run
};

Measured measure(const QImage &image, const RecordedOp &line, int dpi)
{
    Measured measured;
    const double y = line.y1 * dpi / 25.4;
    const int x = int((line.x1 + line.x2) / 2 * dpi / 25.4);
    int saturation = -1;
    for (int dx = 0; dx < 8; ++dx) {
        const QPair<int, int> run = inkRunAt(image, x + dx, y);
        measured.width = qMax(measured.width, run.second - run.first);
        for (int row = run.first; row < run.second; ++row) {
            const QColor pixel = image.pixelColor(x + dx, row);
            if (pixel.hsvSaturation() > saturation)
                saturation = pixel.hsvSaturation(), measured.colour = pixel.rgb();
        }
    }
    return measured;
}

bool isLevelLine(const RecordedOp &op)
{
    return op.kind == RecordedOp::Line && op.y1 == op.y2 && op.x2 - op.x1 >= 20;
}

bool isGuide(const RecordedOp &op)
{
    // Bold pens rule the guides as short dashes.
    return isLevelLine(op) && (op.style == int(DrawStyle::Dotted) || op.style == int(DrawStyle::ShortDashes));
}

// The dotted guide right above a solid line of pen 3 across the same width
// makes it a staff's baseline; a null one when there is none.
std::optional<RecordedOp> guideAbove(const RecordedOp &op, const QList<RecordedOp> &page)
{
    if (!isLevelLine(op) || op.style != int(DrawStyle::Solid) || op.width != 3)
        return std::nullopt;
    std::optional<RecordedOp> nearest;
    for (const RecordedOp &above : page)
        if (isGuide(above) && above.x1 == op.x1 && above.x2 == op.x2 && above.y1 < op.y1 && above.y1 > op.y1 - 15
            && (!nearest || above.y1 > nearest->y1))
            nearest = above;
    return nearest;
}

QString described(const RecordedOp &line, int page, const Measured &measured)
{
    return QStringLiteral("page %1, the line at %2 mm (pen %3, style %4): %5 px, #%6")
        .arg(page)
        .arg(line.y1)
        .arg(line.width)
        .arg(line.style)
        .arg(measured.width)
        .arg(measured.colour & 0xffffff, 6, 16, QChar('0'));
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class TestPageImageFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        registerFontSubstitutions();
        QImageReader::setAllocationLimit(512);  // an A4 page at 600 dpi
    }
    void staffLinesOfEveryPage_data();
    void staffLinesOfEveryPage();
    void writtenOnlyWhenReadBackWhole_data();
    void writtenOnlyWhenReadBackWhole();
};

void TestPageImageFiles::staffLinesOfEveryPage_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<AnswerPlacement>("answers");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<BaselineLook>("baseline");
    QTest::addColumn<LineWeight>("weight");
    QTest::newRow("sheet 1, JIS B6, 72 dpi") << Sheet::Staves << Paper::B6 << AnswerPlacement::None << 72
                                             << BaselineLook::Black << LineWeight::Fine;
    QTest::newRow("sheet 2, A5, 100 dpi") << Sheet::SingleLine << Paper::A5 << AnswerPlacement::None << 100
                                          << BaselineLook::Black << LineWeight::Fine;
    QTest::newRow("sheet 3, JIS B5, 150 dpi") << Sheet::Trace << Paper::B5 << AnswerPlacement::None << 150
                                              << BaselineLook::Black << LineWeight::Fine;
    // The practice page and the practice print at every resolution from 150
    // up that a tablet or a printer is likely to be given.
    for (const int dpi : {150, 200, 240, 300, 400, 600})
        QTest::addRow("sheet 1 and practice print, A4, %d dpi", dpi)
            << Sheet::Staves << Paper::A4 << AnswerPlacement::PracticePrint << dpi << BaselineLook::Black << LineWeight::Fine;
    QTest::newRow("sheet 1 and practice print, JIS B5, 200 dpi, red")
        << Sheet::Staves << Paper::B5 << AnswerPlacement::PracticePrint << 200 << BaselineLook::Red << LineWeight::Fine;
    QTest::newRow("sheet 3, A4, 150 dpi, blue") << Sheet::Trace << Paper::A4 << AnswerPlacement::None << 150
                                                << BaselineLook::Blue << LineWeight::Fine;
    QTest::newRow("sheet 1, A5, 300 dpi, red") << Sheet::Staves << Paper::A5 << AnswerPlacement::None << 300
                                               << BaselineLook::Red << LineWeight::Fine;
    // The bold pens keep their least widths on paper at every resolution,
    // and the baseline stays the heaviest.
    for (const int dpi : {72, 100, 150, 200, 300, 600})
        QTest::addRow("bold lines, sheet 1 and practice print, A4, %d dpi", dpi)
            << Sheet::Staves << Paper::A4 << AnswerPlacement::PracticePrint << dpi << BaselineLook::Black
            << LineWeight::Bold;
    QTest::newRow("bold lines, sheet 3, JIS B4, 200 dpi, blue")
        << Sheet::Trace << Paper::B4 << AnswerPlacement::None << 200 << BaselineLook::Blue << LineWeight::Bold;
}

void TestPageImageFiles::staffLinesOfEveryPage()
{
    QFETCH(Sheet, sheet);
    QFETCH(Paper, paper);
    QFETCH(AnswerPlacement, answers);
    QFETCH(int, dpi);
    QFETCH(BaselineLook, baseline);
    QFETCH(LineWeight, weight);
    FixedPrintOptions options;
    options.lineWeightValue = weight;
    options.sheetValue = sheet;
    options.paperValue = paper;
    options.answersValue = answers;
    options.practiceSheetValue = sheet == Sheet::Staves;
    options.staffStyleValue.baseline = baseline;
    const ListSource list = listInMemory(testfiles::joinLines(testfiles::taggedLines(23), "\r\n"), "unit.dat");
    PrintCommand command;
    const PdfSurface pdfLike(QString(), paper);
    const std::unique_ptr<RecordingSurface> recording = command.record({list}, options, pdfLike).pages;
    ScriptedMessages messages;
    const QList<PageImage> images = pageImages(command, list, options, "unit", dpi, messages);
    QVERIFY(messages.shown.isEmpty());  // the learner's font is installed
    QCOMPARE(images.size(), recording->pageCount());
    QCOMPARE(images.first().fileName, QString("unit-1.png"));

    const bool coloured = baseline != BaselineLook::Black;
    int baselines = 0, guides = 0;
    for (int page = 1; page <= images.size(); ++page) {
        const QImage image = QImage::fromData(images.at(page - 1).png, "png");
        QVERIFY(!image.isNull());
        bool hasStaff = false;
        const QList<RecordedOp> ops = recording->page(page);
        for (const RecordedOp &line : ops) {
            const std::optional<RecordedOp> guide = guideAbove(line, ops);
            if (!isGuide(line) && !guide)
                continue;
            const Measured measured = measure(image, line, dpi);
            QVERIFY2(measured.width >= 2, qPrintable(described(line, page, measured)));
            // Bold pens: at least their width on paper, less a pixel of rounding.
            const double leastMm = isGuide(line) ? 0.12 : 0.35;
            QVERIFY2(weight == LineWeight::Fine || measured.width >= leastMm * dpi / 25.4 - 1,
                     qPrintable(described(line, page, measured)));
            if (isGuide(line)) {
                ++guides;
                QVERIFY2(QColor(measured.colour).hsvSaturation() < 30, qPrintable(described(line, page, measured)));
                continue;
            }
            ++baselines;
            hasStaff = true;
            // The baseline beside the guide above it, in the same column.
            const Measured dotted = measure(image, *guide, dpi);
            QVERIFY2(measured.width > dotted.width,
                     qPrintable(described(line, page, measured) + " is not heavier than " + described(*guide, page, dotted)));
            // In its own colour: the hue of the pen, saturated as it is.
            const QColor pen(line.color), seen(measured.colour);
            if (coloured) {
                QVERIFY2(qAbs(seen.hsvHue() - pen.hsvHue()) <= 10 && seen.hsvSaturation() >= pen.hsvSaturation() - 30,
                         qPrintable(described(line, page, measured)));
            } else {
                QVERIFY2(qGray(measured.colour) < 64, qPrintable(described(line, page, measured)));
            }
        }
        // A page with a coloured line is in colour, 8 bits a pixel; every
        // other page is grey.
        QCOMPARE(image.format(), coloured && hasStaff ? QImage::Format_Indexed8 : QImage::Format_Grayscale8);
        QCOMPARE(image.isGrayscale(), !(coloured && hasStaff));
    }
    // Sheet 2's lines are all dotted.
    QVERIFY2(guides >= 10 && (sheet == Sheet::SingleLine ? baselines == 0 : baselines >= 5 && guides >= 3 * baselines),
             qPrintable(QStringLiteral("%1 baselines, %2 guides").arg(baselines).arg(guides)));
}

void TestPageImageFiles::writtenOnlyWhenReadBackWhole_data()
{
    QImage page(300, 400, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    const QByteArray whole = png(page);
    QTest::addColumn<QByteArray>("second");  // the second page's bytes
    QTest::addColumn<QString>("says");
    QTest::newRow("a whole image") << whole << "";
    QTest::newRow("cut short") << whole.left(whole.size() - 20) << "PNG 画像として読み返せません";
    QTest::newRow("only the signature") << whole.left(8) << "PNG 画像として読み返せません";
    QTest::newRow("not an image") << QByteArray("an earlier note\n") << "PNG 画像として読み返せません";
}

void TestPageImageFiles::writtenOnlyWhenReadBackWhole()
{
    QFETCH(QByteArray, second);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString old = dir.filePath("unit-1.png");
    testfiles::writeBytes(old, "an older image");
    QImage first(200, 100, QImage::Format_Grayscale8);
    first.fill(Qt::black);
    const QList<PageImage> images{{"unit-1.png", png(first)}, {"unit-2.png", second}};
    QString error;
    const bool written = writePageImages(dir.path(), images, &error);
    if (says.isEmpty()) {
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(testfiles::readBytes(old), images.first().png);
        QCOMPARE(entries(dir.path()), (QStringList{"unit-1.png", "unit-2.png"}));
        return;
    }
    QVERIFY(!written);
    QVERIFY2(error.contains(dir.filePath("unit-2.png")) && error.contains(says), qPrintable(error));
    // Nothing replaced, nothing left behind.
    QCOMPARE(testfiles::readBytes(old), QByteArray("an older image"));
    QCOMPARE(entries(dir.path()), QStringList{"unit-1.png"});
}

QTEST_MAIN(TestPageImageFiles)
#include "tst_page_image_files.moc"
