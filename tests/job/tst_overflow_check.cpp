// Lines too long for their place: measured against the layouts' room on
// every paper, and checked against where the printed PDF really puts them.
#include "common/scripted_ports.h"
#include "job/overflow_check.h"
#include "job/print_command.h"
#include "layouts/text_places.h"
#include "printing/fonts.h"
#include "printing/painter_surface.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace printing;
using job::Overflow;

namespace {

const QString kFixture = QStringLiteral(MIROVELA_TESTS_DIR "/job/fixtures/long_lines.txt");

QStringList fixtureLines()
{
    QFile file(kFixture);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return job::linesOf(QString::fromUtf8(file.readAll()));
}

QList<int> linesOf(const QList<Overflow> &overflows)
{
    QList<int> lines;
    for (const Overflow &overflow : overflows)
        lines << overflow.line;
    return lines;
}

const job::MeasuringFont kPrintFont{kPrintFontName};

}  // namespace

class TestOverflowCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { registerFontSubstitutions(); }
    void namesTheLinesThatRunPast_data();
    void namesTheLinesThatRunPast();
    void overshootGrowsWithThePaper();
    void everyLayoutAtOnce();
    void veryLongLines_data();
    void veryLongLines();
    void linesAsTheReadersCountThem_data();
    void linesAsTheReadersCountThem();
    void printedPdfAgrees_data();
    void printedPdfAgrees();
    void linesAgainstTheirRoom_data();
    void linesAgainstTheirRoom();
    void placesAreWhereTheLayoutsPrint_data();
    void placesAreWhereTheLayoutsPrint();
};

void TestOverflowCheck::namesTheLinesThatRunPast_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<AnswerPlacement>("answers");
    QTest::addColumn<QList<int>>("expected");
    // The fixture: line 1 a heading too long for one line in its cell
    // (printed on two), line 6 (③) a question into the next column's number
    // on sheet 1 and over its writing line on sheet 2, line 23 (⑩) an answer
    // off the page; every other line fits everywhere.
    QTest::newRow("sheet 1, no answers") << Sheet::Staves << AnswerPlacement::None << QList<int>{6};
    QTest::newRow("sheet 1, answers below") << Sheet::Staves << AnswerPlacement::Bottom << QList<int>{6, 23};
    QTest::newRow("sheet 2, answers right") << Sheet::SingleLine << AnswerPlacement::Right << QList<int>{6, 23};
    QTest::newRow("sheet 1, answer page") << Sheet::Staves << AnswerPlacement::AnswerPage << QList<int>{6, 23};
    QTest::newRow("sheet 2, practice print") << Sheet::SingleLine << AnswerPlacement::PracticePrint
                                             << QList<int>{6, 23};
}

void TestOverflowCheck::namesTheLinesThatRunPast()
{
    QFETCH(Sheet, sheet);
    QFETCH(AnswerPlacement, answers);
    QFETCH(QList<int>, expected);
    const QStringList lines = fixtureLines();
    QCOMPARE(lines.size(), 23);
    for (Paper paper : {Paper::A4, Paper::A5, Paper::B5, Paper::B6}) {
        const QList<Overflow> found = job::findOverflows(lines, sheet, answers, paper, kPrintFont);
        QCOMPARE(linesOf(found), expected);
    }
    const QString note = job::overflowNote(job::findOverflows(lines, sheet, answers, Paper::B5, kPrintFont));
    QVERIFY2(note.startsWith("枠に入らない行：6行目（問題③）"), qPrintable(note));
    QCOMPARE(note.contains("23行目（答え⑩）"), expected.contains(23));
    // A list that fits says nothing.
    QStringList shortLines = lines;
    shortLines[0] = "5年";
    shortLines[5] = "まめ";
    shortLines[22] = "melon";
    QVERIFY(job::findOverflows(shortLines, sheet, answers, Paper::A4, kPrintFont).isEmpty());
    QCOMPARE(job::overflowNote({}), QString());
}

// Pages are the B5 design scaled: a line runs past by as much more as the
// paper is larger.
void TestOverflowCheck::overshootGrowsWithThePaper()
{
    const QStringList lines = fixtureLines();
    const QList<Overflow> b5 = job::findOverflows(lines, Sheet::Staves, AnswerPlacement::None, Paper::B5, kPrintFont);
    const QList<Overflow> a4 = job::findOverflows(lines, Sheet::Staves, AnswerPlacement::None, Paper::A4, kPrintFont);
    QCOMPARE(b5.size(), 1);
    QCOMPARE(a4.size(), 1);
    for (int i = 0; i < 1; ++i) {
        QVERIFY(b5[i].overMm > 5);
        QVERIFY2(qAbs(a4[i].overMm / b5[i].overMm - paperFactor(Paper::A4)) < 0.02,
                 qPrintable(QString("%1 / %2").arg(a4[i].overMm).arg(b5[i].overMm)));
    }
}

void TestOverflowCheck::everyLayoutAtOnce()
{
    QStringList lines = fixtureLines();
    // Three oranges fit below the questions of sheet 1, but not before the
    // model answer's box nor right of sheet 2's rows.
    lines[21] = "orange orange orange";
    const QList<Overflow> any = job::findOverflowsInAnyLayout(lines, Paper::B5, kPrintFont);
    QCOMPARE(linesOf(any), (QList<int>{6, 22, 23}));
    QCOMPARE(any[1].place, QString("答え⑨"));
    QCOMPARE(linesOf(job::findOverflows(lines, Sheet::Staves, AnswerPlacement::Bottom, Paper::B5, kPrintFont)),
             (QList<int>{6, 23}));
}

void TestOverflowCheck::veryLongLines_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("runsPast");
    const QString invisible(450, QChar(0x200B));  // zero-width spaces: no width at all
    QTest::newRow("thousands of letters") << QString(5000, QLatin1Char('W')) << true;
    QTest::newRow("letters after a long invisible start") << invisible + QString(100, QLatin1Char('W')) << true;
    QTest::newRow("nothing but invisible characters") << invisible + QStringLiteral("cat") << false;
}

// A line of a megabyte is measured by its start when that already runs past;
// a start that does not decides nothing.
void TestOverflowCheck::veryLongLines()
{
    QFETCH(QString, question);
    QFETCH(bool, runsPast);
    QStringList lines(23, QStringLiteral("ok"));
    lines[3] = question;
    const QList<Overflow> found = job::findOverflowsInAnyLayout(lines, Paper::B5, kPrintFont);
    QCOMPARE(linesOf(found), runsPast ? QList<int>{4} : QList<int>{});
}

void TestOverflowCheck::linesAsTheReadersCountThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR LF, no final end") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("CR") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("empty line kept") << "a\n\nb\n" << QStringList{"a", "", "b"};
    QTest::newRow("nothing") << "" << QStringList{};
}

void TestOverflowCheck::linesAsTheReadersCountThem()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(job::linesOf(text), lines);
}

void TestOverflowCheck::printedPdfAgrees_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::newRow("A4") << Paper::A4;
    QTest::newRow("B6") << Paper::B6;
}

// The fixture printed as a PDF: question ③ reaches into the right column,
// where the check says it does; the heading, on two lines, and the fitting
// lines end before their limits.
void TestOverflowCheck::printedPdfAgrees()
{
    QFETCH(Paper, paper);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("long.pdf");
    struct Target : job::PrintTarget
    {
        QString path;
        Choice choose(Paper paper) override
        {
            Choice choice;
            choice.surface = std::make_shared<PainterSurface>(makePdfPrinter(path, paper));
            return choice;
        }
    } target;
    target.path = pdf;
    FixedPrintOptions options;
    options.paperValue = paper;
    ScriptedMessages messages;
    job::PrintCommand command;
    QVERIFY(command.print([] { return JobInput::open(kFixture); }, options, target, messages));

    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The right end, in design millimetres, of the word that holds text.
    auto rightEnd = [&](const QString &text) {
        static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re");
        double end = -1;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            if (match.captured(3).contains(text))
                end = qMax(end, match.captured(2).toDouble() * 25.4 / 72 / paperFactor(paper));
        }
        return end;
    };
    QVERIFY2(rightEnd("くだもの") > 0 && rightEnd("くだもの") < 79, qPrintable(html.left(2000)));  // its second line
    QVERIFY(rightEnd("にんじん") > 88);                                        // into the right column
    QVERIFY(rightEnd("2学期") > 0 && rightEnd("2学期") < 79);
    QVERIFY(rightEnd("りんご") > 0 && rightEnd("りんご") < 88);
}

void TestOverflowCheck::linesAgainstTheirRoom_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<AnswerPlacement>("answers");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("runsPast");
    QTest::addColumn<bool>("noRoomToCopy");
    using A = AnswerPlacement;
    // Sheet 1: a question stands above its staff, and may reach over the
    // staff's start; it ends at the right column's number, or the paper's edge.
    QTest::newRow("sheet 1, ① over its staff") << Sheet::Staves << A::None << 4 << "朝ごはんを食べる" << false << false;
    QTest::newRow("sheet 1, ② over its staff") << Sheet::Staves << A::None << 5 << "くだもの" << false << false;
    QTest::newRow("sheet 1, three characters") << Sheet::Staves << A::None << 5 << "りんご" << false << false;
    QTest::newRow("sheet 1, ① into ②'s number") << Sheet::Staves << A::None << 4
                                                 << "毎朝七時に起きて朝ごはんを食べる" << true << false;
    // Sheet 3: a prompt is set smaller before the staff, down to 7 pt.
    QTest::newRow("sheet 3, set smaller") << Sheet::Trace << A::None << 4 << "朝ごはんを食べました" << false << false;
    QTest::newRow("sheet 3, too long even small")
        << Sheet::Trace << A::None << 4 << "毎朝七時に起きて朝ごはんを食べてから学校へ行きます" << true << false;
    QTest::newRow("sheet 3, heading line 2 set smaller in its cell")
        << Sheet::Trace << A::None << 2 << "５年１組 英語の単語テスト 第12回" << false << false;
    QTest::newRow("sheet 3, heading line 2 cut")
        << Sheet::Trace << A::None << 2 << QString(30, QChar(0x3042)) << true << false;
    QTest::newRow("sheet 3, a model with no room to copy") << Sheet::Trace << A::None << 18 << "internationalization"
                                                          << true << true;
    QTest::newRow("sheet 3, a model that fits") << Sheet::Trace << A::None << 18 << "yellow" << false << false;
    QTest::newRow("sheet 3, answer page") << Sheet::Trace << A::AnswerPage << 18
                                          << "internationalization internationalization" << true << true;
}

// Each line against the room its place has on the pages the options print.
void TestOverflowCheck::linesAgainstTheirRoom()
{
    QFETCH(Sheet, sheet);
    QFETCH(AnswerPlacement, answers);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(bool, runsPast);
    QFETCH(bool, noRoomToCopy);
    QStringList lines(23, QStringLiteral("ok"));
    lines[line - 1] = text;
    const QList<Overflow> found = job::findOverflows(lines, sheet, answers, Paper::B5, kPrintFont);
    QCOMPARE(linesOf(found), runsPast ? QList<int>{line} : QList<int>{});
    if (!runsPast)
        return;
    QCOMPARE(found.first().text, text);
    const bool copy = std::any_of(found.begin(), found.end(), [](const Overflow &o) { return o.noRoomToCopy; });
    QCOMPARE(copy, noRoomToCopy);
    // A model is named by its word, the other lines by their place.
    if (noRoomToCopy)
        QVERIFY2(job::copyRoomNote(found).endsWith("：「" + text + "」"), qPrintable(job::copyRoomNote(found)));
    else
        QVERIFY2(job::overflowNote(found).contains(QString("%1行目（").arg(line)), qPrintable(job::overflowNote(found)));
}

void TestOverflowCheck::placesAreWhereTheLayoutsPrint_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<AnswerPlacement>("answers");
    QTest::addColumn<Paper>("paper");
    using A = AnswerPlacement;
    QTest::newRow("sheet 1") << Sheet::Staves << A::None << Paper::B5;
    QTest::newRow("sheet 1, answers below, A4") << Sheet::Staves << A::Bottom << Paper::A4;
    QTest::newRow("sheet 1, answer page, B6") << Sheet::Staves << A::AnswerPage << Paper::B6;
    QTest::newRow("sheet 2, answers right") << Sheet::SingleLine << A::Right << Paper::B5;
    QTest::newRow("sheet 2, practice print, A5") << Sheet::SingleLine << A::PracticePrint << Paper::A5;
    QTest::newRow("sheet 3") << Sheet::Trace << A::None << Paper::B5;
    QTest::newRow("sheet 3, answer page, A4") << Sheet::Trace << A::AnswerPage << Paper::A4;
    QTest::newRow("sheet 3, practice print") << Sheet::Trace << A::PracticePrint << Paper::B5;
}

// The table the check reads is where the job really prints each line: every
// line printed has its place, at its x and in its size (a prompt of the
// trace sheet no larger), and nothing else.
void TestOverflowCheck::placesAreWhereTheLayoutsPrint()
{
    QFETCH(Sheet, sheet);
    QFETCH(AnswerPlacement, answers);
    QFETCH(Paper, paper);
    FixedPrintOptions options;
    options.sheetValue = sheet;
    options.answersValue = answers;
    options.paperValue = paper;
    QStringList lines;
    for (int n = 1; n <= 23; ++n)
        lines << QStringLiteral("L%1").arg(n);
    QTemporaryDir dir;
    const QString list = dir.filePath("places.txt");
    {
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join("\r\n").toUtf8() + "\r\n");
    }
    job::PrintCommand command;
    RecordingSurface device;
    const std::unique_ptr<RecordingSurface> recording =
        command.record([&list] { return JobInput::open(list); }, options, device).pages;
    // A line may print on two pages (a model on sheet 3 and its answer page).
    QList<RecordedOp> printed;
    for (const RecordedOp &op : recording->ops)
        if (op.kind == RecordedOp::Text && op.text.startsWith('L'))
            printed.append(op);
    const double f = paperFactor(paper);
    const QList<layouts::TextPlace> places = layouts::textPlaces(options);
    auto at = [f](const layouts::TextPlace &place, const RecordedOp &op) {
        if (op.text != QStringLiteral("L%1").arg(place.line) || op.x1 != float(place.x * f))
            return false;
        if (place.kind == layouts::TextPlace::Text)
            return op.size == float(place.points * f);
        if (place.kind == layouts::TextPlace::Shrinking || place.kind == layouts::TextPlace::Heading)
            return op.size <= float(place.points * f) && op.size >= float(place.smallestPoints * f);
        return true;
    };
    for (const layouts::TextPlace &place : places) {
        QVERIFY(place.limit > place.x);
        QVERIFY2(std::any_of(printed.begin(), printed.end(), [&](const RecordedOp &op) { return at(place, op); }),
                 qPrintable(QString("line %1 is not printed at its place (x %2, %3 pt)").arg(place.line).arg(place.x * f).arg(place.points * f)));
    }
    for (const RecordedOp &op : printed)
        QVERIFY2(std::any_of(places.begin(), places.end(), [&](const layouts::TextPlace &place) { return at(place, op); }),
                 qPrintable(QString("%1 printed at x %2 in %3 pt, where no place is").arg(op.text).arg(op.x1).arg(op.size)));
}

QTEST_MAIN(TestOverflowCheck)
#include "tst_overflow_check.moc"
