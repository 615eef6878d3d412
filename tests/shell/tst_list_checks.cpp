// What the main window says of the loaded list before it is printed: the
// chosen folder in full, a list of the wrong length, lines that will not fit;
// and the one question before printing such a list.
#include "common/list_clicks.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "printing/fonts.h"
#include "shell/main_window.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace testfiles;
using shell::MainWindow;

class TestListChecks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { printing::registerFontSubstitutions(); }
    void wrongLengthNoteAboveThePreview();
    void askedOnceBeforePrinting();
    void linesThatDoNotFitFollowTheOptions();
    void folderShownInFullAndNamedWhenNothingIsLoadedThere();
    void examplesPrintWithoutAQuestion();
    void sentenceSheetNamesBracesAndLongWords();
};

// The note stands in full above the preview: nothing of it is cut off, and
// the preview starts below it.
void TestListChecks::wrongLengthNoteAboveThePreview()
{
    QTemporaryDir dir;
    // A deep folder, whose path is longer than the strip is wide.
    const QString deep = dir.filePath("５年生の英語/2学期/くだものと野菜の単語/第12回のテスト");
    QVERIFY(QDir().mkpath(deep));
    writeBytes(deep + "/short.txt", joinLines(taggedLines(22), "\r\n"));
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(deep);
    w.loadFile("short.txt");
    auto *info = w.findChild<QLabel *>("listInfo");
    auto *preview = w.findChild<QPlainTextEdit *>("previewText");
    QVERIFY(info && info->isVisible());
    QCOMPARE(info->text(), QString("フォルダー：%1\n23行ではありません（22行）").arg(deep));
    QCOMPARE(w.statusPanel(1), deep + "/short.txt");
    // Every line of the text is inside the label, which is inside the window.
    QVERIFY(info->height() >= info->heightForWidth(info->width()));
    QVERIFY(w.rect().contains(QRect(info->mapTo(&w, QPoint(0, 0)), info->size())));
    QVERIFY(preview->geometry().top() > info->geometry().bottom());
    QVERIFY(preview->height() > 200);
    // A list of 23 lines takes the note away again.
    writeBytes(deep + "/full.txt", joinLines(taggedLines(23), "\r\n"));
    w.loadFile("full.txt");
    QCOMPARE(info->text(), QString("フォルダー：%1").arg(deep));
    QVERIFY(preview->geometry().top() > info->geometry().bottom());
}

void TestListChecks::askedOnceBeforePrinting()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("short.txt"), joinLines(taggedLines(22), "\r\n"));
    writeBytes(dir.filePath("full.txt"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    services.recording = std::make_shared<printing::RecordingSurface>();
    MainWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("short.txt");

    // いいえ: no print dialog, nothing printed.
    w.print();
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const auto asked = services.scriptedMessages.shown.first();
    QVERIFY(asked.question);
    QCOMPARE(asked.onEnter, platform::MessagePort::Answer::No);
    QVERIFY2(asked.text.startsWith("23行ではありません（22行）\n"), qPrintable(asked.text));
    QCOMPARE(services.printDialogs, 0);
    // はい prints; the same list then prints without asking again.
    services.scriptedMessages.nextAnswers = {true};
    w.print();
    QCOMPARE(services.printDialogs, 1);
    w.print();
    QCOMPARE(services.printDialogs, 2);
    QCOMPARE(services.scriptedMessages.shown.size(), 2);
    // Forms are asked about too.
    w.loadFile("short.txt");
    w.printForms();
    QCOMPARE(services.scriptedMessages.shown.size(), 3);
    QCOMPARE(services.formDialogs, 0);
    // A list of 23 lines is printed without a question.
    w.loadFile("full.txt");
    w.print();
    QCOMPARE(services.scriptedMessages.shown.size(), 3);
    QCOMPARE(services.printDialogs, 3);

    // A new window (the next start) has only the working copy to count:
    // its closing line end is no line of the list, so nothing is asked.
    MainWindow next(services);
    next.setFolder(dir.path());
    next.print();
    QCOMPARE(services.scriptedMessages.shown.size(), 3);
    QCOMPARE(services.printDialogs, 4);
}

void TestListChecks::linesThatDoNotFitFollowTheOptions()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(MIROVELA_TESTS_DIR "/job/fixtures/long_lines.txt", dir.filePath("long.txt")));
    ScriptedServices services;
    MainWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("long.txt");
    // Sheet 1 without answers: question ③ (the heading goes on two lines).
    QVERIFY2(w.listInfo().endsWith("\n枠に入らない行：6行目（問題③）"), qPrintable(w.listInfo()));
    // With the answers below, answer ⑩ as well; the paper does not save it.
    w.findChild<QAbstractButton *>("answersBelowOption")->click();
    w.findChild<QAbstractButton *>("a5Option")->click();
    QVERIFY2(w.listInfo().endsWith("、23行目（答え⑩）"), qPrintable(w.listInfo()));
    // Before printing the same lines are named, in the one question.
    w.print();
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QVERIFY2(services.scriptedMessages.shown.first().text.startsWith(
                 "枠に入らない行：6行目（問題③）、23行目（答え⑩）\n"),
             qPrintable(services.scriptedMessages.shown.first().text));
    QCOMPARE(services.printDialogs, 0);
}

void TestListChecks::folderShownInFullAndNamedWhenNothingIsLoadedThere()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("loaded")));
    QVERIFY(QDir().mkpath(dir.filePath("other")));
    writeBytes(dir.filePath("loaded/unit.txt"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    services.recording = std::make_shared<printing::RecordingSurface>();
    MainWindow w(services);
    w.setFolder(dir.filePath("loaded"));
    w.loadFile("unit.txt");
    w.setFolder(dir.filePath("other"));
    QCOMPARE(w.listInfo().section('\n', 0, 0), "フォルダー：" + dir.filePath("other"));
    w.print();
    QCOMPARE(services.printDialogs, 0);
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown.first().text,
             QString("フォルダー「%1」には読み込まれたワードリストがありません。\n"
                     "印刷するワードリストをファイルの一覧から選んでください。")
                 .arg(dir.filePath("other")));
    // Back in the loaded list's folder, it prints.
    w.setFolder(dir.filePath("loaded"));
    w.print();
    QCOMPARE(services.printDialogs, 1);
}

// The example lists print on sheets 1 to 3, with every answer placement,
// straight to the print dialog: their prompts of four Japanese letters reach
// over the start of sheet 1's staves, and touch nothing there. A model with
// no room beside it for a copy (fruits' "watermelon" on sheet 3) is told in
// the list's notes, and is no reason to ask: it prints whole.
void TestListChecks::examplesPrintWithoutAQuestion()
{
    QTemporaryDir dir;
    for (const char *name : {"animals.dat", "colors.txt", "fruits.txt"})
        QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/") + name, dir.filePath(name)));
    ScriptedServices services;
    services.recording = std::make_shared<printing::RecordingSurface>();
    MainWindow w(services);
    w.setFolder(dir.path());
    const QList<std::pair<const char *, QStringList>> layouts = {
        {"staffSheetOption", {"noAnswersOption", "answersBelowOption", "answerPageOption", "practicePrintOption"}},
        {"lineSheetOption", {"noAnswersOption", "answersRightOption", "answerPageOption", "practicePrintOption"}},
        {"traceSheetOption", {"noAnswersOption", "answerPageOption", "practicePrintOption"}}};
    int printed = 0;
    for (const char *name : {"animals.dat", "colors.txt", "fruits.txt"}) {
        w.loadFile(name);
        for (const auto &[sheet, placements] : layouts) {
            w.findChild<QAbstractButton *>(sheet)->click();
            for (const QString &answers : placements) {
                auto *option = w.findChild<QAbstractButton *>(answers);
                if (!option->isEnabled())
                    continue;
                option->click();
                QVERIFY2(!w.listInfo().contains("枠に入らない"), qPrintable(QString("%1 %2: %3").arg(name, sheet, w.listInfo())));
                w.print();
                ++printed;
                const QString asked =
                    services.scriptedMessages.shown.isEmpty() ? QString() : services.scriptedMessages.shown.first().text;
                QVERIFY2(asked.isEmpty(), qPrintable(QString("%1 %2 %3: %4").arg(name, sheet, answers, asked)));
                QCOMPARE(services.printDialogs, printed);
            }
        }
    }
    QVERIFY(printed >= 3 * 6);
}

// On sheet 4 the window names the sentences whose braces make no blank and
// the words wider than a staff, by their lines, as mirovela-print does; the
// other sheets print no sentences and say nothing of them.
void TestListChecks::sentenceSheetNamesBracesAndLongWords()
{
    QTemporaryDir dir;
    QByteArray list = "英語の文\r\n６年１組\r\n◆文を書きましょう。\r\n";
    for (int i = 1; i <= 10; ++i)
        list += "もんだい" + QByteArray::number(i) + "\r\n";
    const QList<QByteArray> answers{"I like {dogs/cats.", "I like dogs.", "I like apples}.", "I like {}.",
                                    "I {like {dogs}}.", "{I/We} like {dogs/cats}.",
                                    "Pneumonoultramicroscopicsilicovolcanoconiosisisisisisisis is long.",
                                    "I like {apples/bananas}.", "I like dogs.", "I like dogs."};
    for (const QByteArray &answer : answers)
        list += answer + "\r\n";
    writeBytes(dir.filePath("braces.txt"), list);
    ScriptedServices services;
    MainWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("braces.txt");
    QVERIFY2(!w.listInfo().contains("14行目"), qPrintable(w.listInfo()));
    w.findChild<QAbstractButton *>("sentenceSheetOption")->click();
    const QString info = w.listInfo();
    for (const QString line : {"14行目（{ と } の組が合いません", "16行目（{ と } の組が合いません", "17行目（{ } の中に語がありません",
                               "18行目（{ } の中に { があります", "19行目（空所は1つの文に1つです", "20行目「Pneumono"})
        QVERIFY2(info.contains(line), qPrintable(line + " not in:\n" + info));
    for (const QString line : {"15行目", "21行目", "22行目"})
        QVERIFY2(!info.contains(line), qPrintable(info));
    w.print();
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QVERIFY2(services.scriptedMessages.shown.first().text.contains("14行目"),
             qPrintable(services.scriptedMessages.shown.first().text));
    QCOMPARE(services.printDialogs, 0);
}

QTEST_MAIN(TestListChecks)
#include "tst_list_checks.moc"
