#pragma once

#include "job/bingo_job.h"
#include "printing/print_options.h"

#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>

class QPushButton;

namespace Ui {
class BingoDialogForm;
}

namespace window_parts {

// What the bingo dialog is asked with: the loaded list's words, or the
// bank it was drawn from with the units to start with (the teacher may
// choose others, several at once), and the paper (four cards a page only
// on A4 and B5).
struct BingoFacts
{
    job::bingo::Pool listPool;
    std::shared_ptr<const wordlist::WordBank> bank;
    QString bankTitle;
    QStringList units;
    printing::Paper paper = printing::Paper::A4;

    // The words of the list, or of those units of the bank.
    job::bingo::Pool poolOf(const QStringList &chosenUnits) const;
};

// What the teacher chose: the cards, the bank's units (none for a list),
// and whether to see them first.
struct BingoRequest
{
    job::bingo::BingoChoice choice;
    QStringList units;
    bool preview = false;
};

// ﾌｧｲﾙ > ビンゴカード...: the grid, the number of cards (1 to 60, 35 to
// start), what a cell shows, cards a page, the free centre and the caller's
// sheet; it says how many words a card needs and how many there are.
class BingoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BingoDialog(const BingoFacts &facts, QWidget *parent = nullptr);
    ~BingoDialog() override;

    job::bingo::BingoChoice choice() const;
    void setChoice(const job::bingo::BingoChoice &choice);
    // The bank's units checked, in the bank's order; empty for a list.
    QStringList chosenUnits() const;
    // Whether プレビュー rather than 印刷 closed it.
    bool previewAsked() const { return m_preview; }
    QString wordsText() const;
    bool printOffered() const;

private:
    void update();
    std::unique_ptr<Ui::BingoDialogForm> ui;
    BingoFacts m_facts;
    QPushButton *m_previewButton = nullptr;
    bool m_preview = false;
};

// The dialog, modal over owner; no value when cancelled.
std::optional<BingoRequest> askBingo(QWidget *owner, const BingoFacts &facts);

} // namespace window_parts
