// Word banks: the CSV records, the bank files teachers save from their
// spreadsheets, the draws and the lists cut from a bank.
#include "wordlist/bank_draw.h"
#include "wordlist/bank_split.h"
#include "wordlist/csv_records.h"
#include "wordlist/line_reader.h"
#include "wordlist/word_bank.h"

#include <QFile>
#include <QSet>
#include <QtTest>

using namespace wordlist;

namespace {

const QString kBanks = QStringLiteral(MIROVELA_BANKS);

QStringList shown(const QList<CsvRecord> &records)
{
    QStringList out;
    for (const CsvRecord &r : records)
        out << QStringLiteral("%1%2[%3]").arg(r.row).arg(r.unclosedQuote ? "!" : "").arg(r.fields.join('|'));
    return out;
}

QStringList shown(const QList<BankPair> &pairs)
{
    QStringList out;
    for (const BankPair &p : pairs)
        out << QStringLiteral("%1 %2: %3 = %4").arg(p.row).arg(p.unit, p.prompt, p.answer);
    return out;
}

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
    platform::LineDecoder decoder(platform::detectEncoding(bytes));
    for (const QByteArray &line : splitLines(bytes))
        lines << decoder.decode(line).text;
    return lines;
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
    void missingFileIsNamed();
    void drawsUnitAndReview();
    void sameSeedSameDraw();
    void tooFewPairsSaysHowMany_data();
    void tooFewPairsSaysHowMany();
    void splitsEveryUnit();
    void listEncoding();
};

void TestWordBank::csvRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("plain") << "a,b,c" << QStringList{"1[a|b|c]"};
    QTest::newRow("CR LF, LF and CR ends") << "a,b\r\nc,d\ne,f\rg,h\r\n"
                                           << QStringList{"1[a|b]", "2[c|d]", "3[e|f]", "4[g|h]"};
    QTest::newRow("empty fields") << ",a,,\n" << QStringList{"1[|a||]"};
    QTest::newRow("empty lines are rows") << "a\n\r\n\nb" << QStringList{"1[a]", "2[]", "3[]", "4[b]"};
    QTest::newRow("quoted separator") << "\"a,b\",c" << QStringList{"1[a,b|c]"};
    QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\",\"\"\"\"" << QStringList{"1[say \"hi\"|\"]"};
    QTest::newRow("empty quoted field") << "\"\",x" << QStringList{"1[|x]"};
    QTest::newRow("line breaks inside quotes are one row") << "\"a\r\nb\rc\",d\ne,f"
                                                            << QStringList{"1[a\nb\nc|d]", "2[e|f]"};
    QTest::newRow("quote inside a plain field is text") << "it\"s,x" << QStringList{"1[it\"s|x]"};
    QTest::newRow("text after a closing quote is kept") << "\"ab\"c,x" << QStringList{"1[abc|x]"};
    QTest::newRow("quoted field at the end of a CR line") << "\"a\"\r\"b\"" << QStringList{"1[a]", "2[b]"};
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
    QTest::newRow("tabs, two columns") << "tabs.tsv" << QStringList{"1 : あか = red", "2 : あお = blue"}
                                       << QStringList{""} << QString();
    QTest::newRow("bad rows named, good ones kept")
        << "bad-rows.csv" << QStringList{"2 1: いぬ = dog", "7 1: さる = monkey"} << QStringList{"1"}
        << QString("3 行目: 列が1つしかありません (区切りは , ; タブのどれかです)\n4 行目: 英語が空です\n"
                   "6 行目: 日本語が空です\n8 行目: 引用符 (\") が閉じられていません");
}

void TestWordBank::bankFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, units);
    QFETCH(QString, problems);
    const WordBank bank = bankFile(file);
    QCOMPARE(shown(bank.pairs), pairs);
    QCOMPARE(bank.units, units);
    QCOMPARE(bankProblemsNote(bank), problems);
}

void TestWordBank::missingFileIsNamed()
{
    WordBank bank;
    QString error;
    QVERIFY(!readWordBank(kBanks + "/none.csv", &bank, &error));
    QVERIFY2(error.contains(kBanks + "/none.csv"), qPrintable(error));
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
        QCOMPARE(lines.size(), 23);
        QCOMPARE(lines.mid(0, 3), (QStringList{"Unit 3", "6年1組", ""}));
        int ofUnit = 0, ofEarlier = 0;
        for (int k = 0; k < 10; ++k) {
            const QString q = lines.at(3 + k);
            QCOMPARE(lines.at(13 + k), "a" + q.mid(1));  // each answer with its question
            ofUnit += q.startsWith("q3x");
            ofEarlier += q.startsWith("q1x") || q.startsWith("q2x");
        }
        QCOMPARE(ofUnit, 7);
        QCOMPARE(ofEarlier, 3);
        QCOMPARE(QSet<QString>(lines.begin() + 3, lines.begin() + 13).size(), 10);
        orders.insert(lines.join('\n'));
    }
    QCOMPARE(orders.size(), 4);

    // Review of Unit 2 alone comes from Unit 1, never from Unit 3.
    choice.units = {"Unit 2"};
    choice.review = 10;
    choice.forms = 1;
    const QStringList lines = linesOf(drawFromBank(bank, choice).forms.value(0));
    QCOMPARE(lines.size(), 23);
    for (int k = 3; k < 13; ++k)
        QVERIFY2(lines.at(k).startsWith("q1x"), qPrintable(lines.at(k)));
}

void TestWordBank::sameSeedSameDraw()
{
    const WordBank bank = bankFile("three-units-of-15.csv");
    BankDrawChoice choice;
    choice.units = {"Unit 2", "Unit 3"};  // a term test: one heading for both
    choice.forms = 3;
    choice.seed = 2024;
    const BankDraw first = drawFromBank(bank, choice);
    QCOMPARE(drawFromBank(bank, choice).forms, first.forms);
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
    QTest::newRow("review beyond the first unit") << "three-units-of-15.csv" << QStringList{"Unit 1"} << 1
                                                  << "前の単元の語が 0 組しかありません (復習に 1 組いります)";
    QTest::newRow("no such unit") << "three-units-of-15.csv" << QStringList{"Unit 9"} << 0
                                  << "単元「Unit 9」はありません (この表の単元: Unit 1、Unit 2、Unit 3)";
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
    QVERIFY(draw.forms.isEmpty());
}

void TestWordBank::splitsEveryUnit()
{
    WordBank bank = bankFile("three-units-of-15.csv");
    bank.pairs.append({"q3x01", "a3x01", "../Unit 3", 99});  // a name that must not climb out
    bank.units.append("../Unit 3");
    const QList<SplitList> lists = splitBank(bank, {"5年"}, "words");
    QStringList titles, files;
    for (const SplitList &list : lists) {
        titles << list.title;
        files << list.fileName;
    }
    QCOMPARE(titles, (QStringList{"Unit 1 (1)", "Unit 1 (2)", "Unit 2 (1)", "Unit 2 (2)", "Unit 3 (1)", "Unit 3 (2)",
                                  "../Unit 3"}));
    QCOMPARE(files.last(), "_Unit 3.dat");
    const QStringList second = linesOf(lists.at(1).bytes);
    QCOMPARE(second.size(), 23);
    QCOMPARE(second.mid(0, 5), (QStringList{"Unit 1 (2)", "5年", "", "q1x11", "q1x12"}));
    QCOMPARE(second.at(8), "");  // five pairs, five empty places
    QCOMPARE(second.at(13), "a1x11");
    QCOMPARE(lists.at(1).pairs, 5);
    QCOMPARE(linesOf(lists.at(0).bytes).at(22), "a1x10");
}

void TestWordBank::listEncoding()
{
    // Shift_JIS where it holds every line, else UTF-8 with the mark.
    const QByteArray kanji = listBytes({"髙い①"});
    QCOMPARE(platform::detectEncoding(kanji), platform::TextEncoding::ShiftJis);
    QCOMPARE(platform::decodeText(kanji, platform::TextEncoding::ShiftJis).text, "髙い①\r\n");
    const QByteArray emoji = listBytes({"😀"});
    QCOMPARE(emoji, QByteArray("\xEF\xBB\xBF\xF0\x9F\x98\x80\r\n"));
}

QTEST_GUILESS_MAIN(TestWordBank)
#include "tst_word_bank.moc"
