/*
 * Sets up the bingo print dialog and turns its controls into a BingoChoice. Each change of grid,
 * cell mode, free centre or checked unit runs update(): it rebuilds the pool through
 * BingoFacts::poolOf, filters it by cell mode with playablePool, and compares the words left with
 * what one card needs to word the count and enable 印刷 and プレビュー. The preview button sets a flag
 * before accepting, so askBingo returns it with the choice and the checked units.
 */
#include "window_parts/bingo_dialog.h"

#include "layouts/bingo_deck.h"
#include "ui_bingo_dialog.h"
#include "window_parts/window_fit.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>

namespace window_parts {

using job::bingo::CellMode;

namespace {

// Cards a page by perPageChoice index: 0 gives 1, 1 gives 2, 2 gives 4; choice() clamps the index
// into 0..2 and setChoice maps the other way.
constexpr int kPerPage[] = { 1, 2, 4 };

} // namespace

job::bingo::Pool BingoFacts::poolOf(const QStringList &chosenUnits) const
{
    // Without a bank, the loaded list's pool is returned unchanged and chosenUnits is ignored.
    if (!bank)
        return listPool;
    job::bingo::Pool pool;
    QString error;
    // A bank of one unit, or every unit chosen, plays with all its words
    // under the bank's name rather than a row of unit names.
    const bool whole = bank->units().size() <= 1 || chosenUnits.size() >= bank->units().size();
    // With five units and two checked, those two are passed; with all five checked, an empty list
    // asks for the whole bank.
    const QStringList units = whole ? QStringList() : chosenUnits;
    // The units offered are the bank's own, so none can be missing from it.
    if (whole || !units.isEmpty())
        job::bingo::poolFromBank(*bank, units, bankTitle, &pool, &error);
    // The source is set here after the call, whatever poolFromBank left in it.
    pool.source = whole ? job::bingo::Pool::Source::WholeBank : job::bingo::Pool::Source::BankUnits;
    return pool;
}

BingoDialog::BingoDialog(const BingoFacts &facts, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::BingoDialogForm>())
    , m_facts(facts)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    pressButtonsOnEnter(this);
    keepOnScreen(this);
    ui->cardCount->setRange(layouts::bingo::kMinCards, layouts::bingo::kMaxCards);
    ui->cardCount->setValue(layouts::bingo::kDefaultCards);
    ui->gridChoice->setCurrentIndex(2);
    // Four cards to an A5 or B6 page would be too small to play on.
    if (layouts::bingo::maxCardsPerPage(facts.paper) < 4)
        if (auto *model = qobject_cast<QStandardItemModel *>(ui->perPageChoice->model()))
            model->item(2)->setEnabled(false);
    ui->buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("BingoDialog", "印刷(&P)..."));
    ui->buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("BingoDialog", "キャンセル"));
    m_previewButton = ui->buttons->addButton(
        QCoreApplication::translate("BingoDialog", "プレビュー(&V)"), QDialogButtonBox::ActionRole);
    connect(m_previewButton, &QPushButton::clicked, this, [this] {
        // Set before accept(), so previewAsked() reads true once exec() returns.
        m_preview = true;
        accept();
    });
    // A bank's units, those of the loaded list checked: any of them may be
    // played together.
    const bool units = facts.bank && facts.bank->units().size() > 1;
    ui->unitsLabel->setVisible(units);
    ui->unitList->setVisible(units);
    if (units) {
        for (const QString &unit : facts.bank->units()) {
            auto *item = new QListWidgetItem(unit, ui->unitList);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(facts.units.contains(unit) ? Qt::Checked : Qt::Unchecked);
        }
        // At most six rows show, plus six pixels; longer lists scroll.
        ui->unitList->setMaximumHeight(ui->unitList->sizeHintForRow(0) * qMin(6, ui->unitList->count()) + 6);
        connect(ui->unitList, &QListWidget::itemChanged, this, &BingoDialog::update);
    }
    connect(ui->gridChoice, &QComboBox::currentIndexChanged, this, &BingoDialog::update);
    connect(ui->cellsChoice, &QComboBox::currentIndexChanged, this, &BingoDialog::update);
    connect(ui->freeCentre, &QCheckBox::toggled, this, &BingoDialog::update);
    // A grid the words cannot fill starts as the largest they can.
    for (int index = 2; index >= 0; --index) {
        ui->gridChoice->setCurrentIndex(index);
        if (printOffered())
            break;
    }
    update();
}

BingoDialog::~BingoDialog() = default;

job::bingo::BingoChoice BingoDialog::choice() const
{
    job::bingo::BingoChoice choice;
    // The combo's index counts grids upward from kMinGrid.
    choice.deck.grid = layouts::bingo::kMinGrid + ui->gridChoice->currentIndex();
    choice.deck.cards = ui->cardCount->value();
    choice.deck.freeCentre = ui->freeCentre->isChecked();
    // The cell combo's entries are taken to follow CellMode's order.
    choice.cells = CellMode(ui->cellsChoice->currentIndex());
    choice.perPage = kPerPage[qBound(0, ui->perPageChoice->currentIndex(), 2)];
    choice.caller = ui->callerSheet->isChecked();
    return choice;
}

void BingoDialog::setChoice(const job::bingo::BingoChoice &choice)
{
    ui->gridChoice->setCurrentIndex(choice.deck.grid - layouts::bingo::kMinGrid);
    ui->cardCount->setValue(choice.deck.cards);
    ui->freeCentre->setChecked(choice.deck.freeCentre);
    ui->cellsChoice->setCurrentIndex(int(choice.cells));
    const int perPage = qMin(choice.perPage, layouts::bingo::maxCardsPerPage(m_facts.paper));
    // A stored 4 on paper that holds only 2 becomes 2 through qMin, then index 1.
    ui->perPageChoice->setCurrentIndex(perPage == 4 ? 2 : perPage - 1);
    ui->callerSheet->setChecked(choice.caller);
    // One refresh once every control holds the stored values, including the card count and caller
    // sheet, which are not connected to update().
    update();
}

QStringList BingoDialog::chosenUnits() const
{
    QStringList units;
    // Hidden for a list or a bank with one unit, so no units are returned.
    if (ui->unitList->isHidden())
        return units;
    for (int i = 0; i < ui->unitList->count(); ++i)
        if (ui->unitList->item(i)->checkState() == Qt::Checked)
            units << ui->unitList->item(i)->text();
    return units;
}

QString BingoDialog::wordsText() const
{
    return ui->wordsLabel->text();
}

bool BingoDialog::printOffered() const
{
    const job::bingo::BingoChoice current = choice();
    const job::bingo::Pool pool = job::bingo::playablePool(m_facts.poolOf(chosenUnits()), current.cells);
    // Counts only the words playablePool keeps for the chosen cell mode, not the raw pool.
    return pool.words.size() >= layouts::bingo::wordsPerCard(current.deck);
}

void BingoDialog::update()
{
    const job::bingo::BingoChoice current = choice();
    // The free centre applies only to the five-by-five grid.
    ui->freeCentre->setEnabled(current.deck.grid == 5);
    const int needed = layouts::bingo::wordsPerCard(current.deck);
    const job::bingo::Pool pool = m_facts.poolOf(chosenUnits());
    const int words = int(job::bingo::playablePool(pool, current.cells).words.size());
    QString text;
    if (words >= needed) {
        text = QCoreApplication::translate("BingoDialog", "単語は %1 語あります（1枚のカードに %2 語）。")
                   .arg(words)
                   .arg(needed);
    } else {
        text = QCoreApplication::translate(
            "BingoDialog", "単語が足りません：1枚のカードに %1 語が要りますが、%2 語しかありません。")
                   .arg(needed)
                   .arg(words);
        // The hint depends on where the words came from: load a bank unit, check more units, or
        // pick a smaller grid.
        switch (pool.source) {
        case job::bingo::Pool::Source::Lists:
            text += QCoreApplication::translate("BingoDialog", "単語表の単元を読み込むと、多くの単語が使えます。");
            break;
        case job::bingo::Pool::Source::BankUnits:
            text += QCoreApplication::translate("BingoDialog", "単元を増やしてください。");
            break;
        case job::bingo::Pool::Source::WholeBank:
            text += QCoreApplication::translate("BingoDialog", "マスの少ないカードを選んでください。");
            break;
        }
    }
    // When filtering dropped any words, a second line says which kinds are not used.
    if (words < pool.words.size())
        text += QLatin1Char('\n')
            + QCoreApplication::translate(
                "BingoDialog", "日本語のない単語と、ほかの単語と日本語が同じ単語は使いません。");
    ui->wordsLabel->setText(text);
    ui->buttons->button(QDialogButtonBox::Ok)->setEnabled(printOffered());
    m_previewButton->setEnabled(printOffered());
}

std::optional<BingoRequest> askBingo(QWidget *owner, const BingoFacts &facts)
{
    BingoDialog dialog(facts, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The units and the preview flag are read while the dialog still exists, before it leaves
    // scope.
    return BingoRequest { dialog.choice(), dialog.chosenUnits(), dialog.previewAsked() };
}

} // namespace window_parts
