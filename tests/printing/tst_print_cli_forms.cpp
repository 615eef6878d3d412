// mirovela-print's lettered forms: each form its own order, the same seed
// the same forms, and the letter clear of every word.
#include "printing/print_cli_test.h"
#include "common/small_disk.h"
#include "common/test_files.h"
#include "platform/system_reason.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRectF>
#include <QSet>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testfiles;
using namespace printcli;

// Runs the print tool with --forms on a word list and reads back the PDF's pages and words to
// check that each form is headed by its own letter, has its own question order with its answers
// kept in step, depends only on the seed, and keeps its letter clear of every other word.
// initTestCase copies the example list into m_dir, and the list-writing tests also write there, so
// it must run before them. Pages and words come from printAndRead; letterOn and tagged then pick
// words out of them, page by page.
class TestPrintCliForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void formsLetteredWithTheirOwnOrders();
    void sameSeedSameForms();
    void sameSeedSameBytes();
    void formLetterClearOfEveryWord_data();
    void formLetterClearOfEveryWord();

private:
    QTemporaryDir m_dir;
    QString m_list;
};

void TestPrintCliForms::initTestCase()
{
    m_list = copyExampleList(m_dir);
    QVERIFY(!m_list.isEmpty());
}

void TestPrintCliForms::formsLetteredWithTheirOwnOrders()
{
    const QString list = m_dir.filePath("tagged.dat");
    // Twenty-three CRLF lines; the byte comparison at the end shows the tool reads the list
    // without rewriting it.
    writeBytes(list, joinLines(taggedLines(23), "\r\n"));
    const QByteArray before = readBytes(list);
    QList<PdfPage> pages;
    QList<Word> words;
    QVERIFY(printAndRead({"--forms", "3", "--seed", "11", "--answers", "page", "--practice-sheet", "--paper", "B5", list},
                         m_dir.filePath("forms.pdf"), &pages, &words));
    // Three forms give a sheet and a practice page each, and there is one answer page per form: 3
    // × 2 + 3 = 9.
    QCOMPARE(pages.size(), 9);
    // Sheet and practice page of each form, then the three answer pages.
    const QString letters = "AABBCCABC";
    QHash<QString, QStringList> questions, answers;
    for (int page = 1; page <= 9; ++page) {
        // 1.0 is the factor B5 has in formLetterClearOfEveryWord_data, and B5 is the paper printed
        // here.
        const Word *letter = letterOn(words, page, 1.0);
        // Pages 1 and 2 carry A, 3 and 4 carry B, 5 and 6 carry C, and 7 to 9 carry A, B and C;
        // letters.mid(page - 1, 1) takes the one character for the page.
        QVERIFY2(letter && letter->text == letters.mid(page - 1, 1), qPrintable(QString("page %1").arg(page)));
        // 10 pt, as tall as the other texts are for their size.
        QVERIFY2(qAbs((letter->yMax - letter->yMin) - 10) < 1, qPrintable(QString::number(letter->yMax - letter->yMin)));
        // Tagged words from every page are filed under that page's letter, so a form's questions
        // and answers come together across its sheet, its practice page and its answer page.
        questions[letter->text] += tagged(words, page, 'Q');
        answers[letter->text] += tagged(words, page, 'A');
    }
    // The answer pages are headed with their letter: "X 版" beside the heading.
    for (int page = 7; page <= 9; ++page) {
        // Counts words reading 版 whose top lies within one point of pt(30); each answer page needs
        // exactly one.
        int headings = 0;
        for (const Word &w : words)
            headings += w.page == page && w.text == "版" && qAbs(w.yMin - pt(30)) < 1;
        QCOMPARE(headings, 1);
    }
    QSet<QString> orders;
    for (const QString &letter : {"A", "B", "C"}) {
        const QStringList q = questions.value(letter), a = answers.value(letter);
        QCOMPARE(q.size(), 10);
        QCOMPARE(a.size(), 10);
        // Answer k's number is question k's plus 10, so Q4 pairs with A14, and each form's answers
        // follow that form's own order.
        for (int k = 0; k < 10; ++k)
            QCOMPARE(a.at(k).mid(1).toInt(), q.at(k).mid(1).toInt() + 10);
        orders.insert(q.join(' '));
    }
    // Three different joined orders means no two forms share an order.
    QCOMPARE(orders.size(), 3);
    QCOMPARE(questions.value("A").join(' '), QString("Q4 Q5 Q6 Q7 Q8 Q9 Q10 Q11 Q12 Q13"));
    // The list must still hold its original CRLF bytes after printing.
    QCOMPARE(readBytes(list), before);

    // Without forms, no page carries a letter.
    pages.clear();
    words.clear();
    QVERIFY(printAndRead({"--answers", "page", "--paper", "B5", list}, m_dir.filePath("plain.pdf"), &pages, &words));
    QVERIFY(!letterOn(words, 1, 1.0) && !letterOn(words, 2, 1.0));
}

void TestPrintCliForms::sameSeedSameForms()
{
    const QString list = m_dir.filePath("tagged.dat");
    writeBytes(list, joinLines(taggedLines(23), "\r\n"));
    // Prints sheet 2 of the tagged list into the same file on every call and returns one string
    // per page, that page's Q-tagged words joined by spaces; with --forms 5 that gives one order
    // per form.
    auto sheets = [&](const QStringList &args) {
        QList<PdfPage> pages;
        QList<Word> words;
        printAndRead(args + QStringList{"--sheet", "2", list}, m_dir.filePath("seeded.pdf"), &pages, &words);
        QStringList orders;
        for (int page = 1; page <= pages.size(); ++page)
            orders << tagged(words, page, 'Q').join(' ');
        return orders;
    };
    const QStringList first = sheets({"--forms", "5", "--seed", "2024"});
    QCOMPARE(first.size(), 5);
    QCOMPARE(sheets({"--forms", "5", "--seed", "2024"}), first);
    const QStringList other = sheets({"--forms", "5", "--seed", "2025"});
    QCOMPARE(other.first(), first.first());  // form A is the list's own order
    // Forms B to E change when the seed changes.
    QVERIFY(other.mid(1) != first.mid(1));
    // --shuffle re-orders form A too, as --shuffle alone does with that seed.
    const QStringList shuffled = sheets({"--forms", "5", "--seed", "2024", "--shuffle"});
    QCOMPARE(shuffled.first(), sheets({"--seed", "2024", "--shuffle"}).first());
    QVERIFY(shuffled.first() != first.first());
    // With --shuffle, all five forms, A included, differ from one another.
    QCOMPARE(QSet<QString>(shuffled.begin(), shuffled.end()).size(), 5);
}

// With SOURCE_DATE_EPOCH the PDF's bytes follow from its input alone: the
// date it names is that one, and the fonts (two on a trace sheet, whose
// order once followed a hash seeded anew by every run) stand in one order.
// Without it, the date is the time of writing.
void TestPrintCliForms::sameSeedSameBytes()
{
    // -o comes last so each run can add its own file name; three forms of sheet 3 with one answer
    // page each make the six pages checked below.
    const QStringList args{"--sheet", "3", "--forms", "3", "--answers", "page", "--seed", "7", m_list, "-o"};
    // The variable is set in this process, so every printTool child inherits it until qunsetenv
    // removes it.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    QByteArray first;
    // Six runs rather than two, because an order that varies from run to run can match by chance
    // in just two runs.
    for (int run = 0; run < 6; ++run) {
        const QString pdf = m_dir.filePath(QString("same-%1.pdf").arg(run));
        const Run r = printTool(args + QStringList{pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        if (run == 0)
            first = readBytes(pdf);
        else
            QVERIFY2(readBytes(pdf) == first, qPrintable(QString("run %1 made other bytes").arg(run + 1)));
    }
    const Run info = run("pdfinfo", {"-isodates", m_dir.filePath("same-0.pdf")});
    // -isodates makes pdfinfo print the date in ISO form, so the expected time is the UTC reading
    // of the epoch set above.
    QVERIFY2(info.out.contains(QRegularExpression("CreationDate:\\s+2023-11-14T22:13:20Z")), qPrintable(info.out));
    QCOMPARE(pdfPages(m_dir.filePath("same-0.pdf")), 6);

    qunsetenv("SOURCE_DATE_EPOCH");
    // One second of slack on each side covers a date written to whole seconds.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const QString now = m_dir.filePath("now.pdf");
    QCOMPARE(printTool(args + QStringList{now}).exitCode, 0);
    const Run nowInfo = run("pdfinfo", {"-isodates", now});
    const QRegularExpressionMatch date = QRegularExpression("CreationDate:\\s+(\\S+)").match(nowInfo.out);
    QVERIFY2(date.hasMatch(), qPrintable(nowInfo.out));
    const QDateTime written = QDateTime::fromString(date.captured(1), Qt::ISODate);
    QVERIFY2(written >= before && written <= QDateTime::currentDateTimeUtc().addSecs(1), qPrintable(date.captured(1)));
}

void TestPrintCliForms::formLetterClearOfEveryWord_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<double>("factor");
    // Each paper's factor is passed to letterOn; B5, the paper the other test prints, has 1.0.
    const std::pair<const char *, double> papers[] = {{"A4", 1.17}, {"A5", 0.82}, {"B5", 1.0}, {"B6", 0.7}};
    // Four layouts on each of four papers make 16 rows.
    for (const auto &[paper, factor] : papers) {
        const QStringList p{"--paper", paper};
        QTest::addRow("%s: sheet 1, practice page, answer page", paper)
            << p + QStringList{"--practice-sheet", "--answers", "page"} << factor;
        QTest::addRow("%s: sheet 1 with answers at the bottom", paper) << p + QStringList{"--answers", "bottom"} << factor;
        QTest::addRow("%s: sheet 2, practice print", paper)
            << p + QStringList{"--sheet", "2", "--answers", "practice"} << factor;
        QTest::addRow("%s: sheet 2 with answers at the right", paper)
            << p + QStringList{"--sheet", "2", "--answers", "right"} << factor;
    }
}

void TestPrintCliForms::formLetterClearOfEveryWord()
{
    QFETCH(QStringList, args);
    QFETCH(double, factor);
    QList<PdfPage> pages;
    QList<Word> words;
    // Two forms plus a --name; the name is one more word the letter must not touch.
    QVERIFY(printAndRead(args + QStringList{"--forms", "2", "--name", "Namae", m_list}, m_dir.filePath("clear.pdf"),
                         &pages, &words));
    QVERIFY(pages.size() >= 2);
    for (int page = 1; page <= pages.size(); ++page) {
        const Word *letter = letterOn(words, page, factor);
        QVERIFY2(letter, qPrintable(QString("no letter on page %1").arg(page)));
        // In QRectF terms, boxes that only meet at an edge do not intersect, so only a real
        // overlap fails.
        const QRectF box(QPointF(letter->xMin, letter->yMin), QPointF(letter->xMax, letter->yMax));
        int others = 0;
        for (const Word &w : words) {
            // The letter is skipped by address, because letter points into words itself.
            if (w.page != page || &w == letter)
                continue;
            ++others;
            QVERIFY2(!box.intersects(QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax))),
                     qPrintable(QString("page %1: the letter touches %2").arg(page).arg(w.text)));
        }
        // Only the blank practice pages (after each form's sheet) have no words.
        const bool blankPage = args.contains("--practice-sheet") && (page == 2 || page == 4);
        // With two forms the practice pages are 2 and 4; every other page must hold more than 10
        // words, so a page cannot pass just by having nothing to overlap.
        QVERIFY(blankPage ? others == 0 : others > 10);
    }
}

QTEST_APPLESS_MAIN(TestPrintCliForms)
#include "tst_print_cli_forms.moc"
