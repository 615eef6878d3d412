// Sheets as the staff-room printing machine sees them: a PDF from
// mirovela-print rendered at 300 dpi and cut at a threshold, as the
// machine's text mode does. What is lighter than the threshold is gone.
#include "job/print_command.h"
#include "layouts/test_page.h"
#include "printing/fonts.h"
#include "printing/print_options.h"

#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QStack>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace printing;

namespace {

constexpr int kDpi = 300;

double pixelsOf(double mm)
{
    return mm / 25.4 * kDpi;
}

QByteArray exampleList()
{
    QFile file(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same list with its ten answers left empty: the sheet without models.
QByteArray withoutAnswers(const QByteArray &list)
{
    QList<QByteArray> lines = list.split('\n');
    for (int i = 13; i < 23 && i < lines.size(); ++i)
        lines[i] = lines.at(i).endsWith('\r') ? QByteArray("\r") : QByteArray();
    return lines.join('\n');
}

QString printPdf(const QString &folder, const QString &name, const QStringList &args, const QByteArray &list)
{
    const QString source = QDir(folder).filePath(name + ".dat");
    QFile file(source);
    if (!list.isEmpty() && (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size()))
        return {};
    file.close();
    const QString pdf = QDir(folder).filePath(name + ".pdf");
    QProcess print;
    print.start(QStringLiteral(MIROVELA_PRINT_EXE),
        args + QStringList { "-o", pdf } + (list.isEmpty() ? QStringList {} : QStringList { source }));
    if (!print.waitForFinished(60000) || print.exitCode() != 0) {
        qWarning() << print.readAllStandardError();
        return {};
    }
    return pdf;
}

// The page as printed at 600 dpi, every printer dot inked or not.
QImage printedDots(const QString &pdf)
{
    const QString png = pdf + QStringLiteral("-dots");
    QProcess render;
    render.start("pdftoppm",
        { "-r", QString::number(2 * kDpi), "-gray", "-aa", "no", "-aaVector", "no", "-f", "1", "-l", "1",
            "-singlefile", "-png", pdf, png });
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    return QImage(png + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// The page as the machine's scanner sees it: printed at 600 dpi, every
// printer dot inked or not, and read at 300 dpi, each pixel the share of ink
// in its square. A line one printer dot wide comes out half grey, as on the
// machine; the renderer's own smoothing would draw it a full pixel wide.
QImage render(const QString &pdf, int page = 1)
{
    const QString png = pdf + QStringLiteral("-page");
    QProcess render;
    render.start("pdftoppm",
        { "-r", QString::number(2 * kDpi), "-gray", "-aa", "no", "-aaVector", "no", "-f", QString::number(page), "-l",
            QString::number(page), "-singlefile", "-png", pdf, png });
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    const QImage printed = QImage(png + ".png").convertToFormat(QImage::Format_Grayscale8);
    QImage scanned(printed.width() / 2, printed.height() / 2, QImage::Format_Grayscale8);
    for (int y = 0; y < scanned.height(); ++y) {
        const uchar *top = printed.constScanLine(2 * y);
        const uchar *bottom = printed.constScanLine(2 * y + 1);
        uchar *out = scanned.scanLine(y);
        for (int x = 0; x < scanned.width(); ++x)
            out[x] = uchar((top[2 * x] + top[2 * x + 1] + bottom[2 * x] + bottom[2 * x + 1] + 2) / 4);
    }
    return scanned;
}

// Ink after the machine: darker than the threshold (percent of white).
bool ink(const QImage &image, int x, int y, int threshold)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height()
        && image.constScanLine(y)[x] < threshold * 255 / 100;
}

// The models' letters: where the sheet with models is darker than the one
// without, grown by a few pixels so that a letter crossed by a staff line
// stays one, and split into its connected parts.
QList<QList<QPoint>> letters(const QImage &withModels, const QImage &without)
{
    const int w = withModels.width(), h = withModels.height();
    const int grow = 3;
    QImage mask(w, h, QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (without.constScanLine(y)[x] - withModels.constScanLine(y)[x] > 30)
                for (int dy = -grow; dy <= grow; ++dy)
                    for (int dx = -grow; dx <= grow; ++dx)
                        if (x + dx >= 0 && y + dy >= 0 && x + dx < w && y + dy < h)
                            mask.scanLine(y + dy)[x + dx] = 255;
    QList<QList<QPoint>> parts;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (mask.constScanLine(y)[x] != 255)
                continue;
            QList<QPoint> part;
            QStack<QPoint> next;
            next.push({ x, y });
            mask.scanLine(y)[x] = 128;
            while (!next.isEmpty()) {
                const QPoint p = next.pop();
                part.append(p);
                for (const QPoint &d : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                    const QPoint q = p + d;
                    if (q.x() >= 0 && q.y() >= 0 && q.x() < w && q.y() < h && mask.constScanLine(q.y())[q.x()] == 255) {
                        mask.scanLine(q.y())[q.x()] = 128;
                        next.push(q);
                    }
                }
            }
            // Smoothing specks are no letters.
            if (part.size() > 150)
                parts.append(part);
        }
    return parts;
}

// A stroke of the page as recorded, for finding it in the pixels.
QList<RecordedOp> strokesOfFirstPage(const PrintOptions &options, const QByteArray &list)
{
    job::PrintCommand command;
    RecordingSurface measuring;
    const job::Recording recording
        = command.record([list] { return JobInput(list, QStringLiteral("list")); }, options, measuring);
    QList<RecordedOp> strokes;
    for (const RecordedOp &op : recording.pages->page(1))
        if (op.kind == RecordedOp::Line)
            strokes.append(op);
    return strokes;
}

} // namespace

class TestCopyingMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void modelsThroughTheMachine_data();
    void modelsThroughTheMachine();
    void boldLinesComeThroughWhole_data();
    void boldLinesComeThroughWhole();
    void boldPensHaveTheirWidths();
    void testPageHasItsSamples();

private:
    QTemporaryDir m_dir;
    QImage m_withoutModels;
};

void TestCopyingMachine::initTestCase()
{
    QVERIFY(!QStandardPaths::findExecutable("pdftoppm").isEmpty());
    // A page printed at 600 dpi is more than Qt reads by default.
    QImageReader::setAllocationLimit(512);
    registerFontSubstitutions();
    QVERIFY(!exampleList().isEmpty());
    const QString pdf = printPdf(m_dir.path(), "blank", { "--sheet", "3" }, withoutAnswers(exampleList()));
    QVERIFY(!pdf.isEmpty());
    m_withoutModels = render(pdf);
    QVERIFY(!m_withoutModels.isNull());
}

void TestCopyingMachine::modelsThroughTheMachine_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("kept");
    for (int threshold : { 50, 60 }) {
        // The designed grey is lighter than either threshold: the trade-off
        // the black styles are there for.
        QTest::addRow("grey, %d %%", threshold) << "grey" << threshold << false;
        QTest::addRow("outline, %d %%", threshold) << "outline" << threshold << true;
        QTest::addRow("dots, %d %%", threshold) << "dots" << threshold << true;
    }
}

void TestCopyingMachine::modelsThroughTheMachine()
{
    QFETCH(QString, style);
    QFETCH(int, threshold);
    QFETCH(bool, kept);
    // Where the letters are: the grey models against the page without them.
    static QList<QList<QPoint>> glyphs;
    if (glyphs.isEmpty()) {
        const QString grey = printPdf(m_dir.path(), "grey", { "--sheet", "3" }, exampleList());
        QVERIFY(!grey.isEmpty());
        glyphs = letters(render(grey), m_withoutModels);
    }
    // animals.dat's ten answers have more than forty letters; a few may touch.
    QVERIFY2(glyphs.size() >= 35, qPrintable(QString::number(glyphs.size())));

    const QString pdf = printPdf(m_dir.path(), style, { "--sheet", "3", "--model-style", style }, exampleList());
    QVERIFY(!pdf.isEmpty());
    const QImage page = render(pdf);
    QCOMPARE(page.size(), m_withoutModels.size());
    // Each letter's own ink: what the machine keeps of it where the page
    // without models is white. Where a letter lies on a line, the two inks
    // together may pass the threshold though neither would alone.
    const int floor = 25;
    int lost = 0, keptLetters = 0;
    for (const QList<QPoint> &glyph : std::as_const(glyphs)) {
        int own = 0;
        for (const QPoint &p : glyph)
            own += ink(page, p.x(), p.y(), threshold) && m_withoutModels.constScanLine(p.y())[p.x()] > 250;
        (own > floor ? keptLetters : lost) += 1;
    }
    if (kept)
        QVERIFY2(lost == 0, qPrintable(QString("%1 of %2 letters lost").arg(lost).arg(glyphs.size())));
    else
        QVERIFY2(keptLetters == 0, qPrintable(QString("%1 of %2 letters kept").arg(keptLetters).arg(glyphs.size())));
}

void TestCopyingMachine::boldLinesComeThroughWhole_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("bold");
    for (int threshold : { 50, 60 }) {
        QTest::addRow("sheet 1, A4, %d %%", threshold) << 1 << "A4" << threshold << true;
        QTest::addRow("sheet 2, B5, %d %%", threshold) << 2 << "B5" << threshold << true;
        QTest::addRow("sheet 3, A4, %d %%", threshold) << 3 << "A4" << threshold << true;
        QTest::addRow("sheet 1, B6, %d %%", threshold) << 1 << "B6" << threshold << true;
    }
    // The designed pens, for comparison: their dotted guides break up in the
    // machine, which is what the bold pens are for.
    QTest::newRow("fine pens, sheet 1, A4, 50 %") << 1 << "A4" << 50 << false;
}

void TestCopyingMachine::boldLinesComeThroughWhole()
{
    QFETCH(int, sheet);
    QFETCH(QString, paper);
    QFETCH(int, threshold);
    QFETCH(bool, bold);
    const QString weight = bold ? "bold" : "fine";
    const QString name = QString("%1-%2-%3").arg(weight).arg(sheet).arg(paper);
    const QString pdf = printPdf(
        m_dir.path(), name, { "--sheet", QString::number(sheet), "--paper", paper, "--lines", weight }, exampleList());
    QVERIFY(!pdf.isEmpty());
    const QImage page = render(pdf);
    QVERIFY(!page.isNull());

    FixedPrintOptions options;
    options.sheetValue = sheet == 1 ? Sheet::Staves : sheet == 2 ? Sheet::SingleLine : Sheet::Trace;
    options.paperValue = paper == "A4" ? Paper::A4 : paper == "B5" ? Paper::B5 : Paper::B6;
    options.lineWeightValue = bold ? LineWeight::Bold : LineWeight::Fine;
    const QList<RecordedOp> strokes = strokesOfFirstPage(options, exampleList());
    QVERIFY(strokes.size() > 20);
    // Along every line, ink within a few pixels of it, at every step; short
    // dashes leave gaps of their own length and no more.
    const int longestGap = int(std::ceil(pixelsOf(0.5))) + 2;
    int broken = 0;
    for (const RecordedOp &stroke : strokes) {
        const bool across = stroke.y1 == stroke.y2;
        const double from = pixelsOf(across ? qMin(stroke.x1, stroke.x2) : qMin(stroke.y1, stroke.y2)) + 2;
        const double to = pixelsOf(across ? qMax(stroke.x1, stroke.x2) : qMax(stroke.y1, stroke.y2)) - 2;
        const int at = int(std::lround(pixelsOf(across ? stroke.y1 : stroke.x1)));
        int gap = 0, worst = 0;
        for (int s = int(from); s <= int(to); ++s) {
            bool found = false;
            for (int d = -3; d <= 3 && !found; ++d)
                found = across ? ink(page, s, at + d, threshold) : ink(page, at + d, s, threshold);
            gap = found ? 0 : gap + 1;
            worst = qMax(worst, gap);
        }
        if (!bold) {
            broken += worst > longestGap;
            continue;
        }
        const int allowed = stroke.style == int(DrawStyle::ShortDashes) ? longestGap : 0;
        QVERIFY2(worst <= allowed,
            qPrintable(QString("the line from (%1, %2) to (%3, %4) mm, pen %5 style %6, "
                               "has a gap of %7 pixels")
                           .arg(stroke.x1)
                           .arg(stroke.y1)
                           .arg(stroke.x2)
                           .arg(stroke.y2)
                           .arg(stroke.width)
                           .arg(stroke.style)
                           .arg(worst)));
    }
    if (!bold)
        QVERIFY2(broken >= 10, qPrintable(QString("only %1 of the fine lines broke up").arg(broken)));
}

// The bold pens' least widths on paper, measured across every line of the
// page in printer dots: the thin lines and dashes 0.12 mm, the frames and
// dividers 0.2 mm, the baselines 0.35 mm, so that the baseline stays the
// heaviest line of its staff. The pens are told apart by the least widths
// the page asked of them, lightest first.
void TestCopyingMachine::boldPensHaveTheirWidths()
{
    const QString pdf = printPdf(m_dir.path(), "bold-widths", { "--sheet", "1", "--paper", "A4", "--lines", "bold" }, exampleList());
    QVERIFY(!pdf.isEmpty());
    const QImage dots = printedDots(pdf);
    QVERIFY(!dots.isNull());
    FixedPrintOptions options;
    options.lineWeightValue = LineWeight::Bold;
    const QList<RecordedOp> strokes = strokesOfFirstPage(options, exampleList());
    QList<float> asked;
    for (const RecordedOp &stroke : strokes)
        if (!asked.contains(stroke.leastMm))
            asked.append(stroke.leastMm);
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked.size(), 3);
    const double leastMm[] = { 0.12, 0.2, 0.35 };
    const double dotMm = 25.4 / (2 * kDpi);
    for (const RecordedOp &stroke : strokes) {
        if (stroke.y1 != stroke.y2 && stroke.kind != RecordedOp::Box)
            continue;  // across lines only; a box by its top edge
        // The thickness where the line is inked, at every step along it: the
        // commonest run of inked dots down through its middle.
        const int y = int(std::lround(qMin(stroke.y1, stroke.y2) / dotMm));
        QMap<int, int> runs;
        for (double x = qMin(stroke.x1, stroke.x2) + 1; x < qMax(stroke.x1, stroke.x2) - 1; x += 0.1) {
            const int column = int(std::lround(x / dotMm));
            auto inked = [&](int row) { return row >= 0 && row < dots.height() && dots.constScanLine(row)[column] < 128; };
            if (!inked(y) && !inked(y - 1) && !inked(y + 1))
                continue;
            int top = inked(y) ? y : inked(y - 1) ? y - 1 : y + 1;
            int bottom = top;
            while (inked(top - 1))
                --top;
            while (inked(bottom + 1))
                ++bottom;
            ++runs[bottom - top + 1];
        }
        QVERIFY2(!runs.isEmpty(), qPrintable(QString("no ink along the line at %1 mm").arg(stroke.y1)));
        const int thickness = std::max_element(runs.constBegin(), runs.constEnd()).key();
        const double least = leastMm[asked.indexOf(stroke.leastMm)];
        QVERIFY2(thickness * dotMm >= least - dotMm / 2,
            qPrintable(QString("the line from (%1, %2) to (%3, %4) mm is %5 mm thick, less than %6 mm")
                           .arg(stroke.x1)
                           .arg(stroke.y1)
                           .arg(stroke.x2)
                           .arg(stroke.y2)
                           .arg(thickness * dotMm)
                           .arg(least)));
    }
}

void TestCopyingMachine::testPageHasItsSamples()
{
    const QString pdf = printPdf(m_dir.path(), "test-page", { "--test-page" }, {});
    QVERIFY(!pdf.isEmpty());
    QProcess text;
    text.start("pdftotext", { "-layout", pdf, "-" });
    QVERIFY(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QStringList labels { "印刷機の試し刷り", "中抜き", "点線の字", "太い罫線", "細い罫線" };
    for (int luminance : layouts::test_page::patchLuminances())
        labels.append(layouts::test_page::patchLabel(luminance));
    for (double width : layouts::test_page::lineWidthsMm()) {
        labels.append(layouts::test_page::lineLabel(width, false));
        labels.append(layouts::test_page::lineLabel(width, true));
    }
    for (const QString &label : labels)
        QVERIFY2(words.contains(label), qPrintable(label + " is not on the page:\n" + words));

    // Each patch's grey, read in its middle, is its label's luminance.
    const QImage page = render(pdf);
    QVERIFY(!page.isNull());
    const double factor = paperFactor(Paper::A4);
    using namespace layouts::test_page;
    const QList<int> greys = patchLuminances();
    for (int i = 0; i < greys.size(); ++i) {
        const QRectF patch(kPatchLeft + kPatchPitch * i, kPatchTop, kPatchWidth, kPatchHeight);
        const QRectF middle = patch.adjusted(3, 3, -3, -3);
        double sum = 0;
        int count = 0;
        for (int y = int(pixelsOf(middle.top() * factor)); y < int(pixelsOf(middle.bottom() * factor)); ++y)
            for (int x = int(pixelsOf(middle.left() * factor)); x < int(pixelsOf(middle.right() * factor)); ++x) {
                sum += page.constScanLine(y)[x];
                ++count;
            }
        QVERIFY(count > 100);
        const double luminance = sum / count / 255 * 100;
        QVERIFY2(qAbs(luminance - greys.at(i)) <= 2,
            qPrintable(QString("the %1 % patch reads %2 %").arg(greys.at(i)).arg(luminance)));
    }
}

QTEST_MAIN(TestCopyingMachine)
#include "tst_copying_machine.moc"
