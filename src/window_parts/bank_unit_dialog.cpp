/*
 * Builds a modal form listing a word bank's units, each with its pair count, plus a spin box for
 * how many pairs review earlier units; askBankUnit runs it and, on OK, reads back the chosen unit
 * and the review count.
 */
#include "window_parts/bank_unit_dialog.h"

#include "wordlist/reordering.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace window_parts {

BankUnitDialog::BankUnitDialog(const wordlist::WordBank &bank, QWidget *parent)
    : QDialog(parent), m_units(new QComboBox(this)), m_review(new QSpinBox(this))
{
    setWindowTitle(tr("単元を選ぶ"));
    m_units->setObjectName(QStringLiteral("unitList"));
    m_review->setObjectName(QStringLiteral("reviewCount"));
    // The counts are read by the same index as bank.units(), so pairCountsOfUnits must give one
    // count per unit, in the bank's order.
    const QList<int> counts = bank.pairCountsOfUnits();
    for (qsizetype i = 0; i < bank.units().size(); ++i) {
        const QString &unit = bank.units().at(i);
        const int pairs = counts.at(i);
        // An empty unit name is shown as 表全体 but keeps the empty string as its item data, and that
        // data is what choice() returns; pairs is also passed as tr's plural number.
        m_units->addItem(tr("%1 (%2 組)", nullptr, pairs).arg(unit.isEmpty() ? tr("表全体") : unit).arg(pairs), unit);
    }
    // The review count runs from 0 up to kPairs.
    m_review->setRange(0, wordlist::kPairs);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(tr("単元(&U):"), m_units);
    form->addRow(tr("前の単元からの復習(&R):"), m_review);
    form->addRow(buttons);
}

wordlist::BankUnitChoice BankUnitDialog::choice() const
{
    return {m_units->currentData().toString(), m_review->value()};
}

std::optional<wordlist::BankUnitChoice> askBankUnit(QWidget *owner, const wordlist::WordBank &bank)
{
    BankUnitDialog dialog(bank, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

}  // namespace window_parts
