// Sheet 3 as it comes out of the device: mirovela-print's PDF rendered by
// pdftoppm, where the black staff lines and the grey models are found and
// the models must fill the staff's bands as pupils are taught to write.
#include "common/run_program.h"
#include "common/staff_pixels.h"
#include "common/test_files.h"
#include "layouts/trace_sheet.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using testfiles::isGrey;
using testfiles::lineCentres;

constexpr int kRenderDpi = 600;

// The answers: x-height letters only, then ascenders and descenders.
const QStringList kAnswers{"sun", "zoo", "bag", "dog", "happy", "yellow", "jump", "car", "bus", "milk"};
const QStringList kXHeightOnly{"sun", "zoo", "car"};

QByteArray traceList(const QStringList &answers)
{
    QByteArray data = "英語の練習\r\n５年１組\r\n◆なぞって、書き写しましょう。\r\n";
    for (int i = 1; i <= 10; ++i)
        data += "こたえ" + QByteArray::number(i) + "\r\n";
    for (const QString &answer : answers)
        data += answer.toUtf8() + "\r\n";
    return data;
}

}  // namespace

class TestTraceSheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void modelsFillTheStaffBands_data();
    void modelsFillTheStaffBands();
    void withTheOtherPages_data();
    void withTheOtherPages();
    void sameSheetAnswersAreRefused_data();
    void sameSheetAnswersAreRefused();
    void tooLongWordsAndAMissingFontAreNamed();
    void learnersFontFoundInEveryLocale_data();
    void learnersFontFoundInEveryLocale();
    void lettersNeverJoined_data();
    void lettersNeverJoined();
    void bandShrunkToFitIsSaid_data();
    void bandShrunkToFitIsSaid();

private:
    QTemporaryDir m_dir;
    QString m_localeFolder;  // LOCPATH for a locale generated here
};

void TestTraceSheet::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A Japanese locale, generated into a folder of the test's own when the
    // machine has none (LOCPATH then leads the C library to it).
    const QString installed = testfiles::run("locale", {"-a"}).out;
    if (!installed.contains(QRegularExpression("^ja_JP\\.(utf8|UTF-8)$", QRegularExpression::MultilineOption))) {
        m_localeFolder = m_dir.filePath("locales");
        QVERIFY(QDir().mkpath(m_localeFolder));
        const testfiles::Run made =
            testfiles::run("localedef", {"-i", "ja_JP", "-f", "UTF-8", m_localeFolder + "/ja_JP.UTF-8"});
        QVERIFY2(QFileInfo::exists(m_localeFolder + "/ja_JP.UTF-8"), qPrintable(made.err));
    }
    QImageReader::setAllocationLimit(1024);  // an A4 page at 600 dpi
    for (const char *tool : {"pdftoppm", "pdftotext", "pdffonts", "pdfinfo"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
}

void TestTraceSheet::modelsFillTheStaffBands_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QStringList>("staff");  // the staff style's options
    QTest::addColumn<QList<double>>("bands");  // top, middle, bottom at B5
    QTest::addColumn<double>("fill");  // how much of the outer bands the long letters fill at least
    // Without a chosen style the sheet rules 5:9:5, where b, d, h, l reach
    // (nearly) the top line and g, j, p, y the bottom one.
    const QList<double> elementary{25.0 / 9, 5, 25.0 / 9};
    QTest::newRow("A4, Andika") << "A4" << 1.17 << "Andika" << QStringList{} << elementary << 0.8;
    QTest::newRow("JIS B5, Andika") << "B5" << 1.0 << "Andika" << QStringList{} << elementary << 0.8;
    QTest::newRow("JIS B6, Andika") << "B6" << 0.7 << "Andika" << QStringList{} << elementary << 0.8;
    QTest::newRow("A5, Klee One") << "A5" << 0.82 << "Klee One" << QStringList{} << elementary << 0.8;
    QTest::newRow("JIS B6, Klee One") << "B6" << 0.7 << "Klee One" << QStringList{} << elementary << 0.8;
    // A chosen style is kept, even the even staff.
    QTest::newRow("A4, 1:1:1 chosen, Andika")
        << "A4" << 1.17 << "Andika" << QStringList{"--staff", "1:1:1"} << QList<double>{5, 5, 5} << 0.4;
    QTest::newRow("JIS B5, 5:9:5 with a 7 mm middle band")
        << "B5" << 1.0 << "Andika" << QStringList{"--staff", "5:9:5", "--band", "7"} << QList<double>{35.0 / 9, 7, 35.0 / 9}
        << 0.8;
    // Outer bands too narrow for the font's long letters: the model is made
    // smaller rather than cross the top or bottom line.
    QTest::newRow("A4, 2:5:2 mm bands, Klee One")
        << "A4" << 1.17 << "Klee One" << QStringList{"--staff", "2:5:2"} << QList<double>{2, 5, 2} << 0.4;
}

void TestTraceSheet::modelsFillTheStaffBands()
{
    QFETCH(QString, paper);
    QFETCH(double, factor);
    QFETCH(QString, font);
    QFETCH(QStringList, staff);
    QFETCH(QList<double>, bands);
    QFETCH(double, fill);
    using namespace layouts::trace_sheet;

    const QString list = m_dir.filePath("trace.dat");
    testfiles::writeBytes(list, traceList(kAnswers));
    const QString pdf = m_dir.filePath("trace-" + paper + ".pdf");
    const testfiles::Run print = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE),
                                                QStringList{"--sheet", "3", "--paper", paper, "--model-font", font, "-o", pdf, list} + staff);
    QVERIFY2(print.exitCode == 0, qPrintable(print.err));
    QVERIFY2(print.err.isEmpty(), qPrintable(print.err));

    // The models are text, in the learner's font, embedded; one page.
    const testfiles::Run fonts = testfiles::run("pdffonts", {pdf});
    bool embedded = false;
    for (const QString &row : fonts.out.split('\n'))
        if (row.startsWith(QString(font).remove(' ')) || row.startsWith(font))
            embedded = row.contains(QRegularExpression(" yes +(yes|no) +(yes|no) "));
    QVERIFY2(embedded, qPrintable(fonts.out));
    const testfiles::Run text = testfiles::run("pdftotext", {"-layout", pdf, "-"});
    for (const QString &answer : kAnswers)
        QVERIFY2(text.out.contains(QRegularExpression("\\b" + answer + "\\b")), qPrintable(answer + " unread:\n" + text.out));
    QVERIFY2(testfiles::run("pdfinfo", {pdf}).out.contains(QRegularExpression("Pages: +1\n")), "not one page");

    const QString png = m_dir.filePath("page");
    const testfiles::Run render = testfiles::run(
        "pdftoppm", {"-r", QString::number(kRenderDpi), "-gray", "-aa", "no", "-aaVector", "no", "-singlefile", "-png", pdf, png});
    QVERIFY2(render.exitCode == 0, qPrintable(render.err));
    const QImage page = QImage(png + ".png").convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!page.isNull());
    const double pxPerMm = kRenderDpi / 25.4;
    auto px = [&](double design) { return int(std::lround(design * factor * pxPerMm)); };
    auto mm = [&](double pixels) { return pixels / pxPerMm; };

    // The staves' right end, where only their lines are drawn.
    const QList<double> lines = lineCentres(page, px(kStaffRight - 4), px(kStaffRight - 0.5), px(40));
    QCOMPARE(lines.size(), 40);
    QVERIFY2(mm(page.height() - lines.last()) > 5, "the last staff runs off the page");
    for (int row = 0; row < 10; ++row) {
        const double *l = &lines.at(4 * row);
        const QString where = QString("%1, row %2 (%3)").arg(paper).arg(row + 1).arg(kAnswers.at(row));
        for (int band = 0; band < 3; ++band)
            QVERIFY2(qAbs(mm(l[band + 1] - l[band]) - bands.at(band) * factor) < 0.1,
                     qPrintable(where + QString(": band %1 is %2 mm").arg(band + 1).arg(mm(l[band + 1] - l[band]))));

        // The grey ink between this staff and its neighbours.
        int top = -1, bottom = -1;
        const int yFrom = int(l[0] - (l[1] - l[0])), yTo = int(l[3] + (l[1] - l[0]));
        for (int y = yFrom; y <= yTo; ++y) {
            const uchar *scan = page.constScanLine(y);
            for (int x = px(kStaffLeft); x < px(kStaffRight); ++x)
                if (isGrey(scan[x])) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        }
        QVERIFY2(top >= 0, qPrintable(where + ": no grey model"));
        QVERIFY2(top > l[0] + 0.5 && bottom < l[3] - 0.5,
                 qPrintable(where + QString(": grey from %1 to %2 mm crosses the top or bottom line (%3, %4 mm)")
                                        .arg(mm(top)).arg(mm(bottom)).arg(mm(l[0])).arg(mm(l[3]))));
        const QString word = kAnswers.at(row);
        const bool roomForLongLetters = bands.at(0) >= 2.5 && bands.at(2) >= 2.5;
        if (kXHeightOnly.contains(word) && roomForLongLetters) {
            QVERIFY2(qAbs(mm(top - l[1])) <= 0.3, qPrintable(where + QString(": x-height ink top %1 mm from the second line").arg(mm(top - l[1]))));
            QVERIFY2(qAbs(mm(bottom - l[2])) <= 0.3, qPrintable(where + QString(": ink bottom %1 mm from the baseline").arg(mm(bottom - l[2]))));
        }
        // Ascenders reach into the top band, descenders into the bottom one.
        if (word.contains(QRegularExpression("[bdhkl]")))
            QVERIFY2(mm(l[1] - top) > fill * mm(l[1] - l[0]),
                     qPrintable(where + QString(": ascenders fill %1 of the top band").arg(mm(l[1] - top) / mm(l[1] - l[0]))));
        if (word.contains(QRegularExpression("[gjpqy]")))
            // (Klee One's descenders are shorter than its ascenders.)
            QVERIFY2(mm(bottom - l[2]) > (fill >= 0.8 ? 0.55 : 0.25) * mm(l[3] - l[2]),
                     qPrintable(where + QString(": descenders fill %1 of the bottom band").arg(mm(bottom - l[2]) / mm(l[3] - l[2]))));
    }
}

void TestTraceSheet::withTheOtherPages_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("letters");  // the forms' letters in their corner, page by page
    QTest::newRow("practice page and answer page") << QStringList{"--practice-sheet", "--answers", "page"} << 3 << QStringList{};
    QTest::newRow("practice print") << QStringList{"--answers", "practice"} << 2 << QStringList{};
    QTest::newRow("shuffled") << QStringList{"--shuffle", "--seed", "7"} << 1 << QStringList{};
    QTest::newRow("two forms with answer pages")
        << QStringList{"--forms", "2", "--seed", "3", "--answers", "page"} << 4 << QStringList{"A", "B", "A", "B"};
    QTest::newRow("two lists, A5") << QStringList{"--paper", "A5", "SECOND"} << 2 << QStringList{};
}

// Each pair stays on one row (the prompt and its model on one baseline),
// whatever the order, and the pages after the sheet still read the answers.
void TestTraceSheet::withTheOtherPages()
{
    QFETCH(QStringList, args);
    QFETCH(int, pages);
    QFETCH(QStringList, letters);
    const QString list = m_dir.filePath("pairs.dat");
    testfiles::writeBytes(list, traceList(kAnswers));
    args.replaceInStrings("SECOND", list);
    const QString pdf = m_dir.filePath("pairs.pdf");
    const testfiles::Run print = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE), QStringList{"--sheet", "3", "-o", pdf, list} + args);
    QVERIFY2(print.exitCode == 0, qPrintable(print.err));
    QVERIFY2(testfiles::run("pdfinfo", {pdf}).out.contains(QRegularExpression(QString("Pages: +%1\n").arg(pages))),
             "wrong number of pages");
    const QStringList pageTexts = testfiles::run("pdftotext", {"-layout", pdf, "-"}).out.split('\f');
    const QString sheet = pageTexts.first();
    for (int i = 0; i < 10; ++i) {
        const QRegularExpression pair(QString("こたえ%1\\s+%2\\s*\n").arg(i + 1).arg(kAnswers.at(i)));
        QVERIFY2(sheet.contains(pair), qPrintable(QString("pair %1 not on one row:\n").arg(i + 1) + sheet));
    }
    if (args.contains("page"))
        for (const QString &answer : kAnswers)
            QVERIFY2(pageTexts.at(pages - 1).contains(answer), qPrintable(pageTexts.at(pages - 1)));
    if (args.contains("practice"))
        QVERIFY2(pageTexts.at(1).contains("milk"), qPrintable(pageTexts.at(1)));
    for (int page = 0; page < letters.size(); ++page)
        QVERIFY2(pageTexts.at(page).trimmed().startsWith(letters.at(page)), qPrintable(pageTexts.at(page)));
}

void TestTraceSheet::sameSheetAnswersAreRefused_data()
{
    QTest::addColumn<QString>("answers");
    QTest::newRow("bottom") << "bottom";
    QTest::newRow("right") << "right";
}

void TestTraceSheet::sameSheetAnswersAreRefused()
{
    QFETCH(QString, answers);
    const QString list = m_dir.filePath("refused.dat");
    testfiles::writeBytes(list, traceList(kAnswers));
    const QString pdf = m_dir.filePath("refused.pdf");
    const testfiles::Run print =
        testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE), {"--sheet", "3", "--answers", answers, "-o", pdf, list});
    QCOMPARE(print.exitCode, 2);
    QVERIFY2(print.err.contains("--answers " + answers + " は --sheet 3 と一緒に使えません"), qPrintable(print.err));
    QVERIFY(!QFile::exists(pdf));
}

// A word with no room for a copy is named with its line, and printed; a
// learner's font that is not installed is said once for the run, and the
// print font takes its place.
void TestTraceSheet::tooLongWordsAndAMissingFontAreNamed()
{
    QStringList answers = kAnswers;
    answers[4] = "internationalization";
    const QString list = m_dir.filePath("long.dat");
    testfiles::writeBytes(list, traceList(answers));
    const QString pdf = m_dir.filePath("long.pdf");
    testfiles::Run print = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE), {"--sheet", "3", "-o", pdf, list});
    QCOMPARE(print.exitCode, 0);
    QVERIFY2(print.err.contains("用紙３で手本の横に書き写す場所が足りません（そのまま印刷します）：「internationalization」"),
             qPrintable(print.err));
    QVERIFY2(!print.err.contains("yellow"), qPrintable(print.err));
    QVERIFY(testfiles::run("pdftotext", {pdf, "-"}).out.contains("internationalization"));
    // Said before anything is printed: a PDF that cannot be written at all
    // still has the word named first.
    print = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE), {"--sheet", "3", "-o", m_dir.filePath("no/such/folder.pdf"), list});
    QCOMPARE(print.exitCode, 1);
    QVERIFY2(print.err.contains("「internationalization」"), qPrintable(print.err));
    // A bank's draw names the word the same way (its lines are no file's).
    const QString bank = m_dir.filePath("long.csv");
    QByteArray rows = "Japanese,English,Unit\r\n";
    for (int i = 0; i < 10; ++i)
        rows += "こたえ" + QByteArray::number(i) + "," + (i == 3 ? QByteArray("internationalization") : "sun") + ",1\r\n";
    testfiles::writeBytes(bank, rows);
    print = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE), {"--sheet", "3", "--bank", bank, "--seed", "1", "-o", pdf});
    QVERIFY2(print.exitCode == 0, qPrintable(print.err));
    QVERIFY2(print.err.contains("：「internationalization」") && !print.err.contains("行目「"), qPrintable(print.err));
    // A bank's draw is checked like a list: a heading given once is line 2,
    // which is too long here for its cell even set small, and is cut.
    print = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE),
                           {"--bank", bank, "--seed", "1", "--heading",
                            "５年１組 英語の単語テスト 第12回 くだものと野菜の名前を英語で書きましょう", "-o", pdf});
    QVERIFY2(print.exitCode == 0, qPrintable(print.err));
    QVERIFY2(print.err.contains("枠に入らない行：2行目（見出し）"), qPrintable(print.err));

    print = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE),
                           {"--sheet", "3", "--model-font", "No Such Learner Font", "-o", pdf, list, list});
    QCOMPARE(print.exitCode, 0);
    QCOMPARE(print.err.count("No Such Learner Font"), 1);
    const QString fonts = testfiles::run("pdffonts", {pdf}).out;
    QVERIFY2(!fonts.contains("Andika") && fonts.contains("IPAGothic"), qPrintable(fonts));
    // Page images say it as the PDF does.
    const QString images = m_dir.filePath("images");
    QVERIFY(QDir().mkpath(images));
    print = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE),
                           {"--sheet", "3", "--model-font", "No Such Learner Font", "--png", images, list});
    QCOMPARE(print.exitCode, 0);
    QCOMPARE(print.err.count("No Such Learner Font"), 1);
    QVERIFY(QFileInfo(QDir(images).filePath(QFileInfo(list).completeBaseName() + "-1.png")).size() > 0);
}

void TestTraceSheet::learnersFontFoundInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("embedded");  // as pdffonts names it
    QTest::newRow("Klee One, C.UTF-8") << "C.UTF-8" << "Klee One" << "KleeOne";
    // fontconfig names this family 「クレー One」 here.
    QTest::newRow("Klee One, ja_JP.UTF-8") << "ja_JP.UTF-8" << "Klee One" << "KleeOne";
    QTest::newRow("Andika, ja_JP.UTF-8") << "ja_JP.UTF-8" << "Andika" << "Andika";
}

// The real program in the locale a Japanese teacher runs it in: the models
// are in the learner's font, and nothing says it is missing.
void TestTraceSheet::learnersFontFoundInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, font);
    QFETCH(QString, embedded);
    const QString list = m_dir.filePath("locale.dat");
    testfiles::writeBytes(list, traceList(kAnswers));
    const QString pdf = m_dir.filePath("locale.pdf");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE", "FC_LANG"})
        environment.remove(name);
    environment.insert("LANG", locale);
    if (!m_localeFolder.isEmpty())
        environment.insert("LOCPATH", m_localeFolder);
    process.setProcessEnvironment(environment);
    process.start(MIROVELA_PRINT_EXE, {"--sheet", "3", "--model-font", font, "-o", pdf, list});
    QVERIFY(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(process.exitCode() == 0, qPrintable(err));
    QVERIFY2(!err.contains(font), qPrintable(err));
    const QString fonts = testfiles::run("pdffonts", {pdf}).out;
    QVERIFY2(QRegularExpression("^" + embedded + "[-A-Za-z]* ", QRegularExpression::MultilineOption).match(fonts).hasMatch(),
             qPrintable(fonts));
    // The locale really is one where fontconfig calls Klee One 「クレー One」.
    if (font == "Klee One") {
        process.start("fc-match", {"-f", "%{family[0]}", font});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
                 locale.startsWith("ja") ? QString("クレー One") : QString("Klee One"));
    }
}

void TestTraceSheet::lettersNeverJoined_data()
{
    QTest::addColumn<QString>("font");
    QTest::newRow("Andika") << "Andika";
    QTest::newRow("Klee One") << "Klee One";
}

// "fi", "fl", "ff" and "ffi" stay two or three letters in the models and in
// the answers of the other pages: pdftotext reads every word back (a
// ligature reads as one character, or not at all).
void TestTraceSheet::lettersNeverJoined()
{
    QFETCH(QString, font);
    const QStringList words{"fish", "fifteen", "gift", "flag", "office", "cliff", "waffle", "fly", "fifty", "muffin"};
    const QString list = m_dir.filePath("letters.dat");
    testfiles::writeBytes(list, traceList(words));
    const QString pdf = m_dir.filePath("letters.pdf");
    const testfiles::Run print = testfiles::run(
        QStringLiteral(MIROVELA_PRINT_EXE), {"--sheet", "3", "--model-font", font, "--answers", "practice", "-o", pdf, list});
    QVERIFY2(print.exitCode == 0, qPrintable(print.err));
    const QStringList pages = testfiles::run("pdftotext", {"-layout", pdf, "-"}).out.split('\f');
    QVERIFY(pages.size() >= 2);
    for (int page = 0; page < 2; ++page)
        for (const QString &word : words)
            QVERIFY2(pages.at(page).contains(QRegularExpression("\\b" + word + "\\b")),
                     qPrintable(QString("page %1: %2 unread:\n%3").arg(page + 1).arg(word, pages.at(page))));
}

void TestTraceSheet::bandShrunkToFitIsSaid_data()
{
    QTest::addColumn<QStringList>("staff");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("says");  // empty: nothing is said
    QTest::newRow("7 mm on 1:1:1, B5") << QStringList{"--staff", "1:1:1", "--band", "7"} << "B5"
                                       << "中の帯を 7.0 mm ではなく 5.8 mm で印刷します";
    QTest::newRow("7 mm on 1:1:1, A4") << QStringList{"--staff", "1:1:1", "--band", "7"} << "A4"
                                       << "中の帯を 8.2 mm ではなく 6.7 mm で印刷します";
    QTest::newRow("10 mm on 5:9:5, B6") << QStringList{"--staff", "5:9:5", "--band", "10"} << "B6"
                                        << "中の帯を 7.0 mm ではなく";
    // Shrunk by less than a tenth: told in hundredths, never "6.7 mm instead of 6.7 mm".
    QTest::newRow("5.7 mm on 1:1:1, A4") << QStringList{"--staff", "1:1:1", "--band", "5.7"} << "A4"
                                         << "中の帯を 6.67 mm ではなく 6.66 mm で印刷します";
    QTest::newRow("7 mm, the sheet's own bands, B5") << QStringList{"--band", "7"} << "B5" << "";
    QTest::newRow("designed band on 1:1:1, A4") << QStringList{"--staff", "1:1:1"} << "A4" << "";
}

// A band the sheet cannot keep is named before printing, with the band it
// prints instead, as it is on this paper.
void TestTraceSheet::bandShrunkToFitIsSaid()
{
    QFETCH(QStringList, staff);
    QFETCH(QString, paper);
    QFETCH(QString, says);
    const QString list = m_dir.filePath("band.dat");
    testfiles::writeBytes(list, traceList(kAnswers));
    const QString pdf = m_dir.filePath("band.pdf");
    const testfiles::Run print = testfiles::run(QStringLiteral(MIROVELA_PRINT_EXE),
                                                QStringList{"--sheet", "3", "--paper", paper, "-o", pdf, list} + staff);
    QVERIFY2(print.exitCode == 0, qPrintable(print.err));
    if (says.isEmpty())
        QVERIFY2(print.err.isEmpty(), qPrintable(print.err));
    else
        QVERIFY2(print.err.contains("用紙３: 10段の罫線が用紙に入らないため、" + says), qPrintable(print.err));
}

QTEST_APPLESS_MAIN(TestTraceSheet)
#include "tst_trace_sheet.moc"
