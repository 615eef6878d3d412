// Bingo cards from the main window: ﾌｧｲﾙ > ビンゴカード... asks the dialog
// (scripted here), then previews or prints the cards and the caller's sheet;
// the dialog itself offers what the words allow.
#include "common/list_clicks.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "platform/interface_language.h"
#include "platform/translated.h"
#include "shell/main_window.h"
#include "window_parts/bingo_dialog.h"
#include "wordlist/word_bank.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListView>
#include <QListWidget>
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
    // Pages are numbered from 1 to pageCount(), so index 0 of the result is page 1.
    QStringList pages;
    for (int page = 1; page <= job.pageCount(); ++page) {
        QStringList texts;
        for (const printing::RecordedOp &op : job.page(page))
            if (op.kind == printing::RecordedOp::Text)
                texts << op.text;
        // The '|' after each text lets a check match a whole entry: "No. 3|" matches card 3 but
        // not card 35, whose text is "No. 35|".
        pages << texts.join(QLatin1Char('|'));
    }
    return pages;
}

// Joins the texts of every scripted message box, one per line, so a failed QVERIFY2 shows what was
// said.
QString shownTexts(const ScriptedServices &services)
{
    QStringList texts;
    for (const auto &shown : services.scriptedMessages.shown)
        texts << shown.text;
    return texts.join('\n');
}

// Builds the answer the scripted dialog gives. The caller sheet and free centre keep BingoChoice's
// defaults, and units stays empty unless a bank's units are named.
BingoRequest request(int grid, int cards, CellMode cells, int perPage, bool preview = false, QStringList units = {})
{
    BingoRequest r;
    r.units = units;
    r.choice.deck.grid = grid;
    r.choice.deck.cards = cards;
    r.choice.cells = cells;
    r.choice.perPage = perPage;
    r.preview = preview;
    return r;
}

// Counts the words in the pool that poolOf() builds for the facts' own units, which is what the
// dialog was handed to place on cards.
int wordsOffered(const window_parts::BingoFacts &facts)
{
    return int(facts.poolOf(facts.units).words.size());
}

// The facts of a list of these words and prompts.
window_parts::BingoFacts listFacts(const QList<std::pair<QString, QString>> &pairs, printing::Paper paper)
{
    // Only listPool and paper are filled; bank and units keep their defaults.
    window_parts::BingoFacts facts;
    for (const auto &[english, japanese] : pairs)
        facts.listPool.words.append({ english, japanese });
    facts.paper = paper;
    return facts;
}

// Pair i is wi with prompt qi, so every word has a distinct, non-empty prompt and counts in every
// cell mode.
window_parts::BingoFacts listFacts(int words, printing::Paper paper)
{
    QList<std::pair<QString, QString>> pairs;
    for (int i = 1; i <= words; ++i)
        pairs.append({ QStringLiteral("w%1").arg(i), QStringLiteral("q%1").arg(i) });
    return listFacts(pairs, paper);
}

std::shared_ptr<const wordlist::WordBank> threeUnitsOf15()
{
    auto bank = std::make_shared<wordlist::WordBank>();
    QString error;
    // The bank checks depend on its three units, so a read failure stops the whole run with the
    // reader's error.
    if (!wordlist::readWordBank(QStringLiteral(MIROVELA_BANKS "/three-units-of-15.csv"), bank.get(), &error))
        qFatal("%s", qPrintable(error));
    return bank;
}

} // namespace

// QtTest runs these slots in declared order, and each slot builds its own window, services and
// temporary folder.
class TestBingoWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cardsFromTheLoadedList();
    void cardsFromTheBankUnit();
    void dialogOffersWhatTheWordsAllow();
    void dialogCombinesUnits();
    void japaneseCellsCountWordsWithTheirOwnPrompt();
    void englishMessageBoxSaysMiroVela();
};

void TestBingoWindow::cardsFromTheLoadedList()
{
    QTemporaryDir dir;
    // The 23-line tagged list with CRLF line ends is the list the later checks count from.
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
    // No bingoAnswer is scripted yet, so the dialog is cancelled: the facts were offered, but no
    // print dialog follows.
    QVERIFY(services.bingoAsked);
    // The 23-line list gives 10 words for bingo.
    QCOMPARE(wordsOffered(*services.bingoAsked), 10);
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
    // Card n is on page (n - 1) / 4: card 4 is on index 0, card 5 on index 1, and card 35 on index
    // 8.
    for (int card = 1; card <= 35; ++card)
        QVERIFY2(
            pages.at((card - 1) / 4).contains(QStringLiteral("No. %1|").arg(card)), qPrintable(QString::number(card)));
    QVERIFY(pages.first().contains("H1|") && pages.first().contains("BINGO"));
    // The caller's sheet pairs answers A14 to A23 with prompts Q4 to Q13; for example, answer 14
    // is checked as "A14|Q4".
    for (int answer = 14; answer <= 23; ++answer)
        QVERIFY(pages.last().contains(QStringLiteral("A%1|Q%2").arg(answer).arg(answer - 10)));

    // The preview shows the same pages, without the caller's sheet when left out.
    BingoRequest preview = request(3, 2, CellMode::Japanese, 1, true);
    // Two cards at one a page with no caller's sheet give exactly 2 pages. The preview does not
    // open a print dialog, so that count stays at 1.
    preview.choice.caller = false;
    services.bingoAnswer = preview;
    bingo->trigger();
    QCOMPARE(services.previews, 1);
    QCOMPARE(services.printDialogs, 1);
    QCOMPARE(services.previewed->pageCount(), 2);
    // A 3×3 card holds 9 of the 10 words, so at least one of Q4 and Q5 must appear. Finding either
    // one shows that the Japanese cells print prompts.
    QVERIFY(
        pageTexts(*services.previewed).first().contains("Q4") || pageTexts(*services.previewed).first().contains("Q5"));

    // Too few words for a 4×4: said, nothing printed.
    services.bingoAnswer = request(4, 35, CellMode::English, 1);
    bingo->trigger();
    QCOMPARE(services.printDialogs, 1);
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const QString said = services.scriptedMessages.shown.first().text;
    QVERIFY2(said.contains("16") && said.contains("10"), qPrintable(said));
    QCOMPARE(services.scriptedMessages.shown.first().caption, platform::programTitle());
}

void TestBingoWindow::cardsFromTheBankUnit()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_BANKS "/three-units-of-15.csv"), dir.filePath("words.csv")));
    ScriptedServices services;
    // Clicking a bank file asks which unit to load; this scripted answer loads Unit 2.
    services.bankUnitAnswer = wordlist::BankUnitChoice { "Unit 2", 0 };
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickListEntry(w.findChild<QListView *>("fileList"), "words.csv");
    QVERIFY(services.scriptedMessages.shown.isEmpty());
    // The whole unit, not only the ten pairs drawn.
    services.bingoAnswer = request(3, 4, CellMode::English, 2, false, { "Unit 2" });
    services.recording = std::make_shared<printing::RecordingSurface>();
    w.findChild<QAction *>("bingoAction")->trigger();
    QCOMPARE(services.bingoAsked->units, QStringList { "Unit 2" });
    QCOMPARE(wordsOffered(*services.bingoAsked), 15);
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(shownTexts(services)));
    QStringList pages = pageTexts(*services.recording);
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages.first().startsWith("Unit 2|"));
    // Every Unit 2 word on the caller's sheet starts with "a2x" after a '|', and all 15 must be
    // listed, not only the ten pairs drawn for the sheet.
    QCOMPARE(pages.last().count(QRegularExpression("\\|a2x")), 15);

    // Two units chosen in the dialog: a 5×5 of their 30 words, both called.
    services.bingoAnswer = request(5, 2, CellMode::English, 1, false, { "Unit 1", "Unit 3" });
    services.recording = std::make_shared<printing::RecordingSurface>();
    w.findChild<QAction *>("bingoAction")->trigger();
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(shownTexts(services)));
    pages = pageTexts(*services.recording);
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages.first().startsWith(QStringLiteral("Unit 1・Unit 3|")));
    QCOMPARE(pages.last().count(QRegularExpression("\\|a1x")), 15);
    QCOMPARE(pages.last().count(QRegularExpression("\\|a3x")), 15);
    QCOMPARE(pages.last().count(QRegularExpression("\\|a2x")), 0);
}

void TestBingoWindow::dialogOffersWhatTheWordsAllow()
{
    {
        // Ten words on A5: a 3×3, two cards a page at most.
        window_parts::BingoDialog dialog(listFacts(10, printing::Paper::A5));
        auto *grid = dialog.findChild<QComboBox *>("gridChoice");
        auto *perPage = dialog.findChild<QComboBox *>("perPageChoice");
        auto *free = dialog.findChild<QCheckBox *>("freeCentre");
        auto *print = dialog.findChild<QDialogButtonBox *>("buttons")->button(QDialogButtonBox::Ok);
        // Index 0 is the 3×3. The third per-page item stays disabled for this paper, and the free
        // centre is disabled at 3×3.
        QCOMPARE(grid->currentIndex(), 0);
        QCOMPARE(dialog.findChild<QSpinBox *>("cardCount")->value(), 35);
        QCOMPARE(dialog.findChild<QSpinBox *>("cardCount")->maximum(), 60);
        QVERIFY(!qobject_cast<QStandardItemModel *>(perPage->model())->item(2)->isEnabled());
        QVERIFY(print->isEnabled());
        QVERIFY(!free->isEnabled());
        // Index 2 is the 5×5. With the free centre it needs 24 words, so 10 words disable
        // printing; turning the free centre off raises the need to 25.
        grid->setCurrentIndex(2);
        QVERIFY(!print->isEnabled());
        QVERIFY(free->isEnabled());
        QVERIFY2(
            dialog.wordsText().contains("24") && dialog.wordsText().contains("10"), qPrintable(dialog.wordsText()));
        free->setChecked(false);
        QVERIFY(dialog.wordsText().contains("25"));
    }
    {
        window_parts::BingoDialog dialog(listFacts(30, printing::Paper::B5));
        // With 30 words the dialog starts at the 5×5.
        QCOMPARE(dialog.findChild<QComboBox *>("gridChoice")->currentIndex(), 2);
        job::bingo::BingoChoice choice;
        choice.deck.grid = 4;
        choice.deck.cards = 60;
        choice.deck.freeCentre = false;
        choice.cells = CellMode::Write;
        choice.perPage = 4;
        choice.caller = false;
        // setChoice() followed by choice() must give back every field as it was set.
        dialog.setChoice(choice);
        const job::bingo::BingoChoice read = dialog.choice();
        QCOMPARE(read.deck.grid, 4);
        QCOMPARE(read.deck.cards, 60);
        QCOMPARE(read.cells, CellMode::Write);
        QCOMPARE(read.perPage, 4);
        QCOMPARE(read.caller, false);
        // プレビュー closes it asking for the preview.
        QPushButton *preview = nullptr;
        // The preview is the only ActionRole button checked for. Clicking it accepts the dialog
        // and sets previewAsked().
        for (QAbstractButton *button : dialog.findChild<QDialogButtonBox *>("buttons")->buttons())
            if (dialog.findChild<QDialogButtonBox *>("buttons")->buttonRole(button) == QDialogButtonBox::ActionRole)
                preview = qobject_cast<QPushButton *>(button);
        QVERIFY(preview);
        preview->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.previewAsked());
    }
}

void TestBingoWindow::dialogCombinesUnits()
{
    window_parts::BingoFacts facts;
    facts.bank = threeUnitsOf15();
    facts.bankTitle = "words";
    facts.units = QStringList { "Unit 2" };
    window_parts::BingoDialog dialog(facts);
    auto *units = dialog.findChild<QListWidget *>("unitList");
    auto *grid = dialog.findChild<QComboBox *>("gridChoice");
    auto *print = dialog.findChild<QDialogButtonBox *>("buttons")->button(QDialogButtonBox::Ok);
    // With a bank, the unit list is shown with one item per unit, and the facts' unit starts
    // checked.
    QVERIFY(!units->isHidden());
    QCOMPARE(units->count(), 3);
    QCOMPARE(dialog.chosenUnits(), QStringList { "Unit 2" });
    // Fifteen words: a 4×4 is the largest, and a 5×5 asks for more units.
    QCOMPARE(grid->currentIndex(), 0);
    // A 5×5 needs more than Unit 2's 15 words, so printing is disabled. The advice is to add
    // units, not to load a bank.
    grid->setCurrentIndex(2);
    QVERIFY(!print->isEnabled());
    QVERIFY2(dialog.wordsText().contains("単元を増やして"), qPrintable(dialog.wordsText()));
    QVERIFY2(!dialog.wordsText().contains("読み込むと"), qPrintable(dialog.wordsText()));
    // Checking Unit 1 keeps the bank's order in chosenUnits(), and 30 words let the 5×5 print.
    units->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(dialog.chosenUnits(), QStringList({ "Unit 1", "Unit 2" }));
    QVERIFY(print->isEnabled());
    QVERIFY2(dialog.wordsText().contains("30"), qPrintable(dialog.wordsText()));
    // No unit: nothing to print.
    units->item(0)->setCheckState(Qt::Unchecked);
    units->item(1)->setCheckState(Qt::Unchecked);
    // With no unit checked there are no words, so even a 3×3 cannot print.
    grid->setCurrentIndex(0);
    QVERIFY(!print->isEnabled());

    // A list has no units to choose; its advice is a bank's units.
    window_parts::BingoDialog forList(listFacts(10, printing::Paper::A4));
    QVERIFY(forList.findChild<QListWidget *>("unitList")->isHidden());
    QVERIFY(forList.chosenUnits().isEmpty());
    forList.findChild<QComboBox *>("gridChoice")->setCurrentIndex(1);
    QVERIFY2(forList.wordsText().contains("単語表の単元を読み込むと"), qPrintable(forList.wordsText()));
}

// Japanese cells count only words with a prompt of their own: the dialog
// offers what they allow, and the cards never show an empty cell or one
// prompt for two words.
void TestBingoWindow::japaneseCellsCountWordsWithTheirOwnPrompt()
{
    // There are 12 pairs: 9 with their own prompt, two sharing 大きい, and one with an empty prompt.
    QList<std::pair<QString, QString>> pairs;
    for (int i = 1; i <= 9; ++i)
        pairs.append({ QStringLiteral("w%1").arg(i), QStringLiteral("q%1").arg(i) });
    pairs.append({ QStringLiteral("big"), QStringLiteral("大きい") });
    pairs.append({ QStringLiteral("large"), QStringLiteral("大きい") });
    pairs.append({ QStringLiteral("ok"), QString() });
    window_parts::BingoDialog dialog(listFacts(pairs, printing::Paper::A4));
    auto *cells = dialog.findChild<QComboBox *>("cellsChoice");
    auto *print = dialog.findChild<QDialogButtonBox *>("buttons")->button(QDialogButtonBox::Ok);
    dialog.findChild<QComboBox *>("gridChoice")->setCurrentIndex(0);
    QVERIFY2(dialog.wordsText().contains("12"), qPrintable(dialog.wordsText()));
    // This relies on the combo's item order matching CellMode. In Japanese cells the count drops
    // from 12 to 10: one word of the shared pair and the word without a prompt are left out. That
    // still covers the 9 cells of a 3×3.
    cells->setCurrentIndex(int(CellMode::Japanese));
    QVERIFY2(dialog.wordsText().contains("10"), qPrintable(dialog.wordsText()));
    QVERIFY(print->isEnabled());
    QVERIFY2(dialog.wordsText().contains("日本語が同じ"), qPrintable(dialog.wordsText()));
}

// Message boxes of bingo are captioned as every other in the interface's
// language: "Miro-VELA" in English.
void TestBingoWindow::englishMessageBoxSaysMiroVela()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    // English is installed before the window is built, so the window takes its texts from it.
    platform::installInterfaceLanguage(platform::InterfaceLanguage::English);
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickListEntry(w.findChild<QListView *>("fileList"), "unit1.dat");
    services.bingoAnswer = request(4, 35, CellMode::English, 1);
    w.findChild<QAction *>("bingoAction")->trigger();
    // Japanese is restored before the checks, because a failing QCOMPARE returns early and would
    // otherwise leave English installed for later slots.
    platform::installInterfaceLanguage(platform::InterfaceLanguage::Japanese);
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown.first().caption, QStringLiteral("Miro-VELA"));
    QVERIFY2(!services.scriptedMessages.shown.first().text.contains(QStringLiteral("語")),
        qPrintable(services.scriptedMessages.shown.first().text));
}

// QTEST_MAIN creates the QApplication that the windows and dialogs need and runs every slot.
QTEST_MAIN(TestBingoWindow)
#include "tst_bingo_window.moc"
