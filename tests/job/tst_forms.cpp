// Forms (版): each form's order of the ten pairs, its letter on every page,
// and the answer pages of a list's forms together after its sheets.
#include "common/recording_job.h"
#include "job/forms.h"
#include "job/print_command.h"
#include "layouts/form_letter.h"
#include "printing/fonts.h"

#include <QtTest>

using namespace printing;
using namespace job;
using namespace testfiles;

namespace {

const QByteArray kList = joinLines(taggedLines(23), "\r\n");

// The number in a tagged line ("Q7" → 7).
int lineNumber(const QString &tagged)
{
    // Drops the tag letter; text that is not a number after it gives 0.
    return tagged.mid(1).toInt();
}

bool isTagged(const QString &text, QChar tag)
{
    // Requires a digit after the tag, so a heading that merely starts with Q or A is not counted.
    return text.size() > 1 && text[0] == tag && text[1].isDigit();
}

// What a recorded page shows, as far as forms are concerned.
struct Page
{
    // Stays 'P' when the page shows no text besides a letter.
    char kind;  // 'S' sheet, 'P' blank practice page, 'M' practice print, 'K' answer page
    // Every text drawn at the form letter's place and size, joined; empty on pages without a
    // letter.
    QString letter;
    QStringList questions, answers;
    // The first text on the page other than the letter, which also decides the kind.
    QString firstHeading;
};

QList<Page> pagesOf(const RecordingSurface &job, Paper paper)
{
    // Scales the letter's position and size to the paper, so they can be matched against the
    // recorded values.
    const double f = paperFactor(paper);
    QList<Page> pages;
    for (int n = 1; n <= job.pageCount(); ++n) {
        Page page{'P', {}, {}, {}, {}};
        for (const RecordedOp &op : job.page(n)) {
            if (op.kind != RecordedOp::Text)
                continue;
            // Compared after conversion to float, the type the recorded ops hold, so an exact
            // match picks out the letter.
            if (op.x1 == float(layouts::form_letter::kX * f) && op.y1 == float(layouts::form_letter::kY * f)
                && op.size == float(layouts::form_letter::kSize * f)) {
                page.letter += op.text;
                continue;
            }
            if (isTagged(op.text, 'Q'))
                page.questions << op.text;
            else if (isTagged(op.text, 'A'))
                page.answers << op.text;
            // Only the first non-letter text sets the kind: the date line means a practice print,
            // the checking heading an answer page, anything else a sheet.
            if (page.kind == 'P') {
                page.kind = op.text == "月　　　日　（　　　）　№"   ? 'M'
                          : op.text == "◆答え合わせをしましょう。" ? 'K'
                                                                  : 'S';
                page.firstHeading = op.text;
            }
        }
        pages << page;
    }
    return pages;
}

std::unique_ptr<RecordingSurface> record(const QList<ListSource> &lists, const FixedPrintOptions &options)
{
    PrintCommand command;
    RecordingSurface device;
    // The device is only lent to the command; the recorded pages come back as the result.
    return command.record(lists, options, device).pages;
}

// The seed defaults to 7 and form A is unshuffled unless asked.
FormsChoice forms(int count, quint64 seed = 7, bool shuffleFirst = false)
{
    FormsChoice choice;
    choice.count = count;
    choice.seed = seed;
    choice.shuffleFirst = shuffleFirst;
    return choice;
}

// The questions of a form's text, in order.
QList<QByteArray> questionsOf(const QByteArray &text)
{
    return wordlist::splitLines(text).mid(3, 10);
}

}  // namespace

class TestForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before any job is recorded.
    void initTestCase() { registerFontSubstitutions(); }
    void formTextsKeepPairsAndDiffer_data();
    void formTextsKeepPairsAndDiffer();
    void formAIsTheListItself();
    void sameSeedSameForms();
    void shuffleReordersFormAToo();
    void alikePairsStillGiveEveryForm();
    void tooShortToReorder();
    void pageOrderAndLetters_data();
    void pageOrderAndLetters();
    void answersFollowTheirForm_data();
    void answersFollowTheirForm();
    void severalListsInOneJob();
    void aBadListStopsTheWholeJob();
};

void TestForms::formTextsKeepPairsAndDiffer_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("2 forms") << 2 << quint64(1);
    QTest::newRow("5 forms") << 5 << quint64(2024);
    QTest::newRow("26 forms") << 26 << quint64(0);
    // The largest seed checks that the seed's full range gives valid forms.
    QTest::newRow("26 forms, the largest seed") << 26 << ~quint64(0);
}

void TestForms::formTextsKeepPairsAndDiffer()
{
    QFETCH(int, count);
    QFETCH(quint64, seed);
    QString error;
    const QList<QByteArray> texts = formTexts(kList, forms(count, seed), &error);
    QCOMPARE(texts.size(), count);
    // Form A is the list exactly as given.
    QCOMPARE(texts.first(), kList);
    QSet<QByteArray> orders;
    for (const QByteArray &text : texts) {
        const QList<QByteArray> lines = wordlist::splitLines(text);
        QCOMPARE(lines.size(), 23);
        QCOMPARE(lines.mid(0, 3), taggedLines(3));
        QSet<int> questions;
        // Ten distinct question numbers, each paired with its own answer, make every form a
        // permutation of the pairs.
        for (int k = 0; k < 10; ++k) {
            // Each answer stays with its question: line 4+k's pair is line 14+k.
            const int question = lineNumber(QString::fromLatin1(lines.at(3 + k)));
            QCOMPARE(lines.at(3 + k), QByteArray("Q") + QByteArray::number(question));
            QCOMPARE(lines.at(13 + k), QByteArray("A") + QByteArray::number(question + 10));
            questions.insert(question);
        }
        QCOMPARE(questions.size(), 10);
        orders.insert(questionsOf(text).join(' '));
    }
    // Every form differs from every other.
    QCOMPARE(orders.size(), count);  // every form differs from every other
}

void TestForms::formAIsTheListItself()
{
    // Bytes as they are, LF line ends and lines past 23 included.
    const QByteArray list = joinLines(taggedLines(30), "\n");
    QString error;
    const QList<QByteArray> texts = formTexts(list, forms(3), &error);
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.first(), list);
    // One form and no shuffle: the list as it is, and no letter.
    const QList<FormInput> one = makeForms(list, "list.dat", forms(1));
    QCOMPARE(one.size(), 1);
    // A single unshuffled form gets no letter, the same as printing without forms.
    QVERIFY(one.first().letter.isNull());
    const QList<FormInput> three = makeForms(list, "list.dat", forms(3));
    // Letters run from A, so the third form is C.
    QCOMPARE(three.at(2).letter, QChar('C'));
}

void TestForms::sameSeedSameForms()
{
    QString error;
    const QList<QByteArray> first = formTexts(kList, forms(26, 99), &error);
    QCOMPARE(formTexts(kList, forms(26, 99), &error), first);
    // A form is drawn from the seed and its own number only: form B is the
    // same in a set of 2 as in a set of 26.
    QCOMPARE(formTexts(kList, forms(2, 99), &error), first.mid(0, 2));
    const QList<QByteArray> other = formTexts(kList, forms(26, 100), &error);
    int same = 0;
    // Starts at 1 because form A is the list itself under either seed and always matches.
    for (int k = 1; k < 26; ++k)
        same += other.at(k) == first.at(k);
    // A different seed changes every drawn form.
    QCOMPARE(same, 0);
}

void TestForms::shuffleReordersFormAToo()
{
    QString error;
    const QList<QByteArray> texts = formTexts(kList, forms(4, 42, true), &error);
    QCOMPARE(texts.size(), 4);
    // Form A takes the order a plain re-ordering with the same seed gives.
    wordlist::RandomEngine engine(42);
    const QByteArray shuffled = wordlist::reorderedText(wordlist::splitLines(kList), wordlist::drawQuestionOrder(engine));
    QCOMPARE(texts.first(), shuffled);
    QVERIFY(texts.first() != kList);
    // The shuffled form A still differs from the other three.
    QCOMPARE(QSet<QByteArray>(texts.begin(), texts.end()).size(), 4);
    // One form with a shuffle is that re-ordering, unlettered.
    QCOMPARE(formTexts(kList, forms(1, 42, true), &error), QList<QByteArray>{shuffled});
    QVERIFY(makeForms(kList, "list.dat", forms(1, 42, true)).first().letter.isNull());
}

void TestForms::alikePairsStillGiveEveryForm()
{
    // Ten blank pairs allow one order only: the draw gives up after a
    // bounded number of tries and the forms repeat.
    QList<QByteArray> lines = taggedLines(3);
    // Ten blank questions and ten blank answers follow the headings.
    for (int i = 0; i < 20; ++i)
        lines << QByteArray();
    QString error;
    const QList<QByteArray> texts = formTexts(joinLines(lines, "\r\n"), forms(26), &error);
    QCOMPARE(texts.size(), 26);
    // Every drawn form is the same single order, so the last one equals form B.
    QCOMPARE(texts.at(25), texts.at(1));

    // Nine alike pairs and one other allow ten orders (where the other
    // stands): ten forms take all ten, an eleventh has to repeat one.
    lines = taggedLines(3);
    for (int i = 0; i < 9; ++i)
        lines << "same question";
    lines << "other question";
    for (int i = 0; i < 9; ++i)
        lines << "same answer";
    lines << "other answer";
    const QByteArray fewOrders = joinLines(lines, "\r\n");
    for (quint64 seed : {1, 2, 3}) {
        const QList<QByteArray> ten = formTexts(fewOrders, forms(10, seed), &error);
        // Forms B–J are nine distinct orders and none equals the list's own order, so with form A
        // all ten orders appear.
        QCOMPARE(QSet<QByteArray>(ten.begin() + 1, ten.end()).size(), 9);
        QVERIFY(!ten.mid(1).contains(joinLines(lines, "\r\n")));
        for (const QByteArray &text : ten) {
            const QList<QByteArray> formLines = wordlist::splitLines(text);
            // Moving the odd pair never separates it: its answer stays ten lines below its
            // question.
            QCOMPARE(formLines.indexOf("other question") + 10, formLines.indexOf("other answer"));
        }
        // An eleventh form cannot be new, yet a full set is still returned.
        QCOMPARE(formTexts(fewOrders, forms(11, seed), &error).size(), 11);
    }
}

void TestForms::tooShortToReorder()
{
    QString error;
    // Two forms need a re-ordering, which needs 23 lines; the error names the 22 lines there are.
    QVERIFY(formTexts(joinLines(taggedLines(22), "\r\n"), forms(2), &error).isEmpty());
    QVERIFY2(error.contains("22行しかない"), qPrintable(error));
    QVERIFY(formTexts(joinLines(taggedLines(22), "\r\n"), forms(1, 1, true), &error).isEmpty());
    // Without re-ordering a short list is the job's business (it may need 13 lines only).
    QCOMPARE(formTexts(joinLines(taggedLines(13), "\r\n"), forms(1), &error).size(), 1);
    try {
        // makeForms reports the same shortage by throwing PrintFailure, its reason prefixed with
        // the file name.
        makeForms(joinLines(taggedLines(20), "\r\n"), "short.dat", forms(3));
        QFAIL("a short list made forms");
    } catch (const PrintFailure &failure) {
        QVERIFY2(failure.reason().startsWith("short.dat: ") && failure.reason().contains("20行しかない"),
                 qPrintable(failure.reason()));
    }
}

void TestForms::pageOrderAndLetters_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("pages");  // kind and letter of each page
    using A = AnswerPlacement;
    QTest::newRow("one form: as without forms, no letter")
        << 0 << int(A::AnswerPage) << true << int(Paper::A4) << 1 << "S P K";
    // With answer pages, each form's sheet and practice page come first, then all the answer pages
    // in letter order.
    QTest::newRow("3 forms, practice page, answer pages at the end")
        << 0 << int(A::AnswerPage) << true << int(Paper::B5) << 3 << "SA PA SB PB SC PC KA KB KC";
    // A practice print follows each form's practice page.
    QTest::newRow("2 forms, practice print after each sheet")
        << 1 << int(A::PracticePrint) << true << int(Paper::A5) << 2 << "SA PA MA SB PB MB";
    // Answers printed on the sheet itself leave one page per form.
    QTest::newRow("2 forms, answers at the bottom") << 0 << int(A::Bottom) << false << int(Paper::B6) << 2 << "SA SB";
    QTest::newRow("2 forms, answers at the right") << 1 << int(A::Right) << false << int(Paper::A4) << 2 << "SA SB";
    QString all, keys;
    // Builds the 26-form row: sheets A–Z, then answer pages A–Z.
    for (int k = 0; k < 26; ++k) {
        all += QString("S%1 ").arg(QChar('A' + k));
        keys += QString(" K%1").arg(QChar('A' + k));
    }
    QTest::newRow("26 forms, answer pages") << 1 << int(A::AnswerPage) << false << int(Paper::A4) << 26
                                            << all.trimmed() + keys;
}

void TestForms::pageOrderAndLetters()
{
    QFETCH(int, sheet);
    QFETCH(int, answers);
    QFETCH(bool, practice);
    QFETCH(int, paper);
    QFETCH(int, count);
    QFETCH(QString, pages);
    FixedPrintOptions options;
    options.sheetValue = Sheet(sheet);
    options.answersValue = AnswerPlacement(answers);
    options.practiceSheetValue = practice;
    options.paperValue = Paper(paper);
    const auto job = record({listInMemory(kList, "unit.dat", forms(count))}, options);
    QStringList seen;
    for (const Page &page : pagesOf(*job, Paper(paper)))
        seen << QString(QChar(page.kind)) + page.letter;
    QCOMPARE(seen.join(' '), pages);

    // The answer pages of forms are headed with their letter too.
    const double f = paperFactor(Paper(paper));
    for (int n = 1; n <= job->pageCount(); ++n) {
        const QList<RecordedOp> ops = job->page(n);
        // One form has no letter heading, and pages that do not start with the checking heading
        // are not answer pages.
        if (count == 1 || ops.first().text != "◆答え合わせをしましょう。")
            continue;
        // The letter is taken from the answer page's last drawn text.
        const QString letter = ops.last().text;
        bool headed = false;
        for (const RecordedOp &op : ops)
            headed = headed
                  || (op.text == letter + " 版" && op.y1 == float(30 * f) && op.size == float(18 * f));
        QVERIFY2(headed, qPrintable("answer page " + QString::number(n)));
    }
}

void TestForms::answersFollowTheirForm_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("answers");
    using A = AnswerPlacement;
    QTest::newRow("at the bottom") << 0 << int(A::Bottom);
    QTest::newRow("at the right") << 1 << int(A::Right);
    QTest::newRow("practice print") << 0 << int(A::PracticePrint);
    QTest::newRow("answer pages") << 1 << int(A::AnswerPage);
}

void TestForms::answersFollowTheirForm()
{
    QFETCH(int, sheet);
    QFETCH(int, answers);
    FixedPrintOptions options;
    options.sheetValue = Sheet(sheet);
    options.answersValue = AnswerPlacement(answers);
    // Six forms with seed 3, checked under every answer placement.
    const auto job = record({listInMemory(kList, "unit.dat", forms(6, 3))}, options);
    QHash<QString, QStringList> questions, answersOf;
    for (const Page &page : pagesOf(*job, options.paperValue)) {
        // Every page of a lettered job carries its letter, so questions and answers can be grouped
        // by form.
        QVERIFY(!page.letter.isEmpty());
        questions[page.letter] += page.questions;
        answersOf[page.letter] += page.answers;
    }
    QCOMPARE(questions.size(), 6);
    QSet<QString> orders;
    for (const QString &letter : questions.keys()) {
        const QStringList q = questions.value(letter), a = answersOf.value(letter);
        QCOMPARE(q.size(), 10);
        QCOMPARE(a.size(), 10);
        for (int k = 0; k < 10; ++k)
            QCOMPARE(lineNumber(a.at(k)), lineNumber(q.at(k)) + 10);
        orders.insert(q.join(' '));
    }
    QCOMPARE(orders.size(), 6);
    // Form A keeps the list's own question order.
    QCOMPARE(questions.value("A").join(' '), QString("Q4 Q5 Q6 Q7 Q8 Q9 Q10 Q11 Q12 Q13"));
}

void TestForms::severalListsInOneJob()
{
    QList<QByteArray> second = taggedLines(23);
    // The second list's first line is changed so its pages can be told apart by heading.
    second[0] = "Second";
    FixedPrintOptions options;
    options.answersValue = AnswerPlacement::AnswerPage;
    // The middle list has no forms choice, so it prints unlettered between the lettered ones.
    const auto job = record({listInMemory(kList, "one.dat", forms(2)), listInMemory(joinLines(second, "\r\n"), "two.dat"),
                             listInMemory(kList, "three.dat", forms(2))},
                            options);
    QStringList seen;
    for (const Page &page : pagesOf(*job, options.paperValue))
        seen << page.firstHeading.left(6) + page.letter;
    // Each list's forms, then their keys, before the next list.
    const QString key = "◆答え合わせ";
    // Each list's sheets come first, then its answer pages, before the next list starts.
    QCOMPARE(seen, QStringList({"H1A", "H1B", key + "A", key + "B", "Second", key, "H1A", "H1B", key + "A", key + "B"}));
    // Millimetres and the font rule at the start of every page.
    int scaleModes = 0;
    for (const RecordedOp &op : job->ops)
        scaleModes += op.kind == RecordedOp::ScaleMode;
    // Ten pages in all, each opening with one scale-mode op.
    QCOMPARE(scaleModes, 10);
}

void TestForms::aBadListStopsTheWholeJob()
{
    struct Target : PrintTarget
    {
        std::shared_ptr<RecordingSurface> surface = std::make_shared<RecordingSurface>();
        // Every choice hands back the same shared surface, so the test can inspect what reached
        // it.
        Choice choose(Paper) override { return {surface, 1, 1}; }
    } target;
    struct Messages : platform::MessagePort
    {
        QStringList shown;
        void inform(const QString &text, const QString &, Icon) override { shown << text; }
        // Any question is answered no.
        bool askYesNo(const QString &, const QString &, Icon, Answer) override { return false; }
    } messages;
    FixedPrintOptions options;
    options.answersValue = AnswerPlacement::PracticePrint;
    PrintCommand command;
    // The first list is valid, but the second has only 20 lines, so the whole print fails.
    QVERIFY(!command.print({listInMemory(kList, "one.dat", forms(3)),
                            listInMemory(joinLines(taggedLines(20), "\r\n"), "two.dat")},
                           options, target, messages));
    // The failure names the file and the first missing line, 21.
    QVERIFY2(command.lastFailure().startsWith(QString::fromUtf8("two.dat: 21行目がありません")), qPrintable(command.lastFailure()));
    // The user is shown only the fixed failure message, not the detailed reason.
    QCOMPARE(messages.shown, QStringList{platform::translated(kPrintFailureMessage)});
    // Nothing of it reached the device.
    QCOMPARE(target.surface->ops.size(), 1);
    QCOMPARE(target.surface->ops.first().kind, RecordedOp::Abort);
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
