// The main window on a word bank: the file list shows it, the teacher picks a
// unit, the draw becomes the working copy and prints; 並べ替え draws again.
#include "common/list_clicks.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "shell/main_window.h"
#include "wordlist/line_reader.h"
#include "wordlist/paths.h"

#include <QListView>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <sys/stat.h>
#include <QTemporaryDir>
#include <QtTest>

using namespace shell;
using namespace testfiles;

namespace {

const QString kBank = QStringLiteral(MIROVELA_BANKS "/three-units-of-15.csv");

QStringList workingCopyLines(const QString &folder)
{
    QStringList lines;
    for (const QByteArray &line : wordlist::splitLines(readBytes(folder + "/vela.da1")))
        lines << QString::fromUtf8(line);
    return lines;
}

}  // namespace

class TestBankWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawBecomesTheWorkingCopy();
    void cancelledChoiceLoadsNothing();
    void failedBankKeepsTheListLoadedBefore_data();
    void failedBankKeepsTheListLoadedBefore();
    void readOnlyFolderDrawsIntoTheCache();
    void listsAndBanksOfTheFolderTheWindowOpensOn();
    void lessReviewThanAskedIsSaid();
    void unicodeTextFromASpreadsheetOpensAsABank();
    void bigBankIsReadBesideTheWindow();
    void sheetFourOfABankWithoutSentences();
    void eachSheetKindKeepsItsDraw();
};

void TestBankWindow::drawBecomesTheWorkingCopy()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(kBank, dir.filePath("words.csv")));
    ScriptedServices services;
    services.bankUnitAnswer = wordlist::BankUnitChoice{"Unit 2", 3};
    services.pdfPath = dir.filePath("sheet.pdf");
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickListEntry(w.findChild<QListView *>("fileList"), "words.csv");
    QVERIFY(services.scriptedMessages.shown.isEmpty());
    QCOMPARE(services.bankUnitsOffered, (QStringList{"Unit 1", "Unit 2", "Unit 3"}));

    const QStringList first = workingCopyLines(dir.path());
    QCOMPARE(first.size(), 24);  // the list, and the empty line a load adds
    QCOMPARE(first.first(), "Unit 2");
    QCOMPARE(first.mid(3, 10).filter(QRegularExpression("^q2x")).size(), 7);
    QCOMPARE(first.mid(3, 10).filter(QRegularExpression("^q1x")).size(), 3);
    QCOMPARE(w.findChild<QPlainTextEdit *>("previewText")->toPlainText(), first.mid(0, 23).join('\n') + '\n');

    // 並べ替え draws again from the bank, not from the working copy's ten.
    QSet<QString> draws{first.mid(3, 10).join(' ')};
    for (int i = 0; i < 3; ++i) {
        w.reorder();
        const QStringList again = workingCopyLines(dir.path());
        QCOMPARE(again.first(), "Unit 2");
        QCOMPARE(again.mid(3, 10).filter(QRegularExpression("^q2x")).size(), 7);
        draws.insert(again.mid(3, 10).join(' '));
    }
    QVERIFY(draws.size() > 1);
    QVERIFY(services.scriptedMessages.shown.isEmpty());

    w.print();
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    QProcess text;
    text.start("pdftotext", {services.pdfPath, "-"});
    QVERIFY(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString &question : workingCopyLines(dir.path()).mid(3, 10))
        QVERIFY2(printed.contains(question), qPrintable(question));
}

void TestBankWindow::cancelledChoiceLoadsNothing()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(kBank, dir.filePath("words.csv")));
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickListEntry(w.findChild<QListView *>("fileList"), "words.csv");
    QCOMPARE(services.bankUnitsOffered.size(), 3);
    QVERIFY(!QFile::exists(dir.filePath("vela.da1")));
    QVERIFY(services.scriptedMessages.shown.isEmpty());
}

namespace {

QString pdfText(const QString &path)
{
    QProcess text;
    text.start("pdftotext", {path, "-"});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace

void TestBankWindow::failedBankKeepsTheListLoadedBefore_data()
{
    QTest::addColumn<QString>("bankName");
    QTest::addColumn<bool>("unreadable");   // the bank is a FIFO
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("why");
    QTest::newRow("a unit of five pairs") << "small.csv" << false << "Unit 1" << "5";
    QTest::newRow("a bank that cannot be read") << "pipe.csv" << true << "Unit 2" << "pipe.csv";
}

// A bank that cannot be drawn from leaves the window on the list loaded
// before: the preview, the status bar, the PDF's name and the print are all
// of that list.
void TestBankWindow::failedBankKeepsTheListLoadedBefore()
{
    QFETCH(QString, bankName);
    QFETCH(bool, unreadable);
    QFETCH(QString, unit);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    if (unreadable) {
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(bankName)).constData(), 0600), 0);
    } else {
        QByteArray csv = "単元,日本語,英語\n";
        for (int i = 1; i <= 5; ++i)
            csv += "Unit 1,く" + QByteArray::number(i) + ",w" + QByteArray::number(i) + "\n";
        writeBytes(dir.filePath(bankName), csv);
    }
    ScriptedServices services;
    services.bankUnitAnswer = wordlist::BankUnitChoice{unit, 0};
    services.pdfPath = dir.filePath("out.pdf");
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickListEntry(w.findChild<QListView *>("fileList"), "animals.dat");
    const QString preview = w.findChild<QPlainTextEdit *>("previewText")->toPlainText();
    QVERIFY(preview.contains("うさぎ"));

    w.loadFile(bankName);
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QVERIFY2(services.scriptedMessages.shown.first().text.contains(why),
             qPrintable(services.scriptedMessages.shown.first().text));
    QCOMPARE(w.findChild<QPlainTextEdit *>("previewText")->toPlainText(), preview);
    QCOMPARE(w.statusPanel(1), dir.filePath("animals.dat"));
    const QModelIndexList selected = w.findChild<QListView *>("fileList")->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data().toString(), QString("animals.dat"));

    services.scriptedMessages.shown.clear();
    w.print();
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    QCOMPARE(QFileInfo(services.suggestedPdf).fileName(), QString("animals.pdf"));
    QVERIFY(pdfText(services.pdfPath).contains("うさぎ"));
}

void TestBankWindow::readOnlyFolderDrawsIntoTheCache()
{
    if (runningAsRoot())
        QSKIP("root writes into any folder whatever its mode");
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QTemporaryDir dir;
    QTemporaryDir out;
    QVERIFY(QFile::copy(kBank, dir.filePath("words.csv")));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    ScriptedServices services;
    services.bankUnitAnswer = wordlist::BankUnitChoice{"Unit 3", 0};
    services.pdfPath = out.filePath("sheet.pdf");
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickListEntry(w.findChild<QListView *>("fileList"), "words.csv");
    const QStringList inFolder = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    w.print();
    const QString copies = wordlist::cacheFolderFor(dir.path());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qunsetenv("XDG_CACHE_HOME");
    for (const auto &shown : std::as_const(services.scriptedMessages.shown))
        QVERIFY2(shown.icon != platform::MessagePort::Icon::Warning, qPrintable(shown.text));
    // The teacher is told where the draw went, as for a list.
    QStringList said;
    for (const auto &shown : std::as_const(services.scriptedMessages.shown))
        said << shown.text;
    QVERIFY2(said.filter("このフォルダーには書き込めません").size() == 1, qPrintable(said.join('\n')));
    QVERIFY2(said.join('\n').contains(copies), qPrintable(said.join('\n')));
    QCOMPARE(inFolder, QStringList{"words.csv"});
    const QStringList drawn = w.findChild<QPlainTextEdit *>("previewText")->toPlainText().split('\n');
    QCOMPARE(drawn.first(), QString("Unit 3"));
    const QString printed = pdfText(services.pdfPath);
    for (const QString &question : drawn.mid(3, 10))
        QVERIFY2(printed.contains(question), qPrintable(question + " not in\n" + printed));
}

// The window opens on the current folder before it knows it lists banks too;
// the banks are there all the same, sorted with the lists, letter case
// ignored; folders, pipes and other files are not.
void TestBankWindow::listsAndBanksOfTheFolderTheWindowOpensOn()
{
    QTemporaryDir dir;
    for (const char *name : {"b.Dat", "A.txt", "words.CSV", "c.tsv", "notes.md", "sheet.pdf", ".hidden.dat", "dat"})
        writeBytes(dir.filePath(name), "x\r\n");
    QVERIFY(QDir(dir.path()).mkdir("folder.dat"));
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe.dat")).constData(), 0600), 0);
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ScriptedServices services;
    MainWindow w(services);
    QDir::setCurrent(before);
    w.setFolder(dir.path());
    auto *files = w.findChild<QListView *>("fileList");
    QTRY_COMPARE(files->model()->rowCount(files->rootIndex()), 4);  // read beside the window
    QStringList listed;
    for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row)
        listed << files->model()->index(row, 0, files->rootIndex()).data().toString();
    QCOMPARE(listed, (QStringList{"A.txt", "b.Dat", "c.tsv", "words.CSV"}));
}

// Review from the first unit has no earlier unit to come from: the ten pairs
// are the unit's, and the teacher is told.
void TestBankWindow::lessReviewThanAskedIsSaid()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(kBank, dir.filePath("words.csv")));
    ScriptedServices services;
    services.bankUnitAnswer = wordlist::BankUnitChoice{"Unit 1", 3};
    MainWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("words.csv");
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown.first().icon, platform::MessagePort::Icon::Information);
    QVERIFY2(services.scriptedMessages.shown.first().text.contains("復習"),
             qPrintable(services.scriptedMessages.shown.first().text));
    QCOMPARE(workingCopyLines(dir.path()).mid(3, 10).filter(QRegularExpression("^q1x")).size(), 10);
    QCOMPARE(w.statusPanel(1), dir.filePath("words.csv"));
}

// A spreadsheet's 「Unicode テキスト」 is saved as .txt: it opens as the
// table it is, not as a word list of mojibake.
void TestBankWindow::unicodeTextFromASpreadsheetOpensAsABank()
{
    QTemporaryDir dir;
    QString table = QStringLiteral("日本語\t英語\r\n");
    for (int i = 1; i <= 10; ++i)
        table += QStringLiteral("ど%1\tword%1\r\n").arg(i);
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : std::as_const(table))
        bytes += char(c.unicode() & 0xFF), bytes += char(c.unicode() >> 8);
    writeBytes(dir.filePath("単語.txt"), bytes);
    ScriptedServices services;
    services.bankUnitAnswer = wordlist::BankUnitChoice{};
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickListEntry(w.findChild<QListView *>("fileList"), "単語.txt");
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(services.scriptedMessages.shown.value(0).text));
    const QStringList drawn = workingCopyLines(dir.path());
    const QStringList shown = w.findChild<QPlainTextEdit *>("previewText")->toPlainText().split('\n');
    QCOMPARE(shown.mid(3, 10).filter(QRegularExpression("^ど\\d+$")).size(), 10);
    QCOMPARE(drawn.mid(13, 10).filter(QRegularExpression("^word\\d+$")).size(), 10);
}

// A big bank is read on a thread of its own: the click returns before the
// bank is read, the unit is asked for when it is, and a file clicked
// meanwhile is the one that counts.
void TestBankWindow::bigBankIsReadBesideTheWindow()
{
    QTemporaryDir dir;
    QByteArray csv = "単元,日本語,英語\n";
    for (int i = 0; i < 15000; ++i)
        csv += "Unit " + QByteArray::number(i % 3 + 1) + ",ことば" + QByteArray::number(i) + ",word"
             + QByteArray::number(i) + "\n";
    writeBytes(dir.filePath("big.csv"), csv);
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    ScriptedServices services;
    services.bankUnitAnswer = wordlist::BankUnitChoice{"Unit 2", 0};
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    auto *preview = w.findChild<QPlainTextEdit *>("previewText");
    w.loadFile("animals.dat");
    QVERIFY(preview->toPlainText().contains("うさぎ"));

    w.loadFile("big.csv");
    QCOMPARE(services.bankDialogs, 0);
    // The note that it is being read is titled as the message boxes are.
    auto *note = w.findChild<QProgressDialog *>();
    QVERIFY(note);
    QCOMPARE(note->windowTitle(), platform::programTitle());
    w.loadFile("animals.dat");  // before the bank is read
    w.loadFile("big.csv");
    QCOMPARE(services.bankDialogs, 0);
    QTRY_COMPARE_WITH_TIMEOUT(services.bankDialogs, 1, 20000);
    QCOMPARE(services.bankUnitsOffered, (QStringList{"Unit 1", "Unit 2", "Unit 3"}));
    QCOMPARE(workingCopyLines(dir.path()).first(), "Unit 2");
    QVERIFY(preview->toPlainText().startsWith("Unit 2"));
    // The read the list click left behind never asks.
    QTest::qWait(500);
    QCOMPARE(services.bankDialogs, 1);
    QVERIFY(services.scriptedMessages.shown.isEmpty());
}

// Sheet 4 of a bank that has no 例文 column: the window says so (not "0
// pairs"), and goes back to the words' sheet and its draw, so that no sheet
// 4 prints single words as sentences.
void TestBankWindow::sheetFourOfABankWithoutSentences()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(kBank, dir.filePath("words.csv")));
    ScriptedServices services;
    services.bankUnitAnswer = wordlist::BankUnitChoice{"Unit 2", 0};
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    w.findChild<QRadioButton *>("lineSheetOption")->click();
    clickListEntry(w.findChild<QListView *>("fileList"), "words.csv");
    const QStringList words = workingCopyLines(dir.path());
    const QString shownWords = w.findChild<QPlainTextEdit *>("previewText")->toPlainText();
    QCOMPARE(words.first(), "Unit 2");

    w.findChild<QRadioButton *>("sentenceSheetOption")->click();
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const QString said = services.scriptedMessages.shown.first().text;
    QVERIFY2(said.contains("例文の列 (例文/sentence) がありません") && !said.contains(" 0 "), qPrintable(said));
    QCOMPARE(w.sheet(), printing::Sheet::SingleLine);
    QVERIFY(w.findChild<QRadioButton *>("lineSheetOption")->isChecked());
    QCOMPARE(workingCopyLines(dir.path()), words);
    QCOMPARE(w.findChild<QPlainTextEdit *>("previewText")->toPlainText(), shownWords);
}

// Moving between the words' sheets and sheet 4 keeps each draw as it was
// (shuffled, printed): the sentences are drawn on their own, once, and the
// status bar says which draw is shown.
void TestBankWindow::eachSheetKindKeepsItsDraw()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_BANKS "/sentences.csv"), dir.filePath("sentences.csv")));
    ScriptedServices services;
    services.bankUnitAnswer = wordlist::BankUnitChoice{"Unit 1", 0};
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickListEntry(w.findChild<QListView *>("fileList"), "sentences.csv");
    w.reorder();
    const QStringList words = workingCopyLines(dir.path());
    QVERIFY(!words.mid(13, 10).join(' ').contains('.'));

    w.findChild<QRadioButton *>("sentenceSheetOption")->click();
    const QStringList sentences = workingCopyLines(dir.path());
    const QString shownSentences = w.findChild<QPlainTextEdit *>("previewText")->toPlainText();
    QCOMPARE(sentences.mid(13, 10).filter(QRegularExpression("[.?]$")).size(), 10);
    QVERIFY2(w.statusPanel(1).startsWith(dir.filePath("sentences.csv")) && w.statusPanel(1).contains("例文"),
             qPrintable(w.statusPanel(1)));
    QVERIFY(services.scriptedMessages.shown.isEmpty());

    w.findChild<QRadioButton *>("staffSheetOption")->click();
    QCOMPARE(workingCopyLines(dir.path()), words);
    QVERIFY2(w.statusPanel(1).contains("前に引いた語の組"), qPrintable(w.statusPanel(1)));
    w.findChild<QRadioButton *>("traceSheetOption")->click();
    QCOMPARE(workingCopyLines(dir.path()), words);
    w.findChild<QRadioButton *>("sentenceSheetOption")->click();
    QCOMPARE(workingCopyLines(dir.path()), sentences);
    QCOMPARE(w.findChild<QPlainTextEdit *>("previewText")->toPlainText(), shownSentences);

    // Another draw of the sentences keeps the words'.
    w.reorder();
    const QStringList again = workingCopyLines(dir.path());
    w.findChild<QRadioButton *>("lineSheetOption")->click();
    QCOMPARE(workingCopyLines(dir.path()), words);
    w.findChild<QRadioButton *>("sentenceSheetOption")->click();
    QCOMPARE(workingCopyLines(dir.path()), again);
    QVERIFY(services.scriptedMessages.shown.isEmpty());
}

QTEST_MAIN(TestBankWindow)
#include "tst_bank_window.moc"
