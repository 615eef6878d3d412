// mirovela-print speaks the interface's language: Japanese by default, English
// for an English locale, in its help, its usage errors and its messages; Qt's
// own "Usage:" line stays as it is in both.
#include "common/run_program.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using testfiles::Run;
using testfiles::run;

class TestPrintCliLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saysItInTheInterfaceLanguage_data();
    void saysItInTheInterfaceLanguage();
};

void TestPrintCliLanguage::saysItInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("says");  // on stdout for --help, else on stderr

    QTest::newRow("help, Japanese") << "ja" << QStringList{"--help"} << 0
                                    << QStringList{"Usage: mirovela-print", "すべてのリストのページを一つの",
                                                   "このヘルプを表示して終わる", "表計算ソフトの単語表"};
    QTest::newRow("help, English") << "en" << QStringList{"--help"} << 0
                                   << QStringList{"Usage: mirovela-print", "write one PDF file with every",
                                                  "show this help and exit", "spreadsheet's word bank"};
    QTest::newRow("bad paper, Japanese")
        << "ja" << QStringList{"--paper", "Letter", "x.dat"} << 2
        << QStringList{"--paper は A4、A5、B5、B6、B4、A3 のどれかです ('Letter' ではなく)",
                       "詳しくは 'mirovela-print --help' を見てください。"};
    QTest::newRow("bad paper, English")
        << "en" << QStringList{"--paper", "Letter", "x.dat"} << 2
        << QStringList{"--paper must be A4, A5, B5, B6, B4 or A3, not 'Letter'", "Try 'mirovela-print --help' for more information."};
    QTest::newRow("staff, English") << "en" << QStringList{"--staff", "2:3:2", "x.dat"} << 2
                                    << QStringList{"the middle band must be 4 to 10 mm"};
    QTest::newRow("bank misuse, English") << "en" << QStringList{"--bank", "x.csv", "--shuffle"} << 2
                                          << QStringList{"--bank already draws each form at random"};
    QTest::newRow("short list, Japanese") << "ja" << QStringList{"short.dat", "-o", "short.pdf"} << 1
                                          << QStringList{"印刷を中止しました。", "13行目がありません。このファイルは12行です"};
    QTest::newRow("short list, English") << "en" << QStringList{"short.dat", "-o", "short.pdf"} << 1
                                         << QStringList{"Printing stopped.", "line 13 is missing; the file has 12 lines"};
}

void TestPrintCliLanguage::saysItInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, says);
    QTemporaryDir dir;
    QFile list(dir.filePath("short.dat"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    for (int line = 1; line <= 12; ++line)
        list.write("line " + QByteArray::number(line) + "\r\n");
    list.close();

    const Run r = run(QStringLiteral(MIROVELA_PRINT_EXE), args, dir.path(), {}, language);
    QCOMPARE(r.exitCode, exitCode);
    const QString told = args.contains("--help") ? r.out : r.err;
    for (const QString &text : says)
        QVERIFY2(told.contains(text), qPrintable(QString("'%1' not in:\n%2").arg(text, told)));
}

QTEST_GUILESS_MAIN(TestPrintCliLanguage)
#include "tst_print_cli_language.moc"
