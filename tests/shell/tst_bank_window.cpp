// The main window on a word bank: the file list shows it, the teacher picks a
// unit, the draw becomes the working copy and prints; 並べ替え draws again.
#include "common/list_clicks.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "shell/main_window.h"
#include "wordlist/line_reader.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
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

QTEST_MAIN(TestBankWindow)
#include "tst_bank_window.moc"
