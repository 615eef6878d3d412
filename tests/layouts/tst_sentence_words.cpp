// The words of a sentence as the teacher writes them: split, capitals,
// blanks, braces, wrapping and shuffles, without a page.
#include "layouts/sentence_words.h"

#include <QtTest>

using namespace layouts::sentence_words;

class TestSentenceWords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parsed_data();
    void parsed();
    void braces_data();
    void braces();
    void wrapsAtSpacesOnly();
    void shuffleNeverTheSentenceAndRepeatable();
};

void TestSentenceWords::parsed_data()
{
    // plain is each word as printed, toOrder the words given to reorder, answer the text of the
    // key, and choices the options of the blank.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("plain");
    QTest::addColumn<QStringList>("toOrder");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("choices");
    // Only toOrder lowercases the first word; plain and answer keep its capital.
    QTest::newRow("capital lost") << "My birthday is May 10th."
                                  << QStringList { "My", "birthday", "is", "May", "10th." }
                                  << QStringList { "my", "birthday", "is", "May", "10th." }
                                  << "My birthday is May 10th." << QStringList {};
    QTest::newRow("comma stays") << "Yes, I do." << QStringList { "Yes,", "I", "do." }
                                 << QStringList { "yes,", "I", "do." } << "Yes, I do." << QStringList {};
    QTest::newRow("I keeps it") << "I'm from Japan." << QStringList { "I'm", "from", "Japan." }
                                << QStringList { "I'm", "from", "Japan." } << "I'm from Japan." << QStringList {};
    // A leading ^ marks a name: it keeps its capital and the mark itself is dropped from every
    // output.
    QTest::newRow("marked name") << "^Ken likes soccer." << QStringList { "Ken", "likes", "soccer." }
                                 << QStringList { "Ken", "likes", "soccer." } << "Ken likes soccer." << QStringList {};
    QTest::newRow("marked name inside") << "This is ^Emma." << QStringList { "This", "is", "Emma." }
                                        << QStringList { "this", "is", "Emma." } << "This is Emma." << QStringList {};
    // A blank reads as its first choice with the punctuation after the brace attached ("apples."),
    // while the answer shows every choice joined by " / ".
    QTest::newRow("blank last") << "I like {apples/bananas/grapes}." << QStringList { "I", "like", "apples." }
                                << QStringList { "I", "like", "apples." } << "I like apples / bananas / grapes."
                                << QStringList { "apples", "bananas", "grapes" };
    // A choice may contain spaces and still stays one word.
    QTest::newRow("blank first, spaces in choices")
        << "{ice cream / hot dogs} are good." << QStringList { "ice cream", "are", "good." }
        << QStringList { "ice cream", "are", "good." } << "ice cream / hot dogs are good."
        << QStringList { "ice cream", "hot dogs" };
    QTest::newRow("extra spaces") << "  It   is  sunny. " << QStringList { "It", "is", "sunny." }
                                  << QStringList { "it", "is", "sunny." } << "It is sunny." << QStringList {};
    // Braces that make no blank are left out, the words kept apart.
    QTest::newRow("unclosed brace left out")
        << "I like {dogs/cats very much." << QStringList { "I", "like", "dogs/cats", "very", "much." }
        << QStringList { "I", "like", "dogs/cats", "very", "much." } << "I like dogs/cats very much." << QStringList {};
    QTest::newRow("empty braces left out") << "I like {} dogs." << QStringList { "I", "like", "dogs." }
                                           << QStringList { "I", "like", "dogs." } << "I like dogs." << QStringList {};
    // Only the first blank gives choices; a second one reads as its first choice and adds none.
    QTest::newRow("second blank reads as its first choice")
        << "{a/b} and {c/d}" << QStringList { "a", "and", "c" } << QStringList { "a", "and", "c" }
        << "a / b and c" << QStringList { "a", "b" };
}

void TestSentenceWords::parsed()
{
    QFETCH(QString, line);
    QFETCH(QStringList, plain);
    QFETCH(QStringList, toOrder);
    QFETCH(QString, answer);
    QFETCH(QStringList, choices);
    // hasBlank must be true exactly when the line gives choices.
    const Sentence sentence = parse(line);
    QCOMPARE(sentence.plainWords(), plain);
    QCOMPARE(sentence.orderWords(), toOrder);
    QCOMPARE(sentence.answerText(), answer);
    QCOMPARE(sentence.choices(), choices);
    QCOMPARE(sentence.hasBlank(), !choices.isEmpty());
}

void TestSentenceWords::braces_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("problem");
    // One row per problem kind, plus two clean lines that must give None.
    QTest::newRow("none") << "I like dogs." << int(BraceProblem::None);
    QTest::newRow("one blank") << "I like {dogs/cats}." << int(BraceProblem::None);
    QTest::newRow("open only") << "I like {dogs/cats." << int(BraceProblem::Unmatched);
    QTest::newRow("close first") << "I like dogs}." << int(BraceProblem::Unmatched);
    QTest::newRow("nested") << "I {like {dogs}}." << int(BraceProblem::Nested);
    QTest::newRow("two blanks") << "{I/We} like {dogs/cats}." << int(BraceProblem::SecondBlank);
    QTest::newRow("empty") << "I like { / }." << int(BraceProblem::EmptyChoice);
}

void TestSentenceWords::braces()
{
    QFETCH(QString, line);
    QFETCH(int, problem);
    QCOMPARE(int(braceProblem(line)), problem);
}

void TestSentenceWords::wrapsAtSpacesOnly()
{
    // 10 + 1 + 10 = 21 fits 21 exactly; the third word starts a line; a
    // word wider than the room stands alone and whole.
    QCOMPARE(wrap({ 10, 10, 10 }, 1, 21), (QList<QList<int>> { { 0, 1 }, { 2 } }));
    // With room 20.9 not even two widths of 10 and a space fit, so each word stands alone.
    QCOMPARE(wrap({ 10, 10, 10 }, 1, 20.9), (QList<QList<int>> { { 0 }, { 1 }, { 2 } }));
    QCOMPARE(wrap({ 5, 30, 5 }, 1, 20), (QList<QList<int>> { { 0 }, { 1 }, { 2 } }));
    // No words give no lines.
    QCOMPARE(wrap({}, 1, 20), QList<QList<int>> {});
}

void TestSentenceWords::shuffleNeverTheSentenceAndRepeatable()
{
    const QStringList two { "yes,", "I" };
    const QStringList five { "my", "birthday", "is", "May", "10th." };
    const QStringList repeated { "I", "like", "it", "I", "like", "it" };
    QSet<QString> seen;
    // 2000 seeds, each tried on three lists: two words, five words, and six words with repeats.
    for (quint64 seed = 0; seed < 2000; ++seed) {
        for (const QStringList &words : { two, five, repeated }) {
            // The seed mixes in a form letter, a number and the sentence, as a printed form would.
            const QStringList mixed = shuffled(words, mixSeed(seed, QChar('A'), 1, words.join(' ')));
            // The result must never equal the input as a sequence. With two words that forces a
            // swap, and with repeated words a change of positions alone is not enough.
            QVERIFY2(mixed != words, qPrintable(mixed.join(' ')));
            QStringList a = mixed, b = words;
            a.sort();
            b.sort();
            // Sorting both lists checks that the shuffle keeps every word and adds none.
            QCOMPARE(a, b);
        }
        // Five words have 120 orders, 119 of them different from the input; more than 100 of those
        // must appear over 2000 seeds.
        seen.insert(shuffled(five, mixSeed(seed, QChar(), 1, QString())).join(' '));
    }
    QVERIFY(seen.size() > 100); // of the 119 other orders
    // The same seed must give the same order on every call.
    QCOMPARE(shuffled(five, 42), shuffled(five, 42));
    // When every order equals the input, as with one word or two equal words, the input is
    // returned unchanged.
    QCOMPARE(shuffled({ "one" }, 42), QStringList { "one" });
    QCOMPARE(shuffled({ "no", "no" }, 42), (QStringList { "no", "no" }));
    // Each form its own number; the same seed, form and sentence the same.
    QVERIFY(mixSeed(1, QChar('A'), 1, "x") != mixSeed(1, QChar('B'), 1, "x"));
    QCOMPARE(mixSeed(1, QChar('A'), 1, "x"), mixSeed(1, QChar('A'), 1, "x"));
}

QTEST_APPLESS_MAIN(TestSentenceWords)
#include "tst_sentence_words.moc"
