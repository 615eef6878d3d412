// Word banks: the CSV records, the bank files teachers save from their
// spreadsheets, the draws and the lists cut from a bank.
#include "wordlist/bank_draw.h"
#include "wordlist/bank_sentences.h"
#include "wordlist/bank_split.h"
#include "wordlist/csv_records.h"
#include "wordlist/line_reader.h"
#include "wordlist/word_bank.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

using namespace wordlist;

namespace {

// Directory of the bank files the tests read, given by the build through the MIROVELA_BANKS macro.
const QString kBanks = QStringLiteral(MIROVELA_BANKS);

// A record is shown as its row, "!" if a quote was left unclosed, "~" if quotes were loose, then
// its fields joined by '|' in brackets, e.g. "2![b,c\nd]".
QStringList shown(const QList<CsvRecord> &records)
{
    QStringList out;
    for (const CsvRecord &r : records)
        out << QStringLiteral("%1%2%3[%4]")
                   .arg(r.row)
                   .arg(r.unclosedQuote ? "!" : "", r.looseQuotes ? "~" : "")
                   .arg(r.fields.join('|'));
    return out;
}

// A pair is shown as "row unit: prompt = answer", e.g. "2 Unit 1: 髙い = tall"; an empty unit leaves
// "1 : …".
QStringList shown(const QList<BankPair> &pairs)
{
    QStringList out;
    for (const BankPair &p : pairs)
        out << QStringLiteral("%1 %2: %3 = %4").arg(p.row).arg(p.unit, p.prompt, p.answer);
    return out;
}

// On a failed read the error is only warned about and an empty bank comes back, so the comparisons
// that follow fail showing what was expected.
WordBank bankFile(const QString &name)
{
    WordBank bank;
    QString error;
    if (!readWordBank(kBanks + '/' + name, &bank, &error))
        qWarning("%s", qPrintable(error));
    return bank;
}

// The lines of a drawn or cut list, decoded.
QStringList linesOf(const QByteArray &bytes)
{
    QStringList lines;
    // The encoding is detected once from all the bytes, then every line is decoded with that one
    // decoder.
    platform::LineDecoder decoder(platform::detectEncoding(bytes));
    for (const QByteArray &line : splitLines(bytes))
        lines << decoder.decode(line).text;
    return lines;
}

// A unit of n pairs "<tag>q01" = "<tag>a01" … added to the bank.
void addUnit(WordBank *bank, const QString &unit, int n, const QString &tag)
{
    // Row numbers are pairCount() + 2 before each append, as if a header were row 1: the first
    // pair of an empty bank is row 2.
    bank->addUnit(unit);
    for (int i = 1; i <= n; ++i)
        bank->appendPair({QString("%1q%2").arg(tag).arg(i, 2, 10, QChar('0')),
            QString("%1a%2").arg(tag).arg(i, 2, 10, QChar('0')), unit, int(bank->pairCount()) + 2});
}

}  // namespace

class TestWordBank : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void csvRecords_data();
    void csvRecords();
    void bankFiles_data();
    void bankFiles();
    void unitsComingBackKeepTheirPlace();
    void sentencesTakeTheAnswersPlace();
    void missingFileIsNamed();
    void bankReadUpToItsOwnLimit();
    void randomBytesAreNoTable();
    void drawsUnitAndReview();
    void shuffleMovesEveryPairEverywhere();
    void rowsAlikeComeOnceOnAForm();
    void sameSeedSameDraw();
    void tooFewPairsSaysHowMany_data();
    void tooFewPairsSaysHowMany();
    void splitsEveryUnit();
    void splitFileNamesNeverCollide();
    void listEncoding();
};

void TestWordBank::csvRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("plain") << "a,b,c" << QStringList{"1[a|b|c]"};
    // CR LF, LF and CR each end a record, and the final CR LF adds no empty record after it.
    QTest::newRow("CR LF, LF and CR ends") << "a,b\r\nc,d\ne,f\rg,h\r\n"
                                           << QStringList{"1[a|b]", "2[c|d]", "3[e|f]", "4[g|h]"};
    QTest::newRow("empty fields") << ",a,,\n" << QStringList{"1[|a||]"};
    QTest::newRow("empty lines are rows") << "a\n\r\n\nb" << QStringList{"1[a]", "2[]", "3[]", "4[b]"};
    QTest::newRow("quoted separator") << "\"a,b\",c" << QStringList{"1[a,b|c]"};
    // Inside quotes a doubled quote is one quote, so the four quotes of the second field give a
    // field of one quote.
    QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\",\"\"\"\"" << QStringList{"1[say \"hi\"|\"]"};
    QTest::newRow("empty quoted field") << "\"\",x" << QStringList{"1[|x]"};
    // Line breaks inside quotes stay in the field, each CR LF or CR as '\n', and the record goes
    // on past them.
    QTest::newRow("line breaks inside quotes are one row")
        << "\"a\r\nb\rc\",d\ne,f" << QStringList {"1[a\nb\nc|d]", "2[e|f]"};
    // A quote that does not open a field is kept as text and the record flagged "~".
    QTest::newRow("quote inside a plain field is text") << "it\"s,x" << QStringList {"1~[it\"s|x]"};
    QTest::newRow("text after a closing quote is kept") << "\"ab\"c,x" << QStringList {"1~[abc|x]"};
    QTest::newRow("words after a closing quote are kept")
        << "\"ab\"cd ef,x\n\"g\"\"h\"i j" << QStringList {"1~[abcd ef|x]", "2~[g\"hi j]"};
    QTest::newRow("quoted field at the end of a CR line") << "\"a\"\r\"b\"" << QStringList{"1[a]", "2[b]"};
    // The unclosed quote takes the line end and the rest of the text into its field, and the
    // record is flagged "!".
    QTest::newRow("unclosed quote runs to the end") << "a\n\"b,c\nd" << QStringList{"1[a]", "2![b,c\nd]"};
    QTest::newRow("no text") << "" << QStringList{};
}

void TestWordBank::csvRecords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, records);
    QCOMPARE(shown(parseCsv(text, QLatin1Char(','))), records);
}

void TestWordBank::bankFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("problems");
    // Pairs carry the file's own row numbers, so a header counts as row 1 and rows left out leave
    // gaps.
    QTest::newRow("code page 932, Japanese header, unit left empty under its first row")
        << "cp932-three-units.csv"
        << QStringList{"2 Unit 1: 髙い = tall", "3 Unit 1: ①ばん = first", "4 Unit 2: Ⅲ世 = the third",
                       "5 Unit 2: ｶﾀｶﾅ = katakana", "7 Unit 3: ねこ = cat"}
        << QStringList{"Unit 1", "Unit 2", "Unit 3"} << QString();
    QTest::newRow("UTF-8 with the mark, semicolons, English header in its own order")
        << "utf8-mark-semicolons.csv"
        << QStringList{"2 5年 Lesson 2: りんご = apple", "3 5年 Lesson 2: いぬ、ねこ = dog, cat",
                       "4 5年 Lesson 3: えがお = 😀 smile"}
        << QStringList{"5年 Lesson 2", "5年 Lesson 3"} << QString();
    QTest::newRow("quoted fields, no header, CR line ends")
        << "quoted-no-header.csv"
        << QStringList{"1 3: はい, いいえ = yes, no", "2 3: \"こんにちは\" = say \"hello\"", "3 4: 朝 ごはん = break fast"}
        << QStringList{"3", "4"} << QString();
    // A bank without a unit column has one unit with an empty name.
    QTest::newRow("tabs, two columns") << "tabs.tsv" << QStringList{"1 : あか = red", "2 : あお = blue"}
                                       << QStringList{""} << QString();
    // Each bad row gets its own line in the note, numbered by its row, while the good rows around
    // it stay pairs.
    QTest::newRow("bad rows named, blank words too, good ones kept, a row of blanks skipped")
        << "bad-rows.csv" << QStringList {"2 1: いぬ = dog", "7 1: さる = monkey", "8 1: うま = horse"}
        << QStringList {"1"}
        << QString("3 行目: 列が1つしかありません (区切りは , ; タブのどれかです)\n4 行目: 英語が空です\n"
                   "6 行目: 日本語が空です\n9 行目: 日本語が空です\n11 行目: 文字として読めないバイトがあります\n"
                   "12 行目: 文字として読めないバイトがあります\n13 行目: 引用符 (\") が閉じられていません");
    QTest::newRow("a .tsv is split at tabs alone, though commas would split every row")
        << "commas-in-answers.tsv"
        << QStringList {"1 : はい、好きです。 = Yes, I do, too.", "2 : いいえ、ちがいます。 = No, it isn't, sorry."}
        << QStringList {""} << QString("3 行目: 列が1つしかありません (区切りは , ; タブのどれかです)");
    QTest::newRow("a .csv of tabs: commas in the English never split it")
        << "tabs-and-commas.csv"
        << QStringList {"2 : はい、好きです。 = Yes, yes, I do, too.", "3 : いいえ。 = No, no, thank you."}
        << QStringList {""} << QString();
    QTest::newRow("an inch mark in an unquoted first field is text to the guess too")
        << "inch-mark.csv"
        << QStringList {"1 : 12\" のものさし = ruler", "2 : ノート = notebook", "3 : けしゴム = eraser"}
        << QStringList {""} << QString();
    QTest::newRow("semicolons inside quotes are no separators")
        << "quoted-semicolons.csv"
        << QStringList {"1 : 月曜日 = Monday; Mon.", "2 : 火曜日 = Tuesday; Tue.", "3 : 水曜日 = Wednesday; Wed."}
        << QStringList {""} << QString();
    // Both byte orders must give the same pairs, so one expected list serves both rows.
    const QStringList unicodeText {"2 Unit 1: はい、そうです。 = Yes, it is.", "3 Unit 1: ねこ = cat"};
    QTest::newRow("Excel's Unicode text, UTF-16 LE")
        << "unicode-text-le.txt" << unicodeText << QStringList {"Unit 1"} << QString();
    QTest::newRow("UTF-16 BE") << "unicode-text-be.txt" << unicodeText << QStringList {"Unit 1"} << QString();
}

// Each bank file is checked three ways: its pairs, its units in first-seen order and its problems
// note.
void TestWordBank::bankFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, units);
    QFETCH(QString, problems);
    const WordBank bank = bankFile(file);
    QCOMPARE(shown(bank.pairs()), pairs);
    QCOMPARE(bank.units(), units);
    QCOMPARE(bankProblemsNote(bank), problems);
}

void TestWordBank::unitsComingBackKeepTheirPlace()
{
    // A unit whose rows come back after another unit's is still one unit,
    // in the place it first had; a unit of bad rows only is none; a cell's
    // line break is a space.
    const WordBank bank = parseWordBankText(u"単元,日本語,英語,例文\n"
                                            u"A,いぬ,dog,I have a dog.\n"
                                            u"C,ねこ,\n"
                                            u"B,ねこ,cat\n"
                                            u"A,\"とり\n\",\"bi\"\"rd\"\n"
                                            u",うし,cow\n",
                                            QLatin1Char(','));
    // C's one row has a blank answer, so C is no unit, and A stays first although its later rows
    // come after B's.
    QCOMPARE(bank.units(), QStringList({"A", "B"}));
    // Row 6's blank unit cell puts it in the unit of the row above, A, making three pairs there.
    QCOMPARE(bank.pairCountsOfUnits(), QList<int>({3, 1}));
    // The quoted "とり" loses its line break and "bi""rd" keeps one quote.
    QCOMPARE(shown(bank.pairsOf("A")), QStringList({"2 A: いぬ = dog", "5 A: とり = bi\"rd", "6 A: うし = cow"}));
    QCOMPARE(bank.sentenceAt(0), u"I have a dog.");
    QCOMPARE(bank.sentenceAt(1), u"");
    // The blank answer of row 3 is the bank's one problem.
    QCOMPARE(bank.problems.size(), 1);
    QCOMPARE(bank.problems.first().row, 3);
}

void TestWordBank::sentencesTakeTheAnswersPlace()
{
    // The sentence sheet's bank: each row's sentence, trimmed, as its answer;
    // a row without one (or only blanks) left out, its unit kept in its
    // place though it holds none now; what was said of the bank kept.
    const WordBank bank = parseWordBankText(u"単元,日本語,英語,例文\n"
                                            u"A,いぬ,dog,  I have a dog.  \n"
                                            u"A,ねこ,cat,\n"
                                            u"B,とり,bird,\"   \"\n"
                                            u"C,うし,cow,I see a cow.\n"
                                            u"C,ぶた,\n"
                                            u"A,さる,monkey,I like monkeys.\n",
                                            QLatin1Char(','));
    const WordBank sentences = sentencesAsAnswers(bank);
    QCOMPARE(shown(sentences.pairs()),
             QStringList({"2 A: いぬ = I have a dog.", "5 C: うし = I see a cow.", "7 A: さる = I like monkeys."}));
    // B loses its only pair yet keeps its place with a count of zero.
    QCOMPARE(sentences.units(), QStringList({"A", "B", "C"}));
    QCOMPARE(sentences.pairCountsOfUnits(), QList<int>({2, 0, 1}));
    // Rows without a sentence add no problem; the one kept is the bank's own, the blank answer of
    // row 6.
    QCOMPARE(sentences.problems.size(), 1);
    QCOMPARE(sentences.problems.first().row, 6);
    QCOMPARE(sentences.hasHeader, true);
    QCOMPARE(sentences.separator, QLatin1Char(','));
    QCOMPARE(sentences.rows, bank.rows);
    // The words stay with their sentences.
    QCOMPARE(sentences.sentenceAt(0), u"I have a dog.");
}

void TestWordBank::missingFileIsNamed()
{
    WordBank bank;
    QString error;
    QVERIFY(!readWordBank(kBanks + "/none.csv", &bank, &error));
    QVERIFY2(error.contains(kBanks + "/none.csv"), qPrintable(error));
}

void TestWordBank::bankReadUpToItsOwnLimit()
{
    // A bank may be far bigger than a word list's 1 MiB.
    QTemporaryDir dir;
    // After the header every 100 rows share one unit, through i / 100, until the file passes 2
    // MiB.
    QByteArray rows = "日本語,英語,単元\r\n";
    for (int i = 0; rows.size() < 2 * 1024 * 1024; ++i)
        rows += QStringLiteral("ことば%1,word%1,Unit %2\r\n").arg(i).arg(i / 100).toUtf8();
    const QString big = dir.filePath("big.csv");
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(rows) == rows.size());
    file.close();
    WordBank bank;
    QString error;
    QVERIFY2(readWordBank(big, &bank, &error), qPrintable(error));
    // Every row ends in CR LF, so the pairs are that count less the header.
    QCOMPARE(bank.pairCount(), rows.count("\r\n") - 1);
    // Units of 100 rows each, the last one possibly short: the pair count divided by 100, rounded
    // up.
    QCOMPARE(bank.units().size(), (bank.pairCount() + 99) / 100);
    QCOMPARE(bank.unitAt(bank.pairCount() - 1), bank.units().last());

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is cut and regrown to one byte over the limit, so the size alone must be refused,
    // and the error must name both the path and the limit.
    QVERIFY(file.resize(kWordBankByteLimit + 1));
    file.close();
    QVERIFY(!readWordBank(big, &bank, &error));
    QVERIFY2(error.contains(big) && error.contains(QString::number(kWordBankByteLimit)), qPrintable(error));
}

void TestWordBank::randomBytesAreNoTable()
{
    // 200 KB of bytes that are no text: a few notes and a count, and the
    // file refused rather than read for the rows that happen to split.
    QTemporaryDir dir;
    // A fixed seed gives the same bytes on every run, so the problem counts stay the same.
    std::mt19937 engine(1);
    QByteArray junk(200 * 1024, Qt::Uninitialized);
    for (char &byte : junk)
        byte = char(engine());
    const WordBank parsed = parseWordBank(junk);
    QVERIFY(parsed.isUnreadable());
    QVERIFY2(parsed.problems.size() > 1000, qPrintable(QString::number(parsed.problems.size())));
    const QStringList note = bankProblemsNote(parsed).split('\n');
    // The note holds kProblemLinesShown problem lines and one more line counting the problems not
    // shown.
    QCOMPARE(note.size(), kProblemLinesShown + 1);
    QCOMPARE(
        note.last(), QString("ほかに %1 行、使わない行があります").arg(parsed.problems.size() - kProblemLinesShown));

    const QString path = dir.filePath("junk.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(junk) == junk.size());
    file.close();
    WordBank bank;
    QString error;
    QVERIFY(!readWordBank(path, &bank, &error));
    // The refusal names the file and says how many of its rows could not be read.
    QVERIFY2(error.contains(path)
            && error.contains(QString("%1 行のうち %2 行").arg(parsed.rows).arg(parsed.unreadableRows)),
        qPrintable(error));
    QVERIFY(!bank.hasPairs());
}

void TestWordBank::drawsUnitAndReview()
{
    const WordBank bank = bankFile("three-units-of-15.csv");
    BankDrawChoice choice;
    choice.units = {"Unit 3"};
    choice.review = 3;
    choice.forms = 4;
    choice.seed = 7;
    choice.headings = {"6年1組", ""};
    const BankDraw draw = drawFromBank(bank, choice);
    QVERIFY2(draw.error.isEmpty(), qPrintable(draw.error));
    QCOMPARE(draw.forms.size(), 4);
    QSet<QString> orders;
    for (const QByteArray &form : draw.forms) {
        const QStringList lines = linesOf(form);
        // A form is 23 lines: the title, two heading lines, ten questions, then the ten answers in
        // the same order.
        QCOMPARE(lines.size(), 23);
        QCOMPARE(lines.mid(0, 3), (QStringList{"Unit 3", "6年1組", ""}));
        int ofUnit = 0, ofEarlier = 0;
        for (int k = 0; k < 10; ++k) {
            const QString q = lines.at(3 + k);
            // Questions and answers differ only in their first letter, so the answer at 13 + k
            // must match the question at 3 + k.
            QCOMPARE(lines.at(13 + k), "a" + q.mid(1));  // each answer with its question
            ofUnit += q.startsWith("q3x");
            ofEarlier += q.startsWith("q1x") || q.startsWith("q2x");
        }
        // Review 3 of a ten-pair form leaves seven places to Unit 3 itself.
        QCOMPARE(ofUnit, 7);
        QCOMPARE(ofEarlier, 3);
        QCOMPARE(QSet<QString>(lines.begin() + 3, lines.begin() + 13).size(), 10);
        orders.insert(lines.join('\n'));
    }
    // Each of the four forms must come out in its own order.
    QCOMPARE(orders.size(), 4);

    // Review of Unit 2 alone comes from Unit 1, never from Unit 3.
    choice.units = {"Unit 2"};
    choice.review = 10;
    choice.forms = 1;
    // A review of 10 fills every place from Unit 1, the only unit before Unit 2.
    QStringList lines = linesOf(drawFromBank(bank, choice).forms.value(0));
    QCOMPARE(lines.size(), 23);
    for (int k = 3; k < 13; ++k)
        QVERIFY2(lines.at(k).startsWith("q1x"), qPrintable(lines.at(k)));

    // The first unit has nothing before it: its review is none, and the
    // teacher is told.
    choice.units = {"Unit 1"};
    choice.review = 4;
    const BankDraw first = drawFromBank(bank, choice);
    // With no unit before Unit 1 the review drops to zero and the note says so, naming the four
    // asked for.
    QCOMPARE(first.note, "前の単元の語が 0 組なので、復習は 0 組にします (4 組の指定でした)");
    lines = linesOf(first.forms.value(0));
    QCOMPARE(lines.size(), 23);
    for (int k = 3; k < 13; ++k)
        QVERIFY2(lines.at(k).startsWith("q1x"), qPrintable(lines.at(k)));
    choice.review = 0;
    QCOMPARE(drawFromBank(bank, choice).note, QString());
}

void TestWordBank::shuffleMovesEveryPairEverywhere()
{
    // Over many seeds each pair of a unit of ten takes each place about as
    // often, and each pair of a unit of fifteen is drawn about as often: one
    // order would not show a shuffle that never moves the last pair.
    WordBank bank;
    addUnit(&bank, "ten", 10, "t");
    addUnit(&bank, "fifteen", 15, "f");
    constexpr int kSeeds = 2000;
    int places[10][10] = {};
    QMap<QString, int> drawn;
    BankDrawChoice choice;
    for (int seed = 0; seed < kSeeds; ++seed) {
        // Seeds are spread by multiplying by 7919 rather than taken one after another.
        choice.seed = quint64(seed) * 7919;
        choice.units = {"ten"};
        const QStringList ten = linesOf(drawFromBank(bank, choice).forms.value(0));
        QCOMPARE(ten.size(), 23);
        for (int place = 0; place < 10; ++place)
            ++places[ten.at(3 + place).mid(2).toInt() - 1][place];
        choice.units = {"fifteen"};
        const QStringList fifteen = linesOf(drawFromBank(bank, choice).forms.value(0));
        for (int place = 0; place < 10; ++place)
            ++drawn[fifteen.value(3 + place)];
    }
    // Expected kSeeds / 10 = 200 (σ ≈ 13) and kSeeds · 2/3 ≈ 1333 (σ ≈ 21).
    for (int pair = 0; pair < 10; ++pair)
        for (int place = 0; place < 10; ++place)
            QVERIFY2(places[pair][place] > 140 && places[pair][place] < 260,
                qPrintable(
                    QString("pair %1 at place %2: %3 times").arg(pair + 1).arg(place + 1).arg(places[pair][place])));
    // A ten-pair form from a unit of fifteen must draw each of the fifteen at some point.
    QCOMPARE(drawn.size(), 15);
    // The bounds lie about five σ either side of 1333, as the ones above lie about 4.5 σ either
    // side of 200.
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        QVERIFY2(
            it.value() > 1230 && it.value() < 1430, qPrintable(QString("%1: %2 times").arg(it.key()).arg(it.value())));
}

void TestWordBank::rowsAlikeComeOnceOnAForm()
{
    // Rows repeated in the unit, and a unit's word repeated in the unit
    // before it, are one pair each; a prompt with another answer is another.
    WordBank bank;
    // Both units use the tag "u", so Unit 1's three pairs are Unit 2's first three too.
    addUnit(&bank, "Unit 1", 3, "u");
    addUnit(&bank, "Unit 2", 9, "u");
    // Five more copies of "uq01 = ua01", and "uq02" with another answer, leave Unit 2 with exactly
    // ten distinct pairs.
    for (int i = 1; i <= 5; ++i)
        bank.appendPair({"uq01", "ua01", "Unit 2", 100 + i});
    bank.appendPair({"uq02", "another", "Unit 2", 200});
    BankDrawChoice choice;
    choice.units = {"Unit 2"};
    choice.forms = 30;
    choice.review = 0;
    BankDraw draw = drawFromBank(bank, choice);
    QVERIFY2(draw.error.isEmpty(), qPrintable(draw.error));
    for (const QByteArray &form : draw.forms) {
        const QStringList lines = linesOf(form);
        QSet<QString> pairs;
        for (int k = 0; k < 10; ++k)
            pairs.insert(lines.at(3 + k) + '=' + lines.at(13 + k));
        // With exactly ten distinct pairs every form must hold each of them once.
        QCOMPARE(pairs.size(), 10);
        QVERIFY(pairs.contains("uq02=another") && pairs.contains("uq01=ua01"));
    }
    // Unit 1's three are Unit 2's too: nothing is left to review.
    choice.review = 1;
    choice.forms = 1;
    draw = drawFromBank(bank, choice);
    // Everything in Unit 1 is already in Unit 2, so the one review asked for becomes zero, as the
    // note says.
    QVERIFY(draw.note.contains("0 組"));
}

void TestWordBank::sameSeedSameDraw()
{
    const WordBank bank = bankFile("three-units-of-15.csv");
    BankDrawChoice choice;
    choice.units = {"Unit 2", "Unit 3"};  // a term test: one heading for both
    choice.forms = 3;
    choice.seed = 2024;
    const BankDraw first = drawFromBank(bank, choice);
    // The same bank, choice and seed must give byte-for-byte the same forms.
    QCOMPARE(drawFromBank(bank, choice).forms, first.forms);
    // A draw over several units joins their names with "・" in its title.
    QCOMPARE(linesOf(first.forms.value(0)).value(0), "Unit 2・Unit 3");
    choice.seed = 2025;
    QVERIFY(drawFromBank(bank, choice).forms != first.forms);
    // The draw is the engine's own, not the standard library's: this order
    // must come back on every machine.
    RandomEngine engine = bankFormEngine(7, 0);
    QList<quint64> values;
    for (int i = 0; i < 5; ++i)
        values << uniformBelow(engine, 15);
    QCOMPARE(values, (QList<quint64>{10, 6, 13, 12, 3}));
}

void TestWordBank::tooFewPairsSaysHowMany_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<int>("review");
    QTest::addColumn<QString>("error");
    QTest::newRow("unit of five") << "cp932-three-units.csv" << QStringList{"Unit 2"} << 0
                                  << "単元の語が 2 組しかありません (10 組いります)";
    // Unit 1 holds only 2 pairs, so review 3 shrinks to 2 and the unit must give the other 8 of
    // ten.
    QTest::newRow("review beyond what is before, unit too small for the rest")
        << "cp932-three-units.csv" << QStringList {"Unit 2"} << 3 << "単元の語が 2 組しかありません (8 組いります)";
    QTest::newRow("no such unit") << "three-units-of-15.csv" << QStringList{"Unit 9"} << 0
                                  << "単元「Unit 9」はありません (この表の単元: Unit 1、Unit 2、Unit 3)";
    // No unit named draws from the whole bank, here five pairs in all.
    QTest::newRow("whole bank of five") << "cp932-three-units.csv" << QStringList{} << 0
                                        << "単元の語が 5 組しかありません (10 組いります)";
}

void TestWordBank::tooFewPairsSaysHowMany()
{
    QFETCH(QString, file);
    QFETCH(QStringList, units);
    QFETCH(int, review);
    QFETCH(QString, error);
    BankDrawChoice choice;
    choice.units = units;
    choice.review = review;
    const BankDraw draw = drawFromBank(bankFile(file), choice);
    QCOMPARE(draw.error, error);
    // A draw that fails makes no form at all.
    QVERIFY(draw.forms.isEmpty());
}

void TestWordBank::splitsEveryUnit()
{
    WordBank bank = bankFile("three-units-of-15.csv");
    // One pair in a unit whose name would climb out of the folder; with so few it is left out.
    bank.appendPair({"q3x01", "a3x01", "../Unit 3", 99});  // a name that must not climb out, too small
    addUnit(&bank, "../Unit 4", 10, "x");
    // The three identical rows count as one pair, so with the eight more Unit 5 has nine, one
    // short of a list.
    for (int i = 0; i < 3; ++i)  // rows alike count once: nine pairs are too few
        bank.appendPair({"yq", "ya", "Unit 5", 200 + i});
    addUnit(&bank, "Unit 5", 8, "y");
    const BankSplit split = splitBank(bank, {"5年"}, "words");
    QStringList titles, files;
    for (const SplitList &list : split.lists) {
        titles << list.title;
        files << list.fileName;
    }
    // Each unit of fifteen makes two numbered lists; the unit of exactly ten makes one list with
    // no number.
    QCOMPARE(titles,
        (QStringList {
            "Unit 1 (1)", "Unit 1 (2)", "Unit 2 (1)", "Unit 2 (2)", "Unit 3 (1)", "Unit 3 (2)", "../Unit 4"}));
    QCOMPARE(files.last(), "_Unit 4.dat");
    // Only the two units with fewer than ten pairs are left out, each with its pair count.
    QCOMPARE(split.leftOut.size(), 2);
    QCOMPARE(split.leftOut.at(0).unit, "../Unit 3");
    QCOMPARE(split.leftOut.at(0).pairs, 1);
    QCOMPARE(split.leftOut.at(1).unit, "Unit 5");
    QCOMPARE(split.leftOut.at(1).pairs, 9);
    // A unit's last list is its last five pairs and then its first five:
    // ten real pairs, no blank question.
    const QStringList second = linesOf(split.lists.at(1).bytes);
    QCOMPARE(second.size(), 23);
    QCOMPARE(second.mid(0, 3), (QStringList {"Unit 1 (2)", "5年", ""}));
    // The second list holds pairs 11 to 15 and fills its ten places with pairs 1 to 5 again.
    QCOMPARE(second.mid(3, 10),
        (QStringList {"q1x11", "q1x12", "q1x13", "q1x14", "q1x15", "q1x01", "q1x02", "q1x03", "q1x04", "q1x05"}));
    QCOMPARE(second.mid(13, 10),
        (QStringList {"a1x11", "a1x12", "a1x13", "a1x14", "a1x15", "a1x01", "a1x02", "a1x03", "a1x04", "a1x05"}));
    QCOMPARE(split.lists.at(1).pairs, 5);
    QCOMPARE(split.lists.at(1).repeated, 5);
    QCOMPARE(split.lists.at(0).repeated, 0);
    // The first list's last answer is its tenth pair, so it holds pairs 1 to 10.
    QCOMPARE(linesOf(split.lists.at(0).bytes).at(22), "a1x10");
}

void TestWordBank::splitFileNamesNeverCollide()
{
    // Names that one file name on a USB stick would hold: letter case,
    // characters Windows cannot hold, the dots and blanks it drops.
    const QStringList units {
        "Unit 1/2", "Unit 1-2", "Unit 1_2", "unit 1_2", "Unit 1:2", "Unit 1?2", "Unit 1_2.", "Unit 1_2 [2]"};
    WordBank bank;
    for (int u = 0; u < units.size(); ++u)
        addUnit(&bank, units.at(u), 10, QString::number(u));
    const BankSplit split = splitBank(bank, {}, "words");
    QCOMPARE(split.lists.size(), units.size());
    QSet<QString> names;
    for (const SplitList &list : split.lists) {
        // A character Windows cannot hold in a file name, or a dot or blank just before ".dat".
        static const QRegularExpression unheld("[/\\\\:*?\"<>|]|[. ]\\.dat$");
        QVERIFY2(!list.fileName.contains(unheld), qPrintable(list.fileName));
        // Names are compared case-folded, since names differing only by letter case would be one
        // file.
        names.insert(list.fileName.toCaseFolded());
    }
    QCOMPARE(names.size(), units.size());
    // "Unit 1/2" comes first and gets "Unit 1_2.dat", so the unit named "Unit 1_2" must get
    // another name.
    QCOMPARE(split.lists.first().fileName, "Unit 1_2.dat");
    QCOMPARE(split.lists.at(1).fileName, "Unit 1-2.dat");
}

void TestWordBank::listEncoding()
{
    // Shift_JIS where it holds every line, else UTF-8 with the mark.
    const QByteArray kanji = listBytes({"髙い①"});
    QCOMPARE(platform::detectEncoding(kanji), platform::TextEncoding::ShiftJis);
    QCOMPARE(platform::decodeText(kanji, platform::TextEncoding::ShiftJis).text, "髙い①\r\n");
    const QByteArray emoji = listBytes({"😀"});
    // The emoji is not in Shift_JIS, so the bytes are compared exactly against UTF-8 with the
    // mark, ending in CR LF.
    QCOMPARE(emoji, QByteArray("\xEF\xBB\xBF\xF0\x9F\x98\x80\r\n"));
}

QTEST_GUILESS_MAIN(TestWordBank)
#include "tst_word_bank.moc"
