// Bingo cards from the main window: ﾌｧｲﾙ > ビンゴカード... asks the dialog
// (scripted here), then previews or prints the cards and the caller's sheet;
// the dialog itself offers what the words allow.
#include "common/list_clicks.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "shell/main_window.h"
#include "window_parts/bingo_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace shell;
using namespace testfiles;
using job::bingo::CellMode;
using window_parts::BingoRequest;

namespace {

// What each page of a recording says, its texts joined.
QStringList pageTexts(const printing::RecordingSurface &job)
{
    QStringList pages;
    for (int page = 1; page <= job.pageCount(); ++page) {
        QStringList texts;
        for (const printing::RecordedOp &op : job.page(page))
            if (op.kind == printing::RecordedOp::Text)
                texts << op.text;
        pages << texts.join(QLatin1Char('|'));
    }
    return pages;
}

QString shownTexts(const ScriptedServices &services)
{
    QStringList texts;
    for (const auto &shown : services.scriptedMessages.shown)
        texts << shown.text;
    return texts.join('\n');
}

BingoRequest request(int grid, int cards, CellMode cells, int perPage, bool preview = false)
{
    BingoRequest r;
    r.choice.deck.grid = grid;
    r.choice.deck.cards = cards;
    r.choice.cells = cells;
    r.choice.perPage = perPage;
    r.preview = preview;
    return r;
}

} // namespace

class TestBingoWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cardsFromTheLoadedList();
    void cardsFromTheBankUnit();
    void dialogOffersWhatTheWordsAllow();
};

void TestBingoWindow::cardsFromTheLoadedList()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickListEntry(w.findChild<QListView *>("fileList"), "unit1.dat");
    QAction *bingo = w.findChild<QAction *>("bingoAction");
    QVERIFY(bingo);

    // Cancelled: nothing more is asked.
    bingo->trigger();
    QVERIFY(services.bingoAsked);
    QCOMPARE(services.bingoAsked->words, 10);
    QCOMPARE(services.bingoAsked->paper, printing::Paper::A4);
    QCOMPARE(services.printDialogs, 0);

    // Printed: nine pages of four cards, then the caller's sheet.
    services.bingoAnswer = request(3, 35, CellMode::English, 4);
    services.recording = std::make_shared<printing::RecordingSurface>();
    bingo->trigger();
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(shownTexts(services)));
    QCOMPARE(services.printDialogs, 1);
    QCOMPARE(services.suggestedPdf, dir.filePath("unit1-bingo.pdf"));
    const QStringList pages = pageTexts(*services.recording);
    QCOMPARE(pages.size(), 10);
    for (int card = 1; card <= 35; ++card)
        QVERIFY2(
            pages.at((card - 1) / 4).contains(QStringLiteral("No. %1|").arg(card)), qPrintable(QString::number(card)));
    QVERIFY(pages.first().contains("H1|") && pages.first().contains("BINGO"));
    for (int answer = 14; answer <= 23; ++answer)
        QVERIFY(pages.last().contains(QStringLiteral("A%1|Q%2").arg(answer).arg(answer - 10)));

    // The preview shows the same pages, without the caller's sheet when left out.
    BingoRequest preview = request(3, 2, CellMode::Japanese, 1, true);
    preview.choice.caller = false;
    services.bingoAnswer = preview;
    bingo->trigger();
    QCOMPARE(services.previews, 1);
    QCOMPARE(services.printDialogs, 1);
    QCOMPARE(services.previewed->pageCount(), 2);
    QVERIFY(
        pageTexts(*services.previewed).first().contains("Q4") || pageTexts(*services.previewed).first().contains("Q5"));

    // Too few words for a 4×4: said, nothing printed.
    services.bingoAnswer = request(4, 35, CellMode::English, 1);
    bingo->trigger();
    QCOMPARE(services.printDialogs, 1);
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const QString said = services.scriptedMessages.shown.first().text;
    QVERIFY2(said.contains("16") && said.contains("10"), qPrintable(said));
}

void TestBingoWindow::cardsFromTheBankUnit()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_BANKS "/three-units-of-15.csv"), dir.filePath("words.csv")));
    ScriptedServices services;
    services.bankUnitAnswer = wordlist::BankUnitChoice { "Unit 2", 0 };
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickListEntry(w.findChild<QListView *>("fileList"), "words.csv");
    QVERIFY(services.scriptedMessages.shown.isEmpty());
    // The whole unit, not only the ten pairs drawn.
    services.bingoAnswer = request(3, 4, CellMode::English, 2);
    services.recording = std::make_shared<printing::RecordingSurface>();
    w.findChild<QAction *>("bingoAction")->trigger();
    QCOMPARE(services.bingoAsked->words, 15);
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(shownTexts(services)));
    const QStringList pages = pageTexts(*services.recording);
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages.first().startsWith("Unit 2|"));
    QCOMPARE(pages.last().count(QRegularExpression("\\|a2x")), 15);
}

void TestBingoWindow::dialogOffersWhatTheWordsAllow()
{
    {
        // Ten words on A5: a 3×3, two cards a page at most.
        window_parts::BingoDialog dialog({ 10, printing::Paper::A5 });
        auto *grid = dialog.findChild<QComboBox *>("gridChoice");
        auto *perPage = dialog.findChild<QComboBox *>("perPageChoice");
        auto *free = dialog.findChild<QCheckBox *>("freeCentre");
        auto *print = dialog.findChild<QDialogButtonBox *>("buttons")->button(QDialogButtonBox::Ok);
        QCOMPARE(grid->currentIndex(), 0);
        QCOMPARE(dialog.findChild<QSpinBox *>("cardCount")->value(), 35);
        QCOMPARE(dialog.findChild<QSpinBox *>("cardCount")->maximum(), 60);
        QVERIFY(!qobject_cast<QStandardItemModel *>(perPage->model())->item(2)->isEnabled());
        QVERIFY(print->isEnabled());
        QVERIFY(!free->isEnabled());
        grid->setCurrentIndex(2);
        QVERIFY(!print->isEnabled());
        QVERIFY(free->isEnabled());
        QVERIFY2(
            dialog.wordsText().contains("24") && dialog.wordsText().contains("10"), qPrintable(dialog.wordsText()));
        free->setChecked(false);
        QVERIFY(dialog.wordsText().contains("25"));
    }
    {
        window_parts::BingoDialog dialog({ 30, printing::Paper::B5 });
        QCOMPARE(dialog.findChild<QComboBox *>("gridChoice")->currentIndex(), 2);
        job::bingo::BingoChoice choice;
        choice.deck.grid = 4;
        choice.deck.cards = 60;
        choice.deck.freeCentre = false;
        choice.cells = CellMode::Write;
        choice.perPage = 4;
        choice.caller = false;
        dialog.setChoice(choice);
        const job::bingo::BingoChoice read = dialog.choice();
        QCOMPARE(read.deck.grid, 4);
        QCOMPARE(read.deck.cards, 60);
        QCOMPARE(read.cells, CellMode::Write);
        QCOMPARE(read.perPage, 4);
        QCOMPARE(read.caller, false);
        // プレビュー closes it asking for the preview.
        QPushButton *preview = nullptr;
        for (QAbstractButton *button : dialog.findChild<QDialogButtonBox *>("buttons")->buttons())
            if (dialog.findChild<QDialogButtonBox *>("buttons")->buttonRole(button) == QDialogButtonBox::ActionRole)
                preview = qobject_cast<QPushButton *>(button);
        QVERIFY(preview);
        preview->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.previewAsked());
    }
}

QTEST_MAIN(TestBingoWindow)
#include "tst_bingo_window.moc"
