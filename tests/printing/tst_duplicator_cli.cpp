// mirovela-print's options for the printing machine (--lines, --model-style,
// --model-grey, --test-page): every value at the edges of its range taken or
// refused, the refusal naming the option in the interface's language, and
// no option given printing the designed look.
#include "common/run_program.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using testfiles::Run;
using testfiles::run;

namespace {

// Copies the example list into the given folder and returns the copy's path, or an empty string
// when the copy fails. QFile::copy does not overwrite, so a second call for the same folder
// returns empty.
QString copyExampleList(const QTemporaryDir &dir)
{
    const QString list = dir.filePath("animals.dat");
    return QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), list) ? list : QString();
}

// The first page of a PDF, rendered small and grey: enough to tell the
// models' grey and the pens' widths apart.
QImage firstPage(const QString &pdf)
{
    // The output prefix is the PDF's own path, and -singlefile drops the page number, so the image
    // lands beside it as pdf + ".png". pdftoppm's default smoothing is kept. A failed render gives
    // a null image, which every caller checks.
    const Run render = run("pdftoppm", {"-r", "100", "-gray", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, pdf});
    return render.exitCode == 0 ? QImage(pdf + ".png") : QImage();
}

}  // namespace

class TestDuplicatorCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valuesTakenOrRefused_data();
    void valuesTakenOrRefused();
    void noOptionIsTheDesignedLook_data();
    void noOptionIsTheDesignedLook();
};

void TestDuplicatorCli::valuesTakenOrRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("args");
    // Empty: the sheet prints; else the usage error (exit 2) says this.
    QTest::addColumn<QString>("refusal");

    // The two ends of the range, 40 and 85, are taken, and the numbers just past them are refused
    // with the refused value quoted back.
    QTest::newRow("grey at its darkest") << "ja" << QStringList{"--model-grey", "40"} << QString();
    QTest::newRow("grey one darker") << "ja" << QStringList{"--model-grey", "39"}
                                     << "--model-grey は 40 から 85 までの数です ('39' ではなく)";
    QTest::newRow("grey at its lightest") << "ja" << QStringList{"--model-grey", "85"} << QString();
    QTest::newRow("grey one lighter") << "ja" << QStringList{"--model-grey", "86"}
                                      << "--model-grey は 40 から 85 までの数です ('86' ではなく)";
    // A trailing percent sign is taken as the same number.
    QTest::newRow("grey with a percent sign") << "ja" << QStringList{"--model-grey", "69%"} << QString();
    QTest::newRow("grey as a word") << "ja" << QStringList{"--model-grey", "dark"}
                                    << "--model-grey は 40 から 85 までの数です ('dark' ではなく)";
    // --model-grey goes only with the grey style: outline here and dots in the English rows are
    // refused, and grey is taken.
    QTest::newRow("grey for outline models")
        << "ja" << QStringList{"--model-style", "outline", "--model-grey", "50"}
        << "--model-grey は --model-style grey の手本の明るさです";
    QTest::newRow("grey for grey models") << "ja" << QStringList{"--model-style", "grey", "--model-grey", "50"}
                                          << QString();
    // Style and pen names are matched without regard to case, and gray is taken as another
    // spelling of grey.
    QTest::newRow("gray spelled the American way") << "ja" << QStringList{"--model-style", "gray"} << QString();
    QTest::newRow("styles in capitals") << "ja" << QStringList{"--model-style", "DOTS", "--lines", "Bold"}
                                        << QString();
    QTest::newRow("outline models") << "ja" << QStringList{"--model-style", "outline"} << QString();
    QTest::newRow("unknown style") << "ja" << QStringList{"--model-style", "bold"}
                                   << "--model-style は grey、outline、dots のどれかです ('bold' ではなく)";
    QTest::newRow("unknown pens") << "ja" << QStringList{"--lines", "thick"}
                                  << "--lines は fine か bold です ('thick' ではなく)";
    // valuesTakenOrRefused always appends the list file to the arguments, so this row is
    // --test-page given together with a word list.
    QTest::newRow("test page with a list") << "ja" << QStringList{"--test-page"}
                                           << "--test-page はワードリストなしで使います";
    // The same refusals in English, each naming its option.
    QTest::newRow("grey one darker, English") << "en" << QStringList{"--model-grey", "39"}
                                              << "--model-grey must be a number from 40 to 85, not '39'";
    QTest::newRow("grey for dotted models, English")
        << "en" << QStringList{"--model-style", "dots", "--model-grey", "50"}
        << "--model-grey is the lightness of --model-style grey models";
    QTest::newRow("unknown style, English") << "en" << QStringList{"--model-style", "bold"}
                                            << "--model-style must be grey, outline or dots, not 'bold'";
    QTest::newRow("unknown pens, English") << "en" << QStringList{"--lines", "thick"}
                                           << "--lines must be fine or bold, not 'thick'";
    QTest::newRow("test page with a list, English") << "en" << QStringList{"--test-page"}
                                                    << "--test-page takes no word lists";
}

void TestDuplicatorCli::valuesTakenOrRefused()
{
    QFETCH(QString, language);
    QFETCH(QStringList, args);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString list = copyExampleList(dir);
    QVERIFY(!list.isEmpty());
    const QString pdf = dir.filePath("out.pdf");
    // Every run prints sheet 3. The temporary folder is also handed to run, together with the
    // row's language.
    const Run r = run(QStringLiteral(MIROVELA_PRINT_EXE), QStringList{"--sheet", "3"} + args + QStringList{"-o", pdf, list},
                      dir.path(), {}, language);
    if (refusal.isEmpty()) {
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFile::exists(pdf));
        return;
    }
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(refusal), qPrintable(r.err));
    // An English refusal must not fall back to Japanese: the class covers CJK punctuation,
    // hiragana and katakana (U+3000 to U+30FF) and the common CJK ideographs (U+4E00 to U+9FFF).
    if (language == "en") {
        static const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
        QVERIFY2(!r.err.contains(japanese), qPrintable(r.err));
    }
    // A refused run writes nothing: neither the PDF asked for nor a file named
    // mirovela-test-page.pdf in the temporary folder.
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(!QFile::exists(dir.filePath("mirovela-test-page.pdf")));
}

void TestDuplicatorCli::noOptionIsTheDesignedLook_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("same");
    // Giving every option at the value expected by default must draw the very page printed with no
    // options. Each later row changes one option and must differ, so a comparison blind to that
    // option would fail.
    QTest::newRow("fine pens, grey models at 69 %")
        << QStringList{"--lines", "fine", "--model-style", "grey", "--model-grey", "69"} << true;
    // The comparison sees each option.
    QTest::newRow("bold pens") << QStringList{"--lines", "bold"} << false;
    QTest::newRow("grey models at 60 %") << QStringList{"--model-grey", "60"} << false;
    QTest::newRow("grey models at 70 %") << QStringList{"--model-grey", "70"} << false;
    QTest::newRow("outline models") << QStringList{"--model-style", "outline"} << false;
}

void TestDuplicatorCli::noOptionIsTheDesignedLook()
{
    QFETCH(QStringList, args);
    QFETCH(bool, same);
    // Static, so the folder, the example list in it and the plain page are made once by the first
    // row and shared by all later rows.
    static QTemporaryDir dir;
    static QImage plain;
    const QString list = dir.filePath("animals.dat");
    if (plain.isNull()) {
        QVERIFY(!copyExampleList(dir).isEmpty());
        const Run r = run(QStringLiteral(MIROVELA_PRINT_EXE), {"--sheet", "3", "-o", dir.filePath("plain.pdf"), list});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        plain = firstPage(dir.filePath("plain.pdf"));
        QVERIFY(!plain.isNull());
    }
    // Each row's PDF is named after its data tag, so the rows' PDFs and their PNG renders do not
    // overwrite each other in the shared folder.
    const QString pdf = dir.filePath(QTest::currentDataTag() + QStringLiteral(".pdf"));
    const Run r = run(QStringLiteral(MIROVELA_PRINT_EXE), QStringList{"--sheet", "3"} + args + QStringList{"-o", pdf, list});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QImage page = firstPage(pdf);
    QVERIFY(!page.isNull());
    // QImage equality compares size, format and every pixel, so same means the two 100 dpi renders
    // match exactly.
    QCOMPARE(page == plain, same);
}

QTEST_GUILESS_MAIN(TestDuplicatorCli)
#include "tst_duplicator_cli.moc"
