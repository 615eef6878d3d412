// Each page kind against its design tables, on B5 and on scaled papers.
#include "common/recording_job.h"
#include "layouts/answer_page.h"
#include "layouts/form_letter.h"
#include "layouts/four_line_sheet.h"
#include "layouts/model_type.h"
#include "layouts/one_line_sheet.h"
#include "layouts/practice_pages.h"
#include "layouts/staff_fit.h"
#include "printing/fonts.h"
#include "printing/print_options.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QtTest>

using namespace printing;

namespace {

// Date line that both the sheet header (headerTexts) and the practice print expect at design
// position (110, 10), size 12.
const QString kDate = QStringLiteral("月　　　日　（　　　）　№");

// Takes a 1-based line number, so wordLine(1) reads index 0 of the 23 tagged lines; the tables
// below use 1–3 for headings, 4–13 for prompts and 14–23 for answers.
QString wordLine(int n)
{
    return QString::fromLatin1(testfiles::taggedLines(23).at(n - 1));
}

// The date always comes first and the score mark last; a label item sits between them only when
// the label text is non-empty, so the no-label rows expect two items here instead of three.
QList<Expected> headerTexts(const QString &label)
{
    QList<Expected> items{text(110, 10, 12, kDate)};
    if (!label.isEmpty())
        items << text(82, 18, 12, label);
    items << text(155, 26, 12, "点");
    return items;
}

QList<Expected> headerFrame()
{
    // Four sides of the header frame from (15, 15) to (160, 33), then two inner dividers at x 79
    // and 143; the sides carry 6 where the dividers carry 3.
    return {line(15, 15, 160, 15, 6, 0), line(15, 15, 15, 33, 6, 0), line(15, 33, 160, 33, 6, 0),
            line(160, 15, 160, 33, 6, 0), line(79, 15, 79, 33, 3, 0), line(143, 15, 143, 33, 3, 0)};
}

// Only the third heading line moves between page kinds: 37 on sheet 1, 35 on sheet 2.
QList<Expected> headings(double line3Y)
{
    return {text(18, 17, 18, wordLine(1)), text(18, 26, 15, wordLine(2)), text(15, line3Y, 15, wordLine(3))};
}

QList<Expected> sheet1Questions()
{
    const double xs[] = {19, 94};
    const double ys[] = {47, 47, 72, 72, 97, 97, 122, 122, 147, 147};
    QList<Expected> items;
    for (int k = 1; k <= 10; ++k)
        items << text(xs[(k - 1) % 2], ys[k - 1], 14, wordLine(3 + k));
    return items;
}

// Odd circled numbers go in the left column at x 13 and even ones in the right at x 88; numbers 8
// and 10 are expected at size 15, the rest at 14.
QList<Expected> sheet1Ruling(const QString &label, const QString &heading, double headingY)
{
    QList<Expected> items = headerTexts(label);
    items << text(13, 47, 14, circled(1)) << text(13, 72, 14, circled(3)) << text(13, 97, 14, circled(5))
          << text(13, 122, 14, circled(7)) << text(13, 147, 14, circled(9)) << text(88, 47, 14, circled(2))
          << text(88, 72, 14, circled(4)) << text(88, 97, 14, circled(6)) << text(88, 122, 15, circled(8))
          << text(88, 147, 15, circled(10)) << text(15, headingY, 15, heading);
    items << headerFrame();
    // Each staff starts 6 below its question row (47 → 53, step 25), with five staves from x 35 to
    // 85 and five from 110 to 160.
    for (double y0 : {53, 78, 103, 128, 153})
        items << staff(35, 85, y0, 5);
    for (double y0 : {53, 78, 103, 128, 153})
        items << staff(110, 160, y0, 5);
    return items;
}

// Sheet 1 puts the practice heading at 179 and adds two full-width staves below it at 188 and 215.
QList<Expected> sheet1(const QString &label)
{
    QList<Expected> items = headings(37) + sheet1Questions()
                          + sheet1Ruling(label, QStringLiteral("◆練習をしましょう。"), 179);
    items << staff(16, 160, 188, 5) << staff(16, 160, 215, 5);
    return items;
}

// The answers variant has no full-width practice staves. Its answer heading sits at 184 and the
// ten answers follow below it.
QList<Expected> sheet1Bottom(const QString &label)
{
    QList<Expected> items = headings(37) + sheet1Questions();
    const double ys[] = {195, 195, 202, 202, 209, 209, 216, 216, 223, 223};
    // Answers alternate x 40 (odd k) and x 100 (even k) over rows 7 apart: k = 1 is wordLine(14)
    // at (40, 195), and k = 10 is wordLine(23) at (100, 223).
    for (int k = 1; k <= 10; ++k)
        items << text(k % 2 ? 40 : 100, ys[k - 1], 15, wordLine(13 + k));
    return items + sheet1Ruling(label, QStringLiteral("◆答え合わせをしましょう。"), 184);
}

// Sheet 2 row positions, 19 apart; each writing line (kLineY) lies 5 below its row's text (kRowY).
const double kRowY[] = {48, 67, 86, 105, 124, 143, 162, 181, 200, 219};
const double kLineY[] = {53, 72, 91, 110, 129, 148, 167, 186, 205, 224};

// dottedX is where each row's second line begins: 120 on the plain sheet and 125 when answers
// stand at the right. Both lines end at x 160.
QList<Expected> sheet2Ruling(const QString &label, double dottedX)
{
    QList<Expected> items = headerTexts(label);
    for (int i = 0; i < 10; ++i)
        items << text(15, kRowY[i], i < 8 ? 14 : 15, circled(i + 1));
    items << headerFrame();
    for (int i = 0; i < 10; ++i)
        items << line(70, kLineY[i], 110, kLineY[i], 3, 0) << line(dottedX, kLineY[i], 160, kLineY[i], 1, 2);
    return items;
}

QList<Expected> sheet2(const QString &label)
{
    QList<Expected> items = headings(35);
    for (int i = 0; i < 10; ++i)
        items << text(22, kRowY[i], 14, wordLine(4 + i));
    return items + sheet2Ruling(label, 120);
}

QList<Expected> sheet2Right(const QString &label)
{
    QList<Expected> items = headings(35);
    // The right-hand answer heading is expected at size 10, smaller than the size-15 heading that
    // sheet 1 uses.
    items << text(125, 36, 10, QStringLiteral("◆答え合わせをしましょう。"));
    for (int i = 0; i < 10; ++i)
        items << text(22, kRowY[i], 14, wordLine(4 + i));
    for (int i = 0; i < 10; ++i)
        items << text(130, kRowY[i], 16, wordLine(14 + i));
    return items + sheet2Ruling(label, 125);
}

QList<Expected> practiceSheet()
{
    QList<Expected> items;
    // Ten staves from x 15 to 160, 22 apart, starting at 18 and ending at 18 + 22 × 9 = 216.
    for (int i = 0; i < 10; ++i)
        items << staff(15, 160, 18 + 22 * i, 4);
    return items;
}

// The practice print has its own header layout: the label stands at (90, 18) rather than the sheet
// header's (82, 18), and there is no frame.
QList<Expected> practicePrint(const QString &label)
{
    QList<Expected> items{text(110, 10, 12, kDate), text(70, 19, 12, QStringLiteral("・　　 ・")),
                          line(145, 14, 160, 14, 3, 0), line(15, 26, 60, 26, 5, 0), line(90, 26, 160, 26, 5, 0)};
    if (!label.isEmpty())
        items << text(90, 18, 12, label);
    items << text(15, 30, 13, QStringLiteral("◆練習をしましょう。"));
    const double numberY[] = {49, 68, 87, 106, 125, 144, 163, 182, 201, 220};
    for (int i = 0; i < 10; ++i)
        items << text(13, numberY[i], i < 8 ? 14 : 15, circled(i + 1));
    // Each box is 12 high (45 + 19i down to 57 + 19i) and shares its top with the staff drawn in
    // the same row from x 120 to 160.
    for (int i = 0; i < 10; ++i)
        items << box(70, 45 + 19 * i, 110, 57 + 19 * i, 3, 0);
    for (int i = 0; i < 10; ++i)
        items << staff(120, 160, 45 + 19 * i, 4);
    for (int i = 0; i < 10; ++i)
        items << text(22, kRowY[i], 18, wordLine(14 + i));
    return items;
}

using Routine = void (*)(PrintJob &);

// Runs the routines on a fresh recording surface, as the print command
// would, with the reader at the given line of a 23-line working copy.
RecordingSurface run(const QList<Routine> &routines, const FixedPrintOptions &options, int skipLines = 0)
{
    // Every call gets a new surface and a new input, so no recorded ops or reader position carry
    // over between calls.
    RecordingSurface surface;
    // The 23 tagged lines are joined with CRLF, so the input sees the line endings a saved list
    // has.
    JobInput input(testfiles::joinLines(testfiles::taggedLines(23), "\r\n"), "vela.da1");
    // Skipped lines are read before the job exists, so the first routine starts at line skipLines
    // + 1.
    for (int i = 0; i < skipLines; ++i)
        input.next();
    PrintJob job{surface, options, input};
    // All routines share one job in the given order, so a ruling routine that runs after its text
    // routine sees the reader where the text routine left it.
    for (Routine routine : routines)
        routine(job);
    return surface;
}

}  // namespace

// Each slot with a matching _data slot runs once per data row.
class TestLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pageKinds_data();
    void pageKinds();
    void workedFigures();
    void routinesReadTheirLinesOnly();
    void formLetterStandsClear_data();
    void formLetterStandsClear();
    void tallStavesStayOnThePage_data();
    void tallStavesStayOnThePage();
    void modelTypeStandsOnItsStaff_data();
    void modelTypeStandsOnItsStaff();
};

// Six kinds on six papers, all with the Name label, make 36 rows; six more rows below try other
// labels. A kind number must match its case in pageKinds' switch.
void TestLayouts::pageKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("label");
    const char *kinds[] = {"sheet 1", "sheet 1, answers at the bottom", "sheet 2", "sheet 2, answers at the right",
                           "practice sheet", "practice print"};
    const std::pair<const char *, Paper> papers[] = {{"B5", Paper::B5}, {"A4", Paper::A4}, {"A5", Paper::A5}, {"B6", Paper::B6}, {"B4", Paper::B4}, {"A3", Paper::A3}};
    for (int kind = 0; kind < 6; ++kind)
        for (const auto &[name, paper] : papers)
            QTest::addRow("%s, %s", kinds[kind], name) << kind << int(paper) << int(NameLabel::Name);
    // The extra rows cover the Namae and Unset labels on one kind and paper each, which the grid
    // above does not.
    QTest::newRow("sheet 1, Namae") << 0 << int(Paper::B5) << int(NameLabel::Namae);
    QTest::newRow("sheet 2, no label") << 2 << int(Paper::B5) << int(NameLabel::Unset);
    QTest::newRow("sheet 1 bottom, Namae") << 1 << int(Paper::A4) << int(NameLabel::Namae);
    QTest::newRow("sheet 2 right, Namae") << 3 << int(Paper::B6) << int(NameLabel::Namae);
    QTest::newRow("practice print, Namae") << 5 << int(Paper::B5) << int(NameLabel::Namae);
    QTest::newRow("practice print, no label") << 5 << int(Paper::A5) << int(NameLabel::Unset);
}

void TestLayouts::pageKinds()
{
    QFETCH(int, kind);
    QFETCH(int, paper);
    QFETCH(int, label);
    FixedPrintOptions options;
    options.paperValue = Paper(paper);
    options.nameLabelValue = NameLabel(label);
    // The expected label text comes from the same nameLabelText mapping the options name, so the
    // tables never spell out a label's wording.
    const QString labelText = nameLabelText(NameLabel(label));

    RecordingSurface surface;
    QList<Expected> expected;
    switch (kind) {
    case 0:
        surface = run({layouts::four_line_sheet::text, layouts::four_line_sheet::ruling}, options);
        expected = sheet1(labelText);
        break;
    case 1:
        surface = run({layouts::four_line_sheet::textWithAnswersBelow, layouts::four_line_sheet::rulingWithAnswersBelow}, options);
        expected = sheet1Bottom(labelText);
        break;
    case 2:
        surface = run({layouts::one_line_sheet::text, layouts::one_line_sheet::ruling}, options);
        expected = sheet2(labelText);
        break;
    case 3:
        surface = run({layouts::one_line_sheet::textWithAnswersRight, layouts::one_line_sheet::rulingWithAnswersRight}, options);
        expected = sheet2Right(labelText);
        break;
    case 4:
        surface = run({layouts::practice_pages::blankStaves}, options);
        expected = practiceSheet();
        break;
    case 5:
        surface = run({layouts::practice_pages::modelAnswers}, options, 13);
        expected = practicePrint(labelText);
        break;
    }
    // One set of B5 tables serves every paper: compareOps receives the paper's factor rather than
    // a separately written table.
    compareOps(surface.page(1), expected, paperFactor(Paper(paper)));
}

void TestLayouts::workedFigures()
{
    // Figures worked out by hand, to catch a factor applied twice or not at all.
    FixedPrintOptions options;
    options.paperValue = Paper::A5;
    // A5 heading: the design's (18, 17) at size 18 times 0.82 gives 14.76, 13.94 and 14.76.
    // Question 10, design (94, 147) at size 14, gives 77.08, 120.54 and 11.48.
    RecordingSurface a5 = run({layouts::four_line_sheet::text}, options);
    const auto heading = a5.page(1).first();
    QVERIFY(qFuzzyCompare(heading.x1, 14.76f) && qFuzzyCompare(heading.y1, 13.94f) && qFuzzyCompare(heading.size, 14.76f));
    const auto question10 = a5.page(1).last();
    QVERIFY(qFuzzyCompare(question10.x1, 77.08f) && qFuzzyCompare(question10.y1, 120.54f));
    QVERIFY(qFuzzyCompare(question10.size, 11.48f));

    options.paperValue = Paper::A4;
    RecordingSurface a4 = run({layouts::practice_pages::blankStaves}, options);
    // A4 staves: x 15 and 160 times 1.17 give 17.55 and 187.2. The y checks, 30.42 and 266.76,
    // equal 26 × 1.17 and 228 × 1.17.
    QVERIFY(qFuzzyCompare(a4.page(1).first().x1, 17.55f) && qFuzzyCompare(a4.page(1).first().x2, 187.2f));
    QVERIFY(qFuzzyCompare(a4.page(1).first().y1, 30.42f));
    QVERIFY(qFuzzyCompare(a4.page(1).last().y1, 266.76f));

    options.paperValue = Paper::B6;
    RecordingSurface b6 = run({layouts::practice_pages::modelAnswers}, options, 13);
    // B6 box: design (70, 45)–(110, 57) times 0.7 is (49, 31.5)–(77, 39.9). The last op's 12.6 is
    // the models' size 18 times 0.7.
    const auto firstBox = b6.page(1).at(17);
    QCOMPARE(firstBox.kind, RecordedOp::Box);
    QVERIFY(qFuzzyCompare(firstBox.x1, 49.f) && qFuzzyCompare(firstBox.y1, 31.5f));
    QVERIFY(qFuzzyCompare(firstBox.x2, 77.f) && qFuzzyCompare(firstBox.y2, 39.9f));
    QVERIFY(qFuzzyCompare(b6.page(1).last().size, 12.6f));
}

// Each routine must read exactly the lines of its own part. Text routines read 13 (3 headings and
// 10 prompts), their answer variants 23, ruling and blank staves none, and modelAnswers 10 after a
// skip of 13.
void TestLayouts::routinesReadTheirLinesOnly()
{
    FixedPrintOptions options;
    struct Case
    {
        Routine routine;
        int skip;
        int reads;
    };
    const Case cases[] = {{layouts::four_line_sheet::text, 0, 13},       {layouts::four_line_sheet::ruling, 0, 0},
                          {layouts::four_line_sheet::textWithAnswersBelow, 0, 23}, {layouts::four_line_sheet::rulingWithAnswersBelow, 0, 0},
                          {layouts::one_line_sheet::text, 0, 13},       {layouts::one_line_sheet::ruling, 0, 0},
                          {layouts::one_line_sheet::textWithAnswersRight, 0, 23},  {layouts::one_line_sheet::rulingWithAnswersRight, 0, 0},
                          {layouts::practice_pages::blankStaves, 13, 0},    {layouts::practice_pages::modelAnswers, 13, 10}};
    for (const Case &c : cases) {
        RecordingSurface surface;
        // Thirty lines are more than any routine should read, so an over-reading routine shows up
        // as a higher count instead of stopping at the end of the input.
        JobInput input(testfiles::joinLines(testfiles::taggedLines(30), "\r\n"), "vela.da1");
        for (int i = 0; i < c.skip; ++i)
            input.next();
        PrintJob job{surface, options, input};
        c.routine(job);
        // linesRead() also counts the skipped lines, so they are subtracted to leave only the
        // routine's own reads.
        QCOMPARE(input.linesRead() - c.skip, c.reads);
    }
}

namespace {

// Boxes in millimetres of what a page draws. A text's box is its character
// cell in the print font (as the devices place it: top-left at the
// position); a stroke's box is the stroke with half the pen's width around
// it, the pen measured at 300 dpi, coarser than any device we print on.
struct Drawn
{
    // Box in millimetres on the page, in the same coordinates as the recorded op.
    QRectF box;
    // Text of the op, or its stroke's end points, used only to name the culprit in a failure
    // message.
    QString what;
};

// Measures on a 1×1 mono image set to 600 dpi, so the metrics come back in 600-dpi pixels and each
// pixel is 25.4 / 600 mm. For a 10 pt font the em is 600 / 72 × 10 ≈ 83.3 px, about 3.53 mm.
QRectF textBox(const RecordedOp &op)
{
    QImage device(1, 1, QImage::Format_Mono);
    // 600 dots per inch is 600 / 0.0254 ≈ 23622 dots per metre; Qt stores resolution per metre as
    // an integer.
    device.setDotsPerMeterX(qRound(600 / 0.0254));
    device.setDotsPerMeterY(qRound(600 / 0.0254));
    QFont font(kPrintFontName);
    font.setPointSizeF(op.size);
    const QFontMetricsF metrics(font, &device);
    const double mm = 25.4 / 600;
    return QRectF(op.x1, op.y1, metrics.horizontalAdvance(op.text) * mm, metrics.height() * mm);
}

// Every op that is not text counts as a stroke, and a box counts as its whole rectangle, so
// anything drawn inside a box also overlaps it.
QList<Drawn> boxesOf(const QList<RecordedOp> &ops)
{
    QList<Drawn> drawn;
    for (const RecordedOp &op : ops) {
        if (op.kind == RecordedOp::Text) {
            drawn.append({textBox(op), op.text});
        } else {
            // The pen width is taken in 300-dpi dots: width 6 is 6 × 25.4 / 300 ≈ 0.508 mm, so the
            // stroke grows by about 0.254 mm on each side.
            const double half = op.width * 25.4 / 300 / 2;
            // normalized() keeps the box valid when an op's second point lies left of or above its
            // first. A horizontal line has zero height until it is widened by the pen.
            const QRectF stroke = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
            drawn.append({stroke.adjusted(-half, -half, half, half),
                          QString("stroke (%1, %2)-(%3, %4)").arg(op.x1).arg(op.y1).arg(op.x2).arg(op.y2)});
        }
    }
    return drawn;
}

}  // namespace

// Seven kinds, one more than pageKinds (the answer page), on six papers; kind numbers index the
// routines list in formLetterStandsClear.
void TestLayouts::formLetterStandsClear_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("paper");
    const char *kinds[] = {"sheet 1", "sheet 1, answers at the bottom", "sheet 2", "sheet 2, answers at the right",
                           "practice sheet", "practice print", "answer page"};
    const std::pair<const char *, Paper> papers[] = {{"A4", Paper::A4}, {"A5", Paper::A5}, {"B5", Paper::B5}, {"B6", Paper::B6}, {"B4", Paper::B4}, {"A3", Paper::A3}};
    for (int kind = 0; kind < 7; ++kind)
        for (const auto &[name, paper] : papers)
            QTest::addRow("%s, %s", kinds[kind], name) << kind << int(paper);
}

void TestLayouts::formLetterStandsClear()
{
    QFETCH(int, kind);
    QFETCH(int, paper);
    // Substitutions are registered before anything is drawn or measured with the print font.
    registerFontSubstitutions();
    FixedPrintOptions options;
    options.paperValue = Paper(paper);
    // The list is indexed by kind, so its order must match kinds[] in the data slot. The answer
    // page pairs draw with a heading for letter W.
    const QList<QList<Routine>> routines{
        {layouts::four_line_sheet::text, layouts::four_line_sheet::ruling},
        {layouts::four_line_sheet::textWithAnswersBelow, layouts::four_line_sheet::rulingWithAnswersBelow},
        {layouts::one_line_sheet::text, layouts::one_line_sheet::ruling},
        {layouts::one_line_sheet::textWithAnswersRight, layouts::one_line_sheet::rulingWithAnswersRight},
        {layouts::practice_pages::blankStaves},
        {layouts::practice_pages::modelAnswers},
        {layouts::answer_page::draw, [](PrintJob &job) { layouts::form_letter::answerHeading(job, 'W'); }}};

    // A real list, with its long Japanese headings.
    QFile list(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"));
    // If the example list cannot be opened, QVERIFY ends the test here.
    QVERIFY(list.open(QIODevice::ReadOnly));
    RecordingSurface surface;
    surface.setFontName(kPrintFontName);
    JobInput input(list.readAll(), "animals.dat");
    if (kind >= 5)
        for (int i = 0; i < 13; ++i)
            input.next();
    PrintJob job{surface, options, input};
    for (Routine routine : routines.at(kind))
        routine(job);
    const QList<RecordedOp> page = surface.page(1);
    // Ten or fewer ops would make the clearance check below nearly empty, so the page must have
    // drawn more.
    QVERIFY(page.size() > 10);

    // The widest capital: every other letter's box lies within its cell.
    layouts::form_letter::draw(job, 'W');
    const QList<RecordedOp> withLetter = surface.page(1);
    QCOMPARE(withLetter.size(), page.size() + 1);  // the letter adds itself and nothing else
    const RecordedOp letter = withLetter.last();
    const double f = paperFactor(Paper(paper));
    // Design position (15, 10) and size 10, times the paper factor: on A5, 12.3, 8.2 and 8.2.
    QCOMPARE(letter.x1, float(15 * f));
    QCOMPARE(letter.y1, float(10 * f));
    QCOMPARE(letter.size, float(10 * f));
    const QRectF letterBox = textBox(letter);
    // The cell must be at least 90 % of the em in millimetres: at size 10 that is more than 0.9 ×
    // 3.53 ≈ 3.18 mm, so an empty box cannot pass the overlap test.
    QVERIFY(letterBox.height() > 0.9 * letter.size * 25.4 / 72);

    const QList<Drawn> others = boxesOf(page);
    for (const Drawn &other : others)
        QVERIFY2(!letterBox.intersects(other.box),
                 qPrintable(QString("the letter at (%1, %2)-(%3, %4) touches %5 at (%6, %7)-(%8, %9)")
                                .arg(letterBox.left()).arg(letterBox.top()).arg(letterBox.right()).arg(letterBox.bottom())
                                .arg(other.what).arg(other.box.left()).arg(other.box.top()).arg(other.box.right())
                                .arg(other.box.bottom())));
    // And it stands on the paper, clear of its edges by more than a printer's margin.
    const QSizeF paperSize = QList<QSizeF>{{210, 297}, {148, 210}, {182, 257}, {128, 182}, {257, 364}, {297, 420}}.at(paper);
    // Only the left, top and right edges are checked.
    QVERIFY(letterBox.left() > 5 && letterBox.top() > 5 && letterBox.right() < paperSize.width() - 5);
}

void TestLayouts::tallStavesStayOnThePage_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<int>("paperIndex");
    QTest::addColumn<int>("page");  // 0 practice sheet, 1 practice print, 2 sheet 1 with answers below, 3 sheet 1
    QTest::addColumn<int>("skip");          // lines read before the page
    QTest::addColumn<int>("linesRead");     // by the page, as with the designed staves
    QTest::addColumn<int>("staves");        // that fit
    QTest::addColumn<QString>("says");      // in the page's report; empty: nothing
    QTest::addColumn<QString>("heading");   // of the lower part, where the page has one
    QTest::addColumn<bool>("headingPrinted");
    // Names for the page column's values, which index the pages list in tallStavesStayOnThePage.
    const int blank = 0, models = 1, answersBelow = 2, sheet = 3;
    const QString practice = QStringLiteral("◆練習をしましょう。"), key = QStringLiteral("◆答え合わせをしましょう。");
    QTest::newRow("designed staves, practice sheet") << "1:1:1" << int(Paper::A4) << blank << 0 << 0 << 10 << "" << "" << false;
    QTest::newRow("7 mm, practice print, moved")
        << "7:7:7" << int(Paper::A4) << models << 13 << 10 << 10 << "練習プリント: 罫線が高いため ②、③" << "" << false;
    QTest::newRow("10 mm bands, practice sheet on A4")
        << "10:10:10" << int(Paper::A4) << blank << 0 << 0 << 8 << "9 段目、10 段目 は用紙に入らず" << "" << false;
    QTest::newRow("10 mm bands, practice print on B6")
        << "10:10:10" << int(Paper::B6) << models << 13 << 10 << 7 << "⑧、⑨、⑩ は用紙に入らず" << "" << false;
    // A key that does not fit whole is not printed here at all: the job
    // prints it on an answer page, as the report says.
    QTest::newRow("10 mm bands, answers below on A5")
        << "10:10:10" << int(Paper::A5) << answersBelow << 0 << 23 << 10 << "答えは全部、別紙（答えのページ）に印刷します"
        << key << false;
    QTest::newRow("7 mm bands, answers below on A4, moved whole")
        << "7:7:7" << int(Paper::A4) << answersBelow << 0 << 23 << 10 << "答え合わせの見出しと答え を下へずらしました" << key
        << true;
    // A heading goes with its staves: none fits, so no heading either.
    QTest::newRow("10 mm bands, sheet 1 on A4")
        << "10:10:10" << int(Paper::A4) << sheet << 0 << 13 << 10
        << "練習の見出し、練習の罫線 1 段目、練習の罫線 2 段目 は用紙に入らず" << practice << false;
    // Sheet 1 has ten question staves and two practice staves, so 11 red baselines means all ten
    // questions and the first practice staff fit, with the practice heading printed above them.
    QTest::newRow("8 mm bands, sheet 1 on A4: one practice staff")
        << "8:8:8" << int(Paper::A4) << sheet << 0 << 13 << 11 << "練習の罫線 2 段目 は用紙に入らず" << practice << true;
}

void TestLayouts::tallStavesStayOnThePage()
{
    QFETCH(QString, bands);
    QFETCH(int, paperIndex);
    QFETCH(int, page);
    const Paper paper = Paper(paperIndex);
    // Indexed by the page column: 0 blank staves, 1 model answers, 2 sheet 1 with answers below, 3
    // plain sheet 1.
    const QList<QList<Routine>> pages{{layouts::practice_pages::blankStaves},
                                      {layouts::practice_pages::modelAnswers},
                                      {layouts::four_line_sheet::textWithAnswersBelow, layouts::four_line_sheet::rulingWithAnswersBelow},
                                      {layouts::four_line_sheet::text, layouts::four_line_sheet::ruling}};
    const QList<Routine> routines = pages.at(page);
    QFETCH(int, skip);
    QFETCH(int, linesRead);
    QFETCH(int, staves);
    QFETCH(QString, says);
    QFETCH(QString, heading);
    QFETCH(bool, headingPrinted);
    FixedPrintOptions options;
    options.paperValue = paper;
    options.staffStyleValue = *parseStaffBands(bands);
    // A red baseline lets each staff be counted by the colour of its baseline op.
    options.staffStyleValue.baseline = BaselineLook::Red;
    // The options must describe the page being drawn, because staffFitMessages builds its report
    // from the options alone.
    options.practiceSheetValue = page == 0;
    options.answersValue = page == 1 ? AnswerPlacement::PracticePrint : page == 2 ? AnswerPlacement::Bottom : AnswerPlacement::None;

    RecordingSurface surface;
    JobInput input(testfiles::joinLines(testfiles::taggedLines(23), "\r\n"), "vela.da1");
    for (int i = 0; i < skip; ++i)
        input.next();
    PrintJob job{surface, options, input};
    for (Routine routine : routines)
        routine(job);
    // Rows left out still read their lines: the next page reads on where it would have.
    if (skip + linesRead < 23)
        QCOMPARE(input.next(), wordLine(skip + linesRead + 1));

    // The lowest allowed point is the paper height less a 10 mm design margin scaled by the
    // factor.
    const double limit = paperHeightMm(paper) - 10 * paperFactor(paper);
    int baselines = 0;
    int answers = 0;
    bool headingSeen = false;
    for (const RecordedOp &op : surface.ops) {
        // A text reaches down by its size turned from points to millimetres (× 25.4 / 72); a
        // stroke reaches to its lower end.
        const double lowest = op.kind == RecordedOp::Text ? op.y1 + op.size * 25.4 / 72 : qMax(op.y1, op.y2);
        QVERIFY2(lowest <= limit + 0.01, qPrintable(QString("\"%1\" reaches %2 mm, the page ends at %3").arg(op.text).arg(lowest).arg(limit)));
        baselines += op.kind == RecordedOp::Line && op.color == baselineColor(BaselineLook::Red);
        // Texts beginning with 'A' are counted for the all-or-nothing check on the answers-below
        // page.
        answers += op.kind == RecordedOp::Text && op.text.startsWith('A');
        headingSeen = headingSeen || (op.kind == RecordedOp::Text && op.text == heading);
    }
    QCOMPARE(baselines, staves);
    if (!heading.isEmpty())
        QCOMPARE(headingSeen, headingPrinted);
    // Answers below: all ten or none.
    if (page == 2)
        QCOMPARE(answers, headingPrinted ? 10 : 0);
    QStringList report = layouts::staffFitMessages(options);
    if (says.isEmpty())
        QVERIFY2(report.isEmpty(), qPrintable(report.join("\n")));
    else
        QVERIFY2(report.join("\n").contains(says), qPrintable(report.join("\n")));
}

// The rows alternate families and staves in one run, as the font dialog and
// a window printing sheets in two model fonts do: each model stands on its
// own staff, measured afresh from its font's outlines here.
void TestLayouts::modelTypeStandsOnItsStaff_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("bands");
    QTest::newRow("Andika, 5:9:5") << "Andika" << "5:9:5";
    QTest::newRow("Klee One, 5:9:5") << "Klee One" << "5:9:5";
    QTest::newRow("Andika, 1:1:1") << "Andika" << "1:1:1";
    QTest::newRow("Klee One, 2:5:2 mm") << "Klee One" << "2:5:2";
    QTest::newRow("Andika, 2:5:2 mm") << "Andika" << "2:5:2";
}

void TestLayouts::modelTypeStandsOnItsStaff()
{
    QFETCH(QString, family);
    QFETCH(QString, bands);
    // Every row uses entry 40 of the geometries built from its bands.
    const StaffGeometry staff = staffGeometry(*parseStaffBands(bands)).at(40);
    const layouts::ModelType type(family, staff);

    constexpr int kUnits = 1000;
    // The glyph outlines are read at 1000 units, and mmPerUnit below turns them back into
    // millimetres at the model's point size.
    const QRawFont raw = QRawFont::fromFont(unhintedFont(family, kUnits));
    // If the named family is not installed, a substitute would be measured instead, so the family
    // actually used is checked first.
    QVERIFY2(isFamilyAsked(raw.familyName(), family), qPrintable(raw.familyName() + " is set for " + family));
    // The ink of a string is the union of its glyph outlines. These have the baseline at 0 and
    // grow downward, so the tops of letters are negative.
    const auto inkOf = [&raw](const QString &text) {
        QRectF ink;
        for (quint32 glyph : raw.glyphIndexesForString(text))
            ink = ink.united(raw.pathForGlyph(glyph).boundingRect());
        return ink;
    };
    // One em is pointSize × 25.4 / 72 mm, and a unit is a thousandth of that: at 20 pt an em is
    // about 7.06 mm, so a unit is about 0.00706 mm.
    const double mmPerUnit = type.pointSize() * 25.4 / 72 / kUnits;
    const QRectF x = inkOf("x");
    const QRectF longLetters = inkOf("bdfghjklpqty");
    // The text's top plus the font's ascent must land on the staff's baseline within 0.01 mm.
    QVERIFY(qAbs(type.textTop() + raw.ascent() * mmPerUnit - staff.baseline()) < 0.01);
    // -x.top() is the height of x above the baseline. It must match the middle band exactly when
    // the type fills that band, and stay below it otherwise.
    if (type.fillsMiddleBand())
        QVERIFY2(qAbs(-x.top() * mmPerUnit - staff.middleBand()) < 0.01,
                 qPrintable(QString("x is %1 mm tall in a %2 mm band").arg(-x.top() * mmPerUnit).arg(staff.middleBand())));
    else
        QVERIFY(-x.top() * mmPerUnit < staff.middleBand());
    // Ascenders and descenders must stay strictly inside the staff's top and bottom.
    QVERIFY(staff.baseline() + longLetters.top() * mmPerUnit > staff.top());
    QVERIFY(staff.baseline() + longLetters.bottom() * mmPerUnit < staff.bottom());
    // Width from ModelType and width from textWidthMm must agree within 0.01 mm for the same
    // family and size.
    QVERIFY(qAbs(type.width("jumped") - textWidthMm(family, type.pointSize(), "jumped")) < 0.01);
}

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
