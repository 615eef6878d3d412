// Lines too long for their place: measured against the layouts' room on
// every paper, and checked against where the printed PDF really puts them.
#include "common/scripted_ports.h"
#include "job/overflow_check.h"
#include "job/print_command.h"
#include "layouts/text_places.h"
#include "printing/fonts.h"
#include "platform/text_encoding.h"
#include "printing/painter_surface.h"

#include <QFile>
#include <QImage>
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

// The print dialog answered with a PDF file of the asked paper.
struct PdfTarget : job::PrintTarget
{
    QString path;
    Choice choose(Paper paper) override
    {
        Choice choice;
        choice.surface = std::make_shared<PainterSurface>(makePdfPrinter(path, paper));
        return choice;
    }
};

// A list of 23 lines printed as a PDF, as the window prints it.
bool printPdf(const QStringList &lines, const PrintOptions &options, const QString &pdf)
{
    const QString list = pdf + QStringLiteral(".txt");
    {
        QFile file(list);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(lines.join("\r\n").toUtf8() + "\r\n");
    }
    PdfTarget target;
    target.path = pdf;
    ScriptedMessages messages;
    job::PrintCommand command;
    return command.print([list] { return JobInput::open(list); }, options, target, messages);
}

// The words pdftotext reads on the first page, in design millimetres.
struct Word
{
    QRectF box;
    QString text;
};
QList<Word> wordsOf(const QString &pdf, Paper paper)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    pdftotext.waitForFinished(30000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    const double design = 25.4 / 72 / paperFactor(paper);
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({QRectF(QPointF(m.captured(1).toDouble() * design, m.captured(2).toDouble() * design),
                             QPointF(m.captured(3).toDouble() * design, m.captured(4).toDouble() * design)),
                      m.captured(5)
                          .replace("&apos;", "'")
                          .replace("&quot;", "\"")
                          .replace("&lt;", "<")
                          .replace("&gt;", ">")
                          .replace("&amp;", "&")});
    }
    return words;
}

// The first page as a grey image at 150 dpi, dark pixels true.
QImage pageImage(const QString &pdf)
{
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "150", "-gray", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, pdf});
    pdftoppm.waitForFinished(30000);
    return QImage(pdf + ".png").convertToFormat(QImage::Format_Grayscale8);
}

bool dark(const QImage &image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 160;
}

// The letters of the Latin and the Japanese alphabet, n of them.
QString lettersOf(const QString &script, int n)
{
    const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QString kana = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわ");
    const QString &alphabet = script == "Latin" ? latin : kana;
    QString text;
    for (int i = 0; i < n; ++i)
        text += alphabet.at(i % alphabet.size());
    return text;
}

bool toolsMissing()
{
    return QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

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
    void promptsOfEveryLength_data();
    void promptsOfEveryLength();
    void inkMeetsInkOnlyWhereNamed_data();
    void inkMeetsInkOnlyWhereNamed();
    void headingsStayInTheirCells_data();
    void headingsStayInTheirCells();
    void examplesFitEverywhere();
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
    PdfTarget target;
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

void TestOverflowCheck::promptsOfEveryLength_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("limit");  // design millimetres: what the prompt must not pass
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("letters");
    QTest::addColumn<bool>("named");
    // In the print font a Latin letter is half as wide as a Japanese one:
    // at 14 pt 2.47 mm and 4.94 mm. Sheet 1's left question (x 19) has up
    // to the right column's number (88), its right question (x 94) up to
    // the printable edge (177); sheet 2's question (x 22) up to its writing
    // line (70); sheet 3's prompt (x 19, 12 pt, down to 7 pt) up to its staff.
    struct Case
    {
        const char *where;
        Sheet sheet;
        int line;
        double limit;
        int latinFits, kanaFits;  // the most letters that fit, by the measures above
    };
    const Case cases[] = {{"sheet 1 left", Sheet::Staves, 4, 88, 27, 13},
                          {"sheet 1 right", Sheet::Staves, 5, 177, 33, 16},
                          {"sheet 2", Sheet::SingleLine, 4, 70, 19, 9},
                          {"sheet 3", Sheet::Trace, 4, 48, 23, 11}};
    for (const Case &c : cases)
        for (const char *script : {"Latin", "kana"})
            for (int n : {2, 4, 8, 12, 16, 20, 30, 40}) {
                const int fits = QString(script) == "Latin" ? c.latinFits : c.kanaFits;
                if (qAbs(n - fits) <= 1)  // on the edge: decided by a fraction of a millimetre
                    continue;
                QTest::addRow("%s, %d %s", c.where, n, script)
                    << c.sheet << c.line << c.limit << QString(script) << n << (n > fits);
            }
}

// Prompts of two to forty letters: named exactly when the printed prompt
// (read back from the PDF) passes what ends its room, and printed whole.
void TestOverflowCheck::promptsOfEveryLength()
{
    QFETCH(Sheet, sheet);
    QFETCH(int, line);
    QFETCH(double, limit);
    QFETCH(QString, script);
    QFETCH(int, letters);
    QFETCH(bool, named);
    QStringList lines(23, QStringLiteral("ok"));
    const QString prompt = lettersOf(script, letters);
    lines[line - 1] = prompt;
    const QList<Overflow> found = job::findOverflows(lines, sheet, AnswerPlacement::None, Paper::B5, kPrintFont);
    QCOMPARE(linesOf(found), named ? QList<int>{line} : QList<int>{});
    if (toolsMissing())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("prompt.pdf");
    FixedPrintOptions options;
    options.sheetValue = sheet;
    options.paperValue = Paper::B5;
    QVERIFY(printPdf(lines, options, pdf));
    const QList<Word> words = wordsOf(pdf, Paper::B5);
    const auto printed = std::find_if(words.begin(), words.end(), [&](const Word &w) { return w.text.startsWith(prompt.left(2)); });
    QVERIFY(printed != words.end());
    // Printed whole, whether it fits or not (as far as the paper goes).
    QVERIFY2(named ? prompt.startsWith(printed->text) : printed->text == prompt, qPrintable(printed->text));
    // pdftotext reads a word up to 2 % wider than its letters' advance.
    QCOMPARE(printed->box.right() > limit + 0.02 * printed->box.width(), named);
}

void TestOverflowCheck::inkMeetsInkOnlyWhereNamed_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("named");
    QTest::newRow("sheet 1, ライオン over its staff's start") << Sheet::Staves << 4 << "ライオン" << false;
    QTest::newRow("sheet 1, むらさき in the right column") << Sheet::Staves << 11 << "むらさき" << false;
    QTest::newRow("sheet 1, twelve letters over the staff") << Sheet::Staves << 6 << "あいうえおかきくけこさし" << false;
    QTest::newRow("sheet 1, into ②'s number") << Sheet::Staves << 4 << "毎朝七時に起きて朝ごはんを食べる" << true;
    QTest::newRow("sheet 3, set smaller before the staff") << Sheet::Trace << 4 << "朝ごはんを食べました" << false;
    QTest::newRow("sheet 3, into the staff") << Sheet::Trace << 4 << "毎朝七時に起きて朝ごはんを食べてから学校へ行きます" << true;
}

// The page's pixels: the prompt's ink (dark with it, light without it)
// touches the ink of the rest of the page (numbers, staves, the other
// column) exactly where the check names it.
void TestOverflowCheck::inkMeetsInkOnlyWhereNamed()
{
    QFETCH(Sheet, sheet);
    QFETCH(int, line);
    QFETCH(QString, prompt);
    QFETCH(bool, named);
    if (toolsMissing())
        QSKIP("pdftoppm is not installed");
    QStringList lines = job::linesOf(QString::fromUtf8(
        "英語のことば\nいろ\nつぎの日本語を英語で書きましょう。\nあか\nあお\nきいろ\nみどり\nしろ\nくろ\nピンク\n"
        "むらさき\nオレンジ\nちゃいろ\nred\nblue\nyellow\ngreen\nwhite\nblack\npink\npurple\norange\nbrown\n"));
    lines[line - 1] = prompt;
    QCOMPARE(linesOf(job::findOverflows(lines, sheet, AnswerPlacement::None, Paper::B5, kPrintFont)),
             named ? QList<int>{line} : QList<int>{});
    QTemporaryDir dir;
    FixedPrintOptions options;
    options.sheetValue = sheet;
    options.paperValue = Paper::B5;
    QVERIFY(printPdf(lines, options, dir.filePath("with.pdf")));
    QStringList without = lines;
    without[line - 1] = QString();
    QVERIFY(printPdf(without, options, dir.filePath("without.pdf")));
    const QImage with = pageImage(dir.filePath("with.pdf"));
    const QImage rest = pageImage(dir.filePath("without.pdf"));
    QVERIFY(!with.isNull() && with.size() == rest.size());
    int promptInk = 0, meeting = 0, right = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (!dark(with, x, y) || dark(rest, x, y))
                continue;
            ++promptInk;
            right = qMax(right, x);
            bool meets = false;
            for (int dy = -1; dy <= 1 && !meets; ++dy)
                for (int dx = -1; dx <= 1 && !meets; ++dx)
                    meets = dark(rest, x + dx, y + dy);
            meeting += meets;
        }
    QVERIFY(promptInk > 100);
    QVERIFY2((meeting > 0) == named, qPrintable(QString("%1 of %2 pixels of the prompt touch other ink").arg(meeting).arg(promptInk)));
    // ライオン reaches past the start of its staff (x 35) and touches nothing.
    if (sheet == Sheet::Staves && line == 4 && !named)
        QVERIFY(right / 150.0 * 25.4 / paperFactor(Paper::B5) > 35);
}

void TestOverflowCheck::headingsStayInTheirCells_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("lines");  // printed on
    QTest::addColumn<bool>("cut");
    const QList<std::tuple<const char *, QString, int, bool>> headings = {
        {"short", QStringLiteral("英語のことば"), 1, false},
        {"bank unit title", QStringLiteral("Unit 2 My Summer Vacation"), 1, false},
        {"40 letters", QStringLiteral("Unit 10 Let's Go to the Summer Festival!"), 2, false},
        {"full-width, 20 letters", QStringLiteral("第１０課　夏休みの思い出を英語で書こう１"), 2, false},
        {"full-width, 40 letters", QString(40, QChar(0x3042)), 2, true},
    };
    for (const auto &[paper, paperName] : {std::pair{Paper::A4, "A4"}, {Paper::B5, "B5"}, {Paper::A5, "A5"}})
        for (const auto &[name, heading, printedLines, cut] : headings)
            QTest::addRow("%s, %s", paperName, name) << paper << heading << printedLines << cut;
}

// A heading line 1 of any length stays in the frame's left field, clear of
// the name field: read back from the PDF, on every paper. Only one cut
// short is named.
void TestOverflowCheck::headingsStayInTheirCells()
{
    QFETCH(Paper, paper);
    QFETCH(QString, heading);
    QFETCH(int, lines);
    QFETCH(bool, cut);
    QStringList list(23, QStringLiteral("ok"));
    list[0] = heading;
    list[1] = QStringLiteral("2学期");
    list[2] = QStringLiteral("つぎの日本語を英語で書きましょう。");
    FixedPrintOptions options;
    options.paperValue = paper;
    QCOMPARE(linesOf(job::findOverflows(list, options, kPrintFont)), cut ? QList<int>{1} : QList<int>{});
    if (toolsMissing())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("heading.pdf");
    QVERIFY(printPdf(list, options, pdf));
    // The left field: from the frame's left line (15) to the name field's
    // divider (79), from the frame's top (15) to line 2 (26).
    QString read;
    QSet<int> rows;
    for (const Word &word : wordsOf(pdf, paper)) {
        if (word.box.top() > 24.5 || word.box.bottom() < 15 || word.box.left() > 79)
            continue;
        if (word.text == "Name")
            continue;
        QVERIFY2(word.box.left() >= 15 && word.box.right() <= 79 && word.box.top() >= 15 && word.box.bottom() <= 26.5,
                 qPrintable(QString("%1 at %2..%3 × %4..%5").arg(word.text).arg(word.box.left()).arg(word.box.right())
                                .arg(word.box.top()).arg(word.box.bottom())));
        read += word.text;
        rows.insert(qRound(word.box.top() * 4));
    }
    QCOMPARE(int(rows.size()), lines);
    QString whole = heading;
    whole.remove(' ').remove(QChar(0x3000));
    if (cut) {
        QVERIFY2(read.endsWith(QChar(0x2026)) && whole.startsWith(read.chopped(1)), qPrintable(read));
    } else {
        QCOMPARE(read, whole);
    }
    // The name label is where it always was.
    const QList<Word> words = wordsOf(pdf, paper);
    QVERIFY(std::any_of(words.begin(), words.end(), [](const Word &w) { return w.text == "Name" && w.box.left() > 80; }));
}

// Every example list prints on every sheet and answer placement without a
// line named.
void TestOverflowCheck::examplesFitEverywhere()
{
    using A = AnswerPlacement;
    const QList<std::pair<Sheet, QList<A>>> layouts = {
        {Sheet::Staves, {A::None, A::Bottom, A::AnswerPage, A::PracticePrint}},
        {Sheet::SingleLine, {A::None, A::Right, A::AnswerPage, A::PracticePrint}},
        {Sheet::Trace, {A::None, A::AnswerPage, A::PracticePrint}}};
    for (const char *name : {"animals.dat", "colors.txt", "fruits.txt"}) {
        QFile file(QStringLiteral(MIROVELA_EXAMPLES "/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = job::linesOf(platform::decodeWordListForTextBox(file.readAll()));
        QCOMPARE(lines.size(), 23);
        for (const auto &[sheet, placements] : layouts)
            for (A answers : placements)
                for (Paper paper : {Paper::A4, Paper::B5, Paper::A5}) {
                    const QList<Overflow> found = job::findOverflows(lines, sheet, answers, paper, kPrintFont);
                    QVERIFY2(job::overflowNote(found).isEmpty(),
                             qPrintable(QString("%1: %2").arg(name, job::overflowNote(found))));
                }
    }
}

QTEST_MAIN(TestOverflowCheck)
#include "tst_overflow_check.moc"
